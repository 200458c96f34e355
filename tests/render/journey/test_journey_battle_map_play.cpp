// A field battle played by a person on the battle map, from a new game: the desk's troop dispatch sends the
// capital's force at a garrisoned neighbour, the days run until the formation screen asks how to fight, and its
// "Battle map" answer opens the field. There the player places his units by hand on the drawn deployment
// tiles, the front row first, then fights round after round with the mouse alone: the units nearest the foe
// go at him, each picked, sent to a tile beside him, and given its command from the menu: once a skill of the
// "Basic skills" page, else the plain "Attack", else "Stand by"; "End" hands each day to the computer's side.
// The foe's force falls, the result panel leads to the statement, whose "Garrison" takes the city, and the
// month goes on to the next turn; the records hold the losses, the prestige, the city's owner and the general.
// Should the fight outlast the month, the month's question and turn are answered and the fight goes on.
#include "JourneyHarness.h"

#include "BattleMapSteps.h"
#include "CampaignSteps.h"
#include "battlefield/CBattleFieldManager.h"
#include "common/LanguageManager.h"
#include "game/BattleReportList.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "world/CampaignInPlay.h"
#include "general/CWork.h"
#include "gui/battle/CBattleFieldUI.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/battle/CFormationUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/duel/CSoloBattleUI.h"
#include "map/BattleCamera.h"
#include "map/CBattleInputController.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/FieldLayoutDeployment.h"
#include "story/CAchievementManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "2d/CCNode.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace fieldjourney {

using Controller = CBattleInputController;
using journey::clickTile;
using journey::enabledEntry;
using journey::fighters;
using journey::logTail;
using journey::keepShot;
using journey::menuButton;
using journey::openBattle;
using journey::tileDistance;

struct Tally {
    std::vector<int> duelResults;
    int duels = 0;
    int watched = 0;
    int moves = 0;
    int strikes = 0;
    int skills = 0;
    int enemyPhases = 0;
    bool steppedBack = false;
};

// The menu's "Back" steps as the right button does: from the "Basic skills" page to the first page, and from
// there to the tile pick again with the unit's reach drawn, the menu gone; the destination is then clicked anew.
bool stepBackFromTheMenu(journey::Journey& j, CMapLayer* layer, const CMapTile* destination, const std::string& tag)
{
    if (!j.press(menuButton(j, layer, "Basic skills"), tag + " basic skills before back") ||
        !j.press(menuButton(j, layer, "Back"), tag + " back to the first page"))
        return false;
    EXPECT_EQ(layer->m_menuPage, 0) << tag;
    EXPECT_NE(menuButton(j, layer, "Stand by"), nullptr) << tag << ": the first page is not shown again";
    if (!j.press(menuButton(j, layer, "Back"), tag + " back to the tile pick"))
        return false;
    if (!j.runUntil([] { return GetInputController()->IsMode(Controller::kPickDestination); }, 5.f)) {
        ADD_FAILURE() << tag << ": Back left the unit waiting for a command; mode " << GetInputController()->GetMode();
        return false;
    }
    EXPECT_FALSE(layer->MenuPanel()->isVisible()) << tag;
    EXPECT_FALSE(layer->m_reachTiles.empty()) << tag << ": no reach drawn after Back";
    if (!clickTile(j, destination, tag + " destination again"))
        return false;
    if (!j.runUntil([] { return GetInputController()->IsMode(Controller::kPickCommand); }, 5.f)) {
        ADD_FAILURE() << tag << ": no command menu after Back; mode " << GetInputController()->GetMode();
        return false;
    }
    return true;
}

