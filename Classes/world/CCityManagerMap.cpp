// The city manager's hold on the world map screen: the city buttons, the land pictures, the border segments
// and which cities may be clicked.
#include "world/CCityManager.h"

#include "2d/CCActionInterval.h"
#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CityBorderTable.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kLayerTag = 3;
constexpr int kBorderRootTag = 6;
constexpr int kMarkerLayerTag = 8;
constexpr int kIconLayerTag = 10;
constexpr int kBlinkActionTag = 9999;
constexpr int kKnownIntelligence = 2999;

void holdNode(cocos2d::Node*& slot, cocos2d::Node* node)
{
    if (node != nullptr)
        node->retain();
    if (slot != nullptr)
        slot->release();
    slot = node;
}

cocos2d::Color3B subcampColour(int kind)
{
    switch (kind) {
    case 2:
        return {255, 0, 0};
    case 3:
        return {255, 255, 0};
    case 4:
        return {0, 0, 255};
    case 5:
        return {0, 255, 0};
    case 6:
        return {0, 255, 255};
    default:
        return {255, 255, 255};
    }
}

bool contains(const std::vector<CCity*>& list, const CCity* city)
{
    return std::find(list.begin(), list.end(), city) != list.end();
}

} // namespace

// ---- binding

void CCityManager::setIconLayers(cocos2d::Node* root)
{
    holdNode(m_markerLayer, root ? root->getChildByTag(kMarkerLayerTag) : nullptr);
    holdNode(m_iconLayer, root ? root->getChildByTag(kIconLayerTag) : nullptr);
}

void CCityManager::collectBorderSegments(cocos2d::Node* root)
{
    for (cocos2d::Node* segment : m_borderSegments)
        if (segment != nullptr)
            segment->release();
    m_borderSegments.clear();
    cocos2d::Node* parent = root ? root->getChildByTag(kBorderRootTag) : nullptr;
    if (parent == nullptr)
        return;
    const int count = static_cast<int>(parent->getChildrenCount());
    m_borderSegments.reserve(count);
    // The position in the list is the segment's number; a missing tag keeps its place empty.
    for (int i = 0; i < count; ++i) {
        cocos2d::Node* segment = parent->getChildByTag(i);
        if (segment != nullptr) {
            segment->retain();
            segment->setVisible(false);
        }
        m_borderSegments.push_back(segment);
    }
}

void CCityManager::setLayerNode(cocos2d::Node* root)
{
    holdNode(m_layerNode, root ? root->getChildByTag(kLayerTag) : nullptr);
}

void CCityManager::unbindWorldMap()
{
    holdNode(m_layerNode, nullptr);
    holdNode(m_markerLayer, nullptr);
    holdNode(m_iconLayer, nullptr);
    for (cocos2d::Node* segment : m_borderSegments)
        if (segment != nullptr)
            segment->release();
    m_borderSegments.clear();
    for (auto* table : {&m_cities, &m_extraCities})
        for (auto& city : *table)
            if (city)
                city->cityArea.reset();
    m_selectedCity = nullptr;
    m_worldCityHandler.reset();
    m_mainCityHandler.reset();
    m_campHandler.reset();
    m_worldScreenHandler.reset();
    m_cityClickCallback.reset();
    m_savedHandlers.reset();
}

// ---- the layer and the city buttons

void CCityManager::setLayerVisible(bool visible)
{
    if (m_layerNode != nullptr)
        m_layerNode->setVisible(visible);
}

void CCityManager::setCityNodesVisible(bool visible)
{
    for (auto& city : m_cities)
        if (city && city->getMapNode())
            city->getMapNode()->setVisible(visible);
}

void CCityManager::showAllCityButtons(bool clickable)
{
    for (auto* table : {&m_cities, &m_extraCities})
        for (auto& city : *table) {
            if (!city || !city->getMapNode())
                continue;
            city->getMapNode()->setVisible(true);
            city->getMapNode()->setTouchEnabled(clickable);
            city->removeSelectMarker();
        }
}

void CCityManager::enableAllCities()
{
    showAllCityButtons(true);
}

