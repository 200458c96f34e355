// The horse race's screens drawn on the sample stage, each against its stored picture: the show with its ten
// entrants, the race screen in the middle of a heat with the race log's floating lines, and the champion's panel;
// each rival's two gauges beside his face.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "general/CGeneral.h"
#include "gui/horserace/HorseRaceUI.h"
#include "gui/horserace/HorseRankListUI.h"
#include "gui/horserace/HorseSelectUI.h"
#include "gui/horserace/HorseShowUI.h"
#include "horserace/CHRLogMgr.h"
#include "horserace/CHorseRacePlayer.h"
#include "horserace/CRaceGround.h"
#include "platform/CCImage.h"
#include "platform/Platform.h"
#include "ui/UIImageView.h"

#include <functional>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

constexpr int kTolerance = 24;
constexpr double kAllowedShare = 0.02;

class HorseRaceRender : public SampleSceneTest {
protected:
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        if (HasFatalFailure())
            return;
        platform::crtSrand(21);
        seedRandom(21);
        show = HorseShowUI::getInstance();
        ASSERT_NE(show, nullptr);
        show->open();
    }
    void TearDown() override
    {
        if (HorseRaceUI* race = HorseRaceUI::peekInstance())
            race->onCloseClicked();
        if (HorseRankListUI* tournament = HorseRankListUI::peekInstance())
            tournament->onCloseClicked();
        HorseShowUI::closeScreen();
        Director::getInstance()->getScheduler()->update(0);
        SampleSceneTest::TearDown();
    }
    void expectLike(const std::string& name)
    {
        Image* shot = renderharness::renderScene(scene, name);
        ASSERT_NE(shot, nullptr);
        renderharness::compareWithReference(shot, name, kTolerance, kAllowedShare);
        shot->release();
    }
    // A heat of the first five entrants, two seconds after a start on the gauge's good part.
    HorseRaceUI* startHeat(const std::string& startShot)
    {
        std::vector<CGeneral*> riders(show->entrants().begin(), show->entrants().begin() + 5);
        HorseRaceUI* race = HorseRaceUI::getInstance();
        if (race == nullptr)
            return nullptr;
        race->preloadRace(riders);
        race->startRace(riders);
        // The scene is shown once, so that the screen's step and actions run from here on.
        if (Image* start = renderharness::renderScene(scene, startShot))
            start->release();
        race->pointer()->stopAllActions();
        race->pointer()->setPositionX(340);
        race->onGaugeClicked();
        runFrames(2.0f);
        return race;
    }
    HorseShowUI* show = nullptr;
};

TEST_F(HorseRaceRender, TheShowWithTenEntrants)
{
    ASSERT_EQ(show->entrants().size(), 10u);
    expectLike("horse_show");
}

TEST_F(HorseRaceRender, TheRaceScreenMidRaceWithLogLines)
{
    HorseRaceUI* race = startHeat("horse_race_start");
    ASSERT_NE(race, nullptr);
    // Every rider casts his skill, so the log has a line a rider each.
    for (CHorseRacePlayer* rider : race->raceGround()->GetRiders()) {
        rider->AddMana(CHorseRacePlayer::kMaxMana);
        race->raceGround()->CastSkill(rider);
    }
    runFrames(1.5f);
    ASSERT_GT(race->logHost()->getChildrenCount(), 0u) << "the log's lines float up";
    expectLike("horse_race_mid_race");
    // The buttons and the riders' marks on the distance line, like every picture over the race, are drawn at
    // their pictures' shape or sliced to their size, never a picture stretched out of shape.
    std::function<void(Node*)> look = [&look](Node* node) {
        if (!node->isVisible())
            return;
        if (auto* image = dynamic_cast<ui::ImageView*>(node); image && !image->isScale9Enabled()) {
            const Size drawn = image->getContentSize(), picture = image->getVirtualRendererSize();
            if (drawn.height > 0 && picture.height > 0 && picture.width > 0) {
                const float shape = (drawn.width / drawn.height) / (picture.width / picture.height);
                EXPECT_NEAR(shape, 1.f, 0.05f) << image->getName() << " is drawn at " << drawn.width << " x "
                                               << drawn.height << " from a picture of " << picture.width << " x "
                                               << picture.height;
            }
        }
        for (Node* child : node->getChildren())
            look(child);
    };
    look(race->overlay());
    // The two buttons a player presses through the race show their pictures at their own size, not blown up.
    for (ui::Widget* button : {race->skillButton(), race->sprintButton()}) {
        auto* image = dynamic_cast<ui::ImageView*>(button);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getContentSize().width, image->getVirtualRendererSize().width) << image->getName();
        EXPECT_EQ(image->getContentSize().height, image->getVirtualRendererSize().height) << image->getName();
    }
}

TEST_F(HorseRaceRender, EachRivalsGaugesStandBesideHisFace)
{
    HorseRaceUI* race = startHeat("horse_race_rivals_start");
    ASSERT_NE(race, nullptr);
    Node* rivals = race->overlay()->getChildByTag(7);
    ASSERT_NE(rivals, nullptr);
    int panels = 0;
    for (Node* panel : rivals->getChildren()) {
        if (!panel->isVisible())
            continue;
        ++panels;
        Node* face = panel->getChildByTag(0)->getChildByTag(1);
        ASSERT_NE(face, nullptr);
        const Rect faceBox = renderharness::worldBox(face);
        for (int gauge : {3, 4}) {
            Node* bar = panel->getChildByTag(gauge)->getChildByTag(1);
            ASSERT_NE(bar, nullptr);
            const Rect barBox = renderharness::worldBox(bar);
            SCOPED_TRACE(panel->getName() + " gauge " + std::to_string(gauge));
            EXPECT_GE(barBox.getMinX(), faceBox.getMaxX()) << "the bar starts over the rider's face";
            EXPECT_LE(barBox.getMaxX(), renderharness::worldBox(panel).getMaxX()) << "the bar runs out of its panel";
        }
    }
    EXPECT_EQ(panels, 4) << "four rivals beside the player";
    if (Image* shot = renderharness::renderScene(scene, "horse_race_rivals"))
        shot->release();
}

TEST_F(HorseRaceRender, TheChampionPanel)
{
    CGeneral* player = nullptr;
    for (CGeneral* g : show->entrants())
        if (player == nullptr && g->isInPlayerCamp())
            player = g;
    ASSERT_NE(player, nullptr);
    HorseRankListUI* tournament = HorseRankListUI::getInstance();
    ASSERT_NE(tournament, nullptr);
    ASSERT_TRUE(tournament->setEntrants(show->entrants(), player));
    tournament->showChampion(player, nullptr);
    expectLike("horse_race_champion");
}

} // namespace
