// An envoy as a player sends him: the desk's diplomacy button, the target camp's capital picked on the world
// map, the envoy chosen in the table, his departure's illustration; the month runs until he arrives and his
// audience opens on the gift page. A gift typed on the number pad is confirmed, the technology tab asks for a
// technology from its table, and the close button hands the visit back. Every step keeps its screenshot.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CWork.h"
#include "game/CWorkDiplomacy.h"
#include "game/CampStrategiesTargets.h"
#include "game/DiplomacyVisit.h"
#include "general/CGeneral.h"
#include "gui/diplomacy/CDiplomacyUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/PageMarkup.h"
#include "gui/state/CCampDetailUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/TechnologyTable.h"

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "common/MissingPictureFallbacks.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

using journey::fullNameOf;

namespace {

// Whether a city's plate carries the turning mark of a city the pick takes, in its own picture: the stand-by
// picture of a missing one looks like a plain button, not a mark.
bool plateMarkedForThePick(const cocos2d::Node* plate)
{
    cocos2d::SpriteFrame* standBy = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(kStandByFrameName);
    for (const cocos2d::Node* child : plate->getChildren()) {
        const auto* mark = dynamic_cast<const cocos2d::Sprite*>(child);
        if (mark && mark->isVisible() && mark->getTexture() && mark->getContentSize().width > 0 &&
            mark->getNumberOfRunningActions() > 0 && (!standBy || mark->getTexture() != standBy->getTexture()))
            return true;
    }
    return false;
}

} // namespace

