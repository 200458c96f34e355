#include "map/IBattleRoundParts.h"

#include "map/BattleSounds.h"

// The campaign's side of the battle rounds, apart from the round machine's parts: the units and their skills ask
// it for settings and food, and they stand below the parts that step them.
namespace {

IBattleRoundWorld s_plainRoundWorld;
IBattleRoundWorld* s_roundWorld = nullptr;

} // namespace

IBattleRoundWorld* battleRoundWorld()
{
    return s_roundWorld ? s_roundWorld : &s_plainRoundWorld;
}

IBattleRoundWorld* setBattleRoundWorld(IBattleRoundWorld* world)
{
    IBattleRoundWorld* previous = s_roundWorld;
    s_roundWorld = world;
    return previous;
}

void IBattleRoundWorld::PlaySound(int sound, bool start)
{
    if (start)
        playBattleSound(sound, 1);
    else
        stopBattleSound(sound);
}
