#pragma once

#include <cstdio>
#include <cstdlib>

// What a fuzz target asserts about its parser. A failed check aborts, which libFuzzer
// reports as a finding (with the input saved) and a corpus replay as a failed test.
#define LZ_FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::lz::fuzz::CheckFailed(#condition, __FILE__, __LINE__))

namespace lz::fuzz {

[[noreturn]] inline void CheckFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace lz::fuzz
