/*
 * Backs a script program's address space with a byte vector and runs a heap inside it. Cell and
 * string access goes through contains, the one bounds check, before a host pointer is formed. The
 * heap's records live in two maps outside the bytes, so writing through a program address does not
 * alter them. Allocation moves a run from m_free to m_used and release moves it back, so the two
 * never overlap.
 */
#include "vm/VmMemoryBlock.h"

#include <climits>
#include <cstring>
#include <iterator>
#include <new>

CVmMemoryBlock::CVmMemoryBlock(std::uint32_t size, std::uint32_t heapStart, std::int32_t heapSize) : m_bytes(size, 0)
{
    // A heap request is clamped to the bytes after heapStart, not refused: size 100, heapStart 40
    // and heapSize 80 give a heap of 60.
    const std::int64_t room = heapStart < size ? static_cast<std::int64_t>(size) - heapStart : 0;
    setUpHeap(heapStart < size ? heapStart : size,
              static_cast<std::int32_t>(heapSize < 0 || heapSize > room ? room : heapSize));
}

bool CVmMemoryBlock::reset(std::uint32_t size, std::uint32_t heapStart, std::int32_t heapSize)
{
    // The old state goes before the checks, so a refused request leaves an empty block.
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    m_free.clear();
    m_used.clear();
    m_heapStart = 0;
    m_heapSize = 0;
    // The sum is taken in 64 bits because it could wrap in 32. The size limit lets signed
    // addresses reach the whole block.
    if (size > static_cast<std::uint32_t>(INT32_MAX) || heapSize < 0 ||
        static_cast<std::uint64_t>(heapStart) + static_cast<std::uint64_t>(heapSize) > size)
        return false;
    try {
        m_bytes.assign(size, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    setUpHeap(heapStart, heapSize);
    return true;
}

// Afterwards translate fails for every address, while allocate and release go on working from the
// maps.
void CVmMemoryBlock::freeBytes()
{
    m_bytes.clear();
    m_bytes.shrink_to_fit();
}

// Expects both maps empty: emplace would leave an existing entry at the same offset unchanged.
void CVmMemoryBlock::setUpHeap(std::uint32_t heapStart, std::int32_t heapSize)
{
    m_heapStart = static_cast<std::int32_t>(heapStart);
    m_heapSize = heapSize;
    if (heapSize <= 0)
        return;
    // A heap at the very start of the block would hand out address 0, which a program reads as no block:
    // its first byte is held back then.
    if (heapStart == 0) {
        // A 64-byte heap at address 0 gets 63 bytes from offset 2, which are addresses 1 to 63.
        if (heapSize > 1)
            m_free.emplace(2, heapSize - 1);
        return;
    }
    m_free.emplace(1, heapSize);
}

bool CVmMemoryBlock::contains(std::int32_t address, std::uint32_t length) const
{
    if (address <= 0)
        return false;
    // Widening to 64 bits keeps a huge length from wrapping round and passing the test.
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
    // The block's first byte counts as outside too, since its address would be the null 0.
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

// The view points into the block, so it lasts only until the bytes are freed or replaced. Without
// a NUL it runs to the limit: address 96 of a 100-byte block with maxLength 10 gives 4 bytes.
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

std::int32_t CVmMemoryBlock::allocate(std::int32_t size)
{
    if (size <= 0)
        return 0;
    for (auto free = m_free.begin(); free != m_free.end(); ++free) {
        const auto [offset, length] = *free;
        if (length == size) {
            m_free.erase(free);
            m_used.emplace(offset, size);
            return addressOf(offset);
        }
        if (length > size) {
            // Cut from the top: the free block keeps its offset.
            free->second = length - size;
            // From a free block of 100 bytes at offset 1, a request for 30 leaves 70 free and
            // takes offset 71, which is address 110 when the heap starts at 40.
            const std::int32_t cut = offset + length - size;
            m_used.emplace(cut, size);
            return addressOf(cut);
        }
    }
    return 0;
}

bool CVmMemoryBlock::release(std::int32_t address)
{
    const std::int64_t offset = static_cast<std::int64_t>(address) - m_heapStart + 1;
    if (offset <= 0 || offset > m_heapSize)
        return false;
    // The keys are block starts, so an address inside a block or a second release finds nothing.
    const auto used = m_used.find(static_cast<std::int32_t>(offset));
    if (used == m_used.end())
        return false;
    const std::int32_t size = used->second;
    m_used.erase(used);
    giveBack(static_cast<std::int32_t>(offset), size);
    return true;
}

// Keeps free blocks from touching, so first fit sees a joined run as one block. Returning 10 bytes
// at offset 11 between free blocks (1, 10) and (21, 5) leaves the single block (1, 25).
void CVmMemoryBlock::giveBack(std::int32_t offset, std::int32_t size)
{
    const std::int64_t end = static_cast<std::int64_t>(offset) + size;
    auto next = m_free.lower_bound(offset);
    if (next != m_free.begin()) {
        auto previous = std::prev(next);
        if (static_cast<std::int64_t>(previous->first) + previous->second == offset) {
            previous->second += size;
            if (next != m_free.end() && next->first == end) {
                previous->second += next->second;
                m_free.erase(next);
            }
            return;
        }
    }
    // Joining only the right neighbour lowers its offset, and a map key cannot change, so the
    // entry is erased and inserted anew.
    if (next != m_free.end() && next->first == end) {
        size += next->second;
        m_free.erase(next);
    }
    m_free.emplace(offset, size);
}
