/*
 * Takes units off the battlefield, notes what a fall means for the outcome, and carries out
 * retreat, rewards and the result panel. RemoveUnit is the main path: for one unit or a whole
 * group it runs RecordFallen while the unit still has its side, member and buffs, then TakeOffMap,
 * which unhooks the sprite and hands it to the object pool. RecordFallen leaves flags that
 * IsDecisiveLoss and ShowBattleResult read later. Removals change the lists being walked, so loops
 * that remove work on a copy or stop after the first removal.
 */
#include "map/CMapLayer.h"

#include "common/PresenceConnection.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/TextById.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/CBattleBuffs.h"
#include "map/CBattleInputController.h"
#include "map/CCorps.h"
#include "map/CMapObjectPool.h"
#include "map/CTileManager.h"
#include "map/IBattleHud.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/mapsprite/UnitWorld.h"
#include "map/skills/SkillUseSequence.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <algorithm>

using namespace cocos2d;

namespace {

struct TBattleResultEntry {
    int textId;
    const char* picture;
    bool withCause;
};

// Siege won as attacker, field won, siege won as defender, siege lost as attacker, field lost, siege lost as
// defender.
constexpr TBattleResultEntry kResults[] = {
    {789, "gcsl.jpg", true}, {790, "yzsl.jpg", true}, {792, "gcsl.jpg", true},
    {793, "zb.jpg", false},  {795, "zb.jpg", false},  {794, "zb.jpg", false},
};

constexpr int kExperienceReward = 500;
constexpr int kPrestigeReward = 200;
constexpr int kSkillMarked = 131;
constexpr int kSkillCountedFall = 75;
constexpr int kArmyTypeCarried = 55;

bool isFighting(const CMapSprite* unit)
{
    return unit->m_category >= 1 && unit->m_category <= 3;
}

// Generals whose units do not count towards the unit-fallen flag.
bool isUncountedGeneral(int id)
{
    return id >= 9800 && id <= 9806;
}

int generalIdOf(const CGeneral* general)
{
    return general ? general->getId() : 0;
}

// Pays one general 500 experience and 200 prestige. An id of 0 or below, or one the manager does
// not find, is passed over. Only the experience goes into the statistics.
void rewardGeneral(int id, CCombatStatistics* statistics)
{
    if (id <= 0)
        return;
    CGeneral* general = CGeneralManager::getInstance()->getGeneral(id);
    if (general == nullptr)
        return;
    general->addExp(kExperienceReward);
    battleUnitWorld()->RecordGeneralExp(statistics, id, kExperienceReward);
    general->addPrestige(kPrestigeReward);
}

} // namespace

// Clears lists, held pointers and tiles first and releases last, so none of them still points at a
// sprite the pool has taken back. No fall is recorded here: a caller that needs one runs
// RecordFallen beforehand.
void CMapLayer::TakeOffMap(CMapSprite* unit, int quiet)
{
    m_unitSprites.erase(std::remove(m_unitSprites.begin(), m_unitSprites.end(), unit), m_unitSprites.end());
    m_neutralUnits.erase(std::remove(m_neutralUnits.begin(), m_neutralUnits.end(), unit), m_neutralUnits.end());
    for (auto& list : m_sideUnits)
        list.erase(std::remove(list.begin(), list.end(), unit), list.end());
    for (CMapSprite** held : {&m_playerLeaderUnit, &m_focusUnit, &m_skillCaster})
        if (*held == unit)
            *held = nullptr;
    // A gate or banner stands on two tiles; neither may keep pointing at it.
    if (m_tileManager) {
        // The second tile is one column further, e.g. (6, 4) for a gate at (5, 4). For a unit on a
        // single tile, the comparison with unit leaves that neighbour alone.
        for (CMapTile* tile : {unit->m_tile, m_tileManager->GetTile(unit->m_column + 1, unit->m_row)})
            if (tile && tile->unit == unit)
                tile->unit = nullptr;
    }
    unit->m_tile = nullptr;
    unit->RemoveFromBattle(quiet);
    CMapObjectPool::getInstance()->releaseUnitSprite(unit);
}

// Takes a unit away without counting it as fallen. The search goes by address, so a null or a unit
// already off the map is ignored without being read.
void CMapLayer::WithdrawUnit(CMapSprite* unit)
{
    if (unit && std::find(m_unitSprites.begin(), m_unitSprites.end(), unit) != m_unitSprites.end())
        TakeOffMap(unit, 0);
}

