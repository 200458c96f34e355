/*
 * Presses, moves and lifts a simulated finger over widgets in a headless scene and checks the
 * events, visible state and geometry that follow. Widgets made by the fixture's widget() append
 * "name.event" to one shared log, and the touch tests compare that whole log, so a missing, extra
 * or misplaced event fails. Tests with several phases or cases clear the log in between. The later
 * tests need no finger and check sizes, positions, background pictures and lookups directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "2d/CCLabel.h"
#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "HeadlessDirector.h"
#include "RenderAssets.h"
#include "UiTouch.h"
#include "ui/CocosGUI.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

class UiWidgetTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        step();
    }

    // A touchable widget of size w x h centred on (x, y) in the scene, recording its events under `name`.
    Widget* widget(const std::string& name, float x, float y, float w, float h, Node* parent = nullptr)
    {
        Widget* widget = Widget::create();
        widget->setName(name);
        // While a widget adapts to its content, a size set from outside does not show, so adapting
        // is switched off for w x h to hold.
        widget->ignoreContentAdaptWithSize(false);
        widget->setContentSize(Size(w, h));
        widget->setPosition(Vec2(x, y));
        widget->setTouchEnabled(true);
        // The name is captured by value because the listener outlives this call. The event type
        // indexes the table, so the names must stay in the order of the enum: began, moved, ended,
        // canceled.
        widget->addTouchEventListener([this, name](Ref*, Widget::TouchEventType type) {
            static const char* names[] = {"began", "moved", "ended", "canceled"};
            events.push_back(name + "." + names[static_cast<int>(type)]);
        });
        // A click is logged apart from the touch events; a completed tap gives "ended" first and
        // then "click".
        widget->addClickEventListener([this, name](Ref*) { events.push_back(name + ".click"); });
        (parent != nullptr ? parent : scene)->addChild(widget);
        return widget;
    }

    // Writes a one-colour PNG of w x h pixels and returns its path for a widget's create call. The
    // name alone decides the path, so two sizes under one name would share a file.
    std::string picture(const std::string& name, int w, int h)
    {
        std::string dir = testassets::scratchDir("ui_widgets");
        std::string path = dir + "/" + name + ".png";
        testassets::writeFile(path, testassets::solidPng(w, h, {200, 100, 50, 255}));
        return path;
    }

    UiFinger finger{kHeight};
    // What the listeners heard, in the order they fired, across all widgets of the test.
    std::vector<std::string> events;
};

// One probe: the scale goes on the parent, not the widget, and the point is in world coordinates.
struct HitCase {
    const char* what;
    float scale;
    float px, py;
    bool hit;
};

// The widget is centred on its holder's origin at (100, 100). At scale 1 its 50 x 40 box covers x
// 75 to 125 and y 80 to 120, so (76, 81) hits and (74, 100) misses. At scale 2 it covers x 50 to
// 150 and y 60 to 140, so (145, 135) hits and (155, 100) still misses.
TEST_F(UiWidgetTest, HitTestFollowsAnchorScaleAndParentTransform)
{
    const HitCase cases[] = {
        {"centre", 1.f, 100.f, 100.f, true},
        {"inside the lower left corner", 1.f, 76.f, 81.f, true},
        {"left of the box", 1.f, 74.f, 100.f, false},
        {"above the box", 1.f, 100.f, 121.f, false},
        {"inside once the parent doubles it", 2.f, 145.f, 135.f, true},
        {"outside although the parent doubles it", 2.f, 155.f, 100.f, false},
    };
    for (const HitCase& c : cases) {
        Node* holder = Node::create();
        holder->setPosition(Vec2(100.f, 100.f));
        holder->setScale(c.scale);
        scene->addChild(holder);
        Widget* w = widget("w", 0.f, 0.f, 50.f, 40.f, holder);
        EXPECT_EQ(w->hitTest(Vec2(c.px, c.py)), c.hit) << c.what;
        holder->removeFromParent();
    }
}

TEST_F(UiWidgetTest, TapFiresBeganEndedAndClickAndKeepsTheEndPosition)
{
    Widget* w = widget("a", 100.f, 100.f, 50.f, 40.f);
    finger.down(100.f, 100.f);
    EXPECT_TRUE(w->isHighlighted());
    // The finger lifts away from where it landed but still inside the box, x 75 to 125 and y 80 to
    // 120, so this counts as a click. The end position follows the finger while the began position
    // stays.
    finger.up(110.f, 105.f);
    EXPECT_EQ(events, (Events{"a.began", "a.ended", "a.click"}));
    EXPECT_FALSE(w->isHighlighted());
    EXPECT_FLOAT_EQ(w->getTouchEndPosition().x, 110.f);
    EXPECT_FLOAT_EQ(w->getTouchEndPosition().y, 105.f);
    EXPECT_FLOAT_EQ(w->getTouchBeganPosition().x, 100.f);
}

TEST_F(UiWidgetTest, ReleaseOutsideCancelsWithoutClick)
{
    Widget* w = widget("a", 100.f, 100.f, 50.f, 40.f);
    finger.down(100.f, 100.f);
    // Leaving the box drops the highlight at once, before the finger lifts, and the release then
    // reports "canceled" in place of "ended".
    finger.move(300.f, 300.f);
    EXPECT_FALSE(w->isHighlighted());
    finger.up(300.f, 300.f);
    EXPECT_EQ(events, (Events{"a.began", "a.moved", "a.canceled"}));

    events.clear();
    // A cancelled touch gives no click even though the finger never left the widget.
    finger.down(100.f, 100.f);
    finger.cancel(100.f, 100.f);
    EXPECT_EQ(events, (Events{"a.began", "a.canceled"}));
}

TEST_F(UiWidgetTest, SwallowingTopWidgetKeepsTheTouchFromTheOneBelow)
{
    widget("below", 100.f, 100.f, 50.f, 40.f);
    // Both widgets cover the same box; the one added later lies on top and is asked first.
    Widget* above = widget("above", 100.f, 100.f, 50.f, 40.f);
    finger.tap(100.f, 100.f);
    EXPECT_EQ(events, (Events{"above.began", "above.ended", "above.click"}));

    events.clear();
    // Without swallowing, the upper widget still hears the press first and the lower one hears it
    // too.
    above->setSwallowTouches(false);
    finger.down(100.f, 100.f);
    EXPECT_EQ(events, (Events{"above.began", "below.began"}));
}

TEST_F(UiWidgetTest, UntouchableStatesTakeNoTouch)
{
    struct Case {
        const char* what;
        // Puts the widget or its parent into the state under test; both are passed because some
        // cases change the parent.
        std::function<void(Widget* w, Layout* parent)> make;
    };
    const Case cases[] = {
        {"disabled", [](Widget* w, Layout*) { w->setEnabled(false); }},
        {"touch off", [](Widget* w, Layout*) { w->setTouchEnabled(false); }},
        {"hidden parent", [](Widget*, Layout* p) { p->setVisible(false); }},
        {"disabled parent", [](Widget*, Layout* p) { p->setEnabled(false); }},
        {"clipped away by the parent", [](Widget* w, Layout* p) {
             p->setClippingEnabled(true);
             // The box now spans 275 to 325 both ways, wholly outside the 200 x 200 parent.
             w->setPosition(Vec2(300.f, 300.f));
         }},
    };
    for (const Case& c : cases) {
        Layout* parent = Layout::create();
        parent->setContentSize(Size(200.f, 200.f));
        scene->addChild(parent);
        Widget* w = widget("w", 100.f, 100.f, 50.f, 40.f, parent);
        c.make(w, parent);
        // (25, 20) is the middle of the 50 x 40 box. It is converted after the case has made its
        // change, so the tap lands on the widget even where the case moved it, and a miss cannot
        // pass for a refusal.
        Vec2 at = w->convertToWorldSpace(Vec2(25.f, 20.f));
        events.clear();
        finger.tap(at.x, at.y);
        EXPECT_TRUE(events.empty()) << c.what;
        parent->removeFromParent();
    }
}

// One press, one control: the topmost shown control under the point takes it, and nothing beneath hears it.
TEST_F(UiWidgetTest, APressReachesOnlyTheTopmostShownControlUnderIt)
{
    struct Case {
        const char* what;
        std::function<void(Widget* above, Layout* holder)> make;
        // The complete log expected from one tap; empty means that neither control reacted.
        Events heard;
    };
    const Case cases[] = {
        {"enabled above", [](Widget*, Layout*) {}, {"above.began", "above.ended", "above.click"}},
        // Greyed, it still covers what lies beneath: the press stops there and nothing happens.
        {"disabled above", [](Widget* w, Layout*) { w->setEnabled(false); }, {}},
        {"above in a disabled holder", [](Widget*, Layout* h) { h->setEnabled(false); }, {}},
        {"disabled above letting presses through", [](Widget* w, Layout*) {
             w->setEnabled(false);
             // A disabled control blocks the press by swallowing it, so with swallowing off the
             // press goes on to the control below.
             w->setSwallowTouches(false);
         }, {"below.began", "below.ended", "below.click"}},
        {"hidden above", [](Widget* w, Layout*) { w->setVisible(false); }, {"below.began", "below.ended", "below.click"}},
        {"above without touch", [](Widget* w, Layout*) { w->setTouchEnabled(false); },
         {"below.began", "below.ended", "below.click"}},
        {"above clipped away", [](Widget* w, Layout* h) {
             h->setClippingEnabled(true);
             w->setPosition(Vec2(300.f, 300.f));
         }, {"below.began", "below.ended", "below.click"}},
    };
    for (const Case& c : cases) {
        // Added before the holder, so the holder's child lies over it. Adding them the other way
        // round would change which control is topmost.
        Widget* below = widget("below", 100.f, 100.f, 50.f, 40.f);
        Layout* holder = Layout::create();
        holder->setContentSize(Size(200.f, 200.f));
        scene->addChild(holder);
        Widget* above = widget("above", 100.f, 100.f, 50.f, 40.f, holder);
        c.make(above, holder);
        events.clear();
        finger.tap(100.f, 100.f);
        EXPECT_EQ(events, c.heard) << c.what;
        // Both go before the next case, or leftover controls at the same spot would take its tap.
        holder->removeFromParent();
        below->removeFromParent();
    }
}

// A press taken by a greyed control stays with it: moving off and releasing over a live control does nothing,
// and the control switched on again answers the next press.
TEST_F(UiWidgetTest, APressTakenByAGreyedControlEndsThere)
{
    // The boxes cover x 175 to 225 and x 75 to 125, so the move to x = 200 leaves the greyed
    // control entirely and ends inside the live one.
    widget("live", 200.f, 100.f, 50.f, 40.f);
    Widget* off = widget("off", 100.f, 100.f, 50.f, 40.f);
    off->setEnabled(false);
    finger.down(100.f, 100.f);
    finger.move(200.f, 100.f);
    finger.up(200.f, 100.f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(off->isHighlighted());
    // This tap also shows that the press which ended elsewhere left nothing behind that blocks a
    // new one.
    off->setEnabled(true);
    finger.tap(100.f, 100.f);
    EXPECT_EQ(events, (Events{"off.began", "off.ended", "off.click"}));
}

// Records what children report upwards. The override does not call the base version, so the report
// goes no further than this layout.
class InterceptingLayout : public Layout {
public:
    // Layout::create would build a plain Layout, so the class needs its own. The result is
    // autoreleased: the caller owns nothing and must add it to a parent to keep it.
    static InterceptingLayout* create()
    {
        auto* layout = new InterceptingLayout();
        layout->init();
        layout->autorelease();
        return layout;
    }
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override
    {
        // Written as "name:number", the number being the event's enum value: 0 for began, 2 for
        // ended.
        seen.push_back(sender->getName() + ":" + std::to_string(static_cast<int>(event)));
    }
    std::vector<std::string> seen;
};

TEST_F(UiWidgetTest, ChildTouchesReachTheParentUnlessPropagationIsOff)
{
    auto* parent = InterceptingLayout::create();
    parent->setContentSize(Size(400.f, 400.f));
    scene->addChild(parent);
    Widget* child = widget("child", 100.f, 100.f, 50.f, 40.f, parent);
    finger.tap(100.f, 100.f);
    // The tap has no move, so no 1 appears between began and ended, and the click is not passed up
    // as an event of its own.
    EXPECT_EQ(parent->seen, (Events{"child:0", "child:2"}));

    parent->seen.clear();
    child->setPropagateTouchEvents(false);
    finger.tap(100.f, 100.f);
    EXPECT_TRUE(parent->seen.empty());
}

TEST_F(UiWidgetTest, ButtonShowsPressedPictureOrZoomsAndGreysWhenDisabled)
{
    // The first button has only a normal picture and must show its states by scale and colour; the
    // second has a picture for each state and must switch between them.
    Button* plain = Button::create(picture("normal", 60, 30));
    Button* both = Button::create(picture("normal", 60, 30), picture("pressed", 60, 30), picture("off", 60, 30));
    for (Button* b : {plain, both}) {
        b->setPosition(Vec2(100.f, 100.f));
        scene->addChild(b);
        EXPECT_FLOAT_EQ(b->getContentSize().width, 60.f);
    }
    // The loop put both buttons at the same spot; they are parted here so that each press reaches
    // just one.
    both->setPosition(Vec2(300.f, 100.f));

    finger.down(100.f, 100.f);
    EXPECT_TRUE(plain->getRendererNormal()->isVisible());
    // With no pressed picture the normal one stays visible and grows by the zoom scale, then
    // returns to 1 on release.
    EXPECT_FLOAT_EQ(plain->getRendererNormal()->getScaleX(), 1.f + plain->getZoomScale());
    finger.up(100.f, 100.f);
    EXPECT_FLOAT_EQ(plain->getRendererNormal()->getScaleX(), 1.f);

    finger.down(300.f, 100.f);
    EXPECT_TRUE(both->getRendererClicked()->isVisible());
    EXPECT_FALSE(both->getRendererNormal()->isVisible());
    finger.up(300.f, 100.f);
    EXPECT_TRUE(both->getRendererNormal()->isVisible());

    both->setEnabled(false);
    EXPECT_TRUE(both->getRendererDisabled()->isVisible());
    EXPECT_FALSE(both->getRendererNormal()->isVisible());
    plain->setEnabled(false);
    // With no disabled picture the normal one is tinted half grey, and enabling the button takes
    // the tint off again.
    EXPECT_EQ(plain->getRendererNormal()->getColor(), Color3B(128, 128, 128));
    plain->setEnabled(true);
    EXPECT_EQ(plain->getRendererNormal()->getColor(), Color3B::WHITE);
    both->setEnabled(true);
    EXPECT_TRUE(both->getRendererNormal()->isVisible());
}

TEST_F(UiWidgetTest, ButtonTitleAndScale9Size)
{
    Button* b = Button::create(picture("normal", 60, 30));
    b->setTitleText("Go");
    EXPECT_EQ(b->getTitleText(), "Go");
    b->setScale9Enabled(true);
    b->setContentSize(Size(120.f, 45.f));
    EXPECT_FLOAT_EQ(b->getContentSize().width, 120.f);
    // Nine slices fill the size; the picture is not stretched as a whole.
    EXPECT_EQ(b->getRendererNormal()->getPreferredSize(), Size(120.f, 45.f));
    EXPECT_FLOAT_EQ(b->getRendererNormal()->getScaleX(), 1.f);
    // The title sits in the middle of the new width: 120 / 2 = 60.
    EXPECT_FLOAT_EQ(b->getTitleRenderer()->getPositionX(), 60.f);
}

namespace {

// The picture a layout draws under its children, or null.
Scale9Sprite* layoutPicture(Layout* layout)
{
    // The background is a protected child, which the ordinary child list does not contain. The
    // pointer returned belongs to the layout.
    for (Node* child : layout->getProtectedChildren())
        if (auto* picture = dynamic_cast<Scale9Sprite*>(child))
            return picture;
    return nullptr;
}

} // namespace

TEST_F(UiWidgetTest, ALayoutSlicesItsScale9PictureToItsSizeAndCentresAnyOther)
{
    // A framed panel's picture keeps its corners and edges at any size: sliced, never stretched whole.
    Layout* framed = Layout::create();
    framed->setBackGroundImageScale9Enabled(true);
    // In a 32 x 32 picture these insets leave a border of 8 on each side: 32 - 8 - 16 = 8.
    framed->setBackGroundImageCapInsets(Rect(8, 8, 16, 16));
    framed->setBackGroundImage(picture("frame", 32, 32));
    framed->setContentSize(Size(300.f, 120.f));
    Scale9Sprite* slices = layoutPicture(framed);
    ASSERT_NE(slices, nullptr);
    EXPECT_EQ(slices->getPreferredSize(), Size(300.f, 120.f));
    EXPECT_FLOAT_EQ(slices->getScaleX(), 1.f);
    EXPECT_EQ(slices->getCapInsets(), Rect(8, 8, 16, 16));
    EXPECT_EQ(slices->getPosition(), Vec2(150.f, 60.f));
    // A size set later slices it again.
    framed->setContentSize(Size(90.f, 400.f));
    // The sprite found earlier is read again, so this also relies on a resize keeping the sprite
    // and not replacing it.
    EXPECT_EQ(slices->getPreferredSize(), Size(90.f, 400.f));
    // Without scale-9 the picture sits in the middle at its own size.
    Layout* plain = Layout::create();
    plain->setBackGroundImage(picture("plain", 40, 20));
    plain->setContentSize(Size(200.f, 100.f));
    Scale9Sprite* centred = layoutPicture(plain);
    ASSERT_NE(centred, nullptr);
    EXPECT_FLOAT_EQ(centred->getScaleX(), 1.f);
    EXPECT_EQ(centred->getContentSize(), Size(40.f, 20.f));
    EXPECT_EQ(centred->getPosition(), Vec2(100.f, 50.f));
    // Taking the picture off leaves the layout bare.
    framed->setBackGroundImage("");
    EXPECT_EQ(layoutPicture(framed), nullptr);
}

TEST_F(UiWidgetTest, ImageViewAdaptsToItsPictureUnlessToldOtherwise)
{
    ImageView* image = ImageView::create(picture("img", 40, 20));
    EXPECT_FLOAT_EQ(image->getContentSize().width, 40.f);
    // While the view adapts to its picture the new size is only remembered: the width still reads
    // 40, and 80 appears once adapting is switched off.
    image->setContentSize(Size(80.f, 80.f));
    EXPECT_FLOAT_EQ(image->getContentSize().width, 40.f);
    image->ignoreContentAdaptWithSize(false);
    EXPECT_FLOAT_EQ(image->getContentSize().width, 80.f);
    // The picture is 20 high and the view 80, so it is stretched by 4.
    EXPECT_FLOAT_EQ(image->getVirtualRenderer()->getScaleY(), 4.f);

    // A picture that cannot be found still yields a usable view, not null.
    ImageView* missing = ImageView::create("no/such/picture.png");
    ASSERT_NE(missing, nullptr);
}

TEST_F(UiWidgetTest, PercentPositionAndBoundaries)
{
    Layout* parent = Layout::create();
    parent->setContentSize(Size(400.f, 200.f));
    scene->addChild(parent);
    Widget* w = widget("w", 0.f, 0.f, 40.f, 20.f, parent);
    w->setPositionType(Widget::PositionType::PERCENT);
    // The fractions are of the parent's size: 0.5 x 400 = 200 and 0.25 x 200 = 50. The anchor is
    // central, so the 40 x 20 box reaches 20 to either side and 10 up and down.
    w->setPositionPercent(Vec2(0.5f, 0.25f));
    EXPECT_FLOAT_EQ(w->getPositionX(), 200.f);
    EXPECT_FLOAT_EQ(w->getPositionY(), 50.f);
    EXPECT_FLOAT_EQ(w->getLeftBoundary(), 180.f);
    EXPECT_FLOAT_EQ(w->getRightBoundary(), 220.f);
    EXPECT_FLOAT_EQ(w->getBottomBoundary(), 40.f);
    EXPECT_FLOAT_EQ(w->getTopBoundary(), 60.f);
    // Resizing the parent places the child again without a further call on the child: 0.5 x 800 =
    // 400.
    parent->setContentSize(Size(800.f, 400.f));
    EXPECT_FLOAT_EQ(w->getPositionX(), 400.f);
}

TEST_F(UiWidgetTest, HelperFindsWidgetsByTagAndNameAtAnyDepth)
{
    Layout* root = Layout::create();
    Layout* middle = Layout::create();
    // Two levels below the root, so a search through direct children alone would miss it.
    Text* deep = Text::create("x", "", 12.f);
    deep->setName("deep");
    deep->setTag(42);
    middle->addChild(deep);
    root->addChild(middle);
    EXPECT_EQ(Helper::seekWidgetByName(root, "deep"), deep);
    EXPECT_EQ(Helper::seekWidgetByTag(root, 42), deep);
    EXPECT_EQ(Helper::seekWidgetByName(root, "absent"), nullptr);
    // A null root is allowed and finds nothing.
    EXPECT_EQ(Helper::seekWidgetByTag(nullptr, 42), nullptr);
}

TEST_F(UiWidgetTest, VerticalLayoutStacksFromTheTop)
{
    Layout* layout = Layout::create();
    layout->setContentSize(Size(100.f, 100.f));
    layout->setLayoutType(Layout::Type::VERTICAL);
    Widget* a = widget("a", 0.f, 0.f, 50.f, 30.f, layout);
    Widget* b = widget("b", 0.f, 0.f, 50.f, 20.f, layout);
    // Replaces the positions given above. The first widget's top is at 100, and its height of 30
    // puts the second one's top at 70.
    layout->doLayout();
    EXPECT_FLOAT_EQ(a->getTopBoundary(), 100.f);
    EXPECT_FLOAT_EQ(b->getTopBoundary(), 70.f);
    EXPECT_FLOAT_EQ(b->getLeftBoundary(), 0.f);
}

} // namespace
