#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace lz::test {

// A certificate authority made for one test run, and server certificates it signs, written
// as PEM files into a directory of the test's own. Nothing of it outlives the test.
class TestCertificateAuthority {
public:
    // Makes a fresh key and a self-signed CA certificate, written to <directory>/<name>-ca.pem.
    TestCertificateAuthority(std::filesystem::path directory, std::string name);
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    const std::filesystem::path& CaFile() const { return caFile_; }

    struct ServerFiles {
        std::filesystem::path certificate;
        std::filesystem::path key;
    };
    // A server certificate for these IP addresses (as subject alternative names), valid from
    // `from` to `until` relative to now, with a key of its own.
    ServerFiles IssueServerCertificate(const std::string& name, const std::vector<std::string>& ipAddresses,
                                       std::chrono::hours from = std::chrono::hours(-1),
                                       std::chrono::hours until = std::chrono::hours(24)) const;

private:
    struct Keys;
    std::filesystem::path directory_;
    std::string name_;
    std::filesystem::path caFile_;
    std::unique_ptr<Keys> keys_;
};

}  // namespace lz::test
