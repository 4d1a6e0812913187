#pragma once
// The transport over libcurl: one multi handle, moved on by poll() on the caller's thread (no
// thread of its own). HTTPS only, no redirects, the server's certificate and host name always
// checked, a fresh connection for every transfer (libcurl would otherwise re-send a request by
// itself over a reused connection that has died), and no time-out beyond libcurl's own connect
// time-out.
#include <filesystem>
#include <map>
#include <memory>

#include "net/transport.h"

namespace net {

class CurlTransport : public Transport {
public:
    // trustedCertificates: a PEM file of the certificates to trust; empty: the system's store.
    explicit CurlTransport(std::filesystem::path trustedCertificates = {});
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    TransferId start(TransferRequest request) override;
    std::vector<TransferResult> poll() override;
    void cancel(TransferId id) override;

    // Transfers started and not yet handed over by poll().
    std::size_t running() const { return transfers_.size(); }

private:
    struct Transfer;
    struct MultiDeleter {
        void operator()(void* multi) const;
    };

    std::string trustedCertificates_;
    std::unique_ptr<void, MultiDeleter> multi_;
    std::map<TransferId, std::unique_ptr<Transfer>> transfers_;
    std::vector<TransferResult> failedAtStart_;
    TransferId nextId_ = 1;
};

}  // namespace net
