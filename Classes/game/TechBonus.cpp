#include "game/TechBonus.h"

#include "world/CCamp.h"

float campTechBonus(const CCamp* camp, int /*kind*/)
{
    if (!camp)
        return 0.0f;
    // The technologies' bonus kinds and values are not read yet; until they are, no technology adds anything.
    return 0.0f;
}
