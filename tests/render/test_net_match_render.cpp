// The battlefield match screen drawn against its stored picture with the eight-corps lobby fixture: both
// sides' leaders on their boxes, six corps rows a side with portraits, army types and soldiers, side A chosen.
#include <gtest/gtest.h>

#include "KtqConfigFolder.h"
#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "gui/online/CNetMatchBattleUI.h"
#include "gui/widgets/CGeneralHead.h"
#include "launch/NetMatchLinks.h"
#include "platform/CCImage.h"

#include <utility>

using namespace cocos2d;

namespace {

constexpr int kMatchShotTolerance = 24;
constexpr double kMatchShotShare = 0.02;

class NetMatchRender : public SampleSceneTest {
protected:
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        previous = setNetMatchStarts(netMatchGameStarts(nullptr));
    }
    void TearDown() override
    {
        CNetMatchBattleUI::destroyInstance();
        setNetMatchStarts(std::move(previous));
        SampleSceneTest::TearDown();
    }
    renderharness::SizedWindow window{960, 540};
    TNetMatchStarts previous;
};

TEST_F(NetMatchRender, TheBattlefieldMatchWithEightCorpsASide)
{
    CNetMatchBattleUI* screen = CNetMatchBattleUI::getInstance();
    ASSERT_NE(screen, nullptr);
    {
        KtqConfigFolder fixture("eight");
        screen->show();
    }
    screen->onSideClicked(screen->sideHead(0));
    ASSERT_EQ(screen->chosenSide(), 0);
    runFrames(0.5f);
    Image* shot = renderharness::renderScene(scene, "net_match_battle_eight_corps");
    ASSERT_NE(shot, nullptr);
    renderharness::compareWithReference(shot, "net_match_battle_eight_corps", kMatchShotTolerance, kMatchShotShare);
    shot->release();
}

} // namespace
