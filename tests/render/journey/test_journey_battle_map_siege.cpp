// A siege fought on the battle map by clicks alone: the desk's troop dispatch sends the capital's force at the
// nearest walled city of another camp that officers hold (a minor site is fought on open ground); the
// formation screen's "Battle map" opens the siege map with its wall and its standing gate, the question
// places the player's units, "Appoint" hands them to the battle AI and "End" ends each of his phases until
// the city falls: either the besiegers break the gate, or the defenders come out through it and their
// commander falls in the field with the gate still standing (a few officers against the capital's force
// often do); the battle log tells which. The result panel's OK leads to the statement, whose figures are the
// battle's, and its "Garrison" keeps the force in the taken city; the month then goes on.
#include "BattleMapSteps.h"
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "battlefield/CBattleFieldManager.h"
#include "game/BattleReportList.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "general/CWork.h"
#include "gui/battle/CBattleFieldUI.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/battle/CFormationUI.h"
#include "map/CMapLayer.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCNode.h"

#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace siegejourney {

constexpr int kMarchWork = 6;
constexpr int kCityGate = 44;
constexpr int kGarrisonTag = 100;
constexpr int kKilledTag = 205;

using journey::nearestHeldCity;
using journey::answerTheBattle;
using journey::battleShown;
using journey::statementShown;

// The city gate standing on the open battle map, or null.
const CMapSprite* standingGate()
{
    const CMapLayer* layer = CMapLayer::GetCurrent();
    if (layer == nullptr)
        return nullptr;
    for (const CMapSprite* unit : layer->m_unitSprites)
        if (unit->m_armyType == kCityGate && !unit->IsDefeated())
            return unit;
    return nullptr;
}

bool gateStands()
{
    return standingGate() != nullptr;
}

// Tiles apart that two units may stand and still show in one view of the field.
constexpr int kFoesInOneView = 3;

// The besieger and the defender that stand closest together on the field, or nulls.
std::pair<const CMapSprite*, const CMapSprite*> closestFoes(const CMapLayer* layer)
{
    std::pair<const CMapSprite*, const CMapSprite*> best{nullptr, nullptr};
    int nearest = 0;
    for (const CMapSprite* ours : journey::fighters(layer, 0))
        for (const CMapSprite* theirs : journey::fighters(layer, 1))
            if (const int d = journey::tileDistance(ours->m_tile, theirs->m_tile); !best.first || d < nearest) {
                best = {ours, theirs};
                nearest = d;
            }
    return best;
}

// The log's word for a defending officer leaving the field: destroyed, fled or taken.
bool aDefenderFallsInTheLog(const std::string& log, const std::vector<std::string>& defenders)
{
    for (const std::string& name : defenders)
        if (log.find("The troops of " + name + " are destroyed.") != std::string::npos ||
            log.find("The troops of " + name + " escape the field.") != std::string::npos ||
            log.find(name + " is taken prisoner.") != std::string::npos)
            return true;
    return false;
}

} // namespace siegejourney

using namespace siegejourney;

