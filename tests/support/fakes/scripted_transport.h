#pragma once
// A transport for tests: keeps every request it is given and completes a transfer only when the
// test answers it; the answers are handed over by the next poll().
#include <string>
#include <vector>

#include "net/transport.h"

namespace net::testing {

class ScriptedTransport : public Transport {
public:
    struct Started {
        TransferId id = 0;
        TransferRequest request;
    };

    TransferId start(TransferRequest request) override;
    std::vector<TransferResult> poll() override;
    void cancel(TransferId id) override;

    // A completed transfer with this HTTP status and body.
    void answer(TransferId id, std::string body, long httpStatus = 200);
    // A transfer that never reached the server.
    void failToConnect(TransferId id, std::string error = "Could not connect to server");
    // The last request started.
    const Started& last() const { return started.back(); }
    TransferId lastId() const { return started.back().id; }

    std::vector<Started> started;
    std::vector<TransferId> cancelled;
    int polls = 0;

private:
    std::vector<TransferResult> answers_;
    TransferId nextId_ = 1;
};

// The value of the form field name of a request, or nothing.
const std::string* formValue(const TransferRequest& request, const std::string& name);

}  // namespace net::testing
