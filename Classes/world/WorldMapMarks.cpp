/*
 * Keeps the current receiver of map drawing calls, a do-nothing one by default.
 */
#include "world/WorldMapMarks.h"

namespace {

CUndrawnWorldMap s_undrawn;
IWorldMapMarks* s_marks = nullptr;

} // namespace

IWorldMapMarks& worldMapMarks()
{
    return s_marks != nullptr ? *s_marks : s_undrawn;
}

void setWorldMapMarks(IWorldMapMarks* marks)
{
    s_marks = marks;
}
