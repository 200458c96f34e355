/*
 * Keeps one borrowed desk pointer, null until setDesk is called.
 */
#include "bigmap/WorldDesk.h"

namespace worlddesk {
namespace {

IDesk* s_desk = nullptr;

} // namespace

void setDesk(IDesk* desk)
{
    s_desk = desk;
}

IDesk* desk()
{
    return s_desk;
}

} // namespace worlddesk
