#include "launch/CWorldSection.h"

#include "bigmap/CPublicLayer.h"
#include "bigmap/CWorldUI_0.h"
#include "city/CMainUI.h"
#include "story/CAchievementManager.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"

namespace {

constexpr int kPublicLayerZ = 9999;
// Over the world map, under the dialogs of the public layer.
constexpr int kMainScreenZ = 10;

// Play time counts while the world scene runs: the clock starts anew when it enters, so time spent in the
// menus and the editors before it never lands in one jump.
class PlayClockNode : public cocos2d::Node {
public:
    static PlayClockNode* create()
    {
        auto* node = new PlayClockNode();
        node->init();
        node->autorelease();
        return node;
    }
    void onEnter() override
    {
        Node::onEnter();
        CAchievementManager::getInstance()->restartPlayClock();
        scheduleUpdate();
    }
    void update(float delta) override { CAchievementManager::getInstance()->addFrameTime(delta); }
};

} // namespace

void CWorldSection::enter()
{
    auto* scene = cocos2d::Scene::create();
    CWorldUI_0* world = CWorldUI_0::getInstance();
    world->removeFromParentAndCleanup(false);
    scene->addChild(world, 0);
    scene->addChild(PlayClockNode::create());
    world->bindCampaign();
    if (CMainUI* desk = CMainUI::existing()) {
        desk->removeFromParentAndCleanup(false);
        scene->addChild(desk, kMainScreenZ);
    }
    CPublicLayer::getInstance()->moveToScene(scene, kPublicLayerZ);
    cocos2d::Director::getInstance()->replaceScene(scene);
}
