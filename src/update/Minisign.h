#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace lz {

// A minisign public key: the base64 line of a minisign.pub file.
struct MinisignPublicKey {
    std::array<unsigned char, 8> keyId;
    std::array<unsigned char, 32> key;
};

// Nothing unless the line is exactly one well-formed Ed25519 key.
std::optional<MinisignPublicKey> ParseMinisignPublicKey(std::string_view base64Line);

enum class SignatureVerdict {
    Valid,
    Malformed,             // not the four lines of a minisign signature
    UnsupportedAlgorithm,  // anything but the prehashed "ED" (the legacy "Ed" included)
    OtherKey,              // made with another key
    BadSignature,          // the file is not what was signed
    BadTrustedComment,     // the trusted comment is not what was signed
    UnreadableFile,
};

// Checks a minisign signature of a file: algorithm "ED" (Ed25519 over the BLAKE2b-512
// hash of the file), the key id of the trusted key, the signature of the file and the
// global signature over signature and trusted comment. When valid, the trusted comment
// (what the signer vouches for besides the bytes) goes to trustedComment if given.
SignatureVerdict VerifyMinisign(const std::filesystem::path& file, std::string_view signatureText,
                                const MinisignPublicKey& trustedKey, std::string* trustedComment = nullptr);

}  // namespace lz
