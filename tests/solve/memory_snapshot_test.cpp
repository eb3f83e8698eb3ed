// Memory put back after a move: what a move writes (static data, the heap,
// a grown heap, a large allocation freed again) is as it was after
// restore(), again and again; a mapping a move leaves behind makes restore()
// refuse. Each case runs in a copy of a waiting process, as the solver's do.
#include "solve/memory_snapshot.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nal::solve {
namespace {

// What a "move" changes lives where the game's state does: static data
// and the heap (the stack between take() and restore() is the caller's).
struct Game {
    std::vector<int> numbers = std::vector<int>(100000, 7);  // spans many pages
    std::string text = "before";
    std::vector<char>* kept = new std::vector<char>(1 << 16, 'k');
};
int counter = 0;
Game* game = nullptr;

int exit_code(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs body in a copy of a forked child that waits meanwhile, as the
// solver's copies are (setup runs in the original first): the copy's exit code (0 when it held), or
// -1 when it died of a signal.
int in_copy(const std::function<void()>& setup, const std::function<int()>& body) {
    const pid_t original = ::fork();
    if (original == 0) {
        setup();
        const pid_t copy = ::fork();
        if (copy == 0) ::_exit(body());
        MemorySnapshot::allow_reading(copy);
        ::_exit(exit_code(copy));
    }
    return exit_code(original);
}

TEST(MemorySnapshot, PutsBackWhatEachMoveWrote) {
    if (!MemorySnapshot::supported()) GTEST_SKIP() << "no asynchronous write protection here";
    const int code = in_copy(
        [] { game = new Game; },
        [] {
            MemorySnapshot snapshot;
            if (!snapshot.take(::getppid())) return 10;
            for (int round = 0; round < 3; ++round) {
                {  // the move: all it made on the stack is gone before restore(), as in the solver
                    counter += 5;
                    game->numbers[0] = game->numbers[99999] = round + 100;
                    // A page of its own in each round: pages written before
                    // and those written first now are all put back.
                    game->numbers[1 + round * 30000] = round + 200;
                    game->text += " after a move, long enough to leave the string's own buffer";
                    delete game->kept;  // freed in the move: allocated again after restore()
                    game->kept = nullptr;
                    void* big = std::malloc(std::size_t{8} << 20);  // a mapping of its own
                    if (big) std::memset(big, 1, 4096);
                    std::free(big);
                    std::vector<char> grown(std::size_t{1} << 20, 'g');  // the heap grows
                }
                if (!snapshot.restore()) return 20 + round;
                if (counter != 0 || game->numbers[0] != 7 || game->numbers[99999] != 7 ||
                    game->text != "before")
                    return 30;
                for (int k = 0; k < 3; ++k)
                    if (game->numbers[1 + k * 30000] != 7) return 50 + k;
                if (!game->kept || game->kept->size() != (1u << 16) || (*game->kept)[100] != 'k')
                    return 40;
            }
            return 0;
        });
    EXPECT_EQ(code, 0);
}

TEST(MemorySnapshot, RefusesWhenAMoveLeavesAMappingBehind) {
    if (!MemorySnapshot::supported()) GTEST_SKIP() << "no asynchronous write protection here";
    const int code = in_copy([] {},
                             [] {
                                 MemorySnapshot snapshot;
                                 if (!snapshot.take(::getppid())) return 10;
                                 void* left = ::mmap(nullptr, 1 << 20, PROT_READ | PROT_WRITE,
                                                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
                                 if (left == MAP_FAILED) return 11;
                                 return snapshot.restore() ? 1 : 0;
                             });
    EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace nal::solve