// One unit's turn by the mouse: the unit, the tile it goes to (next to the nearest foe when it can get
// there), then the command.
bool actWithUnit(journey::Journey& j, CMapLayer* layer, CMapSprite* unit, Tally& tally, int turn)
{
    const std::string tag = "round " + std::to_string(layer->m_round) + " unit " + std::to_string(turn);
    if (!clickTile(j, unit->m_tile, tag + " pick"))
        return false;
    if (!j.runUntil([] { return GetInputController()->IsMode(Controller::kPickDestination); }, 5.f)) {
        ADD_FAILURE() << tag << ": the unit was not picked; mode " << GetInputController()->GetMode();
        return false;
    }
    EXPECT_FALSE(layer->m_reachTiles.empty()) << tag << ": no reach drawn";
    const std::vector<CMapSprite*> foes = fighters(layer, kSideSecond);
    const CMapSprite* foe = nullptr;
    for (const CMapSprite* f : foes)
        if (!foe || tileDistance(f->m_tile, unit->m_tile) < tileDistance(foe->m_tile, unit->m_tile))
            foe = f;
    const CMapTile* destination = unit->m_tile;
    int best = foe ? tileDistance(unit->m_tile, foe->m_tile) : INT_MAX;
    for (const CMapTile* tile : layer->m_reachTiles)
        if (foe && (!tile->unit || tile->unit == unit) && tileDistance(tile, foe->m_tile) >= 1 &&
            tileDistance(tile, foe->m_tile) < best) {
            best = tileDistance(tile, foe->m_tile);
            destination = tile;
        }
    const CMapTile* from = unit->m_tile;
    if (!clickTile(j, destination, tag + " destination"))
        return false;
    if (!j.runUntil([] { return GetInputController()->IsMode(Controller::kPickCommand); }, 5.f)) {
        ADD_FAILURE() << tag << ": no command menu; mode " << GetInputController()->GetMode();
        return false;
    }
    if (!tally.steppedBack) {
        tally.steppedBack = true;
        if (!stepBackFromTheMenu(j, layer, destination, tag))
            return false;
    }
    // A skill from the "Basic skills" page once in the battle, the first time one reaches a foe (the general's
    // special skill or one his officers master); else the main page's plain attack on a foe in reach; else
    // stand by.
    auto reachesFoe = [&](int kind) {
        const std::vector<CMapTile*>& targets = layer->m_actionTargets[static_cast<std::size_t>(kind)];
        return std::any_of(targets.begin(), targets.end(),
                           [](const CMapTile* t) { return t->unit && t->unit->m_side == kSideSecond; });
    };
    const CMenuEntry* skill = nullptr;
    for (const CMenuEntry& entry : layer->MenuEntries())
        if (tally.skills == 0 && !skill && entry.page == 1 && entry.group == 1 && entry.enabled && entry.variant == 0 &&
            reachesFoe(entry.commandId))
            skill = &entry;
    const CMenuEntry* plain = enabledEntry(layer, 0, 0, 1);
    if (plain && !reachesFoe(0))
        plain = nullptr;
    int kind = -1;
    if (skill) {
        const std::string name = skill->text;
        kind = skill->commandId;
        EXPECT_TRUE(j.press(menuButton(j, layer, "Basic skills"), tag + " basic skills"));
        EXPECT_TRUE(j.press(menuButton(j, layer, name), tag + " " + name));
    } else if (plain) {
        kind = 0;
        EXPECT_TRUE(j.press(menuButton(j, layer, "Attack"), tag + " attack"));
    } else {
        EXPECT_TRUE(j.press(menuButton(j, layer, "Stand by"), tag + " stand by"));
    }
    if (kind >= 0) {
        if (GetInputController()->IsMode(Controller::kPickTarget)) {
            const std::vector<CMapTile*>& targets = layer->m_actionTargets[static_cast<std::size_t>(kind)];
            const CMapTile* target = nullptr;
            for (const CMapTile* t : targets)
                if (t->unit && t->unit->m_side == kSideSecond)
                    target = t;
            if (target == nullptr) {
                ADD_FAILURE() << tag << ": action " << kind << " offers no target";
                return false;
            }
            if (!clickTile(j, target, tag + " target", true))
                return false;
        }
        (skill ? tally.skills : tally.strikes) += 1;
    }
    // The unit walks and acts; the machine asks for the next pick, the end-of-phase prompt or the result. A
    // blow that lands shows its picture, which a click puts away.
    auto over = [&] {
        CMapLayer* now = openBattle();
        return !now || GetInputController()->IsMode(Controller::kPickUnit) || now->m_roundWords.state == 36 ||
               now->m_roundWords.state == TBattleRoundWords::kStateResult;
    };
    // A charge may bring the foe's general to a duel: the player draws his rounds, fights and watches it.
    auto duelShown = [] { return CSoloBattleUI::existing() != nullptr; };
    auto asks = [&j, &duelShown] {
        const std::string top = j.topScreenName();
        return duelShown() || top == "CIllustrationsUI" || top == "CSoloReadyUI" || top == "CQueryMissionUI";
    };
    bool done = false;
    for (int stops = 0; !done && stops < 12; ++stops) {
        done = j.runUntil([&] { return over() || asks(); }, 90.f, 0.1f) && over();
        const std::string top = j.topScreenName();
        if (done || !asks())
            break;
        if (CSoloBattleUI* duel = CSoloBattleUI::existing()) {
            // The duel plays on its screen to its result, whose confirmation hands it back to the battle.
            EXPECT_TRUE(j.runUntil([&] { return duel->resultPanel()->isVisible(); }, 180.f, 0.1f))
                << tag << ": the watched duel did not reach its result";
            ++tally.watched;
            tally.duelResults.push_back(duel->result());
            EXPECT_TRUE(j.press(duel->confirmButton(), tag + " duel result"));
        } else if (top == "CIllustrationsUI") {
            j.pressPath("CIllustrationsUI/backdrop", tag + " blow picture");
        } else if (top == "CSoloReadyUI") {
            ++tally.duels;
            EXPECT_TRUE(j.pressText("Random", tag + " duel random rounds"));
            EXPECT_TRUE(j.pressText("Fight", tag + " duel fight"));
        } else {
            // Asked whether to watch the duel: yes.
            EXPECT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), tag + " watch duel"));
        }
    }
    if (!done)
        if (cocos2d::Image* shot = j.shot(tag + " stuck"))
            shot->release();
    EXPECT_TRUE(done) << tag << ": the action did not finish; mode " << GetInputController()->GetMode() << ", state "
                      << (openBattle() ? openBattle()->m_roundWords.state : -1) << ", on top " << j.topScreenName()
                      << ", unit at " << (unit->m_tile ? unit->m_tile->column : -1) << ","
                      << (unit->m_tile ? unit->m_tile->row : -1) << "\n"
                      << logTail(j, 30);
    if (openBattle() && unit->m_tile && unit->m_tile != from)
        ++tally.moves;
    return done;
}

