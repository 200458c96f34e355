#include "HeadlessDirector.h"

#include "bigmap/BigMapScreen.h"
#include "bigmap/BigMapWorldScreen.h"
#include "bigmap/CBigMapDrawer.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventTouch.h"
#include "base/CCTouch.h"
#include "ui/UIButton.h"

namespace {

using namespace cocos2d;

// The drawer on the director's running scene, as the world screen shows it.
class BigMapOnScreen : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        m_old = setBigMapScreen(nullptr);
        drawer = CBigMapDrawer::getInstance();
        bigmapworld::attach(scene);
        drawer->setWindowMetrics(kWidth, kHeight);
        // The full map, whatever land an earlier test's world left.
        m_land = {drawer->landWidth(), drawer->landHeight()};
        drawer->setLandSize(kBigMapWidth, kBigMapHeight);
        drawer->startInput();
        drawer->setZoom(1);
        drawer->setCentre(3000, 2000);
        drawer->setPendingAction(CBigMapDrawer::kBrowsing);
        step();
    }
    void TearDown() override
    {
        drawer->stopInput();
        drawer->setLandSize(m_land.first, m_land.second);
        bigmapworld::detach();
        setBigMapScreen(m_old);
        HeadlessDirectorTest::TearDown();
    }

    // A touch event of the engine at a view point (origin top left).
    void touch(EventTouch::EventCode code, float x, float y)
    {
        m_touch.setTouchInfo(1, x, y);
        EventTouch event;
        event.setEventCode(code);
        event.setTouches({&m_touch});
        Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }

    CBigMapDrawer* drawer = nullptr;

private:
    Touch m_touch;
    IBigMapScreen* m_old = nullptr;
    std::pair<float, float> m_land;
};

} // namespace

TEST_F(BigMapOnScreen, TheEnginesTouchesPanTheMapAfterTheDirectorWasReset)
{
    // A director reset drops every listener; the drawer lives on and listens again when the map opens.
    Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
    drawer->startInput();
    touch(EventTouch::EventCode::BEGAN, 400, 300);
    touch(EventTouch::EventCode::MOVED, 300, 250);
    touch(EventTouch::EventCode::ENDED, 300, 250);
    EXPECT_FLOAT_EQ(drawer->centreX(), 3000 + 100 * drawer->zoom());
    EXPECT_FLOAT_EQ(drawer->centreY(), 2000 + 50 * drawer->zoom());
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kDragged);
    step();
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kBrowsing) << "the scheduled map update ran";
}

TEST_F(BigMapOnScreen, ATouchOnTheMapDoesNotReachTheControlsUnderIt)
{
    // The desk stays drawn under the map while the map is open (to pick a target, or through the days).
    auto* under = ui::Button::create();
    under->ignoreContentAdaptWithSize(false);
    under->setContentSize(Size(200, 200));
    under->setPosition(Vec2(400, kHeight - 300));
    int clicks = 0;
    under->addClickEventListener([&](Ref*) { ++clicks; });
    scene->addChild(under, -2);
    const int taps = drawer->taps();
    touch(EventTouch::EventCode::BEGAN, 400, 300);
    touch(EventTouch::EventCode::ENDED, 400, 300);
    EXPECT_EQ(drawer->taps(), taps + 1) << "the map took the tap";
    EXPECT_EQ(clicks, 0) << "the tap went through the map to the button under it";
}

TEST_F(BigMapOnScreen, TheCityLayerFollowsTheView)
{
    Node* map = Node::create();
    Node* cities = Node::create();
    cities->setTag(1);
    map->addChild(cities);
    Node* button = Node::create();
    // City cell (17, 19) on the screen file's schematic layout.
    button->setPosition(Vec2(bigmapworld::kLayoutCellX * 17 + bigmapworld::kLayoutOriginX,
                             bigmapworld::kLayoutOriginY - bigmapworld::kLayoutCellY * 19));
    cities->addChild(button);
    scene->addChild(map);
    for (float zoom : {0.75f, 1.f, 1.5f}) {
        drawer->setZoom(zoom);
        drawer->setCentre(900, 700);
        bigmapworld::follow(map);
        float sx = 0, sy = 0;
        drawer->mapToScreen(17 * 36, 19 * 36, sx, sy);
        const Vec2 shown = cities->convertToWorldSpace(button->getPosition());
        EXPECT_NEAR(shown.x, sx, 0.01) << zoom;
        EXPECT_NEAR(shown.y, sy, 0.01) << zoom;
        // The button keeps the size the view gives a design-sized picture.
        const Vec2 corner = button->convertToWorldSpace(Vec2(10, 10));
        const Vec2 origin = button->convertToWorldSpace(Vec2::ZERO);
        EXPECT_NEAR(corner.x - origin.x, 10 * drawer->scale() / zoom, 0.01) << zoom;
        EXPECT_NEAR(corner.y - origin.y, 10 * drawer->scale() / zoom, 0.01) << zoom;
    }
}
