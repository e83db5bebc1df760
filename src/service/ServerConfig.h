#pragma once

#include <string>

namespace lz {

// Where the platform lives and what the client knows about itself. Filled once on the
// start-up path, before any worker starts; read by every thread without a lock.
struct ServerConfig {
    struct Ports {
        int account = 82;
        int project = 83;
        int docking = 85;
        int take = 81;
        int release = 107;
        int poll = 38123;
        int records = 130;
        int send = 1780;
        int withdraw = 38123;  // a setting of its own, although it shares the poll port
        int qr = 16899;
    };

    // "http" or "https", for every base address of the platform; the base addresses
    // themselves carry no scheme. (The update base may carry its own.)
    std::string scheme = "http";
    // The CA certificates (PEM) that alone are trusted for the platform and the update
    // server over https; empty for the system's CA store.
    std::string caFile;

    std::string host;
    std::string accountBase;
    std::string projectBase;
    std::string dockingBase;
    std::string takeBase;
    std::string releaseBase;
    std::string pollBase;
    std::string recordsBase;
    std::string sendBase;
    std::string withdrawBase;
    std::string qrBase;
    std::string updateBase;
    std::string clientVersion;
    std::string exeName;
    std::string storeRoot;
    // Address that a mobile number is appended to, to ask for its home province.
    std::string numberSegmentService;

    Ports ports;

    // Sets the host and computes the ten base addresses from it, in their fixed order.
    void SetHost(const std::string& newHost);

    static ServerConfig& Instance();
};

// Deployment settings: built-in defaults, each overridable by a LANZETONG_* environment
// variable (listed in the README).
namespace Settings {
std::string Host();
ServerConfig::Ports Ports();
std::string UpdateBase();
// "http" unless the variable says otherwise: "https", and any other value than "http"
// too, so that a mistyped setting never sends the credentials in the clear.
std::string Scheme();
std::string CaFile();
std::string NumberSegmentService();
// Per-user data directory that stands where the platform keeps its "C:\" store root.
std::string StoreRoot();
}  // namespace Settings

}  // namespace lz
