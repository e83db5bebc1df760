#include "service/ServerConfig.h"

#include <cstdlib>
#include <string_view>

#include "service/HomeDirectory.h"
#include "service/TextOps.h"

namespace lz {
namespace {

std::string Env(const char* name, std::string_view fallback) {
    const char* value = std::getenv(name);
    // Only an unset variable gives the fallback; one set to nothing gives an empty string.
    return value ? std::string(value) : std::string(fallback);
}

int PortFromEnv(const char* name, int fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    long long port = LeadingInteger(value);
    // Ports outside 1 to 65535 give the fallback, so 70000 for the account port leaves 82.
    return (port > 0 && port < 65536) ? static_cast<int>(port) : fallback;
}

}  // namespace

void ServerConfig::SetHost(const std::string& newHost) {
    host = newHost;
    auto base = [this](int port) { return host + ":" + std::to_string(port); };
    accountBase = base(ports.account);
    projectBase = base(ports.project);
    dockingBase = base(ports.docking);
    takeBase = base(ports.take);
    releaseBase = base(ports.release);
    pollBase = base(ports.poll);
    recordsBase = base(ports.records);
    sendBase = base(ports.send);
    withdrawBase = base(ports.withdraw);
    qrBase = base(ports.qr);
}

ServerConfig& ServerConfig::Instance() {
    static ServerConfig config;
    return config;
}

namespace Settings {

std::string Host() {
    return Env("LANZETONG_HOST", "127.0.0.1");
}

ServerConfig::Ports Ports() {
    ServerConfig::Ports p;
    // p starts with the defaults of the struct, so each field serves as its own fallback.
    p.account = PortFromEnv("LANZETONG_PORT_ACCOUNT", p.account);
    p.project = PortFromEnv("LANZETONG_PORT_PROJECT", p.project);
    p.docking = PortFromEnv("LANZETONG_PORT_DOCKING", p.docking);
    p.take = PortFromEnv("LANZETONG_PORT_TAKE", p.take);
    p.release = PortFromEnv("LANZETONG_PORT_RELEASE", p.release);
    p.poll = PortFromEnv("LANZETONG_PORT_POLL", p.poll);
    p.records = PortFromEnv("LANZETONG_PORT_RECORDS", p.records);
    p.send = PortFromEnv("LANZETONG_PORT_SEND", p.send);
    p.withdraw = PortFromEnv("LANZETONG_PORT_WITHDRAW", p.withdraw);
    p.qr = PortFromEnv("LANZETONG_PORT_QR", p.qr);
    return p;
}

std::string UpdateBase() {
    return Env("LANZETONG_UPDATE_BASE", "");
}

std::string Scheme() {
    std::string value = Env("LANZETONG_SCHEME", "");
    for (char& c : value) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return (value.empty() || value == "http") ? "http" : "https";
}

std::string CaFile() {
    return Env("LANZETONG_CA_FILE", "");
}

std::string NumberSegmentService() {
    return Env("LANZETONG_NUMBER_SEGMENT_URL", "");
}

std::string StoreRoot() {
    std::string explicitRoot = Env("LANZETONG_STORE_ROOT", "");
    if (!explicitRoot.empty()) return explicitRoot;
    std::string dataHome = Env("XDG_DATA_HOME", "");
    if (dataHome.empty()) {
        const std::string home = UserHomeDirectory();
        // Without a home there is no place of this user's own: nothing is remembered.
        if (home.empty()) return {};
        dataHome = home + "/.local/share";
    }
    return dataHome + "/lanzetong";
}

}  // namespace Settings
}  // namespace lz
