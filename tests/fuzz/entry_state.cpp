// libFuzzer's entry point of fuzz_state.
#include "tests/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::runState(data, size);
    return 0;
}
