#pragma once
// What every route of the game's requests shares: reading a form field, sending a composed reply
// (or dropping the connection), and the frame of one request (its fault, a hold, the access check).
#include <httplib.h>

#include <functional>
#include <optional>
#include <string>

#include "endpoints.h"
#include "form_body.h"
#include "reply_faults.h"

namespace test_server {

using FormHandler = std::function<void(const httplib::Request&, httplib::Response&)>;

// Registers a POST route whose form is read here, up to kLargestRequestBody (413 past it), and
// handed to handler among the request's parameters.
void postForm(httplib::Server& server, const std::string& pattern, FormHandler handler);

// The form field as a decimal integer written as the game writes one (an optional "-", then
// digits, within int); nothing when it is absent or anything else ("1; DROP", "2.5", " 7", "").
std::optional<int> intField(const httplib::Request& request, const char* name);

// A number field the route has no refusal code of its own for, absent or no number: postForm
// answers the request with 400.
struct MalformedField {
    const char* name;
};
// The form field as intField reads it; throws MalformedField when there is none.
int requiredIntField(const httplib::Request& request, const char* name);

void send(const httplib::Request& request, httplib::Response& response, const Reply& reply);

// One request of the game: its fault is taken when it has been read, a hold waits here, and the
// access code is checked before the route's own answer.
template <typename Answer>
inline void answerGameRequest(ServerParts parts, const httplib::Request& request, httplib::Response& response,
                              bool checksAccess, Answer answer) {
    std::optional<Fault> fault = parts.faults.take(request.path);
    if (fault && fault->kind == FaultKind::hold) parts.holds.wait();
    if (checksAccess) {
        if (request.get_param_value("cSecretKey") != expectedAccessField(parts.secrets)) {
            send(request, response, composeReply({{"success", kAccessRefused}}, nullptr, parts.secrets, fault));
            return;
        }
        if (request.get_param_value("deviceUniqueID").empty()) {
            send(request, response, composeReply({{"success", kDeviceMissing}}, nullptr, parts.secrets, fault));
            return;
        }
    }
    send(request, response, answer(fault));
}

}  // namespace test_server
