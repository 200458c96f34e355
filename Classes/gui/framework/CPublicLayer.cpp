/*
 * Keeps one layer alive across scenes, with its own per-frame update and key listener. getInstance
 * builds it on first use, wires the listener and starts the update; moveToScene then carries it to
 * a scene, dropping its overlays and registering the listener again. A released menu key passes
 * the binding query before it may close a screen. After destroyInstance, the next getInstance
 * starts a new layer.
 */
#include "gui/framework/CPublicLayer.h"

#include "gui/framework/BackKeyClose.h"
#include "gui/framework/StandingKeyListener.h"
#include "story/CAchievementManager.h"
#include "world/CampaignInPlay.h"
#include "system/SetInfo.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"

namespace {

CPublicLayer* s_instance = nullptr;
bool (*s_waitingForKey)() = nullptr;

} // namespace

CPublicLayer* CPublicLayer::existing()
{
    return s_instance;
}

CPublicLayer* CPublicLayer::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new CPublicLayer();
        s_instance->init();
        s_instance->m_keys = StandingKeyListener::createRetained();
        s_instance->m_keys->onKeyReleased = [](cocos2d::EventKeyboard::KeyCode code, cocos2d::Event*) {
            CPublicLayer::onKeyReleased(static_cast<int>(code));
        };
        s_instance->listenToKeys();
        s_instance->restartUpdate();
    }
    return s_instance;
}

void CPublicLayer::restartUpdate()
{
    // The layer belongs to no running scene between two sections: its update runs on the scheduler directly.
    cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
    scheduler->unscheduleUpdate(this);
    // The false means not paused: the node's own scheduleUpdate would start it paused while the
    // layer is in no running scene.
    scheduler->scheduleUpdate(this, 0, false);
}

void CPublicLayer::update(float dt)
{
    if (achievementsOff() != 0)
        return;
    CAchievementManager::getInstance()->addFrameTime(dt);
}

void CPublicLayer::onKeyReleased(int code)
{
    if (code != theSetInfo().keyMenu)
        return;
    // A true answer means the release belongs to the screen binding a key, so it must not close a
    // screen as well.
    if (s_waitingForKey != nullptr && s_waitingForKey())
        return;
    closeTopOnBackKey();
}

void CPublicLayer::setKeyBindingQuery(bool (*waitingForKey)())
{
    s_waitingForKey = waitingForKey;
}

void CPublicLayer::destroyInstance()
{
    if (s_instance == nullptr)
        return;
    CPublicLayer* layer = s_instance;
    // Cleared before the teardown, so existing() gives null from here on instead of a layer being
    // taken apart.
    s_instance = nullptr;
    layer->dropOverlays();
    cocos2d::Director::getInstance()->getScheduler()->unscheduleUpdate(layer);
    layer->removeFromParentAndCleanup(false);
    layer->release();
}

CPublicLayer::~CPublicLayer()
{
    dropOverlays();
    if (m_keys != nullptr)
        m_keys->releaseFrom(this);
}

void CPublicLayer::listenToKeys()
{
    // A reset of the director drops every listener; the layer outlives it and registers again.
    if (m_keys != nullptr)
        m_keys->attachTo(this);
}

void CPublicLayer::moveToScene(cocos2d::Scene* scene, int zOrder)
{
    retain();
    removeFromParentAndCleanup(false);
    dropOverlays();
    if (scene != nullptr) {
        scene->addChild(this, zOrder);
        restartUpdate();
    }
    listenToKeys();
    release();
}

void CPublicLayer::addOverlay(cocos2d::Node* node)
{
    if (node == nullptr)
        return;
    // The list holds raw pointers, so this reference keeps the overlay valid even if other code
    // removes it from the layer.
    node->retain();
    m_overlays.push_back(node);
    addChild(node);
}

void CPublicLayer::dropOverlays()
{
    for (cocos2d::Node* node : m_overlays) {
        node->removeFromParent();
        node->release();
    }
    m_overlays.clear();
}
