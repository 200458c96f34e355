// The end of a round and the end check: the round hooks of the battlefield program, the tile buffs and the
// special skills, the units' countdowns, then whether the battle is decided and what the end delegate hears.

#include "map/CMapLayer.h"

#include "map/CMapObjectPool.h"
#include "map/IBattleRoundParts.h"

#include <algorithm>

namespace {

constexpr int kResultNone = 0;
constexpr int kResultWon = 1;
constexpr int kResultLost = 2;
constexpr int kResultLeft = 3;

// The temporary units of the battle's events.
bool isEventGeneral(int id)
{
    return id >= 9800 && id <= 9806;
}

} // namespace

int CMapLayer::RoundEnd()
{
    IBattleRoundParts& parts = *battleRoundParts();
    ReseedRoundDraws();
    // The battle AI's round command goes with the round number, as the machine counts it.
    battleRoundWorld()->ProgramRoundEnd(m_round);
    ReseedRoundDraws();
    BuffsRoundEnd();
    ReseedRoundDraws();
    // The ended skills stay listed until the next frame removes them: the list is walked as it stands.
    const std::vector<CSpecialSkill*> skills = m_specialSkills;
    for (CSpecialSkill* skill : skills)
        skill->CountDownRound();
    ReseedRoundDraws();
    const std::vector<CMapSprite*> units = m_unitSprites;
    for (CMapSprite* unit : units) {
        --unit->m_countdown;
        if (unit->m_armyType == kArmyTypeFireShip)
            parts.FireShipRound(*unit);
    }
    return EndCheck();
}

int CMapLayer::EndCheck()
{
    ReseedRoundDraws();
    RefreshInfoPanel();
    m_battleResult = kResultNone;
    int winner = kSideNone;
    IBattleRoundWorld& world = *battleRoundWorld();
    if (world.DayOfMonth() != 1 || world.DecideOnFirstDay()) {
        if (m_commanderFallen[0]) {
            m_battleResult = kResultLost;
            winner = kSideSecond;
        }
        // Tested after the player's commander: both falling in one round is a victory.
        if (m_commanderFallen[1]) {
            m_battleResult = kResultWon;
            winner = kSideFirst;
        }
        if (m_bannerFallen) {
            winner = m_bannerWinner;
            m_battleResult = winner == kSideSecond ? kResultLost : kResultWon;
        }
    }
    RewardSide(winner);
    ReseedRoundDraws();
    if (m_battleResult == kResultNone)
        return ReportRound(kResultNone);
    const std::vector<CMapSprite*> units = m_unitSprites;
    for (CMapSprite* unit : units)
        if (isEventGeneral(unit->MainGeneralId()))
            TakeOffMap(unit);
    CapMorale();
    ShowBattleResult(ResultIndex(m_battleResult));
    m_roundWords.state = TBattleRoundWords::kStateResult;
    return 0;
}

int CMapLayer::ResultIndex(int result) const
{
    // The field-battle flag of the set-up picks the field pictures; a siege by the side's role.
    const int field = m_ignoreGate;
    if (result == kResultWon) {
        if (field == 1)
            return 1;
        if (field != 0)
            return 0;
        return m_siegeRole[0] == 2 ? 2 : 0;
    }
    if (field == 1)
        return 4;
    if (field != 0)
        return 0;
    if (m_siegeRole[0] == 1)
        return 3;
    return m_siegeRole[0] == 2 ? 5 : 0;
}

int CMapLayer::ReportRound(int result)
{
    ReseedRoundDraws();
    const int reported = result != kResultNone ? result : (m_endRequested ? kResultLeft : kResultNone);
    m_roundWords.state = TBattleRoundWords::kStateRoundStart;
    if (m_endCallback) {
        // The owner may close the battle from the delegate; nothing of the layer is touched after it.
        const std::function<void(int)> callback = m_endCallback;
        callback(reported);
    }
    return 3;
}

void CMapLayer::CapMorale()
{
    IBattleRoundParts& parts = *battleRoundParts();
    for (CMapSprite* unit : m_unitSprites)
        if (parts.Morale(*unit) > 100)
            parts.SetMorale(*unit, 100);
}
