// The whole update as the start-up runs it: version check, program file moved aside,
// update window, download from the simulator, install or refusal, restart, end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "UpdateTestSupport.h"
#include "net/HttpRequest.h"
#include "sim/ClientEnvironment.h"
#include "sim/Simulator.h"
#include "support/ManualClock.h"
#include "ui/MessageBox.h"
#include "update/Installer.h"
#include "update/Platform.h"
#include "update/StartupUpdate.h"

namespace lz {
namespace {

namespace fs = std::filesystem;
using test::DirectoryContents;
using test::MinisignSigner;
using test::ZipEntry;

// Serves both as the file name in the program directory and as the entry name in the packages, so
// a package replaces the running program only through an entry of this name.
constexpr const char* kExeName = "lanzetong-app";
constexpr const char* kUpdateFailed = "自动更新失败，请前往官网重新下载";
// Expected where a package was accepted and installed but its program could not be started. It
// does not mean the files were put back.
constexpr const char* kStartFailed = "已更新完毕从新打开本程序";
const std::string kOldProgram = "old program";
// Plain text, so the system cannot run it. A row that ships it and is accepted therefore has to
// expect kStartFailed rather than a marker file.
const std::string kFakeNewProgram = "new program, never started";

// Keys of a package row: the trusted signer, a stranger, and the program to ship.
struct Keys {
    // The struct holds references to the fixture's signers and to a local string of the test body,
    // so an entries function must use them during the call and return entries that own their
    // bytes.
    const MinisignSigner& trusted;
    const MinisignSigner& stranger;
    const std::string& runnableProgram;
    const fs::path& testRoot;
};

// The version the version file of the package table announces.
constexpr const char* kTableVersion = "2.0";

// Builds the signature entry that belongs to a file: "data.txt" gives "data.txt.minisig", with a
// trusted comment that names the file and kTableVersion. That version has to equal the one
// PackageTable publishes, otherwise the good rows would be refused too.
ZipEntry Signed(const MinisignSigner& signer, const std::string& name, const std::string& bytes) {
    return {name + ".minisig", signer.Sign(bytes, SignedFileComment(name, kTableVersion))};
}

// One package and what the update must make of it. The entries come from a function because the
// table is built before any fixture, and so before the keys and the temporary directory exist.
struct PackageCase {
    const char* name;
    std::function<std::vector<ZipEntry>(const Keys&)> entries;
    bool accepted;
    // Left empty in an accepted row, this also means that the new program really ran: the test
    // then waits for the marker file.
    std::vector<std::string> messages = {};
    UnpackLimits limits = {};
};

// Puts a correctly signed program in front of the given entries. The row GoodSignedButNotAProgram
// shows that this base alone is accepted, so in the other rows the refusal comes from what was
// added.
std::vector<ZipEntry> SignedProgramAnd(const Keys& keys, std::vector<ZipEntry> more) {
    more.insert(more.begin(), {{kExeName, kFakeNewProgram}, Signed(keys.trusted, kExeName, kFakeNewProgram)});
    return more;
}

const PackageCase kPackageCases[] = {
    {"GoodSigned",
     [](const Keys& k) {
         // The directory entry "skins/" has no signature and the package is still accepted, while
         // each file in it comes with its own.
         return std::vector<ZipEntry>{{kExeName, k.runnableProgram},
                                      Signed(k.trusted, kExeName, k.runnableProgram),
                                      {"data.txt", "new data"},
                                      Signed(k.trusted, "data.txt", "new data"),
                                      {"skins/", ""},
                                      {"skins/blue.txt", "blue"},
                                      Signed(k.trusted, "skins/blue.txt", "blue")};
     },
     true},
    {"GoodSignedButNotAProgram", [](const Keys& k) { return SignedProgramAnd(k, {}); }, true, {kStartFailed}},
    {"Unsigned",
     [](const Keys&) {
         return std::vector<ZipEntry>{{kExeName, kFakeNewProgram}};
     },
     false,
     {kUpdateFailed}},
    {"SignedByAnotherKey",
     [](const Keys& k) {
         // The signature fits the bytes, the name and the version. It differs from a good one just
         // in the key, which is not the one Plan() hands to the update.
         return std::vector<ZipEntry>{{kExeName, kFakeNewProgram},
                                      Signed(k.stranger, kExeName, kFakeNewProgram)};
     },
     false,
     {kUpdateFailed}},
    {"FlippedProgramByte",
     [](const Keys& k) {
         std::string tampered = kFakeNewProgram;
         // Index 3 of "new program, never started" is the space, 0x20, so the XOR makes it a zero
         // byte. The length stays the same, and only a check of the content can notice the change.
         tampered[3] ^= 0x20;
         return std::vector<ZipEntry>{{kExeName, tampered}, Signed(k.trusted, kExeName, kFakeNewProgram)};
     },
     false,
     {kUpdateFailed}},
    {"FlippedTrustedCommentByte",
     [](const Keys& k) {
         // Program bytes and key are right here; the damage is in the trusted comment. Name and
         // version are read from that comment, so it has to be covered by the signature check as
         // well.
         return std::vector<ZipEntry>{{kExeName, kFakeNewProgram},
                                      {std::string(kExeName) + ".minisig",
                                       test::WithFlippedTrustedComment(k.trusted.Sign(
                                           kFakeNewProgram, SignedFileComment(kExeName, kTableVersion)))}};
     },
     false,
     {kUpdateFailed}},
    {"LegacyAlgorithm",
     [](const Keys& k) {
         // Key, name and version are all right; the row differs from a good package in the
         // algorithm mark "Ed" alone.
         return std::vector<ZipEntry>{
             {kExeName, kFakeNewProgram},
             {std::string(kExeName) + ".minisig",
              k.trusted.Sign(kFakeNewProgram, SignedFileComment(kExeName, kTableVersion), "Ed")}};
     },
     false,
     {kUpdateFailed}},
    {"MissingProgram",
     [](const Keys& k) {
         // The one file has a valid signature, so the refusal rests on the absence of an entry
         // named kExeName.
         return std::vector<ZipEntry>{{"data.txt", "new data"}, Signed(k.trusted, "data.txt", "new data")};
     },
     false,
     {kUpdateFailed}},
    {"UnsignedFileBesideTheProgram",
     [](const Keys& k) {
         return SignedProgramAnd(k, {{"plugins/libextra.so", "unsigned code"}});
     },
     false,
     {kUpdateFailed}},
    {"SignatureOfNoFile",
     [](const Keys& k) {
         // There is no entry "stray" in the package. A signature without its file refuses the
         // whole package instead of being skipped.
         return SignedProgramAnd(k, {{"stray.minisig", "unsigned bytes"}});
     },
     false,
     {kUpdateFailed}},
    {"SignatureOfADirectory",
     [](const Keys& k) {
         // The signature is genuine, made over empty bytes for the name "skins", but that name
         // belongs to a directory entry. A signature has to belong to a file.
         return SignedProgramAnd(
             k, {{"skins/", ""},
                 {"skins.minisig", k.trusted.Sign("", SignedFileComment("skins", kTableVersion))}});
     },
     false,
     {kUpdateFailed}},
    {"ParentEntry",
     [](const Keys& k) {
         // The comparison afterwards covers all of root_, not just the program directory, so a
         // file that escaped to the directory above would be noticed.
         return SignedProgramAnd(k, {{"../escaped.txt", "x"}});
     },
     false,
     {kUpdateFailed}},
    {"DeepParentEntry",
     [](const Keys& k) {
         // Two levels up: if the archive is unpacked in a subdirectory of the program directory,
         // this path leads to the test root, where the comparison would find the file.
         return SignedProgramAnd(k, {{"../../escaped.txt", "x"}});
     },
     false,
     {kUpdateFailed}},
    {"AbsoluteEntry",
     [](const Keys& k) {
         // The absolute path points into the test's own temporary directory, so that a wrongly
         // written file is both detected and cleaned away with it.
         return SignedProgramAnd(k, {{(k.testRoot / "absolute.txt").string(), "x"}});
     },
     false,
     {kUpdateFailed}},
    {"SymlinkEntry",
     [](const Keys& k) {
         // For a symbolic link the entry's bytes are the link's target. The name "data.txt" is one
         // that exists in the program directory, so following or installing the link would change
         // a compared file.
         return SignedProgramAnd(k, {{"data.txt", "/etc/passwd", test::kUnixSymlink}});
     },
     false,
     {kUpdateFailed}},
    {"InflatesPastTheLimit",
     [](const Keys& k) {
         // The entry unpacks to 262144 bytes, four times the 65536 of this row's limits.
         return SignedProgramAnd(k, {{"big.bin", std::string(256 * 1024, '\0')}});
     },
     false,
     {kUpdateFailed},
     UnpackLimits{10000, 64 * 1024}},
    {"NotAnArchive", [](const Keys&) { return std::vector<ZipEntry>{}; }, false, {kUpdateFailed}},
};

// GoogleTest finds this overload through the namespace of the argument, so it must stay beside
// PackageCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const PackageCase& row, std::ostream* out) {
    *out << row.name;
}

// Gives each test a fresh program directory, a simulator as update server and a counter in place
// of the end of the process. A test publishes a version, records the contents of root_, runs
// StartUp() and compares. The recording has to come after the last change the test itself makes to
// the directory.
class UpdateFlow : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(programDir_);
        test::WriteBytes(programDir_ / kExeName, kOldProgram);
        // The install has to leave the new program with the same mode, which PackageTable checks;
        // without the execute bits it could not be started.
        fs::permissions(programDir_ / kExeName, fs::perms(0755));
        test::WriteBytes(programDir_ / "data.txt", "old data");
        // No row ships this file, so it shows that an update lays the package over the directory
        // and does not replace the directory as a whole.
        test::WriteBytes(programDir_ / "keep.txt", "not in any package");
        test::WriteBytes(root_.Path() / "outside.txt", "beside the program directory");
        ::setenv("LANZETONG_TEST_MARKER", marker_.c_str(), 1);
        // The list of shown messages outlives a single test, so it is emptied before each one to
        // keep Messages() to this test's own.
        ui::MessageBox::ClearShown();
        // The handler stands in for the end of the process, so control returns to the caller. The
        // window is closed through a zero timer, which fires once the event loop runs again and
        // not in the middle of the code that called the handler.
        SetEndProcessHandlerForTests([this] {
            ++ends_;
            // The process would be gone now; the test only closes the window.
            QTimer::singleShot(0, [] {
                if (QWidget* window = QApplication::activeModalWidget()) window->close();
            });
        });
    }

    // The handler captures this, so it must be gone before the fixture is destroyed.
    void TearDown() override { SetEndProcessHandlerForTests(nullptr); }

    // The values follow the field order of UpdatePlan. The client knows itself as "1.0", so the
    // announced 2.0 counts as new; tests for other situations change single fields of the returned
    // copy. The simulator's port is read here, so the simulator must still be running.
    UpdatePlan Plan(const UnpackLimits& limits = {}) const {
        return {{programDir_, kExeName},
                sim::LoopbackAddress(simulator_.Port(sim::Role::Update)),
                "1.0",
                trusted_.PublicKeyLine(),
                limits};
    }

    // Runs the start-up's version check; a watchdog closes a window that never finishes,
    // so a broken update fails the test instead of hanging it.
    bool StartUp(const UpdatePlan& plan) {
        // A local timer, so it is destroyed with the call and cannot close a window of a later
        // run.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* window = QApplication::activeModalWidget()) window->close();
        });
        watchdog.start(std::chrono::minutes(2));
        HttpRequest request;
        // Returns true if the start-up may go on with this program, and false if it must stop,
        // whether the update was installed, refused or broken off.
        return RunVersionCheck(request, plan, [this] { ++loginWindowsClosed_; });
    }

    // Copies the texts in the order the boxes were shown, so the tests compare number and order of
    // the messages as well as the wording.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& shown : ui::MessageBox::Shown()) texts.push_back(shown.text);
        return texts;
    }

    test::ManualClock clock_;
    sim::Simulator simulator_;
    // Has to be declared before programDir_ and marker_, whose initialisers use its path; members
    // are initialised in the order of declaration.
    test::TempDir root_;
    const fs::path programDir_ = root_.Path() / "app";
    const fs::path marker_ = root_.Path() / "marker";
    MinisignSigner trusted_;
    MinisignSigner stranger_;
    // Counts calls of the end handler. It stays 0 if the program file could not be moved aside or
    // the user closed the window, and becomes 1 after an install as well as after a refused
    // package.
    int ends_ = 0;
    int loginWindowsClosed_ = 0;
};

