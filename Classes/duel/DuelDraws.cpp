/*
 * Forwards each duel draw unchanged to the shared game generator, through one object without state
 * of its own, built on the first gameDuelDraws call.
 */
#include "duel/DuelDraws.h"

#include "common/GameRandom.h"

namespace {

class GameDuelDraws final : public DuelDraws {
public:
    int randomRange(int a, int b) override { return ::randomRange(a, b); }
    int randomBelow(int n) override { return ::randomBelow(n); }
    float randomUnit() override { return ::randomUnit(); }
    float randomFloatRange(float a, float b) override { return ::randomFloatRange(a, b); }
};

} // namespace

DuelDraws& gameDuelDraws()
{
    static GameDuelDraws draws;
    return draws;
}