// Turns one fall into flags and counts. A banner sets its own flags first; units outside
// categories 1 to 3 stop there, and the rest go on to the general, commander and counter steps.
void CMapLayer::RecordFallen(CMapSprite* unit)
{
    const int side = unit->m_side;
    const bool marked = unit->m_skill131Mark != 0;
    if (unit->m_armyType == kArmyTypeUnpassable) {
        m_bannerFallen = 1;
        m_unitFallen = 1;
        if (marked)
            m_skill131Value = static_cast<int>(SkillParam(kSkillMarked, 3));
        m_lastFallenSide = side;
        m_bannerWinner = side == kSideSecond ? kSideFirst : kSideSecond;
        if (side == kSideSecond)
            m_resultSide = 2;
    }
    if (!isFighting(unit))
        return;
    if (unit->m_member)
        unit->m_member->MarkUnitFallen();
    const int generalId = unit->MainGeneralId();
    if (!isUncountedGeneral(generalId))
        m_unitFallen = 1;
    if (marked)
        m_skill131Value = static_cast<int>(SkillParam(kSkillMarked, 3));
    m_lastFallenSide = side;
    if (generalId > 0) {
        char name[256] = {};
        if (CGeneral* general = CGeneralManager::getInstance()->getGeneral(generalId))
            m_titleText = general->getFullName(name, sizeof name);
    }
    if (side != kSideFirst && side != kSideSecond)
        return;
    const CCorps* corps = m_corps[static_cast<std::size_t>(side)];
    // generalIdOf gives 0 for a missing commander; asking for a positive id keeps a unit without a
    // general from matching that 0.
    if (corps && generalId > 0 && generalId == generalIdOf(corps->getCommander())) {
        m_commanderFallen[static_cast<std::size_t>(side)] = 1;
        // ResultCauseText turns this into words later: 1 for an enemy commander who fled, 0 for
        // one who was beaten. A fallen enemy banner stores 2.
        if (side == kSideSecond)
            m_resultSide = unit->HasBuff(kBuffEscape) ? 1 : 0;
    }
    ++m_fallenCount[static_cast<std::size_t>(side)];
    // Every fighting unit the side loses counts while any unit of the side holds the skill.
    if (unit->SideHasSpecialSkill(kSkillCountedFall))
        ++m_fallenSkill75Count[static_cast<std::size_t>(side)];
}

void CMapLayer::RemoveCompanionOf(int generalId)
{
    if (generalId <= 0)
        return;
    for (CMapSprite* unit : m_unitSprites) {
        if (unit->m_category == kCategoryMachine && unit->MainGeneralId() == generalId) {
            TakeOffMap(unit, 0);
            // The removal has just erased from the list being walked, so going on would use
            // invalid iterators. At most one companion goes per call.
            return;
        }
    }
}

// A leader with a positive group number takes the whole group with it; any other unit falls alone.
// A fighting unit also takes along one machine of the same main general, which is not recorded as
// a fall.
void CMapLayer::RemoveUnit(CMapSprite* unit)
{
    if (unit == nullptr)
        return;
    // A unit that runs away is not heard falling.
    if (!unit->HasBuff(kBuffEscape))
        unit->PlayDeathSound();
    m_type55Removed = unit->m_armyType == kArmyTypeCarried ? 1 : 0;
    const int generalId = unit->MainGeneralId();
    if (m_specialBattle[1] == 1 && m_activityStage == 1 && m_round > 1 && m_unit9597Soldiers > 0 && generalId >= 9598 &&
        generalId <= 9603)
        m_activityFallen.push_back(unit);

    // Collected first, because TakeOffMap erases from m_unitSprites.
    std::vector<CMapSprite*> falling;
    if (unit->m_groupLeader && unit->m_groupNumber > 0) {
        for (CMapSprite* other : m_unitSprites)
            if (other->m_groupNumber == unit->m_groupNumber)
                falling.push_back(other);
        if (unit->m_side == kSideFirst || unit->m_side == kSideSecond) {
            m_deployTiles[static_cast<std::size_t>(unit->m_side)].clear();
            m_sideUnits[static_cast<std::size_t>(unit->m_side)].clear();
        }
    } else {
        falling.push_back(unit);
    }
    for (CMapSprite* fallen : falling) {
        // An earlier turn of this loop may have taken this unit off as a companion; handling it
        // again would release it twice.
        if (std::find(m_unitSprites.begin(), m_unitSprites.end(), fallen) == m_unitSprites.end())
            continue;
        const bool fighting = isFighting(fallen);
        const int leader = fallen->MainGeneralId();
        RecordFallen(fallen);
        // Not quietly: the log tells of the fall or the flight, and a fallen gate shows its ruin.
        TakeOffMap(fallen, 0);
        if (fighting)
            RemoveCompanionOf(leader);
    }
}