class PackageTable : public UpdateFlow, public testing::WithParamInterface<PackageCase> {};

TEST_P(PackageTable, ProgramDirectoryAfterwards) {
    const PackageCase& row = GetParam();
    // The bytes of a real executable. Started from the program directory, it is expected to write
    // its own path into the file named by LANZETONG_TEST_MARKER, which proves both that it ran and
    // from where.
    const std::string runnable = test::ReadBytes(LANZETONG_TEST_MARKER_PROGRAM);
    const std::vector<ZipEntry> entries = row.entries(Keys{trusted_, stranger_, runnable, root_.Path()});
    // A row without entries publishes an HTML page in place of a zip, as a server might answer
    // with an error page.
    simulator_.PublishUpdate("版本号:2.0",
                             entries.empty() ? "<html>no zip</html>" : test::ZipArchive(entries));
    const DirectoryContents before = test::Contents(root_.Path());

    // False for accepted rows too: after an install the new program takes over, and this process
    // must not go on to its login.
    EXPECT_FALSE(StartUp(Plan(row.limits)));

    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(loginWindowsClosed_, 1);
    EXPECT_EQ(Messages(), row.messages);
    if (!row.accepted) {
        // Exactly as before the update began, the program file under its own name.
        EXPECT_EQ(test::Contents(root_.Path()), before);
        EXPECT_FALSE(fs::exists(marker_));
        return;
    }
    // The package laid over what was there, without its signatures; the previous program
    // file is gone.
    DirectoryContents expected = before;
    // Builds the expected tree from the package itself. Entry "skins/" loses its slash and becomes
    // "app/skins" with the value "dir"; "data.txt" overwrites the old "app/data.txt"; signature
    // entries must not reach the program directory.
    for (const ZipEntry& entry : entries) {
        if (entry.name.ends_with(".minisig")) continue;
        if (entry.name.ends_with('/')) {
            expected["app/" + entry.name.substr(0, entry.name.size() - 1)] = "dir";
        } else {
            expected["app/" + entry.name] = entry.bytes;
        }
    }
    if (row.messages.empty()) {
        // The new program is a separate process, so its marker appears some time after StartUp()
        // returns. The assertion stops the test here because the checks below need that file.
        ASSERT_TRUE(test::WaitForFile(marker_)) << "the new program was not started";
        EXPECT_EQ(test::ReadBytes(marker_), (programDir_ / kExeName).string());
        // The marker lies inside root_, so it belongs to the compared contents once the program
        // has run.
        expected["marker"] = (programDir_ / kExeName).string();
    }
    EXPECT_EQ(test::Contents(root_.Path()), expected);
    EXPECT_EQ(fs::status(programDir_ / kExeName).permissions(), fs::perms(0755));
}

