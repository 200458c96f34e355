#include "bigmap/CWorldMapUI.h"

#include "world/CStrongPointManager.h"

#include "cocostudio/CSLoader.h"

namespace {

CWorldMapUI* s_instance = nullptr;

// The screen file's plain coloured panel under the cities: the big map is drawn there instead.
constexpr int kPlainLandTag = 3;

} // namespace

CWorldMapUI* CWorldMapUI::getInstance()
{
    if (s_instance == nullptr) {
        auto* node = new CWorldMapUI();
        if (!node->init()) {
            node->release();
            return nullptr;
        }
        s_instance = node;
    }
    return s_instance;
}

CWorldMapUI* CWorldMapUI::existing()
{
    return s_instance;
}

void CWorldMapUI::destroyInstance()
{
    if (s_instance == nullptr)
        return;
    CStrongPointManager::getInstance()->bindPictures(nullptr);
    s_instance->m_home = nullptr;
    s_instance->removeFromParentAndCleanup(true);
    s_instance->release();
    s_instance = nullptr;
}

bool CWorldMapUI::init()
{
    if (!Node::init())
        return false;
    clickable = false;
    setVisible(true);
    m_mapRoot = cocos2d::CSLoader::createNode(kMapFile);
    if (m_mapRoot == nullptr)
        return false;
    addChild(m_mapRoot, 999, 999);
    if (Node* plain = m_mapRoot->getChildByTag(kPlainLandTag))
        plain->setVisible(false);
    m_tooltip = m_mapRoot->getChildByTag(kTooltipTag);
    if (m_tooltip)
        m_tooltip->setVisible(false);
    m_hoveringStrongPoint = 0;
    CStrongPointManager::getInstance()->bindPictures(m_mapRoot);
    return true;
}

void CWorldMapUI::setHome(cocos2d::Node* parent, int zOrder)
{
    m_home = parent;
    m_homeZ = zOrder;
}

void CWorldMapUI::returnHome()
{
    if (m_home)
        moveUnder(m_home, m_homeZ);
}

void CWorldMapUI::moveUnder(cocos2d::Node* parent, int zOrder)
{
    if (parent == nullptr)
        return;
    // At home the big map's view below draws the cities, their names and the marches itself: the screen
    // file's buttons and areas over it would show every city a second time. A screen that takes the map
    // shows them.
    if (m_mapRoot)
        m_mapRoot->setVisible(parent != m_home);
    if (getParent() == parent)
        return;
    retain();
    removeFromParentAndCleanup(false);
    parent->addChild(this, zOrder);
    release();
}

void CWorldMapUI::setMapClickable(CMouseProtocol* protocol)
{
    if (protocol == nullptr)
        return;
    // The city buttons take the clicks; the flag tells the pick screens' camp handler whether to answer.
    if (m_tooltip)
        m_tooltip->setVisible(false);
}

void CWorldMapUI::updateTooltip()
{
    if (m_hoveringStrongPoint == 0)
        return;
    if (m_tooltip)
        m_tooltip->setVisible(false);
    m_hoveringStrongPoint = 0;
    m_hoveredStrongPointId = 0;
}

bool CWorldMapUI::isTooltipShown() const
{
    return m_tooltip && m_tooltip->isVisible();
}
