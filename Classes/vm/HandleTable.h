#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// What a handle refers to. A handle is looked up with the kind the caller expects; any other kind is refused.
enum class HandleKind : std::uint8_t { City = 1, General, Camp, Work, ArmyUnit, BattleUnit, Tile, BattlefieldMap };

// The host references a script machine's program holds. A host pointer does not fit a program's 32-bit cell,
// and a cell the program hands back cannot be trusted, so the program only ever sees handles: kind (bits 28..30),
// generation (bits 16..27) and slot index (bits 0..15). A lookup checks all three; a handle whose object was
// forgotten, whose slot has been reused, of another kind, or invented answers null. 0 is the null handle.
class CHandleTable {
public:
    static constexpr int kCapacity = 1 << 16;

    // The handle of object as that kind (the same one each time while it is held); 0 for null or when every slot
    // is taken. A record and its first member share an address, so the kind is part of the key.
    std::int32_t handleOf(HandleKind kind, const void* object);
    // The object of a live handle of that kind; null for anything else.
    void* lookup(std::int32_t handle, HandleKind kind) const;
    template <class T> T* lookupAs(std::int32_t handle, HandleKind kind) const
    {
        return static_cast<T*>(lookup(handle, kind));
    }
    // The object is gone: its handles (of every kind) stop working and their slots may be given to others.
    void forget(const void* object);
    void clear();
    int liveCount() const { return static_cast<int>(m_byObject.size()); }

private:
    struct Slot {
        const void* object = nullptr;
        HandleKind kind = HandleKind::City;
        std::uint16_t generation = 0;
    };
    static std::int32_t encode(HandleKind kind, std::uint16_t generation, std::uint32_t index);

    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
    // Keyed by address as an integer: the order of unrelated pointers is not defined.
    std::map<std::pair<std::uintptr_t, HandleKind>, std::uint32_t> m_byObject;
};
