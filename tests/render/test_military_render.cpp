// The troop dispatch screen drawn on the sample stage: three armies composed from the capital against a
// foreign city, on the armies tab and on the summary tab with its table.
#include <gtest/gtest.h>

#include <algorithm>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "base/CCDirector.h"
#include "gui/framework/CPublicLayer.h"
#include "city/CMilitaryUI.h"
#include "general/CGeneral.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "launch/StageGame.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::pixelAt;

namespace {

class MilitaryRender : public SampleSceneTest {
protected:
    void TearDown() override
    {
        // The screen goes before the stage whose cities and officers it was given. This also
        // covers a test that a failed ASSERT ended before its close().
        CMilitaryUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
    // The shot's pixel under the centre of a node.
    static Color4B pixelUnder(Image* shot, Node* node)
    {
        // Half the content size is the centre in the node's own space. Converting it to world
        // space takes in the position and scale of the node and its parents.
        return pixelAtWorld(shot, node->convertToWorldSpace(Vec2(node->getContentSize() / 2)));
    }
    static Color4B pixelAtWorld(Image* shot, const Vec2& centre)
    {
        // World positions are in design units while the shot has its own size, so each axis is
        // scaled by its share. With a design 1920 wide and a shot 960 wide, x 480 becomes column
        // 240. The y value is not flipped, so pixelAt has to count rows from the bottom, as world
        // space does.
        const Size design = Director::getInstance()->getWinSize();
        const int x = static_cast<int>(centre.x / design.width * static_cast<float>(shot->getWidth()));
        const int y = static_cast<int>(centre.y / design.height * static_cast<float>(shot->getHeight()));
        // A point on the right or top edge scales to the full width or height, one past the last
        // pixel, and a node may reach beyond the window. The clamp keeps the read inside the
        // picture.
        return pixelAt(shot, std::clamp(x, 0, shot->getWidth() - 1), std::clamp(y, 0, shot->getHeight() - 1));
    }
    // The node's rectangle in world space.
    static Rect worldBox(Node* node)
    {
        const Vec2 a = node->convertToWorldSpace(Vec2::ZERO);
        const Vec2 b = node->convertToWorldSpace(Vec2(node->getContentSize().width, node->getContentSize().height));
        // A negative scale on the node or a parent can swap the two corners, so the smaller
        // coordinates become the origin and the sizes are taken as absolute values.
        return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
};

// The leader button, a child of the screen's root, sits inside the panel the screen fits to the window and
// over none of the joint cities' slot frames.
TEST_F(MilitaryRender, TheLeaderButtonSitsInsideThePanelBelowTheSlots)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CMilitaryUI* screen = CMilitaryUI::getInstance();
    ASSERT_NE(screen, nullptr);
    // No target is given, and below no joint cities either. The leader button is thus measured
    // against empty slots, whose frames must be there all the same.
    screen->prepareAttack(capital, nullptr);
    screen->show();
    screen->showJointCities(capital, nullptr, nullptr);
    Node* leader = screen->nodeAt("5/1");
    Node* panel = screen->nodeAt("2000");
    ASSERT_TRUE(leader && panel);
    const Rect button = worldBox(leader);
    const Rect frame = worldBox(panel);
    // Both boxes are upright rectangles, so the button lies wholly inside the frame when two
    // opposite corners do.
    EXPECT_TRUE(frame.containsPoint(button.origin) &&
                frame.containsPoint(Vec2(button.getMaxX(), button.getMaxY())))
        << button.origin.x << "," << button.origin.y << " " << button.size.width << "x" << button.size.height;
    for (int k = 0; k < 2; ++k) {
        ASSERT_NE(screen->jointChooseButton(k), nullptr);
        // The choose button is only a part of its slot. Its parent is the frame that the leader
        // button must keep clear of.
        const Rect slot = worldBox(screen->jointChooseButton(k)->getParent());
        // Edges may touch; no area may be shared.
        const float across = std::min(slot.getMaxX(), button.getMaxX()) - std::max(slot.getMinX(), button.getMinX());
        // The shared length on an axis is the smaller far edge minus the larger near edge, and it
        // is negative across a gap. A slot from 100 to 200 and a button from 180 to 260 share 20;
        // a button starting at 210 gives -10.
        const float up = std::min(slot.getMaxY(), button.getMaxY()) - std::max(slot.getMinY(), button.getMinY());
        // Boxes overlap only if they share length on both axes, so a button straight below a slot
        // passes. The 0.01 absorbs rounding where edges meet.
        EXPECT_FALSE(across > 0.01f && up > 0.01f)
            << "slot " << k << " at " << slot.origin.x << "," << slot.origin.y << " " << slot.size.width << "x"
            << slot.size.height << ", the button at " << button.origin.x << "," << button.origin.y;
    }
    Image* shot = renderharness::renderScene(scene, "military_leader_button");
    ASSERT_NE(shot, nullptr);
    // The frame's title is written on the frame, over its line, not on a button's face: beside its words the
    // frame's own colour shows.
    Node* title = screen->nodeAt("2000/1/0/20");
    ASSERT_NE(title, nullptr);
    const Rect words = worldBox(title);
    // The sample is taken 6 units left of the words at their middle height, so it hits what lies
    // behind the title and not a letter.
    const Color4B backing = pixelAtWorld(shot, Vec2(words.getMinX() - 6, words.getMidY()));
    const Color4B body = pixelUnder(shot, panel);
    // Each channel may differ by up to 23, which allows for shading on the frame. A button's face
    // of another colour behind the title would go beyond that.
    EXPECT_TRUE(std::abs(backing.r - body.r) < 24 && std::abs(backing.g - body.g) < 24 &&
                std::abs(backing.b - body.b) < 24)
        << "under the title " << describe(backing) << ", the frame " << describe(body);
    shot->release();
}

TEST_F(MilitaryRender, ThreeComposedArmiesAndTheSummary)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CCity* target = nullptr;
    // The search stops at the first city that is valid and owned by a camp other than the
    // player's. An unowned city does not count as a target.
    for (int id = 1; id <= 58 && target == nullptr; ++id) {
        CCity* c = CCityManager::getInstance()->findCity(id);
        if (CCity::isValid(c) && c->getCityOwner() && c->getCityOwner() != player)
            target = c;
    }
    ASSERT_NE(target, nullptr);
    std::vector<CGeneral*> officers;
    // The first three officers at home are taken in list order. Those away on work are passed
    // over, and the assertion below stops the test if fewer than three remain, since each row
    // needs its own general.
    for (CGeneral* g : capital->getOfficerList())
        if (g && !g->isAwayOnWork() && officers.size() < 3)
            officers.push_back(g);
    ASSERT_EQ(officers.size(), 3u) << "the sample capital has three officers at home";
    for (int type : {1, 2, 3}) {
        capital->getArmySlot(type).armyType = type;
        // Each slot is raised to at least 3000 soldiers and a larger garrison is kept. The armies
        // below draw 1500, 2000 and 2500 from slots 1 to 3, so no request exceeds its slot.
        capital->getArmySlot(type).soldiers = std::max(capital->getArmySlot(type).soldiers, 3000);
    }
    CMilitaryUI* screen = CMilitaryUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->prepareAttack(capital, target);
    screen->show();
    for (int row = 0; row < 3; ++row) {
        // The general is placed first, because a unit can only be given to an army that exists.
        // His army is then searched for by pointer, as its index in the composition need not equal
        // the row he was chosen on.
        screen->chooseGenerals(row, officers[std::size_t(row)], nullptr);
        const auto& armies = screen->composition().armies();
        for (std::size_t r = 0; r < armies.size(); ++r)
            if (armies[r].general == officers[std::size_t(row)])
                screen->chooseUnit(static_cast<int>(r), row + 1, 1500 + 500 * row);
    }
    ASSERT_EQ(screen->composition().count(), 3);
    // The total of 6000 shows that every army received its full request and that no unit was cut
    // or counted twice.
    ASSERT_EQ(screen->composition().soldierTotal(), 1500 + 2000 + 2500);
    EXPECT_TRUE(screen->confirmButton()->isEnabled());

