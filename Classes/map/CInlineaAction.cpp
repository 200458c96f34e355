/*
 * Works out how likely a vice general is to take part in a blow, rolls on it, and plays the short
 * scene that shows it. The two static functions need no action object. An instance gets its unit
 * through SetUnit, speaks and logs in its first step, then waits and ends.
 */
#include "map/CInlineaAction.h"

#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "map/BattleMapCore.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/mapsprite/UnitFeedback.h"
#include "map/mapsprite/UnitWorld.h"
#include "world/CCamp.h"

#include <algorithm>
#include <cmath>

using namespace followups;

double CInlineaAction::ViceGeneralJoinChance(const CMapSprite& unit)
{
    const CGeneral* main = MainGeneral(&unit);
    const CGeneral* vice = ViceGeneral(&unit);
    if (main == nullptr || vice == nullptr)
        return 0;
    const int relation = vice->getRelation(main->getId());
    if (relation <= 0)
        return 0;
    const int distance = battleUnitWorld()->CompatibilityDistance(vice, main);
    // Relation 250 gives e = 0.5 / 5 = 0.1 and distance 30 gives d = 45 / 375 = 0.12, so the
    // result is 0.12 + 0.1 = 0.22. Beyond distance 75 d turns negative and e decides.
    const double e = std::sqrt(relation / 1000.0) / 5.0;
    const double d = (75 - distance) / 375.0;
    return std::min(0.3, std::max(d, e > 0 ? e : 0.0) + 0.1);
}

int CInlineaAction::ViceGeneralJoinRoll(const CMapSprite& unit)
{
    const double chance = ViceGeneralJoinChance(unit);
    if (chance <= 0)
        return 0;
    const CGeneral* main = MainGeneral(&unit);
    const CCamp* camp = main ? main->getCamp() : nullptr;
    const double scale = camp && camp->isPlayerCamp() ? 1.0 : 1.5;
    // The scale applies after the 0.3 cap, so the chance can reach 0.45 outside the player's camp;
    // a general without a camp counts as outside.
    return chance * 10000 * scale > randomBelow(10000) ? 1 : 0;
}

void CInlineaAction::SetUnit(CMapSprite* unit)
{
    m_unit.Link(unit);
}

int CInlineaAction::Step(CMapLayer*, float)
{
    CMapSprite* unit = m_unit.Get();
    // The unit is held by a weak link and can be gone between two steps.
    if (unit == nullptr)
        return Done();
    switch (m_step) {
    case 0: {
        CGeneral* main = MainGeneral(unit);
        CGeneral* vice = ViceGeneral(unit);
        const int text = randomBelow(2) == 0 ? 8002 : 8003;
        unitFeedback()->SpeechBubbleText(*unit, text, TextWithName(text, main).c_str(), true);
        unit->PlayGeneralVoice(80);
        CBattleFieldMessageManager::getInstance()->LogInline(main, vice);
        return Wait(1, 200);
    }
    case 1:
        return Awake() ? Done() : 0;
    default:
        return Done();
    }
}