// The row names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Packages, PackageTable, testing::ValuesIn(kPackageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateFlow, PackageRefusedWithoutATrustedKey) {
    // A program built without a publisher key accepts nothing, even a signed package.
    simulator_.PublishUpdate("版本号:2.0", test::ZipArchive({{kExeName, kFakeNewProgram},
                                                             Signed(trusted_, kExeName, kFakeNewProgram)}));
    const DirectoryContents before = test::Contents(root_.Path());
    UpdatePlan plan = Plan();
    plan.trustedKey.clear();

    EXPECT_FALSE(StartUp(plan));

    EXPECT_EQ(Messages(), std::vector<std::string>{kUpdateFailed});
    EXPECT_EQ(test::Contents(root_.Path()), before);
}

TEST_F(UpdateFlow, SameVersionGoesOnWithoutTouchingAnything) {
    // The content "package" is no zip. That does no harm, since the same version must never lead
    // to a download, as the last check confirms.
    simulator_.PublishUpdate("版本号:1.0", "package");
    const DirectoryContents before = test::Contents(root_.Path());
    EXPECT_TRUE(StartUp(Plan()));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(loginWindowsClosed_, 0);
    EXPECT_EQ(test::Contents(root_.Path()), before);
    EXPECT_TRUE(simulator_.Requests("dezoz.zip").empty());
}

