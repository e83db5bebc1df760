#include "net/ThreadConnections.h"

#include <array>
#include <mutex>

namespace lz {
namespace {

class ConnectionShare {
public:
    ConnectionShare() : share_(curl_share_init()) {
        if (!share_) return;
        curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, Lock);
        curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, Unlock);
        curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }
    ~ConnectionShare() {
        if (share_) curl_share_cleanup(share_);
    }
    ConnectionShare(const ConnectionShare&) = delete;
    ConnectionShare& operator=(const ConnectionShare&) = delete;

    CURLSH* Handle() const { return share_; }

private:
    // A lock per kind of data, as libcurl asks. With one thread per share they are never
    // contended; they keep the share sound for libcurl's own housekeeping all the same.
    std::mutex& LockFor(curl_lock_data data) {
        const size_t index = static_cast<size_t>(data);
        return locks_[index < locks_.size() ? index : 0];
    }
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
        static_cast<ConnectionShare*>(self)->LockFor(data).lock();
    }
    static void Unlock(CURL*, curl_lock_data data, void* self) {
        static_cast<ConnectionShare*>(self)->LockFor(data).unlock();
    }

    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks_;
    CURLSH* share_;
};

}  // namespace

CURLSH* ThisThreadConnections() {
    thread_local ConnectionShare share;
    return share.Handle();
}

}  // namespace lz
