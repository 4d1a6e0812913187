#pragma once
// How the server client moves its requests: a transfer starts at once and completes on a later
// poll. The transport never blocks and never calls back; the client asks, once per frame, which
// transfers have completed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace net {

// No reply body is read beyond this; a longer one ends its transfer as a connection failure.
inline constexpr std::size_t kMaxReplyBytes = std::size_t{32} << 20;

struct FormField {
    std::string name;
    std::string value;
};

struct TransferRequest {
    std::string url;
    bool post = true;             // false: a GET without a body
    std::vector<FormField> form;  // sent URL-encoded in this order; empty for a GET
};

using TransferId = std::uint64_t;

struct TransferResult {
    TransferId id = 0;
    // false: the server could not be reached, no secure channel was set up, the connection broke
    // before a reply began, or the reply was longer than kMaxReplyBytes. Nothing of a reply then.
    bool completed = false;
    long httpStatus = 0;
    std::string body;
    // Why the transfer failed, for the log; it names no form value.
    std::string error;
};

class Transport {
public:
    virtual ~Transport() = default;
    // Starts the transfer and returns at once.
    virtual TransferId start(TransferRequest request) = 0;
    // Moves the transfers on without waiting and hands over those that have ended since the last
    // call, each once; their resources are released by then.
    virtual std::vector<TransferResult> poll() = 0;
    // Ends a transfer still running; its result never comes.
    virtual void cancel(TransferId id) = 0;
};

}  // namespace net
