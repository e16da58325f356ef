// One libFuzzer target: KETTLEMOOR_FUZZ_TARGET names the reader it feeds (tests/fuzz/FuzzEntries.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzEntries.h"

namespace {
const fuzz::Target* gTarget = nullptr;
}

// libFuzzer calls this once before the first input, so the per-input function can use gTarget
// unchecked; a name that is not found aborts here instead of reaching it as null.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gTarget = fuzz::FindTarget(KETTLEMOOR_FUZZ_TARGET);
    if (!gTarget) {
        std::fprintf(stderr, "no fuzz target \"%s\"\n", KETTLEMOOR_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gTarget->run(data, size);
    return 0;
}
