// A minisign public key line and a signature text, as a publisher's setting and an update
// package deliver them. The signature is checked against a fixed file and key.
#include <sodium.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "ScratchDirectory.h"
#include "update/Minisign.h"

namespace {

// The key of the seed signatures: made from a fixed seed, with the key id 0x01..0x08.
// fuzz/corpus/minisign holds signatures of kSignedBytes made with it.
constexpr std::string_view kSignedBytes = "lanzetong fuzz file\n";

struct Fixture {
    Fixture() {
        if (sodium_init() < 0) return;
        unsigned char seed[crypto_sign_SEEDBYTES];
        std::fill(std::begin(seed), std::end(seed), 0x4C);
        unsigned char secret[crypto_sign_SECRETKEYBYTES];
        crypto_sign_seed_keypair(key.key.data(), secret, seed);
        for (unsigned char i = 0; i < key.keyId.size(); ++i) key.keyId[i] = i + 1;
        file = scratch.Path() / "signed";
        std::ofstream(file, std::ios::binary) << kSignedBytes;
    }

    lz::fuzz::ScratchDirectory scratch;
    lz::MinisignPublicKey key{};
    std::filesystem::path file;
};

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/' || c == '=';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fixture fixture;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // A key is only ever spelt in the base64 alphabet: no second spelling of the same key.
    if (lz::ParseMinisignPublicKey(text)) {
        std::string_view line = text;
        if (line.ends_with('\r')) line.remove_suffix(1);
        LZ_FUZZ_CHECK(std::all_of(line.begin(), line.end(), IsBase64Character));
    }

    // A signature is only ever spelt in the base64 alphabet too.
    if (lz::VerifyMinisign(fixture.file, text, fixture.key) == lz::SignatureVerdict::Valid) {
        std::vector<std::string_view> lines;
        for (std::string_view rest = text; !rest.empty();) {
            const size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            if (line.ends_with('\r')) line.remove_suffix(1);
            lines.push_back(line);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
        LZ_FUZZ_CHECK(lines.size() >= 4);
        for (std::string_view base64 : {lines[1], lines[3]})
            LZ_FUZZ_CHECK(std::all_of(base64.begin(), base64.end(), IsBase64Character));
    }
    return 0;
}
