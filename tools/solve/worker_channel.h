#pragma once
// The solver's processes talk over Unix SOCK_SEQPACKET sockets: each send is
// one record (a text and up to a few open descriptors passed along), read
// whole on the other side. A record's descriptors let a game process hand
// the coordinator the socket it can be reached on later, however deep in
// the tree of forks it was born.
#include <string>
#include <vector>

namespace nal::solve {

struct Channel {
    int here = -1;   // kept by the process that made the pair
    int there = -1;  // handed to the other process
};

// A connected pair; throws std::runtime_error when the system refuses.
Channel open_channel();

// false when the other side is gone (no SIGPIPE is raised).
bool send_record(int socket, const std::string& text, const std::vector<int>& fds = {});

enum class Received { record, closed, would_block };
// Blocking unless dont_wait; passed descriptors are appended to fds.
Received receive_record(int socket, std::string& text, std::vector<int>& fds,
                        bool dont_wait = false);

// Whether the other side of a socket has closed it.
bool peer_closed(int socket);

// In a freshly forked child: closes every descriptor above stderr but keep.
void close_all_but(const std::vector<int>& keep);

}  // namespace nal::solve
