#pragma once
// A self-signed certificate for the loopback address, made afresh at every start and never stored
// beside its key: clients trust it through the PEM file of the certificate alone.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace test_server {

struct X509Free {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

struct ServerIdentity {
    std::unique_ptr<X509, X509Free> certificate;
    std::unique_ptr<EVP_PKEY, KeyFree> key;
};

// A fresh key and a certificate naming IP 127.0.0.1 and DNS localhost, valid from a minute ago for
// a day. Empty pointers when OpenSSL fails.
ServerIdentity makeLoopbackIdentity();
// The same for DNS otherName alone: a certificate a client reaching 127.0.0.1 must refuse.
ServerIdentity makeIdentityNaming(const std::string& otherName);

// Writes the certificate (not the key) as PEM; false when the file cannot be written.
bool writeCertificatePem(X509* certificate, const std::string& path);

}  // namespace test_server
