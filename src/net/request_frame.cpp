/*
 * Carries a request from its definition to the handler's fields. start() checks the settings,
 * builds the form and files the transfer under its id; what cannot be sent is queued instead, so
 * that success and failure alike are reported from poll(). There each result is matched to its
 * definition, parsed and checked in full before the handler's status and fields are written. The
 * frame keeps pointers to definitions, so a definition must outlive its request.
 */
#include "net/request_frame.h"

#include <exception>
#include <utility>

#include "net/mcrypt.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/zimo_handler.h"

namespace net {

namespace {

constexpr std::size_t kAccessCodeLength = 12;

// Holds whether char is signed or not: a byte from 0x80 up is either negative, so below 0x20, or
// above 0x7E. Empty text passes, which is why the callers test the length as well.
bool printableAscii(std::string_view text) {
    for (char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

}  // namespace

RequestCiphers serverCiphers() {
    RequestCiphers ciphers;
    ciphers.secretKey = [](std::string_view accessCode) -> std::optional<std::string> {
        const std::string enciphered = MCrypt::Encrypt(accessCode);
        // An empty result counts as a failure here and after the hex step, so a blank cSecretKey
        // never gets into a form.
        if (enciphered.empty()) return std::nullopt;
        auto hex = MCrypt::bytesToHex(enciphered);
        if (!hex || hex->empty()) return std::nullopt;
        return hex;
    };
    ciphers.decipher = [](std::string_view cipherText) { return MCrypt::DecryptString(cipherText); };
    return ciphers;
}

// A missing setting becomes "", which fails the checks made at start(), so it is reported by name
// like a malformed one.
ServerSettings ServerSettings::from(const Configuration& config) {
    return {config.findText(ConfigKeys::serverBaseAddress).value_or(""),
            config.findText(ConfigKeys::baKey).value_or("")};
}

std::string_view requestName(const RequestDefinition& request) {
    const std::size_t slash = request.path.rfind('/');
    return slash == std::string_view::npos ? request.path : request.path.substr(slash + 1);
}

RequestFrame::RequestFrame(Transport& transport, RequestContext context, ServerSettings settings,
                           RequestCiphers ciphers, engine::DebugLog& log)
    : transport_(transport), context_(context), settings_(std::move(settings)), ciphers_(std::move(ciphers)),
      log_(log) {
    // Replaces whatever log the caller's context held, so the request steps write to the same log
    // as the frame.
    context_.log = &log_;
}

void RequestFrame::reportUnusableSetting(std::string_view name) {
    // The settings are checked again for each request; the set keeps a bad one from filling the
    // log, with one line per name for the life of the frame.
    if (reportedSettings_.contains(name)) return;
    reportedSettings_.emplace(name);
    log_.error(std::string("server client: the setting ") + std::string(name) +
               " is not usable; no request is sent to the game server");
}

bool RequestFrame::usableBaseAddress() {
    const std::string_view address = settings_.baseAddress;
    constexpr std::string_view scheme = "https://";
    if (address.rfind(scheme, 0) == 0 && address.size() > scheme.size() && printableAscii(address)) return true;
    reportUnusableSetting(ConfigKeys::serverBaseAddress);
    return false;
}

std::optional<std::string> RequestFrame::secretKey() {
    if (settings_.accessCode.size() != kAccessCodeLength || !printableAscii(settings_.accessCode)) {
        reportUnusableSetting(ConfigKeys::baKey);
        return std::nullopt;
    }
    // An unset cipher function is treated like one that fails. The access code itself has passed
    // by then, so the settings named are the cipher's own.
    auto key = ciphers_.secretKey ? ciphers_.secretKey(settings_.accessCode) : std::nullopt;
    if (!key) {
        reportUnusableSetting(std::string(ConfigKeys::secretKey) + " / " + std::string(ConfigKeys::IV));
    }
    return key;
}

// The order matters: prepare runs only with a usable address, but before the access code is
// enciphered, so a request can still end unsent after its prepare step has run. posted runs only
// for a request that really goes to the transport.
void RequestFrame::start(const RequestDefinition& request) {
    Zimo_Handler& handler = context_.handler;
    if (!usableBaseAddress()) {
        // Queued rather than ended here: the caller sees the failure on a later poll, as with a
        // broken connection.
        unsent_.push_back({&request, ReplyUnused::connectionFailure});
        return;
    }
    if (request.prepare) {
        const ReplyUnused refused = request.prepare(context_);
        if (refused != ReplyUnused::none) {
            unsent_.push_back({&request, refused});
            return;
        }
    }
    TransferRequest transfer;
    transfer.url = settings_.baseAddress + std::string(request.path);
    transfer.post = !request.plainGet;
    if (!request.plainGet) {
        auto key = secretKey();
        if (!key) {
            unsent_.push_back({&request, ReplyUnused::connectionFailure});
            return;
        }
        // The handler keeps the enciphered code, and the form field is filled from it, so the
        // field must be set before the form is built.
        handler.cSecretKey = std::move(*key);
        transfer.form.push_back({"deviceUniqueID", handler.deviceUniqueID});
        transfer.form.push_back({"cSecretKey", handler.cSecretKey});
        if (request.ownFields) request.ownFields(context_, transfer.form);
        transfer.form.push_back({"externalUserID", handler.externalUserID});
        transfer.form.push_back({"externalType", std::to_string(handler.externalType)});
    }
    if (request.posted) request.posted(context_);
    inFlight_.emplace(transport_.start(std::move(transfer)), &request);
}

void RequestFrame::notServed(std::string_view name) { unserved_.emplace_back(name); }

void RequestFrame::poll() {
    try {
        // The exchange empties the member before the loop, so an entry is handled once, and one
        // queued meanwhile waits for the next poll.
        for (const Unsent& unsent : std::exchange(unsent_, {})) endUnsent(unsent);
        for (const std::string& name : std::exchange(unserved_, {})) {
            log_.debug(name + ": Error: not sent: this client does not send the request yet");
            context_.handler.serverCallErrorCheck = true;
        }
        for (const TransferResult& result : transport_.poll()) {
            // A result already handed over can belong to a request that an earlier result's step
            // has dropped; the lookup then fails and the result is passed over.
            auto found = inFlight_.find(result.id);
            if (found == inFlight_.end()) continue;  // dropped
            const RequestDefinition& request = *found->second;
            // Erased before reading, so the steps run by read() may start or drop requests freely.
            // The reference stays valid because the map holds only a pointer to the definition.
            inFlight_.erase(found);
            read(request, result);
        }
    } catch (const std::exception&) {
        // Out of memory, in effect: the replies read so far stay; those not read yet are lost, and
        // their screens keep waiting as for a reply that never came.
        log_.error("server client: polling the requests failed");
    }
}

void RequestFrame::dropPending() {
    // The ids are needed for cancelling, so the map is cleared afterwards. Status and reason
    // fields are not touched, and no failure is reported for what is dropped.
    for (const auto& [id, request] : inFlight_) transport_.cancel(id);
    inFlight_.clear();
    unsent_.clear();
    unserved_.clear();
}

void RequestFrame::failToConnect(const RequestDefinition& request, std::string_view error) {
    log_.debug(std::string(requestName(request)) + ": Error: " + std::string(error));
    context_.handler.serverCallErrorCheck = true;
    context_.handler.*request.unused = ReplyUnused::connectionFailure;
}

void RequestFrame::endUnsent(const Unsent& unsent) {
    if (unsent.reason == ReplyUnused::connectionFailure) {
        failToConnect(*unsent.request, "not sent: the server client's settings are not usable");
        return;
    }
    log_.debug(std::string(requestName(*unsent.request)) + ": Error: not sent: what it would send is not usable");
    context_.handler.serverCallErrorCheck = true;
    context_.handler.*unsent.request->unused = unsent.reason;
}

void RequestFrame::read(const RequestDefinition& request, const TransferResult& result) {
    // Only completed is looked at, not httpStatus: a completed transfer is judged by its body
    // alone. The return also skips replyArrived, since no reply came.
    if (!result.completed) {
        failToConnect(request, result.error);
        return;
    }
    try {
        readReply(request, result.body);
    } catch (const std::exception&) {
        // Nothing is stored before every key has read, so the handler is as it was.
        log_.error(std::string(requestName(request)) + ": the reply could not be read");
        context_.handler.*request.unused = ReplyUnused::unusableReply;
    }
    // Placed here because readReply() has several early returns; this way the step also follows a
    // refused reply or a caught exception.
    if (request.replyArrived) request.replyArrived(context_);
}

void RequestFrame::readReply(const RequestDefinition& request, std::string_view body) {
    Zimo_Handler& handler = context_.handler;
    const auto reply = parseReply(body);
    if (!reply) {
        log_.debug(std::string(requestName(request)) + ": the reply is not JSON");
        handler.*request.unused = ReplyUnused::unusableReply;
        return;
    }
    // A reply without its status would leave the waiting screen waiting for good: it is one the
    // request cannot read. So is a status that is no number or text ([1], true, {}), which the
    // lenient reading would take for 0.
    const nlohmann::json* success = member(*reply, Zimo_Handler::TAG_SUCCESS);
    if (!success || !(success->is_number() || success->is_string())) {
        log_.debug(std::string(requestName(request)) + ": the reply has no status");
        handler.*request.unused = ReplyUnused::unusableReply;
        return;
    }
    const int status = readLenient(success);
    // Without a readsKeys function only status 1 reads further. A status of 2, say, is then stored
    // with the reason none and passed to the final step, while the fields stay as they were.
    const bool readsKeys =
        request.keysIn != ReplyKeysIn::nothing && (request.readsKeys ? request.readsKeys(status) : status == 1);
    std::vector<ReadValue> values;
    ReplyStore store;
    if (readsKeys) {
        // Declared outside the inner branch because source may point into it. It ends with this
        // block, before the store step runs, so a ReplyStore must own what it took from the
        // payload and hold no reference into it.
        std::optional<nlohmann::json> payload;
        const nlohmann::json* source = &*reply;
        if (request.keysIn == ReplyKeysIn::payload) {
            payload = openPayload(*reply, ciphers_.decipher);
            if (!payload) {
                log_.debug(std::string(requestName(request)) + ": the reply's payload could not be opened");
                handler.*request.unused = ReplyUnused::unusableReply;
                return;
            }
            source = &*payload;
        }
        std::string_view failedKey;
        // Reads into values and leaves the handler alone; failedKey names the key for the log
        // line, without its value.
        auto read = readKeys<Zimo_Handler>(*source, request.keys, &failedKey);
        if (!read) {
            log_.debug(std::string(requestName(request)) + ": the reply's key \"" + std::string(failedKey) +
                       "\" did not read; nothing of the reply is stored");
            handler.*request.unused = ReplyUnused::unusableReply;
            return;
        }
        values = std::move(*read);
        if (request.readRest) {
            ReplyRest rest = request.readRest(*source, *reply, context_, status);
            if (const ReplyUnused* refused = std::get_if<ReplyUnused>(&rest)) {
                log_.debug(std::string(requestName(request)) +
                           ": the rest of the reply did not read; nothing of "
                           "the reply is stored");
                handler.*request.unused = *refused;
                return;
            }
            store = std::move(std::get<ReplyStore>(rest));
        }
    }
    // From here on the reply is accepted. Status and reason come first, then the table's fields,
    // then the store step, then the final step, so each step finds the results of those before it
    // in the handler.
    handler.*request.status = status;
    handler.*request.unused = ReplyUnused::none;
    if (readsKeys) commitKeys<Zimo_Handler>(request.keys, values, handler);
    if (store) store(context_);
    if (request.finalStep) request.finalStep(context_, status);
}

}  // namespace net
