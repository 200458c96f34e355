/*
 * Reads a camp's technology bonus, treating no camp as none.
 */
#include "game/TechBonus.h"

#include "world/CCamp.h"

float campTechBonus(const CCamp* camp, int kind)
{
    return camp ? camp->getTechPlus(kind) : 0.0f;
}
