/*
 * Holds the presentation in use; the pointer starts at the default and returns to it on null, so
 * callers need no null check.
 */
#include "map/mapsprite/UnitPresentation.h"

namespace {

IUnitPresentation g_default;
IUnitPresentation* g_current = &g_default;

} // namespace

IUnitPresentation* unitPresentation()
{
    return g_current;
}

IUnitPresentation* setUnitPresentation(IUnitPresentation* presentation)
{
    IUnitPresentation* old = g_current == &g_default ? nullptr : g_current;
    g_current = presentation ? presentation : &g_default;
    return old;
}