void CCityManager::enableOnlyCities(const std::vector<CCity*>& list)
{
    showAllCityButtons(false);
    for (CCity* city : list) {
        if (city == nullptr || city->getMapNode() == nullptr)
            continue;
        city->getMapNode()->setTouchEnabled(true);
        city->addSelectMarker();
    }
}

// ---- area overlays

void CCityManager::showOverlaysWhere(const std::function<bool(const CCity&)>& shown)
{
    // Cities past 58 share one picture: it shows when any of them asks for it, whatever their order.
    std::map<cocos2d::ui::Widget*, bool> overlays;
    for (auto& city : m_cities)
        if (city && city->getAreaOverlay())
            overlays[city->getAreaOverlay()] |= shown(*city);
    for (auto& [overlay, visible] : overlays)
        overlay->setVisible(visible);
}

void CCityManager::hideAllAreas()
{
    showOverlaysWhere([](const CCity&) { return false; });
}

void CCityManager::resetAreas()
{
    for (auto& city : m_cities)
        if (city && city->getAreaOverlay()) {
            city->getAreaOverlay()->setVisible(false);
            city->getAreaOverlay()->setColor(cocos2d::Color3B::WHITE);
        }
}

void CCityManager::showCityArea(CCity* city, int kind)
{
    if (city == nullptr || city->getAreaOverlay() == nullptr)
        return;
    city->getAreaOverlay()->setVisible(true);
    city->getAreaOverlay()->setColor(subcampColour(kind));
}

void CCityManager::showCampAreas(const CCamp* camp)
{
    showOverlaysWhere([camp](const CCity& city) { return city.camp == camp; });
}

void CCityManager::showUnownedCityAreas()
{
    showOverlaysWhere([](const CCity& city) { return !CCamp::isValid(city.camp); });
}

void CCityManager::showKnownCityAreas()
{
    showOverlaysWhere([](const CCity& city) { return city.intellige > kKnownIntelligence; });
}

void CCityManager::showListedCityAreas(const std::vector<CCity*>& list)
{
    showOverlaysWhere([&list](const CCity& city) { return contains(list, &city); });
}

void CCityManager::blinkCityAreas(const std::vector<CCity*>& list)
{
    std::map<cocos2d::ui::Widget*, bool> overlays;
    for (auto& city : m_cities)
        if (city && city->getAreaOverlay())
            overlays[city->getAreaOverlay()] |= contains(list, city.get());
    for (auto& [overlay, listed] : overlays) {
        overlay->stopActionByTag(kBlinkActionTag);
        overlay->setOpacity(255);
        overlay->setVisible(listed);
        if (!listed)
            continue;
        auto* blink = cocos2d::RepeatForever::create(cocos2d::Blink::create(1.0f, 2));
        blink->setTag(kBlinkActionTag);
        overlay->runAction(blink);
    }
}

void CCityManager::stopBlinkingCityAreas()
{
    for (auto& city : m_cities)
        if (city && city->getAreaOverlay()) {
            city->getAreaOverlay()->stopActionByTag(kBlinkActionTag);
            city->getAreaOverlay()->setOpacity(255);
            city->getAreaOverlay()->setVisible(false);
        }
}

// ---- border segments

void CCityManager::setBorderSegmentsVisible(bool visible)
{
    for (cocos2d::Node* segment : m_borderSegments)
        if (segment != nullptr)
            segment->setVisible(visible);
}

void CCityManager::setBorderSegmentVisible(int index, bool visible)
{
    if (index < 0 || index >= borderSegmentCount() || m_borderSegments[index] == nullptr)
        return;
    m_borderSegments[index]->setVisible(visible);
}

void CCityManager::collectGroupBorder(const std::vector<CCity*>& group, std::set<int>& result)
{
    std::set<int> inner;
    for (const CCity* city : group) {
        if (city == nullptr)
            continue;
        const int* row = cityborders::segmentsOf(city->id);
        for (int i = 0; i < cityborders::kMaxSegmentsPerCity && row[i] != -1; ++i)
            if (!result.insert(row[i]).second)
                inner.insert(row[i]);
    }
    for (int segment : inner)
        result.erase(segment);
}

void CCityManager::showGroupBorder(const std::vector<CCity*>& group)
{
    std::set<int> border;
    collectGroupBorder(group, border);
    for (int segment : border)
        setBorderSegmentVisible(segment, true);
}
