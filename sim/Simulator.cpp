#include "sim/Simulator.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>

#include "sim/ClientEnvironment.h"
#include "sim/ConnectionThreads.h"
#include "sim/DemoData.h"
#include "sim/Methods.h"
#include "sim/ServedConnections.h"

namespace lz::sim {
namespace {

const std::string kLoopback(kLoopbackHost);
// Enough for any test and for days of a demo; the oldest entries go first.
constexpr size_t kMaxLoggedRequests = 100000;
// How long the server keeps an idle connection open for the client's next request.
constexpr time_t kKeepAliveSeconds = 1;

}  // namespace

std::string LoggedRequest::MaskedPath() const {
    return MaskedTarget(ParseTarget(rawPath));
}

Simulator::Simulator(SimOptions options) : options_(std::move(options)), methods_(BuildMethodTable()) {
    if (options_.demoData) LoadDemoData(state_);
    std::exception_ptr failure;
    try {
        for (Role role : kAllRoles) Bind(role);
    } catch (...) {
        failure = std::current_exception();
    }
    // Serving starts once the listener list is complete, so no handler sees it grow. After a
    // failure the bound ports are served only to be stopped: that closes them.
    for (Listener& listener : listeners_) StartServing(listener);
    if (failure) {
        Stop();
        std::rethrow_exception(failure);
    }
}

Simulator::~Simulator() {
    Stop();
}

std::unique_ptr<httplib::Server> Simulator::MakeServer(Role role) {
    std::unique_ptr<httplib::Server> made;
    if (options_.tls) {
        made = std::make_unique<httplib::SSLServer>(options_.tls->certificateFile.c_str(),
                                                    options_.tls->keyFile.c_str());
        if (!made->is_valid())
            throw std::runtime_error("cannot serve TLS with certificate " + options_.tls->certificateFile +
                                     " and key " + options_.tls->keyFile);
    } else {
        made = std::make_unique<httplib::Server>();
    }
    httplib::Server& server = *made;
    server.new_task_queue = [] { return new ConnectionThreads; };
    server.set_keep_alive_timeout(kKeepAliveSeconds);
    // httplib writes a reply's head and body separately; with Nagle's algorithm the body
    // would wait for the client's delayed acknowledgement (40 ms) on every kept-alive
    // connection after its first reply.
    server.set_tcp_nodelay(true);
    // A fixed port may still be held by a closed connection in TIME_WAIT, for instance a
    // client of an earlier run that happened to get that port; SO_REUSEADDR lets the server
    // take it while a live listener still refuses. httplib itself only sets SO_REUSEPORT
    // here, which would also let two simulators share a port.
    server.set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Routing by regular expression would not cope with every decoded path (line breaks,
    // very long texts), so the platform's GET requests are all taken here; other verbs fall
    // through to httplib, which answers 404.
    auto answer = [this, role](const httplib::Request& request, httplib::Response& response) {
        MethodReply reply = Answer(role, request);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    };
    server.set_pre_routing_handler([answer](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "GET" && request.method != "HEAD")
            return httplib::Server::HandlerResponse::Unhandled;
        answer(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    // The web site also takes form posts. Their bodies are read only by a route of httplib's
    // own (the pre-routing handler runs before the body is read).
    if (role == Role::Web) server.Post(R"([\s\S]*)", answer);
    return made;
}

void Simulator::Bind(Role role) {
    Listener listener{role, 0, MakeServer(role), {}};
    httplib::Server& server = *listener.server;
    if (options_.portOffset) {
        int port = DefaultPort(role) + *options_.portOffset;
        if (port > 0 && port < 65536 && server.bind_to_port(kLoopback, port)) listener.port = port;
    } else {
        listener.port = server.bind_to_any_port(kLoopback);
    }
    if (listener.port <= 0) {
        std::string wanted =
            options_.portOffset ? std::to_string(DefaultPort(role) + *options_.portOffset) : "any";
        throw std::runtime_error("cannot listen on " + kLoopback + " port " + wanted + " for " +
                                 std::string(RoleName(role)));
    }
    listeners_.push_back(std::move(listener));
}

void Simulator::StartServing(Listener& listener) {
    httplib::Server& server = *listener.server;
    // stop() only works on a server that is already running, so wait until it is.
    auto listenEnded = std::make_shared<std::atomic<bool>>(false);
    listener.thread = std::thread([&server, listenEnded] {
        server.listen_after_bind();
        *listenEnded = true;
    });
    while (!server.is_running() && !*listenEnded) std::this_thread::yield();
}

void Simulator::Stop() {
    {
        std::lock_guard lock(controlMutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    controlChanged_.notify_all();
    for (Listener& listener : listeners_) listener.server->stop();
    // Clients keep their connections open between calls; httplib would wait out each idle
    // one's keep-alive time before its listener thread ends.
    for (Listener& listener : listeners_) EndReadingOfServedConnections(listener.port);
    for (Listener& listener : listeners_) {
        if (listener.thread.joinable()) listener.thread.join();
        listener.hold = std::make_unique<PortHold>(listener.port);
    }
}

void Simulator::Restart() {
    {
        std::lock_guard lock(controlMutex_);
        if (!stopping_) return;
    }
    // Stop() has ended every listener and every request: nothing uses the old servers.
    std::exception_ptr failure;
    for (Listener& listener : listeners_) {
        listener.server = MakeServer(listener.role);
        if (failure) continue;
        listener.hold.reset();
        if (!listener.server->bind_to_port(kLoopback, listener.port)) {
            failure = std::make_exception_ptr(std::runtime_error(
                "cannot listen on " + kLoopback + " port " + std::to_string(listener.port) + " again for " +
                std::string(RoleName(listener.role))));
        }
    }
    {
        std::lock_guard lock(controlMutex_);
        stopping_ = false;
    }
    // As in the constructor: after a failure the ports bound again are served only to be
    // stopped, which closes them.
    for (Listener& listener : listeners_) StartServing(listener);
    if (failure) {
        Stop();
        std::rethrow_exception(failure);
    }
}

int Simulator::Port(Role role) const {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [role](const Listener& listener) { return listener.role == role; });
    return it == listeners_.end() ? 0 : it->port;
}

MethodReply Simulator::Answer(Role role, const httplib::Request& request) {
    RequestTarget target = ParseTarget(request.target);
    LoggedRequest entry{Port(role),
                        role,
                        target.method,
                        request.target,
                        target.path,
                        target.keys,
                        std::chrono::steady_clock::now(),
                        request.method,
                        request.get_header_value("Cookie"),
                        request.body};
    Log(entry);
    if (options_.onRequest) options_.onRequest(entry);
    return Dispatch(role, target, entry, request.get_header_value("Host"));
}

MethodReply Simulator::Dispatch(Role role, const RequestTarget& target, const LoggedRequest& entry,
                                std::string_view host) {
    std::optional<Role> owner = RoleOf(target.method);
    if (owner != role) return MethodReply::NotFound();
    // Service methods take their keys after a slash; files and the number-segment
    // service take a query.
    if (target.separator == (IsServiceRole(role) ? '?' : '/')) return MethodReply::NotFound();

    const MethodHandler* handler = methods_.Find(target.method);
    const auto handle = [&] {
        std::lock_guard lock(stateMutex_);
        return (*handler)(MethodCall{role, target.method, target.keys, entry.time, host, entry.cookieHeader},
                          state_);
    };
    std::optional<MethodReply> booked;
    {
        std::unique_lock lock(controlMutex_);
        const auto waiting = scripts_.find(target.method);
        const bool scripted = waiting != scripts_.end() && !waiting->second.empty();
        if (handler && !scripted && bookedOnArrival_.contains(target.method)) {
            lock.unlock();
            booked = handle();
            lock.lock();
        }
        controlChanged_.wait(lock, [&] { return stopping_ || !hung_.contains(target.method); });
        if (const auto slow = slow_.find(target.method); slow != slow_.end()) {
            const auto due = entry.time + slow->second;
            controlChanged_.wait_until(lock, due,
                                       [&] { return stopping_ || !slow_.contains(target.method); });
        }
        if (stopping_) return MethodReply::Bytes("", "text/plain", 503);
        auto scripts = scripts_.find(target.method);
        if (scripts != scripts_.end() && !scripts->second.empty()) {
            Script& next = scripts->second.front();
            MethodReply reply = next.reply;
            if (next.remaining > 0 && --next.remaining == 0) scripts->second.pop_front();
            return reply;
        }
    }

    if (booked) return *booked;
    if (!handler) return MethodReply::NotFound();
    return handle();
}

void Simulator::Log(const LoggedRequest& entry) {
    {
        std::lock_guard lock(controlMutex_);
        log_.push_back(entry);
        if (log_.size() > kMaxLoggedRequests) log_.pop_front();
    }
    controlChanged_.notify_all();
}

void Simulator::AddScript(const std::string& method, MethodReply reply, int times) {
    if (times == 0) return;
    std::lock_guard lock(controlMutex_);
    scripts_[method].push_back({std::move(reply), times < 0 ? -1 : times});
}

void Simulator::ScriptReply(const std::string& method, std::string_view utf8Body, int httpStatus, int times) {
    AddScript(method, MethodReply::Text(utf8Body, httpStatus), times);
}

void Simulator::ScriptRawReply(const std::string& method, std::string bytes, int httpStatus, int times) {
    AddScript(method, MethodReply::Bytes(std::move(bytes), "text/html; charset=gbk", httpStatus), times);
}

void Simulator::ClearScript(const std::string& method) {
    std::lock_guard lock(controlMutex_);
    scripts_.erase(method);
}

void Simulator::SetSlow(const std::string& method, std::chrono::milliseconds delay) {
    {
        std::lock_guard lock(controlMutex_);
        if (delay > std::chrono::milliseconds::zero()) {
            slow_[method] = delay;
        } else {
            slow_.erase(method);
        }
    }
    controlChanged_.notify_all();
}

void Simulator::SetHang(const std::string& method, bool hang) {
    {
        std::lock_guard lock(controlMutex_);
        if (hang) {
            hung_.insert(method);
        } else {
            hung_.erase(method);
        }
    }
    controlChanged_.notify_all();
}

void Simulator::SetBookedOnArrival(const std::string& method, bool onArrival) {
    std::lock_guard lock(controlMutex_);
    if (onArrival) {
        bookedOnArrival_.insert(method);
    } else {
        bookedOnArrival_.erase(method);
    }
}

std::vector<LoggedRequest> Simulator::Requests() const {
    std::lock_guard lock(controlMutex_);
    return {log_.begin(), log_.end()};
}

std::vector<LoggedRequest> Simulator::Requests(std::string_view method) const {
    std::lock_guard lock(controlMutex_);
    std::vector<LoggedRequest> matching;
    std::copy_if(log_.begin(), log_.end(), std::back_inserter(matching),
                 [method](const LoggedRequest& entry) { return entry.method == method; });
    return matching;
}

void Simulator::ClearRequests() {
    std::lock_guard lock(controlMutex_);
    log_.clear();
}

bool Simulator::WaitForRequest(std::string_view method, size_t count,
                               std::chrono::milliseconds timeout) const {
    std::unique_lock lock(controlMutex_);
    return controlChanged_.wait_for(lock, timeout, [&] {
        return static_cast<size_t>(std::count_if(
                   log_.begin(), log_.end(),
                   [method](const LoggedRequest& entry) { return entry.method == method; })) >= count;
    });
}

void Simulator::AddAccount(Account account) {
    std::lock_guard lock(stateMutex_);
    state_.PutAccount(std::move(account));
}

void Simulator::PublishUpdate(std::string_view versionText, std::string zipBytes) {
    std::lock_guard lock(stateMutex_);
    state_.update = PublishedUpdate{std::string(versionText), std::move(zipBytes)};
}

}  // namespace lz::sim
