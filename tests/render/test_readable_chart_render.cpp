// The six-value chart of a general at the player's window size: on a page drawn at half its design size its
// corner numbers grow to the smallest size of the text scale, where a page at its design size keeps them at
// their own size.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "gui/widgets/GeneralSixMap.h"
#include "journey/ScreenCheck.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include "2d/CCLabel.h"
#include "platform/CCImage.h"

#include <string>

namespace {

class ReadableChartRender : public SampleSceneTest {
protected:
    renderharness::GameSizedWindow window;
};

TEST_F(ReadableChartRender, TheChartsNumbersReadOnAPageDrawnAtHalfItsDesignSize)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(player && player->getLeader());
    struct Case {
        const char* name;
        float scale;
        bool grows;
    };
    const Case cases[] = {{"half", 0.5f, true}, {"design", 1.f, false}};
    for (const Case& c : cases) {
        cocos2d::Node* page = cocos2d::Node::create();
        page->setName(c.name);
        page->setScale(c.scale);
        page->setPosition(cocos2d::Vec2(c.scale < 1.f ? 100.f : 700.f, 200.f));
        scene->addChild(page);
        cocos2d::Node* holder = cocos2d::Node::create();
        holder->setContentSize(cocos2d::Size(260, 240));
        page->addChild(holder);
        cocos2d::Node* chart = loadGeneralSixMap(holder);
        ASSERT_NE(chart, nullptr);
        drawGeneralSixMap(chart, player->getLeader(), true, true);
        int shown = 0;
        for (cocos2d::Node* child : chart->getChildren())
            if (auto* number = dynamic_cast<cocos2d::Label*>(child)) {
                ++shown;
                EXPECT_EQ(number->getTTFConfig().fontSize > 18.f, c.grows) << c.name << " " << number->getString();
            }
        EXPECT_EQ(shown, 6) << c.name;
        for (const journey::ScreenFault& fault : journey::textLookFaults(page))
            EXPECT_NE(fault.rule, journey::kRuleTextTooSmall) << c.name << ": " << fault.where;
    }
    cocos2d::Image* shot = renderharness::renderScene(scene, "six_value_chart_half_and_design_size");
    ASSERT_NE(shot, nullptr);
    shot->release();
}

} // namespace
