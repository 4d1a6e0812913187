#pragma once
// The frame every server request runs in. start() builds the request (the access code
// enciphered, the form in its fixed order) and hands it to the transport; poll(), once per frame,
// reads each completed reply in one go:
//   - connection failure: a log line, serverCallErrorCheck set, the status field untouched;
//   - otherwise "success" is read leniently (a reply without it cannot be read); where the
//     request reads further, every key of its table is read first, and only when all of them
//     read are the status, the fields and the final step written. A reply that cannot be read
//     leaves the status and every field as they were.
// Either way the request's reason field tells why a reply went unused. Nothing of a form, a key
// or a payload is written to the log.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/services/debug_log.h"
#include "net/reply_payload.h"
#include "net/request_definition.h"
#include "net/transport.h"

class Configuration;

namespace net {

// The two ciphers the frame calls: the access code to its form-field text, and the payload.
struct RequestCiphers {
    std::function<std::optional<std::string>(std::string_view accessCode)> secretKey;
    PayloadDecipher decipher;
};
// The server's ciphers (MCrypt).
RequestCiphers serverCiphers();

struct ServerSettings {
    std::string baseAddress;  // "https://host", no trailing "/"
    std::string accessCode;
    static ServerSettings from(const Configuration& config);
};

class RequestFrame {
public:
    RequestFrame(Transport& transport, RequestContext context, ServerSettings settings, RequestCiphers ciphers,
                 engine::DebugLog& log);

    // Steps 1 to 3 of a request; returns at once. With unusable settings nothing is sent and the
    // request fails to connect on the next poll.
    void start(const RequestDefinition& request);
    // Reads every reply that has come. Never throws.
    void poll();
    // A request this client does not send yet: it fails to connect on the next poll.
    void notServed(std::string_view name);
    // Forgets the requests in flight: their replies change nothing.
    void dropPending();

    std::size_t inFlight() const { return inFlight_.size() + unsent_.size() + unserved_.size(); }

private:
    struct Unsent {
        const RequestDefinition* request;
        ReplyUnused reason;
    };
    // The access code's form text, or nothing (the bad setting's name logged once).
    std::optional<std::string> secretKey();
    bool usableBaseAddress();
    void read(const RequestDefinition& request, const TransferResult& result);
    void readReply(const RequestDefinition& request, std::string_view body);
    void failToConnect(const RequestDefinition& request, std::string_view error);
    void endUnsent(const Unsent& unsent);
    void reportUnusableSetting(std::string_view name);

    Transport& transport_;
    RequestContext context_;
    ServerSettings settings_;
    RequestCiphers ciphers_;
    engine::DebugLog& log_;
    std::map<TransferId, const RequestDefinition*> inFlight_;
    std::vector<Unsent> unsent_;
    std::vector<std::string> unserved_;
    std::set<std::string, std::less<>> reportedSettings_;
};

// The last segment of a request's path, which names it in the log.
std::string_view requestName(const RequestDefinition& request);

}  // namespace net