TEST(Journey, ASiegeOnTheBattleMapPlayedByClicksEndsOnTheStatementAndTheCityIsKept)
{
    journey::Journey j("battle_map_siege");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CCity* target = nearestHeldCity(capital, true);
    ASSERT_NE(target, nullptr);
    const CCamp* targetOwner = target->getCityOwner();
    std::vector<std::string> defenders;
    for (const CGeneral* officer : target->getOfficerList()) {
        char buffer[128];
        const char* name = officer->getFullName(buffer, sizeof buffer);
        defenders.emplace_back(name ? name : "");
    }
    const std::size_t reportsBefore = battlereports::all().size();

    CWork* march = journey::dispatchFromTheDesk(j, capital, target);
    ASSERT_NE(march, nullptr);
    CGeneral* leader = march->getGeneral();
    ASSERT_NE(leader, nullptr);
    // The siege may run past the month's end: the next month is counted from the march's.
    const int monthsBefore = campaignInPlay().getMonthsElapsed();
    ASSERT_TRUE(journey::endTurnFromTheDesk(j, "siege"));

    // The march reaches the city: the formation screen asks, and its "Battle map" answers.
    ASSERT_TRUE(journey::runDaysUntil(j, [] { return CFormationUI::isShown(); }, 600.f, "formation"));
    j.settle();
    ASSERT_TRUE(j.press(CFormationUI::existing()->answerButton(CFormationUI::kBattleMapTag), "formation battle map"));
    ASSERT_TRUE(j.runUntil(battleShown, 120.f, 0.1f)) << "no battle map; top " << j.topScreenName();
    j.settle(2.f);
    j.shot("siege field");
    EXPECT_TRUE(gateStands()) << "the siege map shows no city gate";
    ASSERT_TRUE(j.press(CMapLayer::GetCurrent()->SpeedButton(), "battle speed"));

    // The battle to its end, by what it shows.
    bool appointed = false;
    int steps = 0;
    // When the besiegers break the gate, its fall is told in the battle log and the gate leaves the field.
    bool gateBroken = false;
    bool wallsSeen = false;
    bool gateStoodToTheEnd = true;
    bool defenderFell = false;
    std::string lastLog;
    for (int tries = 0; tries < 1500 && !statementShown(); ++tries) {
        // Once the besiegers come up to a defender at the walls, the field is dragged to the two: the walls
        // and both sides' units in one view, as a player looks at his siege.
        if (const CMapLayer* layer = CMapLayer::GetCurrent(); !wallsSeen && appointed && layer && gateStands())
            if (const auto [ours, theirs] = closestFoes(layer); ours && theirs &&
                journey::tileDistance(ours->m_tile, theirs->m_tile) <= kFoesInOneView) {
                wallsSeen = journey::bringIntoView(j, ours->m_tile) && journey::bringIntoView(j, theirs->m_tile);
                if (wallsSeen)
                    j.shot("siege walls and both sides");
            }
        if (battleShown() && CMapLayer::GetCurrent() != nullptr) {
            lastLog = journey::battleLogText();
            gateStoodToTheEnd = gateStands();
            defenderFell = defenderFell || aDefenderFallsInTheLog(lastLog, defenders);
        }
        if (!gateBroken && lastLog.find(" breaks the city gate.") != std::string::npos) {
            gateBroken = true;
            EXPECT_FALSE(gateStands()) << "the gate still stands after its fall was told";
            j.shot("gate broken");
        }
        if (!answerTheBattle(j, appointed, steps))
            j.runUntil(statementShown, 1.f, 0.1f);
    }
    ASSERT_TRUE(statementShown()) << "the battle did not end on the statement; top " << j.topScreenName()
                                  << ", battle steps " << steps;
    EXPECT_TRUE(appointed);
    EXPECT_TRUE(wallsSeen) << "the besiegers never came up to a defender in one view";
    // Without the gate broken the city fell in the field: the gate stood to the end and a defender's fall is told.
    if (!gateBroken) {
        EXPECT_TRUE(gateStoodToTheEnd) << "the gate left the field without its fall told";
        EXPECT_TRUE(defenderFell)
            << "the siege ended with neither the gate broken nor a defender's fall told; log: " << lastLog;
    }
    j.settle();
    j.shot("statement");

    // The statement is the won siege's, with the battle's own figures.
    CBattleStatementUI* statement = CBattleStatementUI::existing();
    EXPECT_EQ(statement->attackerWork(), march);
    EXPECT_EQ(statement->fightResult(), 3);
    EXPECT_EQ(statement->isSiege(), 1);
    EXPECT_NE(statement->text(kKilledTag), "0") << "the battle's kills are counted";
    ASSERT_GT(battlereports::all().size(), reportsBefore);
    const TBattleReport& report = battlereports::all().back();
    EXPECT_EQ(report.cityId, target->getId());
    EXPECT_EQ(report.attackerGeneral, leader->getId());
    EXPECT_EQ(report.result, 3);
    EXPECT_GT(report.kill[0], 0);
    EXPECT_EQ(target->getCityOwner(), targetOwner) << "nothing is taken before the player answers";

    // "Garrison": the city is the player's and the force stays in it.
    const int soldiers = march->troops.getSoldierTotal();
    EXPECT_GT(soldiers, 0);
    ASSERT_TRUE(j.press(statement->button(kGarrisonTag), "statement garrison"));
    EXPECT_FALSE(statementShown());
    EXPECT_EQ(target->getCityOwner(), player);
    int boxes = 0;
    ASSERT_TRUE(journey::runDaysUntil(
        j, [&] { return march->getType() != kMarchWork; }, 60.f, "garrisoned",
        [&](int&) { return journey::answerDayStop(j, "garrisoned", boxes); }));
    EXPECT_GE(target->getTotalTroops(), soldiers) << "the force's soldiers are the taken city's garrison";

    // The month goes on to its end and the next turn starts.
    ASSERT_TRUE(journey::runDaysUntil(
        j, [&] { return campaignInPlay().getMonthsElapsed() > monthsBefore; }, 900.f, "next month"));
    EXPECT_EQ(target->getCityOwner(), player);
    EXPECT_EQ(j.missingTexts(), 0u);
}
