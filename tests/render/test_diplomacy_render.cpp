// The envoy's audience drawn on the sample stage: the gift page with an offer and the technology page with a
// technology offered and one asked for.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "general/works/DiplomacyResult.h"
#include "game/DiplomacyVisit.h"
#include "general/CGeneral.h"
#include "gui/diplomacy/CDiplomacyUI.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UISlider.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

class DiplomacyRender : public SampleSceneTest {
protected:
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        CCampManager* camps = CCampManager::getInstance();
        player = camps->getPlayerCamp();
        ASSERT_NE(player, nullptr);
        // The test on target keeps the first valid foreign camp and ignores the later ones.
        for (CCamp* camp : camps->getCampsInPlay())
            if (camp != player && CCamp::isValid(camp) && !target)
                target = camp;
        ASSERT_NE(target, nullptr);
        // The envoy is the first officer in the capital who is not the camp's leader.
        for (CGeneral* officer : player->getCapital()->getOfficerList())
            if (officer && officer != player->getLeader() && !envoy)
                envoy = officer;
        ASSERT_NE(envoy, nullptr);
        screen = CDiplomacyUI::getInstance();
        ASSERT_NE(screen, nullptr);
        // The screen gets the address of record, a member of the fixture, so the record stays
        // alive until TearDown has closed and destroyed the screen.
        screen->openForResult(envoy, target, &record, nullptr);
    }
    void TearDown() override
    {
        // When SetUp stops at a failed check, screen is still null and there is nothing to close.
        if (screen)
            screen->onClose();
        CDiplomacyUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
    // The caller owns the returned picture and must release it. A null picture counts as a failure
    // but is still returned, so callers test it first.
    Image* render(const char* name)
    {
        Image* shot = renderharness::renderScene(scene, name);
        EXPECT_NE(shot, nullptr);
        if (shot) {
            EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40)
                << "the screen drew almost nothing";
        }
        return shot;
    }

    CCamp* player = nullptr;
    CCamp* target = nullptr;
    CGeneral* envoy = nullptr;
    CDiplomacyUI* screen = nullptr;
    DiplomacyResult record;
};

TEST_F(DiplomacyRender, TheGiftPageWithAnOffer)
{
    screen->setOffer(1500, 2000);
    EXPECT_EQ(screen->currentPage(), 0);
    EXPECT_TRUE(screen->confirmButton()->isEnabled());
    // The numbers in braces are the path of child tags to the text, which must show the first
    // value of the offer.
    EXPECT_EQ(screen->pageText(0, {10, 0}), "1500");
    if (Image* shot = render("diplomacy_gift"))
        shot->release();
}

TEST_F(DiplomacyRender, TheTechnologyPageWithATechnologyGivenAndOneAsked)
{
    screen->selectPage(5);
    std::vector<int> asked;
    // The first camp gives and the second learns: this call lists what the target could teach the
    // player, and the one below lists the reverse.
    diplomacyvisit::collectTransferableTechs(target, player, asked);
    std::vector<int> given;
    diplomacyvisit::collectTransferableTechs(player, target, given);
    ASSERT_FALSE(asked.empty()) << "the sample camps hold technologies the player may learn";
    // Zero stands for no technology given, so the page can still be drawn when the player has
    // nothing to teach. The one asked for must exist.
    screen->setTechs(given.empty() ? 0 : given.front(), asked.front());
    screen->setOffer(800, 0);
    EXPECT_NE(screen->pageText(5, {3, 1, 2}), "---");
    if (Image* shot = render("diplomacy_technology"))
        shot->release();
}

} // namespace
