#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

// A script machine's memory: one block of bytes that program addresses (signed 32-bit byte offsets) point into,
// with a heap in its upper part. Every translation is checked: a run of bytes that does not lie wholly inside
// the block has no host pointer. Address 0 is a program's null and never translates.
class CVmMemoryBlock {
public:
    // size bytes, zeroed; the heap takes [heapStart, size) (no heap when heapStart >= size).
    explicit CVmMemoryBlock(std::uint32_t size, std::uint32_t heapStart = 0);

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

    // A heap block of size bytes (8-byte aligned), 0 when none is free.
    std::int32_t allocate(std::uint32_t size);
    // Frees a block allocate gave; any other address is ignored (false).
    bool release(std::int32_t address);

    std::uint8_t* data() { return m_bytes.data(); }
    const std::uint8_t* data() const { return m_bytes.data(); }

private:
    std::vector<std::uint8_t> m_bytes;
    std::uint32_t m_heapStart;
    std::map<std::uint32_t, std::uint32_t> m_blocks; // start -> length
};
