#pragma once

#include "vm/CKiwaVM.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

struct TVmCpu;

inline constexpr int kOperandCells = 1024;

// The registers of one run: the instruction index, the frame's program address, the operand stack and its
// top index (cell 0 never holds a pushed value). When the run stops, result holds what OP_EXIT found on top,
// or 0 with error set.
struct TVmRegisters {
    std::int32_t ip = 0;
    std::int32_t ps = 0;
    std::int32_t top = 0;
    std::array<std::int32_t, kOperandCells> stack{};
    std::int32_t result = 0;
    VmError error = VmError::None;
};

// The machine for "LDld" images. The memory block holds, from address 0, the initialised data, the further
// data, the heap and the program stack, which grows down from the block's end. Every address, frame, target,
// divisor and operand-stack depth is checked as the program runs, and a run that breaks a limit stops with an
// error; a run also stops when its instructions are spent or when runs nest too deep inside system calls.
class CByteCode1ASM final : public CKiwaVM {
public:
    static constexpr std::uint32_t kHeaderBytes = 40;
    static constexpr std::uint32_t kMagic = 0x646C444C; // "LDld"
    // The largest memory block an image may ask for.
    static constexpr std::int64_t kMaxMemoryBytes = 64 << 20;
    // About a fifth of a second of a runaway loop; a month's decisions need a small part of it.
    static constexpr std::int64_t kDefaultBudget = 50'000'000;
    static constexpr int kMaxNestedRuns = 16;
    // The command and sixteen arguments below the frame, and the frame's two words.
    static constexpr std::int32_t kEntryFrameBytes = 76;

    CByteCode1ASM() = default;
    ~CByteCode1ASM() override = default;

    int Load(const std::uint8_t* image, std::size_t length, std::int32_t heapSize, std::int32_t stackSize) override;
    std::int32_t Run(std::int32_t command, const TVmRunArguments& arguments = {}) override;
    int Unload() override;

    // Runs from the registers until the program exits or a limit stops it; false when it stopped on a limit
    // (registers.error says which). Run starts here with the entry frame; tests start with registers of their
    // own.
    bool execute(TVmRegisters& registers);

    bool isLoaded() const { return m_code != nullptr && memory.data() != nullptr; }
    // The instructions an outermost run (with the runs nested in it) may execute.
    void setInstructionBudget(std::int64_t budget) { m_budget = budget; }
    VmError lastError() const { return m_lastError; }
    // The instructions the last outermost run executed, nested runs included.
    std::int64_t lastInstructionCount() const { return m_lastCount; }

    std::int32_t programStack() const { return m_programStack; }
    std::int32_t stackLimit() const { return m_stackLimit; }
    std::int32_t codeWords() const { return m_codeWords; }
    std::int32_t dataSize() const { return m_dataSize; }

private:
    // How many cells the hook sees of a frame off a 4-byte boundary.
    static constexpr int kUnalignedCallCells = 256;

    // The system-call step: the number goes into the frame's second word and the hook gets the cells from it.
    bool callHook(TVmCpu& cpu, std::int32_t number, std::int32_t& result);
    // The dispatch loop; true when the program exited with result.
    bool interpret(TVmCpu& cpu, std::int32_t& result);
    // The moves, argument stores, fused system calls, calls and conversions (opcodes 63 to 132).
    bool fusedMoveOrCall(TVmCpu& cpu, std::int32_t op);

    const std::uint8_t* m_code = nullptr; // instruction 0; the exit word is the 4 bytes before it
    std::int32_t m_codeWords = 0;
    std::int32_t m_dataSize = 0;
    std::int32_t m_stackLimit = 0;
    std::int32_t m_programStack = 0;
    bool m_loadedOnce = false;

    std::int64_t m_budget = kDefaultBudget;
    std::int64_t m_budgetLeft = 0;
    std::int64_t m_lastCount = 0;
    int m_depth = 0;
    VmError m_lastError = VmError::None;
};

// A machine with the image loaded; null when the image is refused.
std::unique_ptr<CKiwaVM> CreateByteCodeVM(const std::uint8_t* image, std::size_t length, std::int32_t heapSize,
                                          std::int32_t stackSize);
