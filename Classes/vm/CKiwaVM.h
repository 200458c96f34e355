#pragma once

#include "vm/VmMachine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

// Why a run stopped before its program ended it. A stopped run returns 0.
enum class VmError : std::uint8_t {
    None,
    NotLoaded,
    MemoryOutside,  // a load, store, copy or frame word outside the memory block
    StackOverflow,  // more than the operand stack's cells
    StackUnderflow, // an operand the stack does not hold
    FrameOutside,   // a frame below the stack area or above the block
    TargetOutside,  // a jump, call or return outside the code, or the code run past its end
    DivideByZero,
    DivideOverflow,  // -2147483648 divided by -1
    UndefinedOpcode, // an opcode without behaviour
    BudgetSpent,     // the run's instructions are spent
    NestingTooDeep,  // too many runs nested inside system calls
    NoSystemCallHandler,
};

// The sixteen argument words of a run, after the command.
using TVmRunArguments = std::array<std::int32_t, 16>;

// The script machine. A program runs inside one memory block the machine owns (the translation, the heap and
// the handle table are TVmMachine's, which the system calls reach); the host starts it with a command and
// sixteen words and gets one word back; the program reaches the host through numbered system calls, handed
// to one hook.
class CKiwaVM : public TVmMachine {
public:
    // Called for every system call with the cells from the call's number on, up to the block's end.
    using SystemCallHook = std::int32_t (*)(CKiwaVM& vm, const std::int32_t* cells, int cellCount);

    virtual ~CKiwaVM() = default;
    CKiwaVM(const CKiwaVM&) = delete;
    CKiwaVM& operator=(const CKiwaVM&) = delete;

    // 0 when the image of length bytes is loaded, 1 when it is refused. The machine executes the code from
    // the image, which must outlive it.
    virtual int Load(const std::uint8_t* image, std::size_t length, std::int32_t heapSize, std::int32_t stackSize) = 0;
    // The program's result; 0 when the run stopped (lastError says why).
    virtual std::int32_t Run(std::int32_t command, const TVmRunArguments& arguments = {}) = 0;
    // Frees the memory block; 0, or 1 while a run is going on (the block stays).
    virtual int Unload() = 0;

    // The host pointer of length bytes at a program address; null unless they lie inside the block.
    std::uint8_t* ToHostAddress(std::int32_t address, std::uint32_t length = 1);
    // The program address of a host pointer into the block; -1 for any other pointer.
    std::int32_t ToProgramAddress(const void* host) const;
    // A heap block's program address; 0 when none is free, or for a size of 0 or less.
    std::int32_t Alloc(std::int32_t size) { return memory.allocate(size); }
    // Frees the heap block that starts at address; any other address is ignored.
    void Free(std::int32_t address) { memory.release(address); }

    SystemCallHook systemCall = nullptr;

protected:
    CKiwaVM() = default;
};
