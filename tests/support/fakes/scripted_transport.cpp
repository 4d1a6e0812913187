/*
 * Stands in for the network by keeping requests and queued results in memory. Answers and failures
 * wait in one list until poll() hands them over, in the order they were queued.
 */
#include "support/fakes/scripted_transport.h"

#include <algorithm>
#include <utility>

namespace net::testing {

TransferId ScriptedTransport::start(TransferRequest request) {
    started.push_back({nextId_, std::move(request)});
    return nextId_++;
}

std::vector<TransferResult> ScriptedTransport::poll() {
    ++polls;
    // The exchange leaves the list empty, so an answer is delivered once.
    return std::exchange(answers_, {});
}

void ScriptedTransport::cancel(TransferId id) {
    cancelled.push_back(id);
    // An answer queued but not yet polled is dropped too.
    std::erase_if(answers_, [id](const TransferResult& result) { return result.id == id; });
}

void ScriptedTransport::answer(TransferId id, std::string body, long httpStatus) {
    answers_.push_back({id, true, httpStatus, std::move(body), {}});
}

void ScriptedTransport::failToConnect(TransferId id, std::string error) {
    answers_.push_back({id, false, 0, {}, std::move(error)});
}

const std::string* formValue(const TransferRequest& request, const std::string& name) {
    auto found = std::find_if(request.form.begin(), request.form.end(),
                              [&](const FormField& field) { return field.name == name; });
    // Points into the request, so it must outlive the pointer; with duplicate names the first
    // wins.
    return found == request.form.end() ? nullptr : &found->value;
}

}  // namespace net::testing
