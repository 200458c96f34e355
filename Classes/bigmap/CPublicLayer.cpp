#include "bigmap/CPublicLayer.h"

#include "2d/CCScene.h"

namespace {

CPublicLayer* s_instance = nullptr;

} // namespace

CPublicLayer* CPublicLayer::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new CPublicLayer();
        s_instance->init();
    }
    return s_instance;
}

void CPublicLayer::destroyInstance()
{
    if (s_instance == nullptr)
        return;
    CPublicLayer* layer = s_instance;
    s_instance = nullptr;
    layer->dropOverlays();
    layer->removeFromParentAndCleanup(false);
    layer->release();
}

CPublicLayer::~CPublicLayer()
{
    dropOverlays();
}

void CPublicLayer::moveToScene(cocos2d::Scene* scene, int zOrder)
{
    retain();
    removeFromParentAndCleanup(false);
    dropOverlays();
    if (scene != nullptr)
        scene->addChild(this, zOrder);
    release();
}

void CPublicLayer::addOverlay(cocos2d::Node* node)
{
    if (node == nullptr)
        return;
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