TEST_F(UpdateFlow, UnreachableServerGoesOnWithoutAMessage) {
    // The plan is made before the simulator stops because Plan() asks it for its port.
    UpdatePlan plan = Plan();
    simulator_.Stop();
    const DirectoryContents before = test::Contents(root_.Path());
    EXPECT_TRUE(StartUp(plan));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(test::Contents(root_.Path()), before);
}

TEST_F(UpdateFlow, ProgramFileThatCannotBeMovedAside) {
    simulator_.PublishUpdate("版本号:2.0", "package");
    UpdatePlan plan = Plan();
    // Moving a file that does not exist fails, which is the first step after the version check.
    // The user sees the message, but the login window stays open, the process is not ended and
    // nothing is requested from the server.
    plan.files.exeName = "not-there";
    const DirectoryContents before = test::Contents(root_.Path());

    EXPECT_FALSE(StartUp(plan));

    EXPECT_EQ(Messages(), std::vector<std::string>{kUpdateFailed});
    EXPECT_EQ(loginWindowsClosed_, 0);
    EXPECT_EQ(ends_, 0);
    EXPECT_EQ(test::Contents(root_.Path()), before);
    EXPECT_TRUE(simulator_.Requests("dezoz.zip").empty());
}

TEST_F(UpdateFlow, WindowClosedDuringTheDownloadGivesTheProgramItsNameBack) {
    simulator_.PublishUpdate("版本号:2.0", "package");
    // Keeps the reply to the package request back, so the update window is certain to be still
    // open when the simulated user closes it.
    simulator_.SetHang("dezoz.zip", true);
    const DirectoryContents before = test::Contents(root_.Path());
    // The user closes the window while the download hangs.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [this] {
        // The timer fires every 10 ms, but the window is left alone until the server has seen the
        // package request. Closing it earlier would test an update whose download had not begun.
        if (simulator_.Requests("dezoz.zip").empty()) return;
        if (QWidget* window = QApplication::activeModalWidget()) window->close();
    });
    user.start(10);

    EXPECT_FALSE(StartUp(Plan()));
    simulator_.SetHang("dezoz.zip", false);

    // Closing the window is the user's choice, not a failure: no message appears and the end
    // handler is not called, yet StartUp() returns false.
    EXPECT_EQ(ends_, 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(test::Contents(root_.Path()), before);
}

