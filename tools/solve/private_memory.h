#pragma once
// Gives this process fresh copies of its private memory, the same bytes at
// the same addresses.
//
// Why: every fork links the child's private memory into the kernel's
// records of all its ancestors' (one chain per mapping, one lock per line
// of descent), and each later fork copies those chains. A search that keeps
// game states alive in forked processes would otherwise make every fork
// slower the deeper the states lie. A process whose memory is fresh starts
// a line of its own: its forks cost what a fork of a fresh process costs.
namespace nal::solve {

// False when it could not be done for every mapping (those not renewed
// are as they were: the process runs on the same either way).
bool renew_private_memory();

// Whether this build can (not under AddressSanitizer, whose own mappings
// cannot be copied so).
bool private_memory_renewable();

}  // namespace nal::solve
