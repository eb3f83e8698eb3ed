/*
 * Carries records between processes: a pair is opened, one side sends text with descriptors in a
 * control message, and the other unpacks both. Sender and receiver share the two size limits, so a
 * record that passes the sender's check fits the receiver's buffers. No state is kept between
 * calls; the caller owns the sockets and the descriptors it receives.
 */
#include "solve/worker_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace nal::solve {

namespace {
constexpr std::size_t kMaxFds = 16;        // a node expanded in at most this many chunks
constexpr std::size_t kMaxRecord = 65536;  // bytes: a result line, or a rebuild's presses
}  // namespace

Channel open_channel() {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) != 0)
        throw std::runtime_error(std::string("socketpair failed: ") + std::strerror(errno));
    return {fds[0], fds[1]};
}

bool send_record(int socket, const std::string& text, const std::vector<int>& fds) {
    if (text.size() > kMaxRecord || fds.size() > kMaxFds) return false;
    iovec iov{const_cast<char*>(text.data()), text.size()};
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMaxFds)];
    if (!fds.empty()) {
        msg.msg_control = control;
        // The space includes trailing padding, while cmsg_len below excludes it; the receiver
        // derives the descriptor count from cmsg_len.
        msg.msg_controllen = CMSG_SPACE(sizeof(int) * fds.size());
        cmsghdr* c = CMSG_FIRSTHDR(&msg);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int) * fds.size());
        std::memcpy(CMSG_DATA(c), fds.data(), sizeof(int) * fds.size());
    }
    while (true) {
        if (::sendmsg(socket, &msg, MSG_NOSIGNAL) >= 0) return true;
        if (errno != EINTR) return false;
    }
}

Received receive_record(int socket, std::string& text, std::vector<int>& fds, bool dont_wait) {
    text.resize(kMaxRecord);
    iovec iov{text.data(), text.size()};
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMaxFds)];
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    ssize_t n;
    do {
        n = ::recvmsg(socket, &msg, MSG_CMSG_CLOEXEC | (dont_wait ? MSG_DONTWAIT : 0));
    } while (n < 0 && errno == EINTR);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        text.clear();
        return Received::would_block;
    }
    // After a failed recvmsg the control buffer holds nothing valid, hence the test of n before a
    // header is read.
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); n >= 0 && c; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
        const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        const std::size_t first = fds.size();
        fds.resize(first + count);
        std::memcpy(fds.data() + first, CMSG_DATA(c), sizeof(int) * count);
    }
    // An end of stream and a record with empty text both read as 0 bytes, so either is reported as
    // closed.
    if (n <= 0) {
        text.clear();
        return Received::closed;
    }
    text.resize(static_cast<std::size_t>(n));
    return Received::record;
}

bool peer_closed(int socket) {
    // No events are requested because poll reports POLLHUP and POLLERR regardless; the zero
    // timeout makes this return at once.
    pollfd p{socket, 0, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR)) != 0;
}

void close_all_but(const std::vector<int>& keep) {
    std::vector<int> sorted = keep;
    // The gaps between kept descriptors are closed in ascending order: keeping 5 and 9 closes 3 to
    // 4, 6 to 8, then 10 and up. Unsorted, a later range could take in a kept one.
    std::sort(sorted.begin(), sorted.end());
    unsigned from = 3;
    for (int fd : sorted) {
        if (fd < 3) continue;
        if (static_cast<unsigned>(fd) > from) ::close_range(from, static_cast<unsigned>(fd) - 1, 0);
        from = static_cast<unsigned>(fd) + 1;
    }
    ::close_range(from, ~0u, 0);
}

}  // namespace nal::solve
