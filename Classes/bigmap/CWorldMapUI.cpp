#include "bigmap/CWorldMapUI.h"

#include "bigmap/CWorldMapNodes.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CStrongPointManager.h"

#include "cocostudio/CSLoader.h"
#include "ui/UIWidget.h"

namespace {

CWorldMapUI* s_instance = nullptr;

// The screen file's plain coloured panel under the cities: the big map is drawn there instead.
constexpr int kPlainLandTag = 3;
// The land node and its picture, which takes the presses on the land between the city buttons.
constexpr int kLandTag = 404;
constexpr int kLandPictureTag = 405;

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
    m_land = m_mapRoot->getChildByTag(kLandTag);
    m_landPicture = m_land ? dynamic_cast<cocos2d::ui::Widget*>(m_land->getChildByTag(kLandPictureTag)) : nullptr;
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
    // The city buttons lie over the picture and take their own presses; a press on the land between them
    // reaches the picture, which lets it go on to whatever else is under it. The screens write the flag
    // around this call in either order, so it is read when the press ends.
    if (m_landPicture && !m_landPicture->isTouchEnabled()) {
        m_landPicture->setTouchEnabled(true);
        m_landPicture->setSwallowTouches(false);
        m_landPicture->addTouchEventListener([this](cocos2d::Ref*, cocos2d::ui::Widget::TouchEventType type) {
            using Type = cocos2d::ui::Widget::TouchEventType;
            if (m_land == nullptr)
                return;
            // A press that dragged the map along is a move, not a choice.
            const cocos2d::Vec2 at = m_land->convertToWorldSpace(cocos2d::Vec2::ZERO);
            if (type == Type::BEGAN)
                m_pressMapPosition = at;
            if (type == Type::ENDED && clickable && at.distance(m_pressMapPosition) < 1.f)
                selectCampAt(m_land->convertToNodeSpace(m_landPicture->getTouchEndPosition()));
        });
    }
    if (m_tooltip)
        m_tooltip->setVisible(false);
}

CCamp* CWorldMapUI::selectCampAt(const cocos2d::Vec2& point)
{
    CCityManager* cities = CCityManager::getInstance();
    CCity* city = cities->findCityAtPoint(point.x, point.y);
    if (city == nullptr || !CCamp::isValid(city->getCityOwner()))
        return nullptr;
    CCamp* camp = city->getCityOwner();
    CWorldMapNodes::getInstance()->showCampAreas(camp);
    if (cities->getCampHandler() != nullptr)
        cities->getCampHandler()->invoke(camp);
    return camp;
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
