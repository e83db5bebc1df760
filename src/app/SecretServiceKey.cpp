#include "app/SecretServiceKey.h"

#include <libsecret/secret.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace lz {
namespace {

const SecretSchema* KeySchema() {
    static const SecretSchema schema = {
        SecretServiceKey::kSchema,
        SECRET_SCHEMA_NONE,
        {{SecretServiceKey::kApplicationAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING},
         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    return &schema;
}

// One asynchronous call on a main context of this thread's own, so that it neither needs
// nor disturbs the window thread's event loop, broken off at the deadline or on stop.
class BoundedCall {
public:
    BoundedCall(std::chrono::steady_clock::time_point deadline, std::stop_token stop)
        : context_(g_main_context_new()), cancellable_(g_cancellable_new()), deadline_(deadline) {
        g_main_context_push_thread_default(context_);
        onStop_.emplace(std::move(stop), [this] { g_cancellable_cancel(cancellable_); });
    }
    ~BoundedCall() {
        onStop_.reset();
        g_main_context_pop_thread_default(context_);
        g_object_unref(cancellable_);
        g_main_context_unref(context_);
    }
    BoundedCall(const BoundedCall&) = delete;
    BoundedCall& operator=(const BoundedCall&) = delete;

    GCancellable* Cancellable() const { return cancellable_; }
    static void Done(GObject*, GAsyncResult* result, gpointer self) {
        static_cast<BoundedCall*>(self)->result_ = G_ASYNC_RESULT(g_object_ref(result));
    }

    // Runs the context until the call has ended; the result belongs to the caller.
    GAsyncResult* Wait() {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline_ - std::chrono::steady_clock::now());
        GSource* timeout = g_timeout_source_new(static_cast<guint>(std::max<long long>(left.count(), 0)));
        g_source_set_callback(
            timeout,
            [](gpointer cancellable) {
                g_cancellable_cancel(G_CANCELLABLE(cancellable));
                return G_SOURCE_REMOVE;
            },
            cancellable_, nullptr);
        g_source_attach(timeout, context_);
        while (!result_) g_main_context_iteration(context_, TRUE);
        g_source_destroy(timeout);
        g_source_unref(timeout);
        return std::exchange(result_, nullptr);
    }

private:
    GMainContext* context_;
    GCancellable* cancellable_;
    std::chrono::steady_clock::time_point deadline_;
    std::optional<std::stop_callback<std::function<void()>>> onStop_;
    GAsyncResult* result_ = nullptr;
};

// The session bus for one keyring call. The shared connection would end the process when
// the bus goes away; a keyring that disappears must cost the user the password, not the
// program. Dropped after the call with libsecret's own proxy, so that the next call finds
// a restarted bus or keyring afresh.
class KeyringSession {
public:
    KeyringSession(std::chrono::steady_clock::time_point deadline, std::stop_token stop)
        : deadline_(deadline), stop_(std::move(stop)) {
        BoundedCall call(deadline_, stop_);
        g_bus_get(G_BUS_TYPE_SESSION, call.Cancellable(), &BoundedCall::Done, &call);
        GAsyncResult* result = call.Wait();
        bus_ = g_bus_get_finish(result, nullptr);
        g_object_unref(result);
        if (bus_) g_dbus_connection_set_exit_on_close(bus_, FALSE);
    }
    ~KeyringSession() {
        if (!bus_) return;
        secret_service_disconnect();
        g_object_unref(bus_);
    }
    KeyringSession(const KeyringSession&) = delete;
    KeyringSession& operator=(const KeyringSession&) = delete;

    bool Connected() const { return bus_ != nullptr; }
    BoundedCall Call() const { return BoundedCall(deadline_, stop_); }

private:
    std::chrono::steady_clock::time_point deadline_;
    std::stop_token stop_;
    GDBusConnection* bus_ = nullptr;
};

}  // namespace

SecretServiceKey::SecretServiceKey(std::chrono::milliseconds bound) : bound_(bound) {}

SecretServiceKey::Lookup SecretServiceKey::Find(std::stop_token stop) const {
    KeyringSession session(std::chrono::steady_clock::now() + bound_, std::move(stop));
    if (!session.Connected()) return {};
    BoundedCall call = session.Call();
    secret_password_lookup(KeySchema(), call.Cancellable(), &BoundedCall::Done, &call, kApplicationAttribute,
                           kApplication, nullptr);
    GAsyncResult* result = call.Wait();
    GError* error = nullptr;
    SecretValue* value = secret_password_lookup_binary_finish(result, &error);
    g_object_unref(result);
    if (error) {
        g_error_free(error);
        return {};
    }
    if (!value) return {Status::Missing, {}};
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    Lookup found{Status::Found, std::string(bytes, length)};
    secret_value_unref(value);
    return found;
}

bool SecretServiceKey::Store(const std::string& key, std::stop_token stop) const {
    KeyringSession session(std::chrono::steady_clock::now() + bound_, std::move(stop));
    if (!session.Connected()) return false;
    BoundedCall call = session.Call();
    SecretValue* value =
        secret_value_new(key.data(), static_cast<gssize>(key.size()), "application/octet-stream");
    secret_password_store_binary(KeySchema(), SECRET_COLLECTION_DEFAULT, kLabel, value, call.Cancellable(),
                                 &BoundedCall::Done, &call, kApplicationAttribute, kApplication, nullptr);
    secret_value_unref(value);
    GAsyncResult* result = call.Wait();
    const bool stored = secret_password_store_finish(result, nullptr);
    g_object_unref(result);
    return stored;
}

}  // namespace lz
