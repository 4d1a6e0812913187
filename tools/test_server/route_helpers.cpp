#include "route_helpers.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

namespace test_server {

int intField(const httplib::Request& request, const char* name) {
    try {
        return std::stoi(request.get_param_value(name));
    } catch (const std::exception&) {
        return 0;
    }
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
