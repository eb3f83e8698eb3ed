#include "solve/memory_snapshot.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/userfaultfd.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "solve/private_memory.h"

// Older kernel headers lack the asynchronous write protection (Linux 6.7)
// and the page scan; the kernel's interface is fixed, so it is spelt here.
#ifndef UFFD_FEATURE_WP_UNPOPULATED
#define UFFD_FEATURE_WP_UNPOPULATED (1 << 13)
#endif
#ifndef UFFD_FEATURE_WP_ASYNC
#define UFFD_FEATURE_WP_ASYNC (1 << 15)
#endif
#ifndef PAGEMAP_SCAN
struct page_region {
    __u64 start;
    __u64 end;
    __u64 categories;
};
struct pm_scan_arg {
    __u64 size;
    __u64 flags;
    __u64 start;
    __u64 end;
    __u64 walk_end;
    __u64 vec;
    __u64 vec_len;
    __u64 max_pages;
    __u64 category_inverted;
    __u64 category_mask;
    __u64 category_anyof_mask;
    __u64 return_mask;
};
#define PAGEMAP_SCAN _IOWR('f', 16, struct pm_scan_arg)
#define PAGE_IS_WPALLOWED (1 << 0)
#define PAGE_IS_WRITTEN (1 << 1)
#endif