// Offline only the flag is set. Online, and only in our own turn, the server is told too; the
// button is disabled even when there is no connection to tell it through.
void CMapLayer::RequestPhaseEnd()
{
    m_phaseEndRequested = 1;
    TOnlineBattleState& state = onlineBattleState();
    if (!m_online || state.online != 1 || state.ourTurn != 1)
        return;
    if (CHttpConnect* connection = presenceConnection()) {
        char parameters[128];
        formatText(parameters, sizeof parameters, "pid=%s", connection->playerId());
        connection->queueRequest("bfclientcomplate", parameters);
    }
    if (m_endPhaseButton)
        m_endPhaseButton->setEnabled(false);
}

void CMapLayer::ShowBattleStateText(int flag)
{
    if (auto* line = dynamic_cast<ui::Text*>(m_battleStateText))
        line->setString(textById(flag ? 71478 : 71479));
}

const char* CMapLayer::ResultCauseText(int resultSide)
{
    switch (resultSide) {
    case 0:
        return textById(809);
    case 1:
        return textById(811);
    case 2:
        return textById(810);
    default:
        return textById(0);
    }
}

void CMapLayer::ShowBattleResult(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kResults)))
        index = 0;
    const TBattleResultEntry& entry = kResults[index];
    char buffer[kFormatBufferSize];
    if (entry.withCause)
        formatText(buffer, sizeof buffer, textById(entry.textId), ResultCauseText(m_resultSide));
    else
        formatText(buffer, sizeof buffer, textById(entry.textId));
    m_resultPicture = std::string("illustration/") + entry.picture;
    m_resultText = buffer;
    IBattleHud* hud = CurrentBattleHud();
    Node* forecast = hud ? hud->ForecastGroup() : nullptr;
    Node* panel = forecast ? forecast->getChildByTag(914) : nullptr;
    if (panel == nullptr)
        return;
    if (auto* picture = dynamic_cast<ui::ImageView*>(panel->getChildByTag(451)))
        picture->loadTexture(m_resultPicture);
    hud->SetResultMarkup(m_resultText.c_str());
    if (auto* button = dynamic_cast<ui::Button*>(panel->getChildByTag(903)))
        button->setEnabled(true);
    panel->setVisible(true);
}

// After a yes, an online battle is left to the server. Offline, an ordinary battle only raises the
// end flags and closes with the phase; one with any of entries 2 to 5 of m_specialBattle set ends
// at once, rewarding the second side and calling back with result 2.
void CMapLayer::ConfirmRetreat(int answer)
{
    if (IBattleHud* hud = CurrentBattleHud())
        hud->CloseQueryBox();
    if (answer != 1)
        return;
    if (m_online) {
        // The other player's side hears of the retreat from the match server, which closes the battle.
        SendLeaveRoom();
        return;
    }
    const bool scripted =
        std::any_of(m_specialBattle.begin() + 2, m_specialBattle.begin() + 6, [](int flag) { return flag != 0; });
    if (!scripted) {
        m_endRequested = 1;
        RequestPhaseEnd();
        return;
    }
    m_battleResult = 2;
    RewardSide(kSideSecond);
    m_endRequested = 0;
    if (m_endCallback)
        m_endCallback(m_battleResult);
}

// Pays the main and vice general of each unit of the side still on the map; units already taken
// off are no longer in m_unitSprites and earn nothing.
void CMapLayer::RewardSide(int side)
{
    if (side == kSideNone)
        return;
    for (const CMapSprite* unit : m_unitSprites) {
        if (unit->m_side != side || unit->m_member == nullptr)
            continue;
        rewardGeneral(unit->m_member->MainGeneralId(), m_statistics);
        rewardGeneral(unit->m_member->ViceGeneralId(), m_statistics);
    }
}

// Remove is called over a copy because it may change m_tileBuffs. Buffs still listed afterwards go
// to the pool, and a tile that carries a different buff by then keeps it.
void CMapLayer::ReleaseTileBuffs()
{
    CMapObjectPool* pool = CMapObjectPool::getInstance();
    const std::vector<CBuffer*> buffs = m_tileBuffs;
    for (CBuffer* buff : buffs)
        buff->Remove(1);
    for (CBuffer* buff : m_tileBuffs) {
        if (auto* tileBuff = dynamic_cast<CTileBuff*>(buff))
            if (tileBuff->m_tile && tileBuff->m_tile->buff == buff)
                tileBuff->m_tile->buff = nullptr;
        pool->releaseBuff(buff);
    }
    m_tileBuffs.clear();
}

void CMapLayer::RemoveNeutralUnits()
{
    const std::vector<CMapSprite*> neutral = m_neutralUnits;
    for (CMapSprite* unit : neutral)
        RemoveUnit(unit);
    m_neutralUnits.clear();
}

