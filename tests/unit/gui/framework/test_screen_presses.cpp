// Which control a press reaches when screens lie over each other: the topmost shown control under the point, and
// nothing beneath a shown box, whether its controls use the press or not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../ui/UiTouch.h"
#include "2d/CCLayer.h"
#include "../GuiFixture.h"
#include "gui/framework/ScreenPattern.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"

using namespace cocos2d;
using cocos2d::ui::Button;
using cocos2d::ui::Layout;

namespace {

// The desk: a plate at (200, 200) under a box whose backdrop covers the window and whose OK button lies over the
// plate; a second, smaller box without a backdrop whose button lies elsewhere.
class ScreenPressTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        plate = button("plate", 200.f, 200.f, scene);
        box = Layer::create();
        box->setVisible(false);
        auto* root = Node::create();
        box->addChild(root);
        backdrop = Layout::create();
        backdrop->setTag(kBackdropTag);
        backdrop->setContentSize(Size(kWidth, kHeight));
        root->addChild(backdrop);
        ok = button("ok", 200.f, 200.f, root);
        other = button("other", 600.f, 400.f, root);
        scene->addChild(box);
    }

public:
    Button* button(const std::string& name, float x, float y, Node* parent)
    {
        auto* b = Button::create();
        b->setName(name);
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(Size(100.f, 40.f));
        b->setPosition(Vec2(x, y));
        b->addClickEventListener([this, name](Ref*) { clicks.push_back(name); });
        parent->addChild(b);
        return b;
    }

    UiFinger finger{kHeight};
    std::vector<std::string> clicks;
    Button* plate = nullptr;
    Layer* box = nullptr;
    Layout* backdrop = nullptr;
    Button* ok = nullptr;
    Button* other = nullptr;
};

TEST_F(ScreenPressTest, AShownBoxTakesEveryPressOverItsBackdrop)
{
    struct Case {
        const char* what;
        std::function<void(ScreenPressTest&)> make;
        Vec2 at;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"no box: the plate", [](ScreenPressTest&) {}, {200.f, 200.f}, {"plate"}},
        {"the box's OK over the plate", [](ScreenPressTest& t) { showScreen(t.box, nullptr); }, {200.f, 200.f},
         {"ok"}},
        {"the box's empty backdrop over the plate",
         [](ScreenPressTest& t) {
             showScreen(t.box, nullptr);
             t.ok->setVisible(false);
         },
         {200.f, 200.f},
         {}},
        {"the box's greyed OK over the plate",
         [](ScreenPressTest& t) {
             showScreen(t.box, nullptr);
             t.ok->setEnabled(false);
         },
         {200.f, 200.f},
         {}},
        {"a box with its backdrop hidden lets the plate be pressed",
         [](ScreenPressTest& t) {
             showScreen(t.box, nullptr);
             t.ok->setVisible(false);
             t.backdrop->setVisible(false);
         },
         {200.f, 200.f},
         {"plate"}},
        {"the box closed",
         [](ScreenPressTest& t) {
             showScreen(t.box, nullptr);
             closeScreen(t.box);
         },
         {200.f, 200.f},
         {"plate"}},
    };
    for (const Case& c : cases) {
        closeScreen(box);
        ok->setVisible(true);
        ok->setEnabled(true);
        backdrop->setVisible(true);
        clicks.clear();
        c.make(*this);
        finger.tap(c.at.x, c.at.y);
        EXPECT_EQ(clicks, c.heard) << c.what;
    }
}

// A screen may show a map of its own under a clear backdrop: the map is the screen's, and takes its presses.
TEST_F(ScreenPressTest, TheBoxsOwnNodesUnderItsBackdropStillTakePresses)
{
    button("map city", 400.f, 300.f, backdrop->getParent())->setLocalZOrder(-1);
    showScreen(box, nullptr);
    finger.tap(400.f, 300.f);
    finger.tap(200.f, 200.f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"map city", "ok"}));
}

TEST_F(ScreenPressTest, AnOkThatClosesItsBoxDoesNotPressWhatTheBoxCovered)
{
    ok->addClickEventListener([this](Ref*) {
        clicks.push_back("ok");
        closeScreen(box);
    });
    showScreen(box, nullptr);
    finger.tap(200.f, 200.f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));
    EXPECT_FALSE(box->isVisible());
    finger.tap(200.f, 200.f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "plate"}));
}

TEST_F(ScreenPressTest, ClosingABoxClosesThePopUpsItOpened)
{
    auto* popUp = Layer::create();
    popUp->setVisible(false);
    box->addChild(popUp);
    showScreen(box, nullptr);
    showScreen(popUp, nullptr);
    ASSERT_EQ(openScreenCount(), 2);
    closeScreen(box);
    EXPECT_FALSE(popUp->isVisible());
    EXPECT_EQ(openScreenCount(), 0);
    // Shown again, the box comes back alone.
    showScreen(box, nullptr);
    EXPECT_FALSE(popUp->isVisible());
    EXPECT_EQ(openScreenCount(), 1);
}

} // namespace
