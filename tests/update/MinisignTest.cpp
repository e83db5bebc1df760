#include <gtest/gtest.h>

#include <functional>

#include "UpdateTestSupport.h"
#include "update/Minisign.h"

namespace lz {
namespace {

using test::MinisignSigner;

// Two literals, because a hex escape takes in every hex digit that follows: in one literal the E
// of "ELF" would become part of \x7f.
const std::string kProgram =
    "\x7f"
    "ELF new program bytes\n";

// The row holds a function and not finished bytes, since the table is built at program start while
// the keys are made anew in each test.
struct SignatureCase {
    const char* name;
    // The bytes on disk and the signature text, given the trusted signer and another one.
    std::function<std::pair<std::string, std::string>(const MinisignSigner& trusted,
                                                      const MinisignSigner& other)>
        make;
    SignatureVerdict expected;
};

// Flips the lowest bit, so the byte always differs from the original. The position must lie within
// the text.
std::string Flipped(std::string bytes, size_t at) {
    bytes[at] ^= 0x01;
    return bytes;
}

const SignatureCase kSignatureCases[] = {
    {"Valid", [](auto& trusted, auto&) { return std::pair(kProgram, trusted.Sign(kProgram)); },
     SignatureVerdict::Valid},
    {"WindowsLineEnds",
     [](auto& trusted, auto&) {
         std::string signature = trusted.Sign(kProgram);
         std::string crlf;
         // Turns each line feed into a carriage return and a line feed; the signature must stay
         // valid with such line ends.
         for (char c : signature) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return std::pair(kProgram, crlf);
     },
     SignatureVerdict::Valid},
    {"AnotherKey", [](auto&, auto& other) { return std::pair(kProgram, other.Sign(kProgram)); },
     SignatureVerdict::OtherKey},
    {"FlippedProgramByte",
     [](auto& trusted, auto&) { return std::pair(Flipped(kProgram, 5), trusted.Sign(kProgram)); },
     SignatureVerdict::BadSignature},
    {"FlippedTrustedComment",
     [](auto& trusted, auto&) {
         // The program and its own signature still match here, so the verdict has to name the
         // comment and not the program.
         return std::pair(kProgram, test::WithFlippedTrustedComment(trusted.Sign(kProgram)));
     },
     SignatureVerdict::BadTrustedComment},
    {"LegacyAlgorithm",
     [](auto& trusted, auto&) { return std::pair(kProgram, trusted.Sign(kProgram, "timestamp:0", "Ed")); },
     SignatureVerdict::UnsupportedAlgorithm},
    {"Empty", [](auto&, auto&) { return std::pair(kProgram, std::string()); }, SignatureVerdict::Malformed},
    {"TrustedCommentMissing",
     [](auto& trusted, auto&) {
         std::string signature = trusted.Sign(kProgram);
         return std::pair(kProgram, signature.substr(0, signature.find("trusted comment: ")));
     },
     SignatureVerdict::Malformed},
    {"NonAsciiByteInTheSignatureLine",
     [](auto& trusted, auto&) {
         std::string signature = trusted.Sign(kProgram);
         // The fifth character of the second line, replaced by a byte outside the base64 alphabet.
         signature[signature.find('\n') + 5] = '\xBF';
         return std::pair(kProgram, signature);
     },
     SignatureVerdict::Malformed},
    {"SignatureCutShort",
     [](auto& trusted, auto&) {
         std::string signature = trusted.Sign(kProgram);
         // Removes one whole base64 group of four characters from the end of the signature line,
         // so the rest still decodes but is too short. The line feed in the search text keeps it
         // from matching inside "untrusted comment".
         return std::pair(kProgram, signature.erase(signature.find("\ntrusted comment") - 4, 4));
     },
     SignatureVerdict::Malformed},
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// place of its raw bytes.
void PrintTo(const SignatureCase& row, std::ostream* out) {
    *out << row.name;
}

class SignatureTable : public testing::TestWithParam<SignatureCase> {};

TEST_P(SignatureTable, Verdict) {
    test::TempDir dir;
    // Two fresh key pairs for each row; the key passed to the verifier is always that of the
    // first.
    MinisignSigner trusted, other;
    const auto [bytes, signature] = GetParam().make(trusted, other);
    test::WriteBytes(dir.Path() / "program", bytes);
    const auto key = ParseMinisignPublicKey(trusted.PublicKeyLine());
    ASSERT_TRUE(key);
    EXPECT_EQ(VerifyMinisign(dir.Path() / "program", signature, *key), GetParam().expected);
}

// The row's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Signatures, SignatureTable, testing::ValuesIn(kSignatureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MinisignTest, TrustedCommentOfTheMinisignProgramIsGivenOnlyWhenValid) {
    test::TempDir dir;
    test::WriteBytes(dir.Path() / "program", kProgram);
    const test::MinisignTool publisher;
    const auto key = ParseMinisignPublicKey(publisher.PublicKeyLine());
    ASSERT_TRUE(key);
    std::string comment = "untouched";
    EXPECT_EQ(VerifyMinisign(dir.Path() / "program", publisher.Sign(kProgram, "file:program version:1.2"),
                             *key, &comment),
              SignatureVerdict::Valid);
    EXPECT_EQ(comment, "file:program version:1.2");

    comment = "untouched";
    EXPECT_EQ(
        VerifyMinisign(dir.Path() / "program",
                       test::WithFlippedTrustedComment(publisher.Sign(kProgram, "file:program version:1.2")),
                       *key, &comment),
        SignatureVerdict::BadTrustedComment);
    EXPECT_EQ(comment, "untouched");
}

TEST(MinisignTest, KeyIdAloneIsNotTrusted) {
    // A forger who copies our key id into a signature of his own gets nowhere.
    test::TempDir dir;
    MinisignSigner trusted, forger;
    test::WriteBytes(dir.Path() / "program", kProgram);
    auto key = ParseMinisignPublicKey(trusted.PublicKeyLine());
    const auto forgerKey = ParseMinisignPublicKey(forger.PublicKeyLine());
    ASSERT_TRUE(key && forgerKey);
    // With the ids made equal, the id comparison passes and only the signature check can refuse.
    // Without this line the verdict would be OtherKey, as in the table.
    key->keyId = forgerKey->keyId;
    EXPECT_EQ(VerifyMinisign(dir.Path() / "program", forger.Sign(kProgram), *key),
              SignatureVerdict::BadSignature);
}

// The signature is made for empty content, so a verifier that took a missing file for an empty one
// would answer Valid.
TEST(MinisignTest, MissingFileIsUnreadable) {
    test::TempDir dir;
    MinisignSigner trusted;
    const auto key = ParseMinisignPublicKey(trusted.PublicKeyLine());
    EXPECT_EQ(VerifyMinisign(dir.Path() / "absent", trusted.Sign(""), *key),
              SignatureVerdict::UnreadableFile);
}

TEST(MinisignTest, PublicKeyMustBeOneEd25519Key) {
    MinisignSigner signer;
    const std::string line = signer.PublicKeyLine();
    EXPECT_TRUE(ParseMinisignPublicKey(line));
    // A carriage return left over from a Windows line end is tolerated.
    EXPECT_TRUE(ParseMinisignPublicKey(line + "\r"));
    EXPECT_FALSE(ParseMinisignPublicKey(""));
    // Four base64 characters are three bytes: this line and the next still decode, but to a key
    // that is too short or too long.
    EXPECT_FALSE(ParseMinisignPublicKey(line.substr(0, line.size() - 4)));
    EXPECT_FALSE(ParseMinisignPublicKey(line + "AAAA"));
    // The parser takes the key line alone, not the whole key file with its comment line.
    EXPECT_FALSE(ParseMinisignPublicKey("untrusted comment: minisign public key\n" + line));
    std::string otherAlgorithm = line;
    otherAlgorithm[1] = 'U';  // "RW" -> "RU": the key starts with "ED" instead of "Ed"
    EXPECT_FALSE(ParseMinisignPublicKey(otherAlgorithm));
}

TEST(MinisignTest, OnlyTheBase64AlphabetSpellsAKey) {
    std::string line = MinisignSigner().PublicKeyLine();
    // Shows first that this position, which lies within the key bytes, may change without spoiling
    // the line. The refusals below are then due to the character alone.
    line[20] = '/';
    ASSERT_TRUE(ParseMinisignPublicKey(line));
    // The first three are negative where char is signed, a case that a lookup by character value
    // has to handle.
    for (char other : {'\x80', '\xBF', '\xFF', ' ', '-'}) {
        line[20] = other;
        // The double cast prints the byte as 0 to 255, for example 191 for \xBF, and not as a
        // negative number.
        EXPECT_FALSE(ParseMinisignPublicKey(line)) << static_cast<int>(static_cast<unsigned char>(other));
    }
}

// The real tool, so that the verifier is not only checked against our own signer.
class MinisignToolTest : public testing::Test {
protected:
    // Makes a key pair with the tool; -W leaves the secret key without a password, so nothing
    // prompts. A skip or a failed assertion here also keeps the test body from running.
    void SetUp() override {
        if (!std::filesystem::exists("/usr/bin/minisign")) GTEST_SKIP() << "minisign is not installed";
        ASSERT_EQ(test::RunAndWait({"minisign", "-G", "-W", "-p", "key.pub", "-s", "key.sec"}, dir_.Path()),
                  0);
        const std::string pub = test::ReadBytes(dir_.Path() / "key.pub");
        // The key is the second line of the file, after the comment line.
        const std::string keyLine = pub.substr(pub.find('\n') + 1);
        key_ = ParseMinisignPublicKey(keyLine.substr(0, keyLine.find('\n')));
        ASSERT_TRUE(key_);
        test::WriteBytes(dir_.Path() / "program", kProgram);
    }

