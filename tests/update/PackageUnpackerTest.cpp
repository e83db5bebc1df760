#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "UpdateTestSupport.h"
#include "update/PackageUnpacker.h"

namespace lz {
namespace {

struct NameCase {
    const char* name;
    std::string entryName;
    bool safe;
};

// Two dots in a row are refused wherever they stand, so "a..b" fails although it leads nowhere
// else, while the single dots of "version.1.0.txt" pass. A slash at the end marks a directory, but
// "/" alone fails, as do empty parts, backslashes and control characters.
const NameCase kNameCases[] = {
    {"PlainFile", "lanzetong", true},
    {"NestedFile", "skins/blue/skin.png", true},
    {"Directory", "skins/", true},
    {"ChineseName", "说明.txt", true},
    {"DotsInsideAName", "version.1.0.txt", true},
    {"Empty", "", false},
    {"Absolute", "/etc/passwd", false},
    {"ParentAtStart", "../x", false},
    {"ParentInside", "a/../../x", false},
    {"ParentAlone", "..", false},
    {"DoubleDotInAName", "a..b", false},
    {"Backslash", "a\\b", false},
    {"BackslashParent", "..\\x", false},
    {"LineBreak", "a\nb", false},
    {"Escape", "a\x1b[31m", false},
    {"Delete", "a\x7f", false},
    {"EmptyPart", "a//b", false},
    {"CurrentDirectoryPart", "./a", false},
    {"CurrentDirectoryAlone", ".", false},
    {"SlashAlone", "/", false},
};

void PrintTo(const NameCase& row, std::ostream* out) {
    *out << row.name;
}

class EntryNameTable : public testing::TestWithParam<NameCase> {};

TEST_P(EntryNameTable, Safety) {
    EXPECT_EQ(IsSafeEntryName(GetParam().entryName), GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(Names, EntryNameTable, testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The limits are the number of entries, then the unpacked bytes of all entries together; {} takes
// the defaults.
struct ArchiveCase {
    const char* name;
    std::vector<test::ZipEntry> entries;
    UnpackLimits limits;
    UnpackResult expected;
};

// 65536 bytes, the measure for the size cases below: a limit of exactly that passes and one byte
// less fails. Two such entries, 131072 bytes, exceed the limit of 98304 together though each would
// fit alone.
const std::string kZeros(64 * 1024, '\0');

// Name and Unix mode must agree: a directory mode needs a name ending in a slash, and links and
// pipes are refused whatever their name. "a" and "a/" clash, since one path cannot be both file
// and directory. "implied/parent/c.txt" has no entries for its directories, so unpacking must
// create them.
const ArchiveCase kArchiveCases[] = {
    {"FilesAndDirectories",
     {{"a.txt", "a"}, {"sub/", ""}, {"sub/b.txt", "b"}, {"implied/parent/c.txt", "c"}},
     {},
     UnpackResult::Unpacked},
    {"UnixModesOfPlainKinds",
     {{"d/", "", test::kUnixDirectoryMode}, {"d/f", "f", test::kUnixPlainFile}},
     {},
     UnpackResult::Unpacked},
    {"FileAndDirectoryOfOneName", {{"a", "file"}, {"a/", ""}}, {}, UnpackResult::UnsafeEntry},
    {"Symlink", {{"link", "/etc/passwd", test::kUnixSymlink}}, {}, UnpackResult::UnsafeEntry},
    {"Fifo", {{"pipe", "", test::kUnixFifo}}, {}, UnpackResult::UnsafeEntry},
    {"DirectoryKindUnderFileName", {{"d", "", test::kUnixDirectoryMode}}, {}, UnpackResult::UnsafeEntry},
    {"ParentEntry", {{"ok.txt", "ok"}, {"../x", "x"}}, {}, UnpackResult::UnsafeEntry},
    {"AtTheEntryLimit", {{"1", "1"}, {"2", "2"}}, {2, 1024}, UnpackResult::Unpacked},
    {"OverTheEntryLimit", {{"1", "1"}, {"2", "2"}, {"3", "3"}}, {2, 1024}, UnpackResult::TooManyEntries},
    {"AtTheSizeLimit", {{"zeros", kZeros}}, {10, kZeros.size()}, UnpackResult::Unpacked},
    {"OneEntryOverTheSizeLimit", {{"zeros", kZeros}}, {10, kZeros.size() - 1}, UnpackResult::TooLarge},
    {"EntriesTogetherOverTheSizeLimit",
     {{"first", kZeros}, {"second", kZeros}},
     {10, kZeros.size() + kZeros.size() / 2},
     UnpackResult::TooLarge},
};

void PrintTo(const ArchiveCase& row, std::ostream* out) {
    *out << row.name;
}

class ArchiveTable : public testing::TestWithParam<ArchiveCase> {};

TEST_P(ArchiveTable, Result) {
    test::TempDir root;
    const auto archive = root.Path() / "package.zip";
    const auto target = root.Path() / "unpacked";
    // The target is created beside the archive in a root of its own, so that anything written one
    // level up can be noticed.
    std::filesystem::create_directory(target);
    test::WriteBytes(archive, test::ZipArchive(GetParam().entries));

    const UnpackResult result = UnpackPackage(archive, target, GetParam().limits);
    EXPECT_EQ(result, GetParam().expected);

    // Nothing lands beside the target directory, whatever the outcome.
    std::set<std::string> besides;
    for (const auto& entry : std::filesystem::directory_iterator(root.Path())) {
        besides.insert(entry.path().filename().string());
    }
    // The exact set is compared: a file "x" written through "../x" would appear as a third name.
    EXPECT_EQ(besides, (std::set<std::string>{"package.zip", "unpacked"}));

    // A success code alone is not enough: each entry must be there, as a directory if its name
    // ends in a slash, otherwise with its exact bytes.
    if (result == UnpackResult::Unpacked) {
        for (const test::ZipEntry& entry : GetParam().entries) {
            if (entry.name.ends_with('/')) {
                EXPECT_TRUE(std::filesystem::is_directory(target / entry.name)) << entry.name;
            } else {
                EXPECT_EQ(test::ReadBytes(target / entry.name), entry.bytes) << entry.name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Archives, ArchiveTable, testing::ValuesIn(kArchiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PackageUnpackerTest, NotAnArchive) {
    test::TempDir root;
    // An error page saved under the package's name, as a download might leave it.
    test::WriteBytes(root.Path() / "package.zip", "<html>404</html>");
    EXPECT_EQ(UnpackPackage(root.Path() / "package.zip", root.Path(), {}), UnpackResult::NotAnArchive);
    // A missing file gives the same result as one that is no archive.
    EXPECT_EQ(UnpackPackage(root.Path() / "absent.zip", root.Path(), {}), UnpackResult::NotAnArchive);
}

TEST(PackageUnpackerTest, SafeNamesComeFirstNothingIsWrittenBeforeARefusal) {
    // The unsafe entry is the last one: the check of the whole archive comes before the
    // first byte is written.
    test::TempDir root;
    const auto target = root.Path() / "unpacked";
    std::filesystem::create_directory(target);
    // The good entry comes first, so unpacking entry by entry would leave good.txt behind before
    // reaching the bad one.
    test::WriteBytes(root.Path() / "package.zip", test::ZipArchive({{"good.txt", "good"}, {"/abs", "x"}}));
    EXPECT_EQ(UnpackPackage(root.Path() / "package.zip", target, {}), UnpackResult::UnsafeEntry);
    EXPECT_TRUE(std::filesystem::is_empty(target));
}

TEST(PackageUnpackerTest, DuplicateNamesAreRefused) {
    // Archivers will not write a name twice; the second name is changed in the bytes.
    std::string archive = test::ZipArchive({{"a.txt", "one"}, {"b.txt", "two"}});
    // A zip file holds each name twice, in the entry's own header and in the central directory, so
    // all occurrences are replaced. The new name is equally long, which keeps the stored offsets
    // right, and no longer matches the search, which lets the loop end.
    for (size_t at = archive.find("b.txt"); at != std::string::npos; at = archive.find("b.txt", at)) {
        archive.replace(at, 5, "a.txt");
    }
    test::TempDir root;
    const auto target = root.Path() / "unpacked";
    std::filesystem::create_directory(target);
    test::WriteBytes(root.Path() / "package.zip", archive);

    // Which refusal is given is left open; what counts is that the archive is not unpacked and the
    // target stays empty.
    EXPECT_NE(UnpackPackage(root.Path() / "package.zip", target, {}), UnpackResult::Unpacked);
    EXPECT_TRUE(std::filesystem::is_empty(target));
}

TEST(PackageUnpackerTest, SizesOverTheBudgetAreRefusedBeforeAByteIsWritten) {
    // The small file comes first: counting alone would have written it already.
    test::TempDir root;
    const auto target = root.Path() / "unpacked";
    std::filesystem::create_directory(target);
    test::WriteBytes(root.Path() / "package.zip",
                     test::ZipArchive({{"small.txt", "small"}, {"zeros", std::string(256 * 1024, '\0')}}));
    EXPECT_EQ(UnpackPackage(root.Path() / "package.zip", target, {10, 64 * 1024}), UnpackResult::TooLarge);
    EXPECT_TRUE(std::filesystem::is_empty(target));
}

TEST(PackageUnpackerTest, BudgetIsTheFreeSpaceWhenThatIsLess) {
    test::TempDir root;
    constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t freeBefore = std::filesystem::space(root.Path()).available;
    const std::uint64_t budget = InflationBudget(root.Path(), kNoLimit);
    const std::uint64_t freeAfter = std::filesystem::space(root.Path()).available;
    // Other programs write meanwhile; the budget lies between the two readings, give or take.
    constexpr std::uint64_t kSlack = std::uint64_t{64} << 20;
    EXPECT_LE(budget, std::max(freeBefore, freeAfter) + kSlack);
    EXPECT_GE(budget + kSlack, std::min(freeBefore, freeAfter));
    EXPECT_EQ(InflationBudget(root.Path(), 1000), 1000u);
    EXPECT_EQ(InflationBudget(root.Path() / "absent", kNoLimit), 0u);
}

}  // namespace
}  // namespace lz
