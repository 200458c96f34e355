// Instructions per second of the script machine on a counting loop, once in base instructions and once with
// the fused ones a compiler emits for the same loop (goal: at least 50 million a second; the camp AI's scripts
// must never be what makes a month slow).
#include "vm/CByteCode1ASM.h"
#include "vm/VmOpcodes.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr std::int32_t kTurns = 1'000'000;

std::vector<std::uint8_t> imageOf(const std::vector<std::int32_t>& code)
{
    std::vector<std::uint8_t> bytes(40 + code.size() * 4);
    const std::int32_t header[10] = {0x646C444C, 1, 0,      static_cast<std::int32_t>(code.size() * 4), 0, 0, 0,
                                     0,          0, OP_EXIT};
    std::memcpy(bytes.data(), header, sizeof header);
    std::memcpy(bytes.data() + 40, code.data(), code.size() * 4);
    return bytes;
}

// i = 0; sum = 0; do { sum += i; i += 1; } while (i < turns); return sum, with i at PS + 8 and sum at PS + 12.
std::vector<std::int32_t> baseLoop()
{
    return {
        OP_ENTER, 16,                                                                              // 0
        OP_LOCAL, 8,  OP_CONST, 0,        OP_STORE4,                                               // 2
        OP_LOCAL, 12, OP_CONST, 0,        OP_STORE4,                                               // 7
        OP_LOCAL, 12, OP_LOCAL, 12,       OP_LOAD4,  OP_LOCAL, 8,  OP_LOAD4, OP_ADD,    OP_STORE4, // 12: loop
        OP_LOCAL, 8,  OP_LOCAL, 8,        OP_LOAD4,  OP_CONST, 1,  OP_ADD,   OP_STORE4,            // 22
        OP_LOCAL, 8,  OP_LOAD4, OP_CONST, kTurns,    OP_LTI,   12,                                 // 31
        OP_LOCAL, 12, OP_LOAD4, OP_LEAVE, 16,                                                      // 38
    };
}

std::vector<std::int32_t> fusedLoop()
{
    const std::int32_t addEx0 = familyOpcode(0, 0);
    const std::int32_t addEx1 = familyOpcode(0, 1);
    const std::int32_t ltiEx1 = familyOpcode(17, 1);
    return {
        OP_ENTER,      16,                                      // 0
        OP_MOVE0 + 1,  8,  0, 0,        0,                      // 2: [PS+8] := 0
        OP_MOVE0 + 1,  12, 0, 0,        0,                      // 7: [PS+12] := 0
        addEx1,        12, 0, 12,       0,      0, 8,  0, 0, 0, // 12: loop: [PS+12] := [PS+12] + [PS+8]
        addEx0,        8,  0, 8,        0,      0, 1,  0, 0,    // 22: [PS+8] := [PS+8] + 1
        ltiEx1,        8,  0, 0,        kTurns, 0, 12,          // 31: [PS+8] < turns: loop
        OP_MOVE0 + 21, 12, 0, OP_LEAVE, 16,                     // 38
    };
}

void runLoop(benchmark::State& state, const std::vector<std::int32_t>& code)
{
    const std::vector<std::uint8_t> image = imageOf(code);
    auto machine = CreateByteCodeVM(image.data(), image.size(), 0, 4096);
    auto& vm = static_cast<CByteCode1ASM&>(*machine);
    std::int64_t instructions = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vm.Run(0));
        instructions += vm.lastInstructionCount();
    }
    if (vm.lastError() != VmError::None)
        state.SkipWithError("the loop stopped on a limit");
    state.counters["instructions/s"] =
        benchmark::Counter(static_cast<double>(instructions), benchmark::Counter::kIsRate);
}

void BM_ScriptMachineBaseLoop(benchmark::State& state)
{
    runLoop(state, baseLoop());
}
BENCHMARK(BM_ScriptMachineBaseLoop)->Unit(benchmark::kMillisecond);

void BM_ScriptMachineFusedLoop(benchmark::State& state)
{
    runLoop(state, fusedLoop());
}
BENCHMARK(BM_ScriptMachineFusedLoop)->Unit(benchmark::kMillisecond);

} // namespace
