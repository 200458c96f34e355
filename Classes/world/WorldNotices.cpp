#include "world/WorldNotices.h"

CWorldNotices* CWorldNotices::getInstance()
{
    static CWorldNotices instance;
    return &instance;
}

void CWorldNotices::clear()
{
    *this = CWorldNotices{};
}
