// libFuzzer's entry point of fuzz_controller.
#include "tests/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::runController(data, size);
    return 0;
}
