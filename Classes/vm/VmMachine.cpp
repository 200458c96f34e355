/*
 * Passes floats through 32-bit integer cells by copying their bits, and narrows an argument run so
 * that it never reaches outside the original one.
 */
#include "vm/VmMachine.h"

#include <cstring>

float TSysCallArgs::real(int k) const
{
    const std::int32_t bits = (*this)[k];
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TSysCallArgs TSysCallArgs::from(int k) const
{
    if (k <= 0)
        return *this;
    if (k >= count)
        return {};
    return {cells + k, count - k};
}

std::int32_t floatResultBits(float value)
{
    std::int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