TEST(Journey, AnEnvoyFromTheDiplomacyButtonNegotiatesOnHisArrival)
{
    journey::Journey j("diplomacy");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(player && player->getCapital());
    CCity* capital = player->getCapital();

    ASSERT_TRUE(j.pressPath("CMainUI/func_node/292/0", "desk diplomacy"));
    ASSERT_EQ(j.topScreenName(), "CWorldUI_0");
    EXPECT_TRUE(journey::stepHintShown(j, 0)) << "the map opens with no word of what to pick";
    // The nearest camp the player is neither allied nor at war with; the map is dragged until its capital is
    // in view.
    std::vector<CCamp*> camps;
    collectDiplomacyTargets(player, camps, 34);
    CCamp* target = nullptr;
    int nearest = 0;
    for (CCamp* camp : camps) {
        if (camp == player || !camp->getCapital() || !camp->getCapital()->getMapNode() ||
            CCampRelationManager::getInstance()->getAllianceState(player, camp) != 2)
            continue;
        const int distance = CCityManager::getInstance()->getDistance(capital, camp->getCapital());
        if (!target || distance < nearest) {
            target = camp;
            nearest = distance;
        }
    }
    ASSERT_NE(target, nullptr) << "the sample player has no neutral camp to visit";
    // Every other camp's capital is marked and takes a press; the player's own capital is neither.
    for (CCamp* camp : camps) {
        CCity* seat = camp->getCapital();
        if (camp == player || !seat || !seat->getMapNode())
            continue;
        auto* plate = dynamic_cast<cocos2d::ui::Widget*>(seat->getMapNode());
        EXPECT_TRUE(plateMarkedForThePick(plate)) << seat->getName() << " is not marked";
        EXPECT_TRUE(plate && plate->isTouchEnabled()) << seat->getName() << " takes no press";
    }
    EXPECT_FALSE(plateMarkedForThePick(capital->getMapNode())) << "the player's own capital is marked";
    EXPECT_FALSE(capital->getMapNode()->isTouchEnabled()) << "the player's own capital takes a press";
    cocos2d::Node* plate = target->getCapital()->getMapNode();
    const journey::WindowPoint aim{450, 380};
    // Near the middle of the view, clear of the desk's controls at the window's edges.
    const auto nearAim = [&] {
        const cocos2d::Rect drawn = j.windowRect(plate);
        return std::abs(drawn.getMidX() - aim.x) < 120 && std::abs(drawn.getMidY() - aim.y) < 120;
    };
    for (int drags = 0; drags < 12 && !nearAim(); ++drags) {
        const cocos2d::Rect drawn = j.windowRect(plate);
        const int dx = std::clamp(aim.x - static_cast<int>(drawn.getMidX()), -300, 300);
        const int dy = std::clamp(aim.y - static_cast<int>(drawn.getMidY()), -250, 250);
        j.drag({450 - dx / 2, 380 - dy / 2}, {450 + dx / 2 + dx % 2, 380 + dy / 2 + dy % 2},
               "map drag " + std::to_string(drags));
    }
    ASSERT_TRUE(j.press(target->getCapital()->getMapNode(), "map pick " + std::string(target->getCapital()->getName())));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen()) << "no envoy table; top " << j.topScreenName();
    ASSERT_GT(table->getInnerList()->getItemCount(), 0) << "the capital has no idle officer";
    auto* envoy = static_cast<CGeneral*>(table->getInnerList()->getItem(0));
    ASSERT_TRUE(j.press(j.findText(fullNameOf(envoy), table), "envoy " + fullNameOf(envoy)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "envoy table OK"));
    EXPECT_EQ(envoy->getWork()->getType(), CDiplomacyWork::kType);
    journey::clickThroughIllustration(j);
    j.shot("envoy sent");

    CDiplomacyUI* screen = CDiplomacyUI::getInstance();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(journey::endTurnFromTheDesk(j, "month"));
    ASSERT_TRUE(j.runUntil([&] { return screen->isVisible(); }, 1800.f, 0.1f))
        << "the envoy never arrived; top " << j.topScreenName();
    j.settle();
    j.shot("audience opens");
    EXPECT_EQ(j.topScreenName(), "CDiplomacyUI");
    EXPECT_EQ(screen->currentPage(), 0);
    EXPECT_TRUE(screen->tab(2)->isEnabled()) << "alliance with a neutral camp";
    EXPECT_FALSE(screen->tab(3)->isEnabled()) << "no alliance to break";
    EXPECT_FALSE(screen->tab(6)->isEnabled()) << "no ally to ask";
    char targetName[256] = "";
    EXPECT_NE(j.findText(target->getName(targetName, sizeof targetName), screen), nullptr) << "the host's name";

    // A gift of 5,000 typed on the pad.
    const int actions = screen->remainingActions();
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    const int moneyBefore = capital->getMoney();
    const int relationBefore = relations->getRelationValue(player, target);
    ASSERT_TRUE(j.pressText("Set gold", "gift gold pad"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/5", "pad 5"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/1000", "pad x1000"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/10004", "pad OK"));
    EXPECT_EQ(screen->pageText(0, {10, 0}), "5000");
    ASSERT_TRUE(j.press(screen->confirmButton(), "gift confirm"));
    journey::clickThroughIllustration(j);
    EXPECT_EQ(screen->remainingActions(), actions - 1);
    EXPECT_EQ(screen->currentPage(), 0);
    EXPECT_EQ(screen->pageText(0, {10, 0}), "0");
    j.shot("gift given");
    // Taken, the gift leaves the capital and warms the relation at once; refused, nothing is paid.
    const int relationAfter = relations->getRelationValue(player, target);
    const bool taken = relationAfter > relationBefore;
    EXPECT_EQ(capital->getMoney(), moneyBefore - (taken ? 5000 : 0)) << (taken ? "taken" : "refused");
    if (!taken) {
        EXPECT_EQ(relationAfter, relationBefore);
    }
    j.shot(taken ? "the gift taken" : "the gift refused");

    // The ransom tab lists our captives in their cells.
    ASSERT_TRUE(j.pressText("Ransom", "ransom tab"));
    EXPECT_EQ(screen->currentPage(), 1);

    // The technology tab: one of theirs asked for from the table.
    std::vector<int> askable;
    diplomacyvisit::collectTransferableTechs(target, player, askable);
    ASSERT_TRUE(j.pressText("Technology", "technology tab"));
    EXPECT_EQ(screen->currentPage(), 5);
    if (!askable.empty()) {
        ASSERT_TRUE(j.press(screen->pagePanel(5)->getChildByTag(3)->getChildByTag(1), "ask for a technology"));
        CGameElementList* techs = CGameElementList::getTechnologyList();
        ASSERT_TRUE(techs && techs->isOpen()) << "top " << j.topScreenName();
        const auto* row = static_cast<const TTechnology*>(techs->getInnerList()->getItem(0));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(j.press(j.findText(pagetext::text(row->Name), techs), "technology row"));
        ASSERT_TRUE(j.press(techs->getConfirmButton(), "technology table OK"));
        EXPECT_EQ(screen->requestedTech(), row->ID);
        EXPECT_EQ(screen->pageText(5, {3, 1, 2}), pagetext::text(row->Name));
        j.shot("technology asked");
    }

    ASSERT_TRUE(j.pressText("Close", "audience close"));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(j.runUntil([&] { return envoy->getWork()->getType() != CDiplomacyWork::kType || envoy->getWork()->state == 3; },
                           600.f, 0.1f))
        << "the envoy did not head home";

    // The rest of the month's days; on the next month's desk, "Camps" on its relations tab: the host's row reads
    // the relation the gift left, as the month has drifted it.
    ASSERT_TRUE(journey::runDaysUntil(j, [] { return journey::onTheDesk(); }, 900.f, "the month's end"));
    j.settle();
    journey::closeTheMonthsReportLog(j, "the month's end");
    ASSERT_EQ(j.topScreenName(), "CMainUI");
    if (taken) {
        EXPECT_GE(relations->getRelationValue(player, target), relationAfter - 1) << "a month drifts a relation by 1";
    }
    ASSERT_TRUE(j.pressText("Camps", "camps"));
    CCampDetailUI* details = CCampDetailUI::getInstance();
    ASSERT_TRUE(details && details->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.pressText("Relations", "relations tab"));
    const std::vector<std::string> rows = j.shownTexts(details->relationsList());
    const auto row = std::find(rows.begin(), rows.end(), std::string(targetName));
    ASSERT_NE(row, rows.end()) << targetName << " has no row among the relations";
    const std::string value = "(" + std::to_string(relations->getRelationValue(player, target)) + ")";
    EXPECT_TRUE(std::next(row) != rows.end() && std::next(row)->size() >= value.size() &&
                std::next(row)->compare(std::next(row)->size() - value.size(), value.size(), value) == 0)
        << targetName << "'s row reads " << (std::next(row) != rows.end() ? *std::next(row) : "nothing");
    j.shot("the host's relation after the gift");
    ASSERT_TRUE(j.press(j.find("camp_detailUi/close"), "close camp details"));
    EXPECT_EQ(j.missingTexts(), 0u);
}
