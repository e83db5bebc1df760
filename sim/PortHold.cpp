#include "sim/PortHold.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lz::sim {

PortHold::PortHold(int port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (fd_ < 0) return;
    // The connections the server has just closed wait in TIME_WAIT on this port; they
    // would keep a plain bind off it.
    int yes = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    // Holding is a courtesy to other programs: a port that cannot be held is only free.
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

PortHold::~PortHold() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace lz::sim
