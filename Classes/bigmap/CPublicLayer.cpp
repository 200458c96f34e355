/*
 * Keeps a single layer that is moved from scene to scene, holds temporary overlay nodes and
 * listens for the menu key. The instance is created on first use and lives until destroyInstance,
 * whatever scene it hangs in. Overlays do not travel with it: a move drops them.
 */
#include "bigmap/CPublicLayer.h"

#include "gui/OpenScreenStack.h"
#include "gui/StandingKeyListener.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "system/SetInfo.h"

#include "2d/CCScene.h"

namespace {

CPublicLayer* s_instance = nullptr;

} // namespace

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
    }
    return s_instance;
}

void CPublicLayer::onKeyReleased(int code)
{
    if (code != theSetInfo().keyMenu)
        return;
    // While the settings window is capturing a key, the menu key may be the one being assigned, so
    // it must not act on the screens.
    CSetSystemUI* settings = CSetSystemUI::existingInstance();
    if (settings != nullptr && settings->isCapturingKey())
        return;
    forwardRightUpToTop(nullptr, 1);
}

void CPublicLayer::destroyInstance()
{
    if (s_instance == nullptr)
        return;
    CPublicLayer* layer = s_instance;
    // The pointer is cleared before the teardown, so nothing called from it can reach the dying
    // layer through getInstance.
    s_instance = nullptr;
    layer->dropOverlays();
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
    // The extra reference keeps the layer alive while it has no parent; it is given back once the
    // new scene has taken it.
    retain();
    removeFromParentAndCleanup(false);
    dropOverlays();
    if (scene != nullptr)
        scene->addChild(this, zOrder);
    listenToKeys();
    release();
}

void CPublicLayer::addOverlay(cocos2d::Node* node)
{
    if (node == nullptr)
        return;
    // The list holds a reference of its own besides the parent's, so a node already removed
    // elsewhere is still valid when dropOverlays reaches it.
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
