/*
 * Keeps one shared switch value and tests its bits, -1 meaning unset.
 */
#include "common/ContentSwitches.h"

int& campaignContentBits()
{
    static int bits = -1;
    return bits;
}

bool testContentBit(int value, int n)
{
    if (value == -1 || n < 0 || n > 31)
        return false;
    return (static_cast<unsigned>(value) >> n & 1u) != 0;
}
