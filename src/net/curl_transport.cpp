/*
 * Runs HTTPS transfers over one libcurl multi handle. start() builds a Transfer that owns the easy
 * handle and the buffers libcurl points into, and files it under its id; poll() moves the
 * transfers on and hands over each finished one as a result. A request that cannot start still
 * gets an id, and its failure waits in failedAtStart_ for the next poll(). An easy handle must
 * leave the multi handle before it is cleaned up, so poll(), cancel() and the destructor remove it
 * first.
 */
#include "net/curl_transport.h"

#include <curl/curl.h>

#include <utility>

#include "net/form_encoding.h"

namespace net {

namespace {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// libcurl's global set-up, once per process before the first handle.
void initialiseCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

bool startsWithHttps(std::string_view url) { return url.rfind("https://", 0) == 0; }

}  // namespace

// libcurl keeps raw pointers to this object, its errorText and its postFields, so it must not move
// or die while its easy handle is in use.
struct CurlTransport::Transfer {
    TransferId id = 0;
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::string body;
    std::string postFields;
    bool tooLong = false;
    char errorText[CURL_ERROR_SIZE] = {};

    static std::size_t append(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // Compares with the room left, so no sum can overflow, and the body never exceeds the cap,
        // so the difference cannot wrap. With a cap of 100 and 90 bytes held, 10 more fit and 11
        // end the transfer.
        if (bytes > kMaxReplyBytes - transfer.body.size()) {
            transfer.tooLong = true;
            return 0;  // ends the transfer with a write error
        }
        transfer.body.append(data, bytes);
        return bytes;
    }
};

// The header holds the multi handle as void and so needs no libcurl include; the cast back is made
// here.
void CurlTransport::MultiDeleter::operator()(void* multi) const { curl_multi_cleanup(static_cast<CURLM*>(multi)); }

CurlTransport::CurlTransport(std::filesystem::path trustedCertificates)
    : trustedCertificates_(trustedCertificates.string()) {
    initialiseCurlOnce();
    // A failure leaves multi_ null, which start() reports for each request and poll() checks
    // before using it.
    multi_.reset(curl_multi_init());
}

CurlTransport::~CurlTransport() {
    for (auto& [id, transfer] : transfers_)
        curl_multi_remove_handle(static_cast<CURLM*>(multi_.get()), transfer->easy.get());
    transfers_.clear();
}

TransferId CurlTransport::start(TransferRequest request) {
    const TransferId id = nextId_++;
    // Queues the failure under the id already taken and returns that id, so the caller learns of
    // it from poll() as with any other transfer.
    auto fail = [&](std::string why) {
        failedAtStart_.push_back({id, false, 0, {}, std::move(why)});
        return id;
    };
    if (!startsWithHttps(request.url)) return fail("the address is not an https address");
    if (!multi_) return fail("the transfer could not be set up");

    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->easy.reset(curl_easy_init());
    CURL* easy = transfer->easy.get();
    if (!easy) return fail("the transfer could not be set up");

    bool ok = true;
    // Once one option fails, ok stays false and the later ones are skipped, so a single check at
    // the end is enough. The value goes into a variadic call, so its type must be exactly what the
    // option expects: hence 0L and the curl_off_t casts.
    auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK; };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trustedCertificates_.empty()) set(CURLOPT_CAINFO, trustedCertificates_.c_str());
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_FRESH_CONNECT, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
    set(CURLOPT_ERRORBUFFER, transfer->errorText);
    set(CURLOPT_WRITEFUNCTION, &Transfer::append);
    set(CURLOPT_WRITEDATA, static_cast<void*>(transfer.get()));
    set(CURLOPT_PRIVATE, static_cast<void*>(transfer.get()));
    if (request.post) {
        // libcurl does not copy the data given as CURLOPT_POSTFIELDS, so the encoded form lives in
        // the Transfer. The URL is copied, so the request may go when start() returns.
        transfer->postFields = encodeForm(request.form);
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postFields.size()));
        set(CURLOPT_POSTFIELDS, transfer->postFields.c_str());
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    if (!ok) return fail("the transfer could not be set up");
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_.get()), easy) != CURLM_OK)
        return fail("the transfer could not be started");
    // Moves the pointer and not the Transfer, so the addresses given to libcurl above still hold.
    transfers_.emplace(id, std::move(transfer));
    return id;
}

std::vector<TransferResult> CurlTransport::poll() {
    // Taken before the early return, so failures at start are handed over once even when nothing
    // is running.
    std::vector<TransferResult> results = std::exchange(failedAtStart_, {});
    if (transfers_.empty() || !multi_) return results;
    auto* multi = static_cast<CURLM*>(multi_.get());
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* owner = nullptr;
        // Leads from the easy handle back to its Transfer, through the pointer start() stored as
        // CURLOPT_PRIVATE.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto* transfer = static_cast<Transfer*>(owner);
        // Copied now because the message is no longer valid once its handle is removed from the
        // multi handle.
        const CURLcode code = message->data.result;
        TransferResult result;
        result.id = transfer->id;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &result.httpStatus);
        // A reply that began and then broke is read as far as it came; a transfer that never
        // got a reply, or one longer than the cap, failed to connect.
        const bool tooLong = transfer->tooLong || code == CURLE_FILESIZE_EXCEEDED;
        result.completed = code == CURLE_OK || (result.httpStatus > 0 && !tooLong);
        if (result.completed) {
            result.body = std::move(transfer->body);
        } else if (tooLong) {
            result.error = "the reply is longer than the client reads";
        } else {
            // libcurl may leave the error buffer empty, in which case the general text for the
            // code is used.
            result.error = transfer->errorText[0] != '\0' ? transfer->errorText : curl_easy_strerror(code);
        }
        curl_multi_remove_handle(multi, message->easy_handle);
        // Destroys the Transfer with its buffers and easy handle, so the result must own its texts
        // by now. The id is read here before the result is moved away.
        transfers_.erase(result.id);
        results.push_back(std::move(result));
    }
    return results;
}

// No result follows for a cancelled id, whether it was running or had failed at start. An id
// already handed over, or unknown, changes nothing.
void CurlTransport::cancel(TransferId id) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) {
        std::erase_if(failedAtStart_, [id](const TransferResult& r) { return r.id == id; });
        return;
    }
    curl_multi_remove_handle(static_cast<CURLM*>(multi_.get()), found->second->easy.get());
    transfers_.erase(found);
}

}  // namespace net
