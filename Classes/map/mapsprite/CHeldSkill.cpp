/*
 * Gives the pure virtual accessor a body that answers null.
 */
#include "map/mapsprite/CHeldSkill.h"

CSpecialSkill* CHeldSkill::SpecialSkill()
{
    return nullptr;
}
