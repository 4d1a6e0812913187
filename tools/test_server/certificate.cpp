/*
 * Makes a P-256 key and a certificate signed with that same key, and writes the certificate out as
 * PEM. Both public makers go through makeIdentity and differ in the names they pass. A failure at
 * any step gives an empty identity, never a half-built one.
 */
#include "certificate.h"

#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <cstdio>

namespace test_server {
namespace {

struct ExtensionFree {
    void operator()(X509_EXTENSION* extension) const { X509_EXTENSION_free(extension); }
};

bool addExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is both issuer and subject, as it signs itself. The key identifier "hash" is
    // worked out from the subject given here.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, ExtensionFree> extension(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    // X509_add_ext adds a copy at the end (-1), so the extension made here is still ours to free.
    return extension && X509_add_ext(cert, extension.get(), -1) == 1;
}

bool randomSerial(X509* cert) {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return false;
    bytes[0] &= 0x7F;  // a positive serial
    BIGNUM* number = BN_bin2bn(bytes, sizeof bytes, nullptr);
    bool done = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert)) != nullptr;
    // BN_free accepts null, so the failed conversion needs no branch of its own.
    BN_free(number);
    return done;
}

}  // namespace

static ServerIdentity makeIdentity(const std::string& commonName, const std::string& altNames) {
    ServerIdentity identity;
    identity.key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    identity.certificate.reset(X509_new());
    X509* cert = identity.certificate.get();
    if (!identity.key || !cert) return {};
    X509_NAME* name = X509_get_subject_name(cert);
    // The chain stops at the first failure, and its order matters: the public key goes in before
    // the key identifier that hashes it, the subject name before it is copied as issuer, and the
    // signature comes last because it covers all the rest. Version 2 means X.509 v3, which
    // extensions need.
    bool built =
        X509_set_version(cert, 2) == 1 && randomSerial(cert) &&
        X509_gmtime_adj(X509_getm_notBefore(cert), -60) != nullptr &&
        X509_gmtime_adj(X509_getm_notAfter(cert), 24L * 60 * 60) != nullptr &&
        X509_set_pubkey(cert, identity.key.get()) == 1 &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                                   -1, -1, 0) == 1 &&
        X509_set_issuer_name(cert, name) == 1 && addExtension(cert, NID_basic_constraints, "critical,CA:TRUE") &&
        addExtension(cert, NID_subject_key_identifier, "hash") && addExtension(cert, NID_ext_key_usage, "serverAuth") &&
        addExtension(cert, NID_subject_alt_name, altNames.c_str()) &&
        X509_sign(cert, identity.key.get(), EVP_sha256()) > 0;
    if (!built) return {};
    return identity;
}

ServerIdentity makeLoopbackIdentity() { return makeIdentity("localhost", "IP:127.0.0.1,DNS:localhost"); }

ServerIdentity makeIdentityNaming(const std::string& otherName) { return makeIdentity(otherName, "DNS:" + otherName); }

bool writeCertificatePem(X509* certificate, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    bool written = PEM_write_X509(file, certificate) == 1;
    // fclose stands first so that the file is closed even after a failed write; it also reports
    // data that could not be flushed.
    return std::fclose(file) == 0 && written;
}

}  // namespace test_server
