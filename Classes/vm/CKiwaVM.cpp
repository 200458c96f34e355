#include "vm/CKiwaVM.h"

std::uint8_t* CKiwaVM::ToHostAddress(std::int32_t address, std::uint32_t length)
{
    if (address < 0 || static_cast<std::uint64_t>(address) + length > memory.size())
        return nullptr;
    return memory.data() + address;
}

std::int32_t CKiwaVM::ToProgramAddress(const void* host) const
{
    // Compared as integers: pointers into other objects have no order with the block's.
    const auto at = reinterpret_cast<std::uintptr_t>(host);
    const auto from = reinterpret_cast<std::uintptr_t>(memory.data());
    if (!host || !memory.data() || at < from || at >= from + memory.size())
        return -1;
    return static_cast<std::int32_t>(at - from);
}