TEST_F(UpdateFlow, PublishedVersionWithoutAPackageGivesUpWithTheProgramInPlace) {
    simulator_.PublishUpdate("版本号:2.0", "");
    // The version file announces 2.0 while the package answers 404, so the program has already
    // been moved aside when the download fails and must get its name back.
    simulator_.ScriptRawReply("dezoz.zip", "<html>not found</html>", 404, -1);
    const DirectoryContents before = test::Contents(root_.Path());

    EXPECT_FALSE(StartUp(Plan()));

    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{kUpdateFailed});
    EXPECT_EQ(test::Contents(root_.Path()), before);
}

TEST_F(UpdateFlow, TwoStartsInARowAfterAnUpdate) {
    // The update left the previous program file behind; the new program knows itself as 2.0.
    test::WriteBytes(programDir_ / (std::string(kExeName) + ".gx"), kOldProgram);
    simulator_.PublishUpdate("版本号:2.0", "package");
    UpdatePlan plan = Plan();
    plan.clientVersion = "2.0";

    DeleteUpdateLeftovers(plan.files);
    EXPECT_TRUE(StartUp(plan));
    const DirectoryContents afterFirst = test::Contents(root_.Path());
    EXPECT_FALSE(afterFirst.contains("app/lanzetong-app.gx"));

    // The second start finds nothing left to delete and must change nothing, so the clean-up can
    // run at each start.
    DeleteUpdateLeftovers(plan.files);
    EXPECT_TRUE(StartUp(plan));
    EXPECT_EQ(test::Contents(root_.Path()), afterFirst);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(simulator_.Requests("dezoz.zip").empty());
}

