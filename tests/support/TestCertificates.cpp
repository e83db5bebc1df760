#include "support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace lz::test {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key");
    return key;
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

Certificate NewCertificate(const std::string& commonName, EVP_PKEY* key, std::chrono::hours from,
                           std::chrono::hours until) {
    static long serial = 1;
    Certificate certificate(X509_new());
    Check(certificate != nullptr, "certificate");
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial++);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), static_cast<long>(from.count()) * 3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), static_cast<long>(until.count()) * 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    return certificate;
}

void WritePem(const std::filesystem::path& file, X509* certificate, EVP_PKEY* key) {
    std::FILE* out = std::fopen(file.c_str(), "w");
    Check(out != nullptr, "file");
    const bool written = certificate
                             ? PEM_write_X509(out, certificate) == 1
                             : PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    Check(std::fclose(out) == 0 && written, "write");
}

}  // namespace

struct TestCertificateAuthority::Keys {
    Key key;
    Certificate certificate;
};

TestCertificateAuthority::TestCertificateAuthority(std::filesystem::path directory, std::string name)
    : directory_(std::move(directory)), name_(std::move(name)), caFile_(directory_ / (name_ + "-ca.pem")) {
    keys_ = std::make_unique<Keys>();
    keys_->key = NewKey();
    keys_->certificate =
        NewCertificate(name_ + " test CA", keys_->key.get(), std::chrono::hours(-1), std::chrono::hours(24));
    X509* ca = keys_->certificate.get();
    X509_set_issuer_name(ca, X509_get_subject_name(ca));
    AddExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(ca, ca, NID_subject_key_identifier, "hash");
    Check(X509_sign(ca, keys_->key.get(), EVP_sha256()) > 0, "sign CA");
    WritePem(caFile_, ca, nullptr);
}

TestCertificateAuthority::~TestCertificateAuthority() = default;

TestCertificateAuthority::ServerFiles TestCertificateAuthority::IssueServerCertificate(
    const std::string& name, const std::vector<std::string>& ipAddresses, std::chrono::hours from,
    std::chrono::hours until) const {
    Key key = NewKey();
    Certificate certificate = NewCertificate(name, key.get(), from, until);
    X509* ca = keys_->certificate.get();
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(ca));
    std::string names;
    for (const std::string& address : ipAddresses) names += (names.empty() ? "IP:" : ",IP:") + address;
    AddExtension(certificate.get(), ca, NID_subject_alt_name, names.c_str());
    AddExtension(certificate.get(), ca, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate.get(), ca, NID_ext_key_usage, "serverAuth");
    AddExtension(certificate.get(), ca, NID_authority_key_identifier, "keyid:always");
    Check(X509_sign(certificate.get(), keys_->key.get(), EVP_sha256()) > 0, "sign");
    ServerFiles files{directory_ / (name + "-cert.pem"), directory_ / (name + "-key.pem")};
    WritePem(files.certificate, certificate.get(), nullptr);
    WritePem(files.key, nullptr, key.get());
    return files;
}

}  // namespace lz::test