    // Signs the program as SetUp wrote it and only then overwrites it with the bytes to verify, so
    // the signature always belongs to kProgram. Passing other bytes imitates a file changed after
    // signing.
    SignatureVerdict SignAndVerify(std::vector<std::string> extraArguments,
                                   const std::string& bytesToVerify) {
        std::vector<std::string> command = {"minisign", "-S", "-s", "key.sec", "-m", "program"};
        command.insert(command.end(), extraArguments.begin(), extraArguments.end());
        EXPECT_EQ(test::RunAndWait(command, dir_.Path()), 0);
        const std::string signature = test::ReadBytes(dir_.Path() / "program.minisig");
        test::WriteBytes(dir_.Path() / "program", bytesToVerify);
        return VerifyMinisign(dir_.Path() / "program", signature, *key_);
    }

    test::TempDir dir_;
    std::optional<MinisignPublicKey> key_;
};

TEST_F(MinisignToolTest, AcceptsTheToolsSignature) {
    EXPECT_EQ(SignAndVerify({}, kProgram), SignatureVerdict::Valid);
}

TEST_F(MinisignToolTest, RefusesTheToolsSignatureOfOtherBytes) {
    EXPECT_EQ(SignAndVerify({}, Flipped(kProgram, 0)), SignatureVerdict::BadSignature);
}

TEST_F(MinisignToolTest, RefusesTheToolsLegacySignature) {
    EXPECT_EQ(SignAndVerify({"-l"}, kProgram), SignatureVerdict::UnsupportedAlgorithm);
}

}  // namespace
}  // namespace lz