// Releases as a publisher makes them with the minisign program: each file signed with
// -t "file:<name> version:<version>". The client runs 1.9; the version file announces
// the row's version.
enum class Outcome {
    Installed,  // the new program runs
    NoUpdate,   // start-up goes on, nothing is downloaded
    Refused,    // the design's failure message, the program directory as it was
};

// One published release. The announced version and the versions inside the signatures are set
// separately, so a row can let them disagree.
struct ReleaseCase {
    const char* name;
    const char* announced;
    // The package, made with the publisher's key and the program to ship.
    std::function<std::vector<ZipEntry>(const test::MinisignTool&, const std::string& program)> entries;
    Outcome outcome;
};

// Like Signed, but with a version of the caller's choice, which lets one package mix signatures of
// several releases.
ZipEntry SignedFor(const test::MinisignTool& key, const std::string& name, const std::string& bytes,
                   const std::string& version) {
    return {name + ".minisig", key.Sign(bytes, SignedFileComment(name, version))};
}

// The program, a data file and a library, all signed for the version.
std::vector<ZipEntry> Release(const test::MinisignTool& key, const std::string& program,
                              const std::string& version) {
    // The program has to stay the first entry, because ReleaseTable takes the expected program
    // bytes from entries[0].
    return {{kExeName, program},
            SignedFor(key, kExeName, program, version),
            {"data.txt", "data " + version},
            SignedFor(key, "data.txt", "data " + version, version),
            {"lib/", ""},
            {"lib/plugin.so", "plugin " + version},
            SignedFor(key, "lib/plugin.so", "plugin " + version, version)};
}

std::vector<ZipEntry> WithProgramSignature(std::vector<ZipEntry> entries, std::string signature) {
    for (ZipEntry& entry : entries) {
        // The signature is moved into the matching entry, so the list may hold just one signature
        // for the program; a second match would receive a moved-from string.
        if (entry.name == std::string(kExeName) + ".minisig") entry.bytes = std::move(signature);
    }
    return entries;
}

