#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

// A script machine's memory: one block of bytes that program addresses (signed 32-bit byte offsets) point into,
// with a heap in its own area. Every translation is checked: a run of bytes that does not lie wholly inside
// the block has no host pointer. Address 0 is a program's null for the system calls and never translates there.
//
// The heap is first fit over two maps keyed by offset: offsets count from 1 (0 means no block), offset o lies at
// program address heap start + o - 1, so offsets 1..H cover exactly the heap's H bytes and never the byte after.
// A block is cut from the top of the first free block large enough; freeing merges neighbouring free blocks.
class CVmMemoryBlock {
public:
    CVmMemoryBlock() = default;
    // size bytes, zeroed; the heap takes heapSize bytes from heapStart (the rest of the block when negative).
    explicit CVmMemoryBlock(std::uint32_t size, std::uint32_t heapStart = 0, std::int32_t heapSize = -1);

    // A new block as the constructor makes it; false (the block left empty) when it cannot be allocated or the
    // heap does not fit in it.
    bool reset(std::uint32_t size, std::uint32_t heapStart, std::int32_t heapSize);
    // Frees the bytes; the heap maps stay as they are.
    void freeBytes();

    std::uint32_t size() const { return static_cast<std::uint32_t>(m_bytes.size()); }
    bool contains(std::int32_t address, std::uint32_t length) const;
    // Host pointer of [address, address + length); null when the run leaves the block or address is 0.
    std::uint8_t* translate(std::int32_t address, std::uint32_t length);
    const std::uint8_t* translate(std::int32_t address, std::uint32_t length) const;
    // The program address of a host pointer inside the block; 0 for any other pointer.
    std::int32_t programAddress(const void* host) const;

    bool readCell(std::int32_t address, std::int32_t& value) const;
    bool writeCell(std::int32_t address, std::int32_t value);
    // The NUL-terminated text at address, at most maxLength bytes and never past the block's end; ok is false
    // when address does not translate.
    std::string_view readString(std::int32_t address, std::uint32_t maxLength, bool& ok) const;

    // The program address of a heap block of size bytes, 0 when none is free or size is 0 or less.
    std::int32_t allocate(std::int32_t size);
    // Frees the block that starts at address; any other address is ignored (false).
    bool release(std::int32_t address);

    std::int32_t heapStart() const { return m_heapStart; }
    std::int32_t heapSize() const { return m_heapSize; }
    // Offset -> size of the free and the allocated heap blocks.
    const std::map<std::int32_t, std::int32_t>& freeBlocks() const { return m_free; }
    const std::map<std::int32_t, std::int32_t>& usedBlocks() const { return m_used; }

    std::uint8_t* data() { return m_bytes.data(); }
    const std::uint8_t* data() const { return m_bytes.data(); }

private:
    std::int32_t addressOf(std::int32_t offset) const { return m_heapStart + offset - 1; }
    void setUpHeap(std::uint32_t heapStart, std::int32_t heapSize);
    void giveBack(std::int32_t offset, std::int32_t size);

    std::vector<std::uint8_t> m_bytes;
    std::int32_t m_heapStart = 0;
    std::int32_t m_heapSize = 0;
    std::map<std::int32_t, std::int32_t> m_free;
    std::map<std::int32_t, std::int32_t> m_used;
};