namespace nal::solve {

namespace {

constexpr std::size_t kMapsText = std::size_t{1} << 20;    // bytes of /proc/self/maps read
constexpr std::size_t kMaxRegions = 8192;                  // spans of private writable memory
constexpr std::size_t kScanVec = 4096;                     // written runs read per scan
constexpr std::size_t kReads = 1024;                       // runs read back per call (IOV_MAX)
constexpr std::size_t kMaxWatched = std::size_t{1} << 30;  // bytes: more is a reservation

// The heap's end as the kernel has it (brk with 0 only reads it).
std::uintptr_t heap_end() {
    return static_cast<std::uintptr_t>(::syscall(SYS_brk, 0));
}

std::uintptr_t set_heap_end(std::uintptr_t to) {
    return static_cast<std::uintptr_t>(::syscall(SYS_brk, to));
}

// A mapping of the snapshot's own: never merged with the memory it copies
// (its flags differ) and not handed to forked children.
void* own_mapping(std::size_t size) {
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    if (::madvise(p, size, MADV_DONTFORK) != 0) {
        ::munmap(p, size);
        return nullptr;
    }
    return p;
}

// The address space's size in pages (the first field of /proc/self/statm,
// open on fd: read again from its start, it is read afresh), or 0.
std::uint64_t address_space_pages(int fd) {
    if (fd < 0) return 0;
    char text[128];
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    text[n] = '\0';
    return std::strtoull(text, nullptr, 10);
}

// Reads all of a /proc file into buf (no heap): its length, or -1.
ssize_t read_whole(const char* path, char* buf, std::size_t size) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    std::size_t used = 0;
    while (used < size) {
        const ssize_t n = ::read(fd, buf + used, size - used);
        if (n < 0) {
            ::close(fd);
            return -1;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return used < size ? static_cast<ssize_t>(used) : -1;  // a full buffer may have cut it
}

bool skipped_name(const char* name, std::size_t len) {
    // The kernel's own pages, and the stack: the caller runs on it.
    return len > 0 && name[0] == '[' && !(len == 6 && std::strncmp(name, "[heap]", 6) == 0);
}

// A child's exit code once it ends; -1 when a signal ended it.
int exit_code(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool MemorySnapshot::take(int original) {
    if (taken() || !private_memory_renewable()) return false;
    original_ = original;
    // The book: the text of the maps, then the regions, the scan results
    // and the reads' two lists.
    book_size_ = kMapsText + kMaxRegions * sizeof(Region) + kScanVec * sizeof(page_region) +
                 2 * kReads * sizeof(iovec);
    book_ = own_mapping(book_size_);
    if (!book_) return false;
    char* text = static_cast<char*>(book_);
    regions_ = reinterpret_cast<Region*>(text + kMapsText);
    const ssize_t len = read_whole("/proc/self/maps", text, kMapsText - 1);
    if (len < 0) {
        release();
        return false;
    }
    text[len] = '\0';
    const auto book_start = reinterpret_cast<std::uintptr_t>(book_);
    region_count_ = 0;
    for (char* line = text; *line;) {
        char* next = std::strchr(line, '\n');
        if (next) *next = '\0';
        char* p = line;
        const std::uintptr_t start = std::strtoull(p, &p, 16);
        const std::uintptr_t end = std::strtoull(p + 1, &p, 16);
        const char* perms = p + 1;  // "rw-p"
        // Past offset, device and inode to the name, if any.
        for (int field = 0; field < 4 && *p; ++field) {
            while (*p == ' ') ++p;
            while (*p && *p != ' ') ++p;
        }
        while (*p == ' ') ++p;
        const bool wanted = perms[0] == 'r' && perms[1] == 'w' && perms[3] == 'p' &&
                            !skipped_name(p, std::strlen(p)) && start != book_start;
        if (wanted) {
            // A reservation this cannot watch, or the book merged into another.
            if (end - start > kMaxWatched ||
                (start < book_start + book_size_ && book_start < end)) {
                release();
                return false;
            }
            if (region_count_ > 0 && regions_[region_count_ - 1].end == start) {
                regions_[region_count_ - 1].end = end;  // one span with its neighbour
            } else {
                if (region_count_ == kMaxRegions) {
                    release();
                    return false;
                }
                regions_[region_count_++] = Region{start, end};
            }
        }
        line = next ? next + 1 : line + std::strlen(line);
    }
    pagemap_ = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    statm_ = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    uffd_ = static_cast<int>(::syscall(SYS_userfaultfd, O_CLOEXEC | O_NONBLOCK));
    if (pagemap_ < 0 || statm_ < 0 || uffd_ < 0 || region_count_ == 0) {
        release();
        return false;
    }
    // The original must be readable: one page of the first span.
    {
        char probe[64];
        iovec here{probe, sizeof probe};
        iovec there{reinterpret_cast<void*>(regions_[0].start), sizeof probe};
        if (::process_vm_readv(original_, &here, 1, &there, 1, 0) != sizeof probe) {
            release();
            return false;
        }
    }
    uffdio_api api{};
    api.api = UFFD_API;
    api.features = UFFD_FEATURE_WP_ASYNC | UFFD_FEATURE_WP_UNPOPULATED;
    bool ok = ::ioctl(uffd_, UFFDIO_API, &api) == 0;
    for (std::size_t i = 0; ok && i < region_count_; ++i) {
        const Region& r = regions_[i];
        uffdio_register reg{};
        reg.range = {r.start, r.end - r.start};
        reg.mode = UFFDIO_REGISTER_MODE_WP;
        uffdio_writeprotect wp{};
        wp.range = reg.range;
        wp.mode = UFFDIO_WRITEPROTECT_MODE_WP;
        ok = ::ioctl(uffd_, UFFDIO_REGISTER, &reg) == 0 &&
             ::ioctl(uffd_, UFFDIO_WRITEPROTECT, &wp) == 0;
    }
    brk_ = heap_end();
    vm_pages_ = address_space_pages(statm_);
    if (!ok || vm_pages_ == 0) {
        release();
        return false;
    }
    return true;
}

// Reads count runs back from the original, in calls of up to kReads.
bool MemorySnapshot::read_back(const page_region* runs, std::size_t count) {
    auto* here =
        reinterpret_cast<iovec*>(reinterpret_cast<char*>(regions_) + kMaxRegions * sizeof(Region) +
                                 kScanVec * sizeof(page_region));
    iovec* there = here + kReads;
    for (std::size_t from = 0; from < count; from += kReads) {
        const std::size_t n = std::min(kReads, count - from);
        std::size_t bytes = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const page_region& run = runs[from + k];
            here[k] = {reinterpret_cast<void*>(run.start), run.end - run.start};
            there[k] = here[k];
            bytes += run.end - run.start;
        }
        if (::process_vm_readv(original_, here, n, there, n, 0) != static_cast<ssize_t>(bytes))
            return false;
    }
    return true;
}

bool MemorySnapshot::restore() {
    if (!taken()) return false;
    auto* runs = reinterpret_cast<page_region*>(reinterpret_cast<char*>(regions_) +
                                                kMaxRegions * sizeof(Region));
    // One walk over all the watched spans: the mappings between them (code,
    // read-only data, the book) are not watched and the scan skips them.
    // A page stays unprotected once written, and is put back after every
    // move from then on: the moves from one state write mostly the same few
    // hundred pages, and a fault per page per move (with a walk to protect
    // them again) cost more than reading a page back that did not change.
    const std::uintptr_t low = regions_[0].start;
    const std::uintptr_t high = regions_[region_count_ - 1].end;
    for (std::uintptr_t from = low; from < high;) {
        pm_scan_arg scan{};
        scan.size = sizeof scan;
        scan.start = from;
        scan.end = high;
        scan.vec = reinterpret_cast<std::uintptr_t>(runs);
        scan.vec_len = kScanVec;
        scan.category_mask = PAGE_IS_WPALLOWED | PAGE_IS_WRITTEN;
        scan.return_mask = PAGE_IS_WRITTEN;
        const int found = ::ioctl(pagemap_, PAGEMAP_SCAN, &scan);
        if (found < 0) return false;
        if (found > 0 && !read_back(runs, static_cast<std::size_t>(found))) return false;
        if (scan.walk_end <= from) return false;
        from = scan.walk_end;
    }
    // A heap grown since goes back to its end (the allocator's own record of
    // it was just put back); a shrunk one has lost pages.
    const std::uintptr_t now = heap_end();
    if (now < brk_) return false;
    if (now > brk_ && set_heap_end(brk_) != brk_) return false;
    return address_space_pages(statm_) == vm_pages_;
}

void MemorySnapshot::release() {
    if (uffd_ >= 0) ::close(uffd_);  // ends the write protection
    if (pagemap_ >= 0) ::close(pagemap_);
    if (statm_ >= 0) ::close(statm_);
    if (book_) ::munmap(book_, book_size_);
    uffd_ = pagemap_ = statm_ = -1;
    book_ = nullptr;
    regions_ = nullptr;
    region_count_ = 0;
}

bool MemorySnapshot::supported() {
    static const bool yes = [] {
        if (!private_memory_renewable()) return false;
        // The original (which waits) and its copy, which writes a page and
        // grows the heap, then puts both back.
        const pid_t original = ::fork();
        if (original < 0) return false;
        if (original == 0) {
            static volatile int value = 1;
            const pid_t copy = ::fork();
            if (copy < 0) ::_exit(1);
            if (copy == 0) {
                MemorySnapshot s;
                if (!s.take(::getppid())) ::_exit(1);
                value = 2;
                void* grown = ::sbrk(1 << 20);
                if (grown != reinterpret_cast<void*>(-1)) static_cast<char*>(grown)[0] = 1;
                if (!s.restore() || value != 1) ::_exit(1);
                value = 3;
                if (!s.restore() || value != 1) ::_exit(1);
                ::_exit(0);
            }
            allow_reading(copy);
            ::_exit(exit_code(copy));
        }
        return exit_code(original) == 0;
    }();
    return yes;
}

void MemorySnapshot::allow_reading(int copy) {
    // Where Yama restricts reading another process to its ancestors.
    ::prctl(PR_SET_PTRACER, static_cast<unsigned long>(copy), 0, 0, 0);
}

}  // namespace nal::solve
