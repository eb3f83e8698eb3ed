#include "solve/private_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define NAL_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NAL_UNDER_ASAN 1
#endif
#endif
#ifndef NAL_UNDER_ASAN
#define NAL_UNDER_ASAN 0
#endif

namespace nal::solve {

#if !NAL_UNDER_ASAN
namespace {

// Larger private mappings are reservations (a sanitizer's shadow, an
// allocator's arena kept in reserve), not a game's state: not copied.
constexpr std::size_t kMaxRenewed = std::size_t{1} << 30;  // bytes

struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    int prot = 0;
    bool file = false;  // backed by a file: unread pages hold the file's bytes, not zeros
};

// The private mappings that hold pages of their own (written since they
// were mapped), from /proc/self/smaps. Not the stack (it grows down) nor
// the kernel's special mappings.
bool private_mappings(std::vector<Mapping>& out) {
    std::FILE* f = std::fopen("/proc/self/smaps", "r");
    if (!f) return false;
    char line[512];
    Mapping current;
    bool candidate = false;
    while (std::fgets(line, sizeof line, f)) {
        unsigned long start = 0, end = 0, offset = 0, inode = 0;
        char perms[8] = {};
        char device[16] = {};
        char name[256] = {};
        const int fields = std::sscanf(line, "%lx-%lx %7s %lx %15s %lu %255s", &start, &end, perms,
                                       &offset, device, &inode, name);
        if (fields >= 6) {
            current = Mapping{start, end, 0, inode != 0};
            current.prot = (perms[0] == 'r' ? PROT_READ : 0) | (perms[1] == 'w' ? PROT_WRITE : 0) |
                           (perms[2] == 'x' ? PROT_EXEC : 0);
            candidate = perms[3] == 'p' && perms[0] == 'r' &&
                        !(fields == 7 && name[0] == '[' && std::strcmp(name, "[heap]") != 0);
            continue;
        }
        unsigned long kb = 0;
        if (candidate && std::sscanf(line, "Anonymous: %lu kB", &kb) == 1) {
            if (kb > 0) out.push_back(current);
            candidate = false;
        }
    }
    std::fclose(f);
    return true;
}

}  // namespace
#endif

bool private_memory_renewable() {
#if NAL_UNDER_ASAN
    return false;
#else
    return true;
#endif
}

bool renew_private_memory() {
#if NAL_UNDER_ASAN
    // The sanitizer's shadow of all memory is itself a mapping of terabytes,
    // and copying the heap would read its poisoned guard bytes.
    return false;
#else
    std::vector<Mapping> mappings;
    mappings.reserve(1024);  // no allocation while the heap itself is being moved
    try {
        if (!private_mappings(mappings)) return false;
    } catch (const std::exception&) {
        return false;
    }
    const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    unsigned char resident[4096];  // per page of a span of kSpan
    constexpr std::size_t kSpan = sizeof resident;
    bool all = true;
    for (const Mapping& m : mappings) {
        const std::size_t size = m.end - m.start;
        if (size > kMaxRenewed) {  // a reservation, not memory in use: left as it is
            all = false;
            continue;
        }
        void* copy =
            ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (copy == MAP_FAILED) return false;
        auto* from = reinterpret_cast<unsigned char*>(m.start);
        auto* to = static_cast<unsigned char*>(copy);
        // Anonymous pages never touched read as zeros, as the copy's do:
        // only the pages present are copied, so sparse reservations stay so.
        for (std::size_t at = 0; at < size; at += kSpan * page) {
            const std::size_t span = std::min(size - at, kSpan * page);
            const bool sparse = !m.file && ::mincore(from + at, span, resident) == 0;
            for (std::size_t p = 0; p < span; p += page)
                if (!sparse || (resident[p / page] & 1))
                    std::memcpy(to + at + p, from + at + p, page);
        }
        if (m.prot != (PROT_READ | PROT_WRITE) && ::mprotect(copy, size, m.prot) != 0) {
            ::munmap(copy, size);
            return false;
        }
        // From the copy to the remap nothing may write to this mapping: only
        // the stack (not among them) is written. A failed remap leaves the
        // mapping as it was.
        if (::mremap(copy, size, size, MREMAP_MAYMOVE | MREMAP_FIXED, from) == MAP_FAILED) {
            ::munmap(copy, size);
            return false;
        }
    }
    return all;
#endif
}

}  // namespace nal::solve
