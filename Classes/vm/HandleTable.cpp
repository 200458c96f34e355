/*
 * Gives host objects numbered slots and packs kind, generation and slot index into one 32-bit
 * handle. A map from address and kind finds the slot again, and a list of free slots supplies new
 * objects before the table grows. Forgetting an object raises its slot's generation, which is what
 * makes older handles fail in the lookup.
 */
#include "vm/HandleTable.h"

namespace {
constexpr std::uint32_t kIndexMask = 0xffffu;
constexpr std::uint16_t kGenerationMask = 0x0fffu;
constexpr int kKindShift = 28;
constexpr int kGenerationShift = 16;
} // namespace

// Kind 2, generation 3 and index 5 give 0x20030005. Kinds start at 1, so no live handle is 0.
std::int32_t CHandleTable::encode(HandleKind kind, std::uint16_t generation, std::uint32_t index)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(kind) << kKindShift |
                               static_cast<std::uint32_t>(generation & kGenerationMask) << kGenerationShift |
                               (index & kIndexMask);
    return static_cast<std::int32_t>(bits);
}

std::int32_t CHandleTable::handleOf(HandleKind kind, const void* object)
{
    if (!object)
        return 0;
    const auto key = std::make_pair(reinterpret_cast<std::uintptr_t>(object), kind);
    if (auto found = m_byObject.find(key); found != m_byObject.end())
        return encode(kind, m_slots[found->second].generation, found->second);
    std::uint32_t index = 0;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else if (m_slots.size() < static_cast<std::size_t>(kCapacity)) {
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
    } else {
        return 0;
    }
    // A reused slot keeps the generation it was raised to when freed; resetting it here would
    // revive old handles.
    Slot& slot = m_slots[index];
    slot.object = object;
    slot.kind = kind;
    m_byObject.emplace(key, index);
    return encode(kind, slot.generation, index);
}

void* CHandleTable::lookup(std::int32_t handle, HandleKind kind) const
{
    // Shifted as unsigned: kind 8 sets the top bit, so its handles are negative numbers.
    const auto bits = static_cast<std::uint32_t>(handle);
    if (handle == 0 || bits >> kKindShift != static_cast<std::uint32_t>(kind))
        return nullptr;
    const std::uint32_t index = bits & kIndexMask;
    if (index >= m_slots.size())
        return nullptr;
    const Slot& slot = m_slots[index];
    const auto generation = static_cast<std::uint16_t>(bits >> kGenerationShift & kGenerationMask);
    if (!slot.object || slot.kind != kind || slot.generation != generation)
        return nullptr;
    // The table only hands the pointer back; whoever stored it knows its type.
    return const_cast<void*>(slot.object);
}

void CHandleTable::forget(const void* object)
{
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    // HandleKind{} is 0, below the first kind, so the search lands on the address's first entry
    // whatever its kind.
    auto found = m_byObject.lower_bound(std::make_pair(address, HandleKind{}));
    while (found != m_byObject.end() && found->first.first == address) {
        Slot& slot = m_slots[found->second];
        slot.object = nullptr;
        slot.generation = static_cast<std::uint16_t>((slot.generation + 1) & kGenerationMask);
        m_free.push_back(found->second);
        found = m_byObject.erase(found);
    }
}

void CHandleTable::clear()
{
    // Generations keep counting, so a handle from before the clear stays refused.
    for (std::uint32_t index = 0; index < m_slots.size(); ++index) {
        // Empty slots are already in the free list; adding one twice would give it to two objects.
        if (m_slots[index].object) {
            m_slots[index].object = nullptr;
            m_slots[index].generation = static_cast<std::uint16_t>((m_slots[index].generation + 1) & kGenerationMask);
            m_free.push_back(index);
        }
    }
    m_byObject.clear();
}