// The client runs 1.9, and 1.10 must count as newer: the parts are compared as numbers, 10 against
// 9, whereas as text "1.10" would sort before "1.9". In the NoUpdate rows the package itself is
// sound, so the version alone decides.
const ReleaseCase kReleaseCases[] = {
    {"RightPackage", "1.10", [](auto& key, auto& program) { return Release(key, program, "1.10"); },
     Outcome::Installed},
    {"Downgrade", "1.8", [](auto& key, auto& program) { return Release(key, program, "1.8"); },
     Outcome::NoUpdate},
    {"SameVersion", "1.9", [](auto& key, auto& program) { return Release(key, program, "1.9"); },
     Outcome::NoUpdate},
    {"OldReleaseUnderANewNumber", "1.10",
     [](auto& key, auto& program) { return Release(key, program, "1.8"); }, Outcome::Refused},
    {"NameSwap", "1.10",
     [](auto& key, auto&) {
         // The data file, with its own valid signature, shipped as the program.
         return std::vector<ZipEntry>{{kExeName, "data 1.10"},
                                      {std::string(kExeName) + ".minisig",
                                       key.Sign("data 1.10", SignedFileComment("data.txt", "1.10"))}};
     },
     Outcome::Refused},
    {"NewPath", "1.10",
     [](auto& key, auto& program) {
         // A file the release signed, under a path it never had.
         std::vector<ZipEntry> entries = Release(key, program, "1.10");
         // The same bytes as "lib/plugin.so" in Release, so the signature fits the content and
         // only the path in its comment gives the copy away.
         entries.push_back({"lib/evil.so", "plugin 1.10"});
         entries.push_back(
             {"lib/evil.so.minisig", key.Sign("plugin 1.10", SignedFileComment("lib/plugin.so", "1.10"))});
         return entries;
     },
     Outcome::Refused},
    {"MixedReleases", "1.10",
     [](auto& key, auto& program) {
         std::vector<ZipEntry> entries = Release(key, program, "1.10");
         // Signed properly for 1.8. One file from an older release refuses the whole package, even
         // though the program and the rest are right.
         entries.push_back({"old.txt", "from 1.8"});
         entries.push_back(SignedFor(key, "old.txt", "from 1.8", "1.8"));
         return entries;
     },
     Outcome::Refused},
    {"DefaultTrustedComment", "1.10",
     [](auto& key, auto& program) {
         // minisign's own comment without -t: a time stamp and the bare file name.
         return WithProgramSignature(
             Release(key, program, "1.10"),
             key.Sign(program, "timestamp:1700000000\tfile:" + std::string(kExeName)));
     },
     Outcome::Refused},
    {"EmptyTrustedComment", "1.10",
     [](auto& key, auto& program) {
         // The signature is valid for the program's bytes, but an empty comment ties them to no
         // name and no version.
         return WithProgramSignature(Release(key, program, "1.10"), key.Sign(program, ""));
     },
     Outcome::Refused},
    {"TrustedCommentWithMore", "1.10",
     [](auto& key, auto& program) {
         // The comment begins with exactly the expected text and goes on with " beta". It has to
         // match as a whole, not just at its start.
         return WithProgramSignature(Release(key, program, "1.10"),
                                     key.Sign(program, SignedFileComment(kExeName, "1.10") + " beta"));
     },
     Outcome::Refused},
    {"TrustedCommentAlteredToTheNewVersion", "1.10",
     [](auto& key, auto& program) {
         // An old release's signature whose comment is rewritten for the announced version.
         std::string signature = key.Sign(program, SignedFileComment(kExeName, "1.8"));
         // The 11 characters of "version:1.8" give way to the 12 of "version:1.10". The comment
         // now reads as expected, but the signature that covers it was made over the old text. If
         // the search text were not found, replace would throw.
         signature.replace(signature.find("version:1.8"), 11, "version:1.10");
         return WithProgramSignature(Release(key, program, "1.10"), signature);
     },
     Outcome::Refused},
    {"TrustedCommentByteFlipped", "1.10",
     [](auto& key, auto& program) {
         return WithProgramSignature(
             Release(key, program, "1.10"),
             test::WithFlippedTrustedComment(key.Sign(program, SignedFileComment(kExeName, "1.10"))));
     },
     Outcome::Refused},
};

void PrintTo(const ReleaseCase& row, std::ostream* out) {
    *out << row.name;
}

