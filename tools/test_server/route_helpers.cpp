/*
 * Reads a request's form before its handler runs and writes the composed reply afterwards. The
 * body is collected piece by piece under a size limit, parsed, and added to a copy of the request,
 * so handlers find form fields among the parameters. A handler that needs a number may throw from
 * requiredIntField; the wrapper made by postForm catches it and answers 400.
 */
#include "route_helpers.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

#include <charconv>
#include <system_error>
#include <utility>

namespace test_server {
namespace {

constexpr int kBadRequest = 400;
constexpr int kPayloadTooLarge = 413;

}  // namespace

void postForm(httplib::Server& server, const std::string& pattern, FormHandler handler) {
    server.Post(pattern, [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response,
                                                        const httplib::ContentReader& reader) {
        std::string body;
        bool tooLarge = false;
        const bool read = reader([&](const char* data, std::size_t length) {
            // The test subtracts rather than adds so that a huge length cannot overflow; body
            // never grows past the limit, so the difference does not drop below zero.
            if (length > kLargestRequestBody - body.size()) {
                tooLarge = true;
                return false;
            }
            body.append(data, length);
            return true;
        });
        // Checked before read, because stopping the reader from the callback makes read false as
        // well and the reply would become 400 instead of 413.
        if (tooLarge) {
            response.status = kPayloadTooLarge;
            return;
        }
        if (!read) {
            // The library refuses a declared length past the limit itself and sets 413; a body
            // cut short is a bad request.
            if (response.status < kBadRequest) response.status = kBadRequest;
            return;
        }
        // The library hands over a const request, so the fields go into a copy.
        httplib::Request withForm = request;
        for (auto& field : parseFormBody(body)) withForm.params.insert(std::move(field));
        try {
            handler(withForm, response);
        } catch (const MalformedField& field) {
            response.status = kBadRequest;
            response.set_content(std::string("the form field ") + field.name + " is not a number", "text/plain");
        }
    });
}

std::optional<int> intField(const httplib::Request& request, const char* name) {
    if (!request.has_param(name)) return std::nullopt;
    const std::string text = request.get_param_value(name);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    // from_chars skips no blanks and stops at the first character it cannot use: "2.5" yields 2
    // with stop at the dot, so the end test refuses it. A number beyond int is reported through
    // error.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// Call it from handlers registered through postForm, where the exception is caught.
int requiredIntField(const httplib::Request& request, const char* name) {
    if (auto value = intField(request, name)) return *value;
    throw MalformedField{name};
}

void send(const httplib::Request& request, httplib::Response& response, const Reply& reply) {
    if (reply.drop) {
        // Closing the socket under the library makes its own answer fail: the client sees the
        // connection end without a byte of reply.
        if (request.ssl) ::shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
        return;
    }
    response.status = reply.httpStatus;
    response.set_content(reply.body, reply.contentType.c_str());
}

}  // namespace test_server
