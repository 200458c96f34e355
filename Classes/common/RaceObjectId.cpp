/*
 * Hands out ids by post-increment: 100, then 101, never reset.
 */
#include "common/RaceObjectId.h"

namespace {
int g_nextRaceObjectId = 100;
} // namespace

int nextRaceObjectId()
{
    return g_nextRaceObjectId++;
}
