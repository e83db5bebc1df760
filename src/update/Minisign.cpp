#include "update/Minisign.h"

#include <sodium.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace lz {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment: ";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";
// The case matters: "ED" marks a signature over the file's BLAKE2b hash. "Ed" marks a key, and
// also the older signatures over the file itself, which are not accepted here.
constexpr std::string_view kPrehashedAlgorithm = "ED";
constexpr std::string_view kKeyAlgorithm = "Ed";

// Views into the text given to SplitSignature, which must outlive them.
struct SignatureLines {
    std::string_view signature;
    std::string_view trustedComment;
    std::string_view globalSignature;
};

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/' || c == '=';
}

// Exactly the decoded size, or nothing. Only the base64 alphabet is let through to the
// decoder, which would read a byte above 0x7F as a "/" and so accept a second spelling
// of the same key or signature.
std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text, size_t size) {
    if (!std::all_of(text.begin(), text.end(), IsBase64Character)) return std::nullopt;
    if (sodium_init() < 0) return std::nullopt;
    std::vector<unsigned char> bytes(size);
    size_t decoded = 0;
    const char* end = nullptr;
    // Given an end pointer, the decoder may stop early without failing, so the end is compared as
    // well as the size.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &decoded, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        decoded != size || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return bytes;
}

std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Blank lines at the end are dropped, then exactly four lines must remain; a blank line in between
// makes five and is refused.
std::optional<SignatureLines> SplitSignature(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(WithoutLineEnd(text.substr(0, end)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.size() != 4 || !lines[0].starts_with(kUntrustedPrefix) ||
        !lines[2].starts_with(kTrustedPrefix)) {
        return std::nullopt;
    }
    return SignatureLines{lines[1], lines[2].substr(kTrustedPrefix.size()), lines[3]};
}

std::optional<std::array<unsigned char, crypto_generichash_BYTES_MAX>> HashFile(
    const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    crypto_generichash_state state;
    std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
    crypto_generichash_init(&state, nullptr, 0, hash.size());
    std::vector<char> buffer(1 << 16);
    // The last read is usually short and sets eof and fail, yet the bytes it did get, counted by
    // gcount, still belong in the hash. Only bad tells a read error from the end of the file.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(buffer.data()),
                                  static_cast<unsigned long long>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    crypto_generichash_final(&state, hash.data(), hash.size());
    return hash;
}

}  // namespace

std::optional<MinisignPublicKey> ParseMinisignPublicKey(std::string_view base64Line) {
    // Two algorithm bytes, 8 of key id and 32 of key make 42 bytes, which is 56 base64 characters.
    auto bytes = DecodeBase64(WithoutLineEnd(base64Line), 2 + 8 + crypto_sign_PUBLICKEYBYTES);
    if (!bytes || std::string_view(reinterpret_cast<const char*>(bytes->data()), 2) != kKeyAlgorithm) {
        return std::nullopt;
    }
    MinisignPublicKey key{};
    std::copy_n(bytes->begin() + 2, key.keyId.size(), key.keyId.begin());
    std::copy_n(bytes->begin() + 10, key.key.size(), key.key.begin());
    return key;
}

SignatureVerdict VerifyMinisign(const std::filesystem::path& file, std::string_view signatureText,
                                const MinisignPublicKey& trustedKey, std::string* trustedComment) {
    const auto lines = SplitSignature(signatureText);
    if (!lines) return SignatureVerdict::Malformed;
    const auto signature = DecodeBase64(lines->signature, 2 + 8 + crypto_sign_BYTES);
    const auto globalSignature = DecodeBase64(lines->globalSignature, crypto_sign_BYTES);
    if (!signature || !globalSignature) return SignatureVerdict::Malformed;

    if (std::string_view(reinterpret_cast<const char*>(signature->data()), 2) != kPrehashedAlgorithm) {
        return SignatureVerdict::UnsupportedAlgorithm;
    }
    if (!std::equal(trustedKey.keyId.begin(), trustedKey.keyId.end(), signature->begin() + 2)) {
        return SignatureVerdict::OtherKey;
    }
    const unsigned char* fileSignature = signature->data() + 10;

    const auto hash = HashFile(file);
    if (!hash) return SignatureVerdict::UnreadableFile;
    if (crypto_sign_verify_detached(fileSignature, hash->data(), hash->size(), trustedKey.key.data()) != 0) {
        return SignatureVerdict::BadSignature;
    }

    std::string signedComment(reinterpret_cast<const char*>(fileSignature), crypto_sign_BYTES);
    signedComment.append(lines->trustedComment);
    if (crypto_sign_verify_detached(globalSignature->data(),
                                    reinterpret_cast<const unsigned char*>(signedComment.data()),
                                    signedComment.size(), trustedKey.key.data()) != 0) {
        return SignatureVerdict::BadTrustedComment;
    }
    if (trustedComment) *trustedComment = lines->trustedComment;
    return SignatureVerdict::Valid;
}

}  // namespace lz