// The free tiles of the player's deployment area that a click reaches where the field lies now, those nearest
// the enemy's side first.
std::vector<CMapTile*> tilesToPlaceOn(journey::Journey& j, const CMapLayer* layer)
{
    const std::vector<CMapSprite*> foes = fighters(layer, kSideSecond);
    // The enemy's own deployment area marks his side of the field.
    const std::vector<CMapTile*>& theirs = layer->m_deployTiles[1];
    auto gap = [&](const CMapTile* tile) {
        int best = INT_MAX;
        for (const CMapTile* other : theirs)
            best = std::min(best, tileDistance(tile, other));
        for (const CMapSprite* foe : foes)
            best = std::min(best, tileDistance(tile, foe->m_tile));
        return best;
    };
    std::vector<CMapTile*> area;
    for (CMapTile* tile : layer->m_deployTiles[0])
        if (!tile->unit && journey::onTheField(j, journey::windowPointOf(tile)))
            area.push_back(tile);
    std::stable_sort(area.begin(), area.end(), [&](const CMapTile* a, const CMapTile* b) { return gap(a) < gap(b); });
    return area;
}

TEST(Journey, AFieldBattleIsDeployedFoughtAndWonOnTheBattleMapByClicks)
{
    journey::Journey j("field_battle");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaign(j, "field battle"));
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CCity* target = journey::garrisonedNeighbour(capital);
    ASSERT_NE(target, nullptr);
    const CCamp* targetOwner = target->getCityOwner();
    CWork* march = journey::dispatchFromTheDesk(j, capital, target);
    ASSERT_NE(march, nullptr);
    CGeneral* leader = march->getGeneral();
    ASSERT_NE(leader, nullptr);
    const int prestigeBefore = leader->getPrestige();
    const std::size_t reportsBefore = battlereports::all().size();
    ASSERT_TRUE(journey::endTurnFromTheDesk(j, "field battle"));

    // The days run until the formation screen asks how the fight is fought; "Battle map" answers.
    const bool asked = journey::runDaysUntil(
        j, [&] { return CFormationUI::isShown() || journey::statementShown() || march->type != journey::kMarchWork; }, 900.f,
        "formation screen");
    ASSERT_TRUE(asked && CFormationUI::isShown())
        << "no formation screen; on top " << j.topScreenName() << ", march type " << march->type << ", target "
        << target->getName();
    j.settle();
    ASSERT_TRUE(j.pressText("Battle map", "formation battle map"));
    ASSERT_TRUE(j.runUntil(
        [] {
            CMapLayer* layer = openBattle();
            auto* deployment = layer ? dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout) : nullptr;
            return deployment && deployment->Layout()->IsPromptShown();
        },
        120.f, 0.1f))
        << "no deployment question; on top " << j.topScreenName();
    j.settle(1.f);
    CMapLayer* layer = openBattle();
    auto* deployment = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout);
    ASSERT_NE(deployment, nullptr);
    const CFieldFightLayout* layout = deployment->Layout();

    // "No": he places his units himself, each on a drawn tile of the deployment area, a tile apart, the front
    // row first.
    ASSERT_TRUE(j.pressText("No", "deployment place them myself"));
    ASSERT_TRUE(GetInputController()->IsMode(Controller::kDeploy));
    // Each row says what its two numbers are.
    for (const CFieldFightLayout::TRow& row : layout->Rows()) {
        const cocos2d::Node* name = j.findText(row.generalName);
        ASSERT_TRUE(name && name->getParent()) << "no row shows " << row.generalName;
        const std::vector<std::string> texts = j.shownTexts(name->getParent());
        for (const char* caption : {"Attack", "Defence"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end())
                << "the row of " << row.generalName << " has no " << caption << " beside its number";
    }
    ASSERT_FALSE(layer->m_deployTiles[0].empty());
    for (std::size_t row = 0; row < layout->Rows().size(); ++row) {
        const CMapSprite* unit = layout->Rows()[row].unit;
        std::vector<CMapTile*> area = tilesToPlaceOn(j, layer);
        // Not beside a unit already placed, while the area has room.
        auto apart = [](const CMapTile* tile) {
            return std::none_of(CMapLayer::GetCurrent()->m_unitSprites.begin(),
                                CMapLayer::GetCurrent()->m_unitSprites.end(), [tile](const CMapSprite* placed) {
                                    return placed->m_side == kSideFirst && placed->m_tile &&
                                           tileDistance(placed->m_tile, tile) < 2;
                                });
        };
        auto free = std::find_if(area.begin(), area.end(), apart);
        if (free == area.end())
            free = area.begin();
        if (free == area.end()) {
            // The drawn part of the area is full: the field is dragged to the rest of it.
            for (CMapTile* tile : layer->m_deployTiles[0])
                if (!tile->unit && journey::bringIntoView(j, tile)) {
                    area = tilesToPlaceOn(j, layer);
                    break;
                }
            free = area.begin();
        }
        ASSERT_NE(free, area.end()) << "no free tile to click for row " << row;
        CMapTile* tile = *free;
        ASSERT_TRUE(clickTile(j, tile, "place unit " + std::to_string(row), row == 0));
        EXPECT_EQ(tile->unit, unit) << "the click did not place row " << row;
    }
    ASSERT_TRUE(j.runUntil([&] { return layout->IsPromptShown(); }, 5.f));
    keepShot(j, "placed by hand");
    ASSERT_TRUE(j.pressText("Yes", "keep this placement"));
    ASSERT_TRUE(j.runUntil(
        [] {
            CMapLayer* now = openBattle();
            return now && !now->m_fieldLayout && GetInputController()->IsMode(Controller::kPickUnit);
        },
        120.f, 0.1f))
        << "the first phase did not begin; mode " << GetInputController()->GetMode();
    layer = openBattle();
    ASSERT_FALSE(fighters(layer, kSideSecond).empty()) << "no enemy on the field";
    // The speed button: the units walk and strike at double pace.
    ASSERT_TRUE(j.press(layer->SpeedButton(), "battle speed"));
    EXPECT_EQ(layer->GetBattleSpeed(), 2);

    // The field dragged to its right end: the view goes far enough that the last column comes out beside the
    // side buttons, its tile at their height whole on the field (its centre and both of its sides), and a click
    // on it names it in the information panel. A tile of his own unit would pick it, so a free one.
    for (int drags = 0; drags < 6; ++drags) {
        const float before = battleCamera().x;
        j.drag({900, 330}, {500, 330}, "drag to the field's right end");
        if (battleCamera().x == before)
            break;
    }
    const CTileManager* grid = layer->GetTileManager();
    ASSERT_NE(grid, nullptr);
    constexpr int kAppointButtonY = 346;
    const CMapTile* edge = nullptr;
    for (int row = 0; row < grid->Height(); ++row)
        if (const CMapTile* tile = grid->GetTile(grid->Width() - 1, row);
            !tile->unit && (!edge || std::abs(journey::windowPointOf(tile).y - kAppointButtonY) <
                                         std::abs(journey::windowPointOf(edge).y - kAppointButtonY)))
            edge = tile;
    ASSERT_NE(edge, nullptr);
    const journey::WindowPoint centre = journey::windowPointOf(edge);
    for (const int dx : {-30, 0, 30})
        EXPECT_TRUE(journey::onTheField(j, {centre.x + dx, centre.y}))
            << "the last column's tile at the side buttons' height is covered " << dx << " from its centre at "
            << centre.x << "," << centre.y;
    ASSERT_TRUE(clickTile(j, edge, "the field's last column beside the side buttons", true));
    EXPECT_EQ(layer->m_hoverTile, edge) << "the pointer over the last column shows another tile";
    EXPECT_TRUE(GetInputController()->IsMode(Controller::kPickUnit));

    // Round after round by the mouse until a side has won: every unit of his goes at the nearest foe and
    // strikes when it reaches one, and "End" hands the day to the computer's side.
    // The duels fought and watched: the last step of the series counts every duel (the first is done after one).
    constexpr int kDuelAchievement = 148;
    const int duelsBefore = CAchievementManager::getInstance()->achievements[kDuelAchievement].value;
    Tally tally;
    CBattleFieldUI* screen = CBattleFieldUI::getInstance();
    ASSERT_NE(screen, nullptr);
    int lastRound = layer->m_round;
    int idleSteps = 0;
    for (int step = 0; step < 300 && openBattle() &&
                       openBattle()->m_roundWords.state != TBattleRoundWords::kStateResult;
         ++step) {
        layer = openBattle();
        if (layer->m_round != lastRound) {
            ++tally.enemyPhases;
            lastRound = layer->m_round;
        }
        if (layer->m_roundWords.state == 36) {
            cocos2d::Node* choices = layer->m_endPromptNode ? layer->m_endPromptNode->getChildByTag(0) : nullptr;
            ASSERT_NE(choices, nullptr);
            ASSERT_TRUE(j.press(choices->getChildByTag(1), "end of phase yes"));
        } else if (GetInputController()->IsMode(Controller::kPickUnit) && layer->MayAct() && screen->isVisible()) {
            const std::vector<CMapSprite*> foes = fighters(layer, kSideSecond);
            auto gap = [&](const CMapSprite* unit) {
                int best = INT_MAX;
                for (const CMapSprite* foe : foes)
                    best = std::min(best, tileDistance(unit->m_tile, foe->m_tile));
                return best;
            };
            // The three nearest the foe go at him each day, and any other near enough to strike; the others keep
            // their ground.
            constexpr int kUnitsADay = 3;
            CMapSprite* ready = nullptr;
            int acted = 0;
            for (CMapSprite* unit : fighters(layer, kSideFirst)) {
                acted += unit->m_acted ? 1 : 0;
                if (!unit->m_acted && (!ready || gap(unit) < gap(ready)))
                    ready = unit;
            }
            if (ready && (acted < kUnitsADay || gap(ready) <= 5)) {
                ASSERT_TRUE(actWithUnit(j, layer, ready, tally, step));
            } else if (screen->endPhaseButton && screen->endPhaseButton->isEnabled()) {
                ASSERT_TRUE(j.press(screen->endPhaseButton, "end phase"));
            }
        }
        if (!openBattle() || openBattle()->m_roundWords.state == TBattleRoundWords::kStateResult)
            break;
        // The campaign's own day may stop on a talk box or a question while the battle waits for it; a new month
        // asks whether the forces on the field fight on there, and its turn is the player's first.
        const std::string top = j.topScreenName();
        if (top == "CAffairsQueryUI") {
            ASSERT_TRUE(j.pressText("To the battlefield", "the month asks: to the battlefield"));
            idleSteps = 0;
        } else if (top == "CMainUI" && CTurnBased::getInstance()->phase == 1 && !screen->isVisible()) {
            ASSERT_TRUE(journey::endTurnFromTheDesk(j, "the month's turn during the battle"));
            idleSteps = 0;
        } else if (idleSteps > 2) {
            int boxes = 0;
            if (!journey::answerDayStop(j, "battle day stop", boxes)) {
                keepShot(j, "battle waits");
                FAIL() << "the battle waits; on top " << top << ", mode " << GetInputController()->GetMode()
                       << ", state " << openBattle()->m_roundWords.state << ", round " << openBattle()->m_round
                       << ", phase " << CTurnBased::getInstance()->phase << ", day " << CTurnBased::getInstance()->day
                       << "\n"
                       << logTail(j, 40);
            }
            idleSteps = 0;
        }
        // The computer's phase, the round's events and the next day run by themselves.
        const int roundBefore = openBattle()->m_round;
        const bool ready = j.runUntil(
            [&] {
                CMapLayer* now = openBattle();
                return !now || now->m_roundWords.state == 36 ||
                       now->m_roundWords.state == TBattleRoundWords::kStateResult ||
                       (GetInputController()->IsMode(Controller::kPickUnit) && now->MayAct() && screen->isVisible()) ||
                       j.topScreenName() != top;
            },
            30.f, 0.1f);
        idleSteps = ready || (openBattle() && openBattle()->m_round != roundBefore) ? 0 : idleSteps + 1;
    }
    layer = openBattle();
    ASSERT_NE(layer, nullptr) << "the battle closed without its result";
    ASSERT_EQ(layer->m_roundWords.state, TBattleRoundWords::kStateResult) << "the battle did not end";
    EXPECT_GE(tally.enemyPhases, 2) << "fewer than three rounds";
    EXPECT_GE(tally.moves, 3) << "the units hardly moved";
    EXPECT_GE(tally.strikes, 3) << "the units hardly struck";
    EXPECT_GE(tally.skills, 1) << "no special skill from the menu";
    // A duel a charge brought about was watched to its result, and the game counts it.
    EXPECT_EQ(tally.watched, tally.duels);
    EXPECT_EQ(CAchievementManager::getInstance()->achievements[kDuelAchievement].value, duelsBefore + tally.watched);
    for (int result : tally.duelResults)
        EXPECT_TRUE(result >= 1 && result <= 5) << "a duel without a result: " << result;
    j.settle(1.f);
    keepShot(j, "battle result");
    cocos2d::Node* panel = screen->ForecastGroup() ? screen->ForecastGroup()->getChildByTag(914) : nullptr;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(j.press(panel->getChildByTag(903), "result panel button"));

    // The statement of the won fight, and its choice: the force holds the city it marched on.
    int boxes = 0;
    ASSERT_TRUE(journey::runDaysUntil(j, journey::statementShown, 120.f, "statement",
                                      [&](int&) { return journey::answerDayStop(j, "statement", boxes); }));
    j.settle();
    keepShot(j, "statement");
    CBattleStatementUI* statement = CBattleStatementUI::existing();
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(statement->attackerWork(), march);
    EXPECT_EQ(statement->fightResult(), 3) << "the fight was won";
    ASSERT_GT(battlereports::all().size(), reportsBefore) << "the fight is not in the battle reports";
    const TBattleReport report = battlereports::all().back();
    EXPECT_EQ(report.attackerGeneral, leader->getId());
    EXPECT_EQ(report.result, 3);
    EXPECT_GT(report.kill[0], 0) << "the foe's losses are counted";
    EXPECT_EQ(target->getCityOwner(), targetOwner) << "nothing is taken before the player answers";
    cocos2d::ui::Button* garrison = statement->button(CBattleStatementUI::kSlotTags[0]);
    ASSERT_NE(garrison, nullptr);
    ASSERT_TRUE(j.press(garrison, "statement garrison"));
    EXPECT_FALSE(journey::statementShown());
    EXPECT_EQ(target->getCityOwner(), player) << "the city is taken";

    // The month goes on to its end and the next turn starts on the desk.
    const int monthsBefore = campaignInPlay().getMonthsElapsed();
    ASSERT_TRUE(journey::runDaysUntil(
        j, [&] { return campaignInPlay().getMonthsElapsed() > monthsBefore; }, 900.f, "next month",
        [&](int&) { return journey::answerDayStop(j, "next month", boxes); }));
    // The records of the fight: what each side lost, the general's prestige, the city's new owner, and the
    // general himself, the player's still.
    EXPECT_EQ(target->getCityOwner(), player);
    EXPECT_GT(target->getTotalTroops(), 0) << "the force holds the taken city";
    EXPECT_EQ(report.kill[0], report.origin[1]) << "the foe's whole force fell";
    EXPECT_GT(report.kill[1], 0) << "the fight cost no soldier";
    EXPECT_LT(report.kill[1], report.origin[0]);
    EXPECT_GT(leader->getPrestige(), prestigeBefore) << "the victory brought the general no prestige";
    EXPECT_EQ(leader->getCamp(), player) << "the general is no longer the player's";
    ASSERT_NE(leader->getCity(), nullptr);
    EXPECT_EQ(leader->getCity()->getCityOwner(), player);
    std::string missing;
    for (std::uint32_t id : CLanguageManager::getInstance()->missingTextIds())
        missing += " " + std::to_string(id);
    EXPECT_EQ(j.missingTexts(), 0u) << "texts missing:" << missing;
}

} // namespace fieldjourney