class ReleaseTable : public UpdateFlow, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTable, ProgramDirectoryAfterwards) {
    const ReleaseCase& row = GetParam();
    // Each row makes its own publisher, so the plan's key is replaced below; the fixture's
    // trusted_ plays no part in this table.
    const test::MinisignTool publisher;
    const std::vector<ZipEntry> entries =
        row.entries(publisher, test::ReadBytes(LANZETONG_TEST_MARKER_PROGRAM));
    simulator_.PublishUpdate(std::string("版本号:") + row.announced, test::ZipArchive(entries));
    const DirectoryContents before = test::Contents(root_.Path());
    UpdatePlan plan = Plan();
    plan.clientVersion = "1.9";
    plan.trustedKey = publisher.PublicKeyLine();

    const bool startUpGoesOn = StartUp(plan);

    // Neither the version shown nor the package matters further here: the check must end before
    // any download, with the directory untouched.
    if (row.outcome == Outcome::NoUpdate) {
        EXPECT_TRUE(startUpGoesOn);
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(ends_, 0);
        EXPECT_TRUE(simulator_.Requests("dezoz.zip").empty());
        EXPECT_EQ(test::Contents(root_.Path()), before);
        return;
    }
    EXPECT_FALSE(startUpGoesOn);
    EXPECT_EQ(ends_, 1);
    // A refused package is not fetched a second time.
    EXPECT_EQ(simulator_.Requests("dezoz.zip").size(), 1u);
    if (row.outcome == Outcome::Refused) {
        EXPECT_EQ(Messages(), std::vector<std::string>{kUpdateFailed});
        EXPECT_EQ(test::Contents(root_.Path()), before);
        EXPECT_FALSE(fs::exists(marker_));
        return;
    }
    EXPECT_TRUE(Messages().empty());
    ASSERT_TRUE(test::WaitForFile(marker_)) << "the new program was not started";
    DirectoryContents expected = before;
    expected["app/" + std::string(kExeName)] = entries[0].bytes;
    // The literals belong to version 1.10, which the one Installed row announces. An Installed row
    // with another version would need them derived from the row.
    expected["app/data.txt"] = "data 1.10";
    expected["app/lib"] = "dir";
    expected["app/lib/plugin.so"] = "plugin 1.10";
    expected["marker"] = (programDir_ / kExeName).string();
    EXPECT_EQ(test::Contents(root_.Path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Releases, ReleaseTable, testing::ValuesIn(kReleaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateFlow, MoveThatFailsMidwayPutsEveryFileBack) {
    // "z.txt" is a directory here, so the package's file of that name cannot take its place
    // after every file before it in name order has.
    fs::create_directory(programDir_ / "z.txt");
    test::WriteBytes(programDir_ / "z.txt" / "inside.txt", "kept");
    test::WriteBytes(programDir_ / "a.txt", "old a");
    const std::string runnable = test::ReadBytes(LANZETONG_TEST_MARKER_PROGRAM);
    // All files are correctly signed, so the package passes the checks and the failure falls in
    // the move itself.
    std::vector<ZipEntry> entries = {{kExeName, runnable}, Signed(trusted_, kExeName, runnable)};
    for (const auto& [name, bytes] :
         std::vector<std::pair<std::string, std::string>>{{"a.txt", "new a"},
                                                          {"b.txt", "new b"},
                                                          {"data.txt", "new data"},
                                                          {"skins/blue.txt", "blue"},
                                                          {"z.txt", "new z"}}) {
        // The list covers the cases of undoing: "a.txt" and "data.txt" replace old files, "b.txt"
        // is new, "skins/blue.txt" needs a new directory, and "z.txt" is the one that fails.
        entries.push_back({name, bytes});
        entries.push_back(Signed(trusted_, name, bytes));
    }
    simulator_.PublishUpdate("版本号:2.0", test::ZipArchive(entries));
    const DirectoryContents before = test::Contents(root_.Path());

    EXPECT_FALSE(StartUp(Plan()));

    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{kUpdateFailed});
    // The replaced files have their old bytes, the new ones and the new directory are gone,
    // the program file is the previous one under its own name.
    EXPECT_EQ(test::Contents(root_.Path()), before);
    EXPECT_FALSE(fs::exists(marker_));
}

}  // namespace
}  // namespace lz
