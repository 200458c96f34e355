#include "CityMapFixture.h"

#include "2d/CCScene.h"
#include "audio/include/AudioEngine.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "bigmap/CCityMapNode.h"
#include "bigmap/CWorldMapNodes.h"
#include "platform/CCGLViewHeadless.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CityBorderTable.h"

#include <cstdlib>
#include <memory>

using cocos2d::Node;
using cocos2d::Size;
using cocos2d::Vec2;
using cocos2d::ui::Button;
using cocos2d::ui::ImageView;

namespace {

// Shared by the buttons' size and by tapCity, which aims at half of it; the two must stay equal
// for taps to hit the middle.
constexpr float kButtonSide = 40.f;

ImageView* sizedPicture(float w, float h, int tag)
{
    auto* picture = ImageView::create();
    // Has to come before the size is set: a widget that adapts to its content would take the size
    // of its picture, and there is none here.
    picture->ignoreContentAdaptWithSize(false);
    picture->setContentSize(Size(w, h));
    picture->setTag(tag);
    return picture;
}

Node* taggedNode(Node* parent, int tag)
{
    auto* node = Node::create();
    node->setTag(tag);
    parent->addChild(node);
    return node;
}

} // namespace

void CityMapFixture::SetUp()
{
    // Set before anything can open the audio device, so the tests run on machines without sound.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WorldFixture::SetUp();
    auto* director = cocos2d::Director::getInstance();
    director->reset();
    m_view = cocos2d::GLViewHeadless::create("citymap", kViewWidth, kViewHeight);
    // The view comes back autoreleased; this reference keeps it alive until TearDown releases it.
    m_view->retain();
    director->setOpenGLView(m_view);
    scene = cocos2d::Scene::create();
    director->runWithScene(scene);

    CCityManager* cities = CCityManager::getInstance();
    // Cities beyond the basic world's. City 20 shares state 3 with cities 1 to 3 but is given area
    // 2; the other four lie in state 14, area 6.
    const int states[] = {20, 54, 60, 61, 70};
    for (int id : states) {
        auto extra = std::make_unique<CCity>();
        extra->id = id;
        extra->isnull = 0;
        extra->State = id == 20 ? 3 : 14;
        extra->Area = id == 20 ? 2 : 6;
        // The manager takes ownership here, so the cities are reached through city(id) from now
        // on.
        cities->addCity(std::move(extra));
    }
    city(20)->camp = camp(1);
    city(70)->camp = camp(2);
    camp(2)->color = 4;
    for (int id = 1; id <= kCityCount; ++id)
        city(id)->State = 3 + (id - 1) / 3; // cities 1..3 state 3, 4..6 state 4

    root = Node::create();
    // The root's children are found by tag: 0 holds the area overlays, 1 the city buttons and 6
    // the border segments.
    Node* areas = taggedNode(root, 0);
    for (int tag = 1; tag <= 59; ++tag)
        areas->addChild(sizedPicture(10, 10, tag));
    for (cocos2d::Node* area : areas->getChildren())
        area->setVisible(false); // as the screen file has them
    Node* buttons = taggedNode(root, 1);
    mapCityIds = {1, 2, 3, 4, 5, 6, 20, 54, 60, 61, 70};
    for (std::size_t i = 0; i < mapCityIds.size(); ++i) {
        auto* b = Button::create();
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(Size(kButtonSide, kButtonSide));
        b->setTag(mapCityIds[i]);
        b->setTouchEnabled(true);
        // The buttons stand 60 apart and are 40 wide, which leaves a gap of 20, so a tap in the
        // middle of one cannot touch its neighbour. City 20, at index 6, stands at x = 420.
        b->setPosition(Vec2(60.f + 60.f * static_cast<float>(i), 300.f));
        b->addChild(sizedPicture(20, 30, 1));
        buttons->addChild(b);
    }
    root->addChild(sizedPicture(100, 100, 3));
    Node* borders = taggedNode(root, 6);
    // Segment tags start at 0, unlike the overlays', which start at 1; visibleSegments and
    // visibleOverlays count the same way.
    for (int i = 0; i < cityborders::kSegmentCount; ++i)
        borders->addChild(sizedPicture(4, 4, i));
    taggedNode(root, 8);
    taggedNode(root, 10);
    scene->addChild(root);

    // Called once the tree is complete, since the map code searches it for the nodes made above.
    createCityMapNodes(root);
    CWorldMapNodes::getInstance()->setIconLayers(root);
    CWorldMapNodes::getInstance()->collectBorderSegments(root);
    CWorldMapNodes::getInstance()->setLayerNode(root);
    // The director makes a new scene the running one only in its main loop, so one frame must pass
    // before a test sends touches.
    step();
}

void CityMapFixture::TearDown()
{
    // Comes first, while the bound nodes still exist; the director's reset below drops the scene
    // that holds them.
    CWorldMapNodes::getInstance()->unbindWorldMap();
    auto* director = cocos2d::Director::getInstance();
    director->reset();
    director->setOpenGLView(nullptr);
    // Frees objects still waiting in the autorelease pool now, so that they do not live on into
    // the next test.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    m_view->release();
    m_view = nullptr;
    root = nullptr;
    scene = nullptr;
    cocos2d::experimental::AudioEngine::end();
    WorldFixture::TearDown();
}

void CityMapFixture::step(int frames)
{
    for (int i = 0; i < frames; ++i)
        cocos2d::Director::getInstance()->mainLoop(1.f / 60.f);
}

void CityMapFixture::tapCity(int id)
{
    // The button's own middle, (20, 20) from its lower left corner, is turned into world
    // coordinates, so the tap follows the button wherever its parents are. The id must be one of
    // mapCityIds, or there is no button to ask.
    Vec2 centre = button(id)->convertToWorldSpace(Vec2(kButtonSide / 2, kButtonSide / 2));
    finger.tap(centre.x, centre.y);
}

Button* CityMapFixture::button(int id) const
{
    return dynamic_cast<Button*>(root->getChildByTag(1)->getChildByTag(id));
}

Node* CityMapFixture::segment(int index) const
{
    return root->getChildByTag(6)->getChildByTag(index);
}

cocos2d::ui::Widget* CityMapFixture::overlay(int tag) const
{
    return dynamic_cast<cocos2d::ui::Widget*>(root->getChildByTag(0)->getChildByTag(tag));
}

std::vector<int> CityMapFixture::visibleSegments() const
{
    std::vector<int> shown;
    // Walks the tags upwards, so the result is in ascending order and can be compared with a plain
    // list. isVisible reads the segment's own flag and not its parents'.
    for (int i = 0; i < cityborders::kSegmentCount; ++i)
        if (segment(i)->isVisible())
            shown.push_back(i);
    return shown;
}

std::vector<int> CityMapFixture::visibleOverlays() const
{
    std::vector<int> shown;
    for (int tag = 1; tag <= 59; ++tag)
        if (overlay(tag)->isVisible())
            shown.push_back(tag);
    return shown;
}
