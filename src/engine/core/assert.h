#pragma once
// NAL_ASSERT(condition, message): a check for our own bugs (a scene wired
// wrong, a broken invariant), never for bad content or the environment,
// which get exceptions and logged fallbacks. Active where NAL_ASSERTIONS is
// defined (the Debug and Asan builds): a failure prints the place, the
// condition and the message, and aborts. Release builds compile the check
// out, so play pays nothing for it and behaves as before.
#include <cstdio>
#include <cstdlib>

namespace nal {

[[noreturn]] inline void assertion_failed(const char* condition, const char* message,
                                          const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace nal

#if defined(NAL_ASSERTIONS)
#define NAL_ASSERT(condition, message) \
    ((condition) ? void(0) : ::nal::assertion_failed(#condition, message, __FILE__, __LINE__))
#else
// Unevaluated, so the condition still compiles and names no unused variable.
#define NAL_ASSERT(condition, message) ((void)sizeof(!(condition)))
#endif
