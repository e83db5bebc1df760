#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "sim/MethodTable.h"
#include "sim/PortHold.h"
#include "sim/RequestTarget.h"
#include "sim/Role.h"
#include "sim/SimState.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace lz::sim {

// One request as it arrived, kept with the passwords it carried (tests check them);
// print MaskedPath() instead of rawPath.
struct LoggedRequest {
    int port = 0;
    Role role = Role::Account;
    std::string method;
    // The request target exactly as it came over the wire.
    std::string rawPath;
    // The target percent-decoded.
    std::string path;
    Keys keys;
    std::chrono::steady_clock::time_point time;
    // "GET", "POST", ...
    std::string httpMethod;
    // The Cookie header it carried; empty without one.
    std::string cookieHeader;
    std::string body;

    std::string_view Value(std::string_view key) const { return ValueOf(keys, key); }
    // The target with passwords and security answers hidden, safe to print.
    std::string MaskedPath() const;
};

// A server certificate (PEM, its chain after it) and its private key (PEM).
struct TlsFiles {
    std::string certificateFile;
    std::string keyFile;
};

struct SimOptions {
    // Load the demo accounts, notice and service QQ.
    bool demoData = false;
    // Listen on each role's default port plus this offset; without it every role gets a
    // free port chosen by the system.
    std::optional<int> portOffset;
    // Every port speaks HTTPS with this certificate instead of plain HTTP.
    std::optional<TlsFiles> tls;
    // Called on the serving thread for every request, after it is logged and before it
    // is answered.
    std::function<void(const LoggedRequest&)> onRequest;
};

// The platform on 127.0.0.1: one HTTP server per role, each method answered only on its
// role's port (404 elsewhere), replies in GBK. Listening from construction until Stop()
// or destruction. All members are thread-safe.
class Simulator {
public:
    // Throws std::runtime_error when a port cannot be bound, or the TLS files cannot be used.
    explicit Simulator(SimOptions options = {});
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Stops every server; releases hung and slow requests (they get an empty 503). The ports
    // stay taken, refusing connections, until Restart() or destruction. Idempotent.
    void Stop();
    // After Stop(), listens again on the same ports with the state, scripts and log it had,
    // as a platform that was down comes back; nothing while it runs. Not at the same time as
    // Stop(). Throws std::runtime_error when a port has been taken meanwhile (then it stays
    // stopped).
    void Restart();

    int Port(Role role) const;

    // The next `times` replies of `method` (-1: every reply until cleared) are this text,
    // GBK-encoded, with this HTTP status, instead of the handler's. Scripts of one method
    // are used in the order they were given.
    void ScriptReply(const std::string& method, std::string_view utf8Body, int httpStatus = 200,
                     int times = 1);
    // Same with body bytes sent as they are (invalid GBK, oversized bodies...).
    void ScriptRawReply(const std::string& method, std::string bytes, int httpStatus = 200, int times = 1);
    void ClearScript(const std::string& method);
    // A hung method is accepted and logged but not answered until it is un-hung (then it is
    // answered as usual) or the simulator stops.
    void SetHang(const std::string& method, bool hang);
    // A slow method is answered as usual, but only once this delay has passed since the
    // request came (or when the simulator stops); a delay of zero makes it prompt again and
    // answers its waiting requests at once.
    void SetSlow(const std::string& method, std::chrono::milliseconds delay);

    // A method booked on arrival changes the state the moment its request comes; only its
    // answer waits for a hang or a delay (as a server that books first and answers late).
    // Others are handled when they are answered. xg_mm is booked on arrival from the start.
    void SetBookedOnArrival(const std::string& method, bool onArrival);

    std::vector<LoggedRequest> Requests() const;
    std::vector<LoggedRequest> Requests(std::string_view method) const;
    void ClearRequests();
    // Waits until at least `count` requests of `method` are in the log; false on time-out.
    bool WaitForRequest(std::string_view method, size_t count, std::chrono::milliseconds timeout) const;

    // Runs f(SimState&) under the state mutex and returns its result.
    template <class F>
    auto WithState(F f) {
        std::lock_guard lock(stateMutex_);
        return f(state_);
    }
    // Adds the account, replacing one with the same user name.
    void AddAccount(Account account);
    // Serves "/dezoz.txt" (the version text, GBK) and "/dezoz.zip" on the update port.
    void PublishUpdate(std::string_view versionText, std::string zipBytes);

private:
    struct Listener {
        Role role;
        int port = 0;
        std::unique_ptr<httplib::Server> server;
        std::thread thread;
        // While stopped: the port, kept from other programs until Restart() serves it again.
        std::unique_ptr<PortHold> hold;
    };
    struct Script {
        MethodReply reply;
        int remaining;
    };

    std::unique_ptr<httplib::Server> MakeServer(Role role);
    void Bind(Role role);
    void StartServing(Listener& listener);
    MethodReply Answer(Role role, const httplib::Request& request);
    MethodReply Dispatch(Role role, const RequestTarget& target, const LoggedRequest& entry,
                         std::string_view host);
    void Log(const LoggedRequest& entry);
    void AddScript(const std::string& method, MethodReply reply, int times);

    const SimOptions options_;
    const MethodTable methods_;
    std::vector<Listener> listeners_;

    mutable std::mutex stateMutex_;
    SimState state_;

    // Scripts, hangs, delays and the log.
    mutable std::mutex controlMutex_;
    mutable std::condition_variable controlChanged_;
    std::map<std::string, std::deque<Script>, std::less<>> scripts_;
    std::set<std::string, std::less<>> hung_;
    std::map<std::string, std::chrono::milliseconds, std::less<>> slow_;
    std::set<std::string, std::less<>> bookedOnArrival_{"xg_mm"};
    std::deque<LoggedRequest> log_;
    bool stopping_ = false;
};

}  // namespace lz::sim