bool CMapLayer::IsDecisiveLoss() const
{
    return m_commanderFallen[0] || m_commanderFallen[1] || m_bannerFallen;
}

// Returns whether a banner stands, not whose it is: the side goes into m_bannerSide, which keeps
// its old value when 0 is returned.
int CMapLayer::FindBannerSide()
{
    for (const CMapSprite* unit : m_unitSprites) {
        if (unit->m_armyType == kArmyTypeUnpassable) {
            m_bannerSide = unit->m_side;
            return 1;
        }
    }
    return 0;
}

void CMapLayer::RemoveGeneralCompanion(int generalId)
{
    RemoveCompanionOf(generalId);
}

// Removes each match, so a skill the unit holds twice goes twice. Unlisting comes before
// Deactivate and delete, so m_specialSkills never holds a deleted skill.
void CMapLayer::RemoveUnitSkill(int id, const CMapSprite* unit)
{
    if (unit == nullptr)
        return;
    const std::vector<CSpecialSkill*> skills = m_specialSkills;
    for (CSpecialSkill* skill : skills) {
        CMapSprite* owner = skill->Owner();
        if (skill->m_id != id || owner != unit)
            continue;
        owner->m_skillNumber = 0;
        owner->m_skillLabelShown = 0;
        owner->m_hasSkillLabel = 0;
        eraseFirstSkill(skill);
        skill->Deactivate();
        delete skill;
    }
}

CSpecialSkill* CMapLayer::CastUnitSkill(CMapSprite& unit)
{
    return CastSpecialSkill(unit);
}

void CMapLayer::RemoveWipedOutUnit(CMapSprite* unit)
{
    if (unit == nullptr)
        return;
    if (unit->m_skill131Mark)
        m_skill131Value = static_cast<int>(CMapSprite::SkillParam(131, 3));
    else
        ++m_skill131Value;
    // RemoveUnit runs RecordFallen, which sets this value anew for marked units, members of a
    // falling group included. Restoring the tally makes the call count once: from 4, an unmarked
    // unit leaves 5, whatever falls with it.
    const int tally = m_skill131Value;
    RemoveUnit(unit);
    m_skill131Value = tally;
}

void CMapLayer::ReapplySkillModifiers(CMapSprite* unit)
{
    if (unit == nullptr)
        return;
    const std::vector<CSpecialSkill*> skills = m_specialSkills;
    for (CSpecialSkill* skill : skills)
        skill->ReapplyModifier(unit);
}

void CMapLayer::ClearSkills()
{
    // The member list is emptied before the first Deactivate, so code reached from there finds no
    // skill that is about to be deleted.
    const std::vector<CSpecialSkill*> skills = std::move(m_specialSkills);
    m_specialSkills.clear();
    for (CSpecialSkill* skill : skills) {
        skill->Deactivate();
        delete skill;
    }
}

void CMapLayer::eraseFirstSkill(const CSpecialSkill* skill)
{
    const auto it = std::find(m_specialSkills.begin(), m_specialSkills.end(), skill);
    if (it != m_specialSkills.end())
        m_specialSkills.erase(it);
}

void CMapLayer::SetBattleDayState(int hold)
{
    // The controller's hold keeps the next round from starting until the release.
    if (hold) {
        m_endPromptArmed = 0;
        GetInputController()->SetMode(CBattleInputController::kHold);
    } else {
        m_phaseEndRequested = 1;
        m_endPromptArmed = 1;
        // The campaign hands the first day over while the player still places his units: the taps stay
        // with the deployment, and its end releases the battle.
        if (!m_fieldLayout)
            GetInputController()->SetMode(CBattleInputController::kReleased);
    }
}

CMapSprite* CMapLayer::FindArmyType42Unit() const
{
    for (CMapSprite* unit : m_unitSprites)
        if (unit->m_armyType == 42)
            return unit;
    return nullptr;
}

// Each tile gets a chance of one in the tiles left, which comes out even: of 3 tiles the first has
// 1/3, the second 2/3 times 1/2, also 1/3, and the last takes the rest with a chance of 1. An
// empty list gives null; the caller's list is emptied in each case.
CMapTile* CMapLayer::PickRandomTileAndFree(std::vector<CMapTile*>& tiles)
{
    CMapTile* picked = nullptr;
    int left = static_cast<int>(tiles.size());
    for (CMapTile* tile : tiles) {
        if (randomChance(1.0f / static_cast<float>(left))) {
            picked = tile;
            break;
        }
        --left;
    }
    tiles.clear();
    return picked;
}