    // The cities tab: the source and the target with their flags and the joint slots.
    screen->showJointCities(capital, nullptr, nullptr);
    Image* cities = renderharness::renderScene(scene, "military_cities");
    ASSERT_NE(cities, nullptr);
    // If the flag were not drawn, this point would show the panel behind it and the two colours
    // would agree within 6.
    const Color4B flag = pixelUnder(cities, screen->nodeAt("2000/100/1/10/13"));
    EXPECT_FALSE(renderharness::near(flag, pixelUnder(cities, screen->nodeAt("2000/0")), 6)) << describe(flag);
    cities->release();

    // Each tab is selected before its own picture is taken, and the panel's colour is read again
    // from that picture.
    screen->selectTab(1);
    Image* rows = renderharness::renderScene(scene, "military_armies");
    ASSERT_NE(rows, nullptr);
    // Each filled row draws its background apart from the panel behind the list.
    const Color4B panel = pixelUnder(rows, screen->nodeAt("2000/0"));
    for (int row = 0; row < 3; ++row) {
        // The child with tag 1 is the row's background. A row left empty or undrawn would let the
        // panel's colour through at its centre.
        const Color4B drawn = pixelUnder(rows, screen->rowNode(row)->getChildByTag(1));
        EXPECT_FALSE(renderharness::near(drawn, panel, 6)) << row << ": " << describe(drawn);
    }
    rows->release();

    screen->selectTab(3);
    EXPECT_EQ(screen->summaryTableCount(), 18);
    Image* summary = renderharness::renderScene(scene, "military_summary");
    ASSERT_NE(summary, nullptr);
    // This pixel decides nothing. It is only printed when the count below fails, to show what was
    // drawn instead.
    const Color4B back = pixelAt(summary, summary->getWidth() / 2, summary->getHeight() / 2 + 40);
    int lit = 0;
    // Every pixel close to the light text colour adds one. Looking over the whole picture keeps
    // the check independent of where the table puts its texts, and more than 40 hits are required.
    for (int y = 0; y < summary->getHeight(); ++y)
        for (int x = 0; x < summary->getWidth(); ++x)
            lit += renderharness::near(pixelAt(summary, x, y), Color4B(243, 225, 182, 255), 40);
    EXPECT_GT(lit, 40) << "the summary's texts are drawn; background " << describe(back);
    summary->release();
    screen->close();
}

} // namespace
