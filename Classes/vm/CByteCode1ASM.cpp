#include "vm/CByteCode1ASM.h"

#include "vm/VmCpu.h"

#include <cstring>

namespace {

std::int32_t headerWord(const std::uint8_t* image, int k)
{
    std::int32_t value;
    std::memcpy(&value, image + 4 * k, 4);
    return value;
}

// The stored program stack is set to the calling frame for the length of a system call, and put back on every
// way out.
class ProgramStackScope {
public:
    ProgramStackScope(std::int32_t& stored, std::int32_t frame) : m_stored(stored), m_saved(stored) { stored = frame; }
    ~ProgramStackScope() { m_stored = m_saved; }
    ProgramStackScope(const ProgramStackScope&) = delete;
    ProgramStackScope& operator=(const ProgramStackScope&) = delete;

private:
    std::int32_t& m_stored;
    std::int32_t m_saved;
};

} // namespace

int CByteCode1ASM::Load(const std::uint8_t* image, std::size_t length, std::int32_t heapSize, std::int32_t stackSize)
{
    // A machine is loaded once; every image gets a machine of its own.
    if (m_loadedOnce || !image || length < kHeaderBytes) {
        if (!m_loadedOnce)
            Unload();
        return 1;
    }
    const std::int32_t codeBytes = headerWord(image, 3);
    const std::int32_t furtherData = headerWord(image, 5);
    const std::int32_t initialData = headerWord(image, 6);
    const bool headerRight = static_cast<std::uint32_t>(headerWord(image, 0)) == kMagic && headerWord(image, 1) == 1 &&
                             headerWord(image, 2) == 0 && codeBytes > 0 && codeBytes % 4 == 0;
    const bool sizesRight = furtherData >= 0 && initialData >= 0 && heapSize >= 0 && stackSize >= 0;
    // Sums on 64 bits: none of them may pass the image's end or the largest block.
    const std::int64_t imageNeeds = static_cast<std::int64_t>(kHeaderBytes) + codeBytes + initialData;
    const std::int64_t data = static_cast<std::int64_t>(furtherData) + initialData;
    const std::int64_t memorySize = data + heapSize + stackSize;
    if (!headerRight || !sizesRight || imageNeeds > static_cast<std::int64_t>(length) || memorySize > kMaxMemoryBytes ||
        !memory.reset(static_cast<std::uint32_t>(memorySize), static_cast<std::uint32_t>(data), heapSize)) {
        Unload();
        return 1;
    }
    // The block is cleared: the further data starts as zeros rather than as whatever the allocator held.
    std::memcpy(memory.data(), image + kHeaderBytes + codeBytes, static_cast<std::size_t>(initialData));
    m_code = image + kHeaderBytes;
    m_codeWords = codeBytes / 4;
    m_dataSize = static_cast<std::int32_t>(data);
    m_stackLimit = static_cast<std::int32_t>(data + heapSize);
    m_programStack = static_cast<std::int32_t>(memorySize);
    m_loadedOnce = true;
    return 0;
}

int CByteCode1ASM::Unload()
{
    // A system call may reach the machine it came from: the running program's block must stay.
    if (m_depth > 0)
        return 1;
    memory.freeBytes();
    return 0;
}

std::int32_t CByteCode1ASM::Run(std::int32_t command, const TVmRunArguments& arguments)
{
    TVmRegisters registers;
    registers.error = VmError::None;
    if (!isLoaded()) {
        m_lastError = VmError::NotLoaded;
        return 0;
    }
    // The command and the arguments lie below the stored program stack, and the entry frame below them: its
    // return slot holds -1, the exit word's index.
    const std::int64_t top = m_programStack;
    const std::int64_t frame = top - kEntryFrameBytes;
    if (frame < m_stackLimit || top > static_cast<std::int64_t>(memory.size())) {
        m_lastError = VmError::FrameOutside;
        return 0;
    }
    std::uint8_t* words = memory.data() + frame;
    const std::int32_t entry[3] = {-1, 0, command};
    std::memcpy(words, entry, sizeof entry);
    std::memcpy(words + sizeof entry, arguments.data(), sizeof(std::int32_t) * arguments.size());
    registers.ip = 0;
    registers.ps = static_cast<std::int32_t>(frame);
    registers.top = 0;
    execute(registers);
    return registers.result;
}

bool CByteCode1ASM::callHook(TVmCpu& cpu, std::int32_t number, std::int32_t& result)
{
    if (!systemCall)
        return cpu.fail(VmError::NoSystemCallHandler);
    // The frame check keeps PS + 4 and PS + 8 inside the block.
    const std::uint32_t cellsAt = static_cast<std::uint32_t>(cpu.ps) + 4;
    std::memcpy(cpu.memory + cellsAt, &number, 4);
    int cellCount = static_cast<int>((cpu.memorySize - cellsAt) / 4);
    const std::int32_t* cells = reinterpret_cast<const std::int32_t*>(cpu.memory + cellsAt);
    // A frame the program placed off a 4-byte boundary: the hook reads a copy of the first cells instead.
    std::int32_t copy[kUnalignedCallCells];
    if (cellsAt % alignof(std::int32_t) != 0) {
        cellCount = cellCount < kUnalignedCallCells ? cellCount : kUnalignedCallCells;
        std::memcpy(copy, cpu.memory + cellsAt, sizeof(std::int32_t) * static_cast<std::size_t>(cellCount));
        cells = copy;
    }
    ProgramStackScope scope(m_programStack, cpu.ps);
    result = systemCall(*this, cells, cellCount);
    return true;
}

std::unique_ptr<CKiwaVM> CreateByteCodeVM(const std::uint8_t* image, std::size_t length, std::int32_t heapSize,
                                          std::int32_t stackSize)
{
    auto machine = std::make_unique<CByteCode1ASM>();
    if (machine->Load(image, length, heapSize, stackSize) != 0)
        return nullptr;
    return machine;
}
