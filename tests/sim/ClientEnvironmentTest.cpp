#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/ClientEnvironment.h"

namespace lz::sim {
namespace {

using Environment = std::vector<std::pair<std::string, std::string>>;

TEST(ClientEnvironment, OffsetPortsFollowThePlatformPorts) {
    const Environment expected = {
        {"LANZETONG_HOST", "127.0.0.1"},
        {"LANZETONG_PORT_ACCOUNT", "20082"},
        {"LANZETONG_PORT_PROJECT", "20083"},
        {"LANZETONG_PORT_DOCKING", "20085"},
        {"LANZETONG_PORT_TAKE", "20081"},
        {"LANZETONG_PORT_RELEASE", "20107"},
        {"LANZETONG_PORT_POLL", "58123"},
        {"LANZETONG_PORT_RECORDS", "20130"},
        {"LANZETONG_PORT_SEND", "21780"},
        {"LANZETONG_PORT_WITHDRAW", "58123"},
        {"LANZETONG_PORT_QR", "36899"},
        {"LANZETONG_UPDATE_BASE", "127.0.0.1:28080"},
        {"LANZETONG_NUMBER_SEGMENT_URL", "http://127.0.0.1:28081/mobile_segment?tel="},
    };
    // Each port is the default plus 20000, so 82 becomes 20082. The vectors are compared in order,
    // so the order of the variables counts too.
    EXPECT_EQ(ClientEnvironment([](Role role) { return DefaultPort(role) + 20000; }), expected);
}

TEST(ClientEnvironment, OverTlsEveryAddressIsHttps) {
    Environment expected = ClientEnvironment([](Role role) { return DefaultPort(role) + 20000; });
    for (auto& [name, value] : expected) {
        if (name == "LANZETONG_UPDATE_BASE") value = "https://" + value;
        if (name == "LANZETONG_NUMBER_SEGMENT_URL")
            value = "https://" + value.substr(std::string("http://").size());
    }
    expected.emplace_back("LANZETONG_SCHEME", "https");
    EXPECT_EQ(ClientEnvironment([](Role role) { return DefaultPort(role) + 20000; }, true), expected);
}

std::string OutputOf(const std::string& command) {
    // pclose runs on every return once the pipe is open. Only standard output is read, and the
    // exit status is dropped.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string output;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
    return output;
}

TEST(LanzetongSimProgram, PrintEnvGivesExportLinesOnly) {
    std::string expected;
    // Built with the same function as the program's list, so this tests the option and the format:
    // one extra line of output would fail it.
    for (const auto& [name, value] : ClientEnvironment([](Role role) { return DefaultPort(role) + 21000; })) {
        expected += "export " + name + "=" + value + "\n";
    }
    EXPECT_EQ(OutputOf(std::string(LANZETONG_SIM_PROGRAM) + " --port-offset 21000 --print-env"), expected);
}

TEST(LanzetongSimProgram, PrintEnvOverTls) {
    std::string expected;
    for (const auto& [name, value] :
         ClientEnvironment([](Role role) { return DefaultPort(role) + 21000; }, true)) {
        expected += "export " + name + "=" + value + "\n";
    }
    EXPECT_EQ(
        OutputOf(std::string(LANZETONG_SIM_PROGRAM) + " --port-offset 21000 --tls c.pem k.pem --print-env"),
        expected);
}

TEST(LanzetongSimProgram, RefusesTlsFilesItCannotUse) {
    const std::string output =
        OutputOf(std::string(LANZETONG_SIM_PROGRAM) +
                 " --port-offset 23000 --tls /nonexistent/cert.pem /nonexistent/key.pem 2>&1;"
                 " echo exit=$?");
    EXPECT_NE(output.find("cannot serve TLS with certificate /nonexistent/cert.pem"), std::string::npos)
        << output;
    EXPECT_NE(output.find("exit=1"), std::string::npos) << output;
}

TEST(LanzetongSimProgram, RefusesAnOffsetThatLeavesThePortRange) {
    // 38123 + 30000 is 68123, above the highest port, 65535. The output is discarded because only
    // the exit status matters.
    EXPECT_NE(
        std::system((std::string(LANZETONG_SIM_PROGRAM) + " --port-offset 30000 --print-env >/dev/null 2>&1")
                        .c_str()),
        0);
}

TEST(LanzetongSimProgram, SlowTakesAMethodAndWholeSeconds) {
    struct Case {
        const char* value;
        bool accepted;
    };
    const Case cases[] = {{"yh_qh:20", true},  {"dezoz.txt:0", true}, {"yh_gx:86400", true},
                          {"yh_gx", false},    {":5", false},         {"yh_gx:", false},
                          {"yh_gx:-1", false}, {"yh_gx:1.5", false},  {"yh_gx:86401", false}};
    for (const Case& c : cases) {
        const std::string command = std::string(LANZETONG_SIM_PROGRAM) + " --slow '" + c.value +
                                    "' --port-offset 21000 --print-env >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()) == 0, c.accepted) << c.value;
    }
}

}  // namespace
}  // namespace lz::sim
