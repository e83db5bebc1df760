#include "sim/ServedConnections.h"

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace lz::sim {
namespace {

int PortOf(const sockaddr_in& address) {
    return ntohs(address.sin_port);
}

// True for a connected socket whose own end is the port: one the server accepted.
bool AcceptedOn(int socket, int port) {
    sockaddr_in local{}, peer{};
    socklen_t localLength = sizeof local, peerLength = sizeof peer;
    if (::getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localLength) != 0) return false;
    if (local.sin_family != AF_INET || PortOf(local) != port) return false;
    return ::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0;
}

std::vector<int> OpenDescriptors() {
    std::vector<int> descriptors;
    DIR* directory = ::opendir("/proc/self/fd");
    if (!directory) return descriptors;
    while (const dirent* entry = ::readdir(directory)) {
        if (entry->d_name[0] != '.') descriptors.push_back(std::atoi(entry->d_name));
    }
    ::closedir(directory);
    return descriptors;
}

}  // namespace

void EndReadingOfServedConnections(int port) {
    for (int descriptor : OpenDescriptors()) {
        // A copy of our own: whatever the number refers to cannot change between the look
        // and the shutdown, should another thread close it and open something else meanwhile.
        const int copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
        if (copy < 0) continue;
        if (AcceptedOn(copy, port)) ::shutdown(copy, SHUT_RD);
        ::close(copy);
    }
}

}  // namespace lz::sim
