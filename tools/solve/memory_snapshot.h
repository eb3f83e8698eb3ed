#pragma once
// Puts this process's memory back as it was at a moment, so one process can
// try move after move from the same game state without a fork per move.
//
// Why: a fork per move makes the kernel copy the page tables, and the copy
// then copies every page the move writes (a few hundred per move, each a
// fresh page charged and copied). Here a page's first write is only
// noticed (userfaultfd's asynchronous write protection, read back with the
// PAGEMAP_SCAN ioctl), and every page written since take() is read back
// after each move from the process this one was forked from, which holds
// the same memory and waits unchanged meanwhile.
//
// What is put back: every private writable mapping but the stack (the heap,
// anonymous memory, the data of the program and its libraries) and the
// heap's end. Anything a move changes beyond that (a mapping made or
// dropped) makes restore() fail, and the caller must give the process up.
// The stack above the caller of take() and restore() is not put back: what
// lives there must not change between the two.
#include <cstddef>
#include <cstdint>

struct page_region;  // the kernel's (linux/fs.h)

namespace nal::solve {

class MemorySnapshot {
  public:
    MemorySnapshot() = default;
    MemorySnapshot(const MemorySnapshot&) = delete;
    MemorySnapshot& operator=(const MemorySnapshot&) = delete;
    ~MemorySnapshot() { release(); }

    // Starts noticing writes, in a process just forked from original, which
    // must keep its memory as it is until this one is done. Uses no heap
    // memory itself, so the heap put back is the caller's. false: this
    // kernel or build cannot (nothing is changed then).
    bool take(int original);
    // Puts back every page written since take(). false:
    // memory changed in a way it cannot put back; the process no longer
    // holds the state taken.
    bool restore();
    // Stops noticing writes.
    void release();

    bool taken() const { return uffd_ >= 0; }

    // Whether this system can at all (the kernel's write protection and
    // page scan; not under AddressSanitizer). Tried once, in children.
    static bool supported();
    // In the original, once it forked copy: lets the copy read it back
    // where the system would only let ancestors.
    static void allow_reading(int copy);

  private:
    struct Region {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
    };

    bool read_back(const page_region* runs, std::size_t count);

    int uffd_ = -1;
    int pagemap_ = -1;
    int statm_ = -1;        // the address space's size, read after each move
    int original_ = -1;     // the process id the bytes are read back from
    void* book_ = nullptr;  // regions, scan results and reads (a mapping of its own)
    std::size_t book_size_ = 0;
    Region* regions_ = nullptr;
    std::size_t region_count_ = 0;
    std::uintptr_t brk_ = 0;      // the heap's end at take()
    std::uint64_t vm_pages_ = 0;  // the address space's size at take(), pages
};

}  // namespace nal::solve
