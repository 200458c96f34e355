/*
 * Connects the battle rules to the campaign by handing them four objects: a world adapter, the
 * round parts, the attack follow-ups and a duel screen. While installed, the adapter turns the
 * battle's general ids and corps members into campaign generals, army units and works, and passes
 * kills, experience, prisoners and weapon losses on to them.
 */
#include "launch/BattleUnitServices.h"

#include "general/CArmyUnit.h"
#include "game/CCombatStatistics.h"
#include "general/CWork.h"
#include "general/RelationRules.h"
#include "game/works/AwayServices.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/battle/CBattleFieldUI.h"
#include "map/BattleMapCore.h"
#include "map/CBattleFollowUps.h"
#include "map/IBattleDuelScreen.h"
#include "map/CUnitRoundParts.h"
#include "map/mapsprite/UnitWorld.h"

namespace {

constexpr int kWorkMarch = 6;
constexpr int kWorkAttached = 7;
constexpr int kWorkFollower = 21;

CGeneral* generalOf(int id)
{
    // Ids of 0 and below stand for no general and give null without a lookup.
    return id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
}

// The work that answers for a general's army: a follower's is his master's.
CWork* forceWorkOf(CGeneral* general)
{
    CWork* work = general ? general->getWork() : nullptr;
    if (work && work->getType() == kWorkFollower)
        return work->getMasterWork();
    return work;
}

class CampaignUnitWorld final : public IBattleUnitWorld {
public:
    void RecordKills(CCombatStatistics* statistics, const CCorpsMember& member, int n) override
    {
        if (statistics && member.armyUnit())
            statistics->addKills(member.armyUnit(), n);
    }
    void RecordGeneralExp(CCombatStatistics* statistics, int generalId, int n) override
    {
        // Without statistics the lookup is skipped as well, since the condition then yields null.
        if (CGeneral* general = statistics ? generalOf(generalId) : nullptr)
            statistics->addGeneralExp(general, n);
    }
    // Marching, attached and following works take their prisoners; any other work keeps the same refusals.
    bool TakePrisoner(const CCorpsMember& winner, const CCorpsMember& loser, int generalId,
                      CCombatStatistics* statistics) override
    {
        CGeneral* prisoner = generalOf(generalId);
        CGeneral* main = generalOf(winner.MainGeneralId());
        if (prisoner == nullptr)
            return false;
        // The type is that of the main general's own work, while the taker may be his master's: a
        // follower (21) passes the test below and the capture goes to the master's work.
        const int type = main ? main->getWork()->getType() : 0;
        CWork* taker = forceWorkOf(main);
        if (taker && (type == kWorkMarch || type == kWorkAttached || type == kWorkFollower))
            return taker->takePrisoner(loser.armyUnit(), prisoner, statistics);
        // Here no work takes the prisoner; the result only says whether the capture is not
        // refused.
        return !CWork::refusesCapture(loser.armyUnit(), prisoner);
    }
    int CompatibilityDistance(const CGeneral* a, const CGeneral* b) const override
    {
        return compatibilityDistance(a, b);
    }
    void ClearArmyWeapon(int generalId) override
    {
        CGeneral* general = generalOf(generalId);
        // For an unknown id the general is null and so is the work, so the loop is skipped and
        // units without a general keep their weapons.
        if (CWork* work = forceWorkOf(general))
            for (CArmyUnit& unit : work->troops.units)
                if (unit.general == general)
                    unit.weaponType = 0;
    }
};

// A duel in battle steps the battle screen aside for the duel preparation screen of the away works, which
// settles it by the generals' martial ability until the duel screen is built.
class CampaignDuelScreen final : public IBattleDuelScreen {
public:
    void HideBattleScreen() override
    {
        if (CBattleFieldUI* screen = CBattleFieldUI::getInstance())
            screen->hide();
    }
    void BringBattleScreenToFront() override
    {
        if (CBattleFieldUI* screen = CBattleFieldUI::getInstance())
            screen->bringToFront();
    }
    void ShowDuelReady(CGeneral* first, bool firstNotCommander, CGeneral* second, bool secondNotCommander,
                       std::function<void(int)> onResult) override
    {
        awayservices::screens()->showBattleDuelReady(first, firstNotCommander, second, secondNotCommander,
                                                     std::move(onResult));
    }
};

// The setters below get bare addresses, so these objects live as long as the program and not as
// long as one battle.
CampaignUnitWorld s_unitWorld;
CUnitRoundParts s_unitParts;
CBattleFollowUps s_followUps;
CampaignDuelScreen s_duelScreen;

} // namespace

void installBattleUnits()
{
    setBattleUnitWorld(&s_unitWorld);
    setBattleRoundParts(&s_unitParts);
    setAttackFollowUps(&s_followUps);
    setBattleDuelScreen(&s_duelScreen);
}

void removeBattleUnits()
{
    setBattleUnitWorld(nullptr);
    setBattleRoundParts(nullptr);
    setAttackFollowUps(nullptr);
    setBattleDuelScreen(nullptr);
}
