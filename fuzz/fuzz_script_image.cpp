// Loads arbitrary bytes as a script image and runs it under a small instruction budget: a few commands, with
// system calls that allocate and free on the program's heap, run the machine again from inside the call, or
// answer a number. Nothing may crash, hang or touch memory outside the machine's block.
#include "vm/CByteCode1ASM.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::int32_t kHeap = 1024;
constexpr std::int32_t kStack = 4096;
// Blocks of many megabytes are refused or allowed by the same check as small ones; clearing them only
// slows the search.
constexpr std::int64_t kLargestData = 1 << 20;

std::int32_t fuzzHook(CKiwaVM& vm, const std::int32_t* cells, int count)
{
    const std::int32_t argument = count > 1 ? cells[1] : 0;
    switch (cells[0] & 3) {
    case 0:
        return vm.Alloc(argument);
    case 1:
        vm.Free(argument);
        return 0;
    case 2:
        return vm.Run(argument & 3);
    default:
        return cells[0];
    }
}

std::int32_t word(const std::uint8_t* data, std::size_t at)
{
    std::int32_t value = 0;
    std::memcpy(&value, data + at, 4);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= 28 && static_cast<std::int64_t>(word(data, 20)) + word(data, 24) > kLargestData)
        return 0;
    auto machine = CreateByteCodeVM(data, size, kHeap, kStack);
    if (!machine)
        return 0;
    auto& vm = static_cast<CByteCode1ASM&>(*machine);
    vm.setInstructionBudget(20000);
    vm.systemCall = &fuzzHook;
    for (std::int32_t command = 0; command < 3; ++command)
        vm.Run(command, {command, -command, 0x7fffffff});
    return 0;
}
