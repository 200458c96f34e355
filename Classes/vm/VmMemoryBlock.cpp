#include "vm/VmMemoryBlock.h"

#include <algorithm>
#include <cstring>

CVmMemoryBlock::CVmMemoryBlock(std::uint32_t size, std::uint32_t heapStart) : m_bytes(size, 0), m_heapStart(heapStart)
{
}

bool CVmMemoryBlock::contains(std::int32_t address, std::uint32_t length) const
{
    if (address <= 0)
        return false;
    const std::uint64_t start = static_cast<std::uint32_t>(address);
    return start + length <= m_bytes.size();
}

std::uint8_t* CVmMemoryBlock::translate(std::int32_t address, std::uint32_t length)
{
    return contains(address, length) ? m_bytes.data() + address : nullptr;
}

const std::uint8_t* CVmMemoryBlock::translate(std::int32_t address, std::uint32_t length) const
{
    return contains(address, length) ? m_bytes.data() + address : nullptr;
}

std::int32_t CVmMemoryBlock::programAddress(const void* host) const
{
    const auto* p = static_cast<const std::uint8_t*>(host);
    const std::uint8_t* base = m_bytes.data();
    // Compared as integers: pointers into other objects have no order with the block's.
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    const auto from = reinterpret_cast<std::uintptr_t>(base);
    if (!p || at <= from || at >= from + m_bytes.size())
        return 0;
    return static_cast<std::int32_t>(at - from);
}

bool CVmMemoryBlock::readCell(std::int32_t address, std::int32_t& value) const
{
    const std::uint8_t* p = translate(address, 4);
    if (!p)
        return false;
    std::memcpy(&value, p, 4);
    return true;
}

bool CVmMemoryBlock::writeCell(std::int32_t address, std::int32_t value)
{
    std::uint8_t* p = translate(address, 4);
    if (!p)
        return false;
    std::memcpy(p, &value, 4);
    return true;
}

std::string_view CVmMemoryBlock::readString(std::int32_t address, std::uint32_t maxLength, bool& ok) const
{
    ok = contains(address, 1);
    if (!ok)
        return {};
    const auto start = static_cast<std::uint32_t>(address);
    const std::uint32_t room = static_cast<std::uint32_t>(m_bytes.size()) - start;
    const std::uint32_t limit = maxLength < room ? maxLength : room;
    const auto* p = reinterpret_cast<const char*>(m_bytes.data() + start);
    const void* end = std::memchr(p, 0, limit);
    return {p, end ? static_cast<std::size_t>(static_cast<const char*>(end) - p) : limit};
}

std::int32_t CVmMemoryBlock::allocate(std::uint32_t size)
{
    if (size == 0 || size > m_bytes.size())
        return 0;
    const std::uint64_t need = (static_cast<std::uint64_t>(size) + 7) & ~std::uint64_t{7};
    std::uint64_t at = (static_cast<std::uint64_t>(m_heapStart) + 7) & ~std::uint64_t{7};
    if (at == 0)
        at = 8; // address 0 is the program's null
    for (const auto& [start, length] : m_blocks) {
        if (at + need <= start)
            break;
        at = std::max<std::uint64_t>(at, (static_cast<std::uint64_t>(start) + length + 7) & ~std::uint64_t{7});
    }
    if (at + need > m_bytes.size() || at > 0x7fffffffu)
        return 0;
    m_blocks.emplace(static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(need));
    return static_cast<std::int32_t>(at);
}

bool CVmMemoryBlock::release(std::int32_t address)
{
    if (address <= 0)
        return false;
    return m_blocks.erase(static_cast<std::uint32_t>(address)) != 0;
}
