/*
 * Turns a duel's result code and the duel health each general has left into two injury rolls, and
 * worsens the health of whoever is hurt.
 */
#include "duel/DuelInjuries.h"

#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "world/SettingFactor.h"

int soloHeavyInjury = 0;

namespace {

constexpr int kInjurySetting = 7;
constexpr int kLightInjury = 1;
constexpr int kHeavyInjury = 4;

void hurt(CGeneral* general, DuelDraws& draws)
{
    const CGameItem* armour = general->getEquippedItem(CGameItem::slotOfType(CGameItem::kArmourType));
    const float levelTerm = armour != nullptr ? 0.02f * static_cast<float>(armour->getLevel()) : 0.0f;
    // Drawn before the flag is tested, so a hurt general uses one draw here whether heavy injuries
    // are on or off.
    const float u = draws.randomUnit();
    // With level 5 armour the limit is 0.24 - 0.10 = 0.14.
    general->worsenHealth(0.24f - levelTerm >= u && soloHeavyInjury != 0 ? kHeavyInjury : kLightInjury);
}

} // namespace

float duelInjuryChance(int duelHealth, float weight, float factor)
{
    // Health 40 at weight 1 and factor 1 gives loss 0.6 and chance 0.36 x 0.3 = 0.108.
    const float loss = static_cast<float>(100 - (duelHealth < 0 ? 0 : duelHealth)) / 100.0f;
    return factor * loss * loss * 0.3f * weight;
}

void applyDuelInjuries(CGeneral* first, CGeneral* second, int result, int heavyInjury, DuelDraws& draws)
{
    if (first == nullptr || second == nullptr)
        return;
    // Must be stored before the rolls, because hurt reads the global.
    soloHeavyInjury = heavyInjury;
    float weightFirst = 0.0f;
    float weightSecond = 0.0f;
    if (result == 1 || result == 4)
        weightFirst = 1.0f;
    else if (result == 3 || result == 5)
        weightSecond = 1.0f;
    else if (result == 2)
        weightFirst = weightSecond = 0.5f;
    const float chanceFirst = duelInjuryChance(first->getHp(), weightFirst, getSettingFactor(kInjurySetting, 1));
    const float chanceSecond = duelInjuryChance(second->getHp(), weightSecond, getSettingFactor(kInjurySetting, 0));
    if (chanceFirst >= draws.randomUnit())
        hurt(first, draws);
    if (chanceSecond >= draws.randomUnit())
        hurt(second, draws);
}
