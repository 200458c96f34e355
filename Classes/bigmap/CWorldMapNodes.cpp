// The world map screen's nodes: the city buttons, the land pictures, the border segments and which cities may be
// clicked; the map's modes (camps, states, areas), their clickable name icons and the markers every city shows.
#include "bigmap/CWorldMapNodes.h"

#include "2d/CCActionInterval.h"
#include "2d/CCNode.h"
#include "base/CCRef.h"
#include "common/LanguageManager.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

CCityManager& cityManager()
{
    return *CCityManager::getInstance();
}

} // namespace

CWorldMapNodes* CWorldMapNodes::getInstance()
{
    // Created once and not deleted, so icon click handlers can reach it through getInstance at any
    // time.
    static CWorldMapNodes* nodes = new CWorldMapNodes;
    return nodes;
}

CWorldMapNodes::CWorldMapNodes()
{
    setWorldMapMarks(this);
}

namespace {

constexpr int kLayerTag = 3;
constexpr int kBorderRootTag = 6;
constexpr int kMarkerLayerTag = 8;
constexpr int kIconLayerTag = 10;
constexpr int kBlinkActionTag = 9999;
// Compared with "greater than", so a city counts as known from 3,000 upwards.
constexpr int kKnownIntelligence = 2999;

// Puts a node in a slot that owns one reference to it; passing null just lets the old node go. The
// new node is retained before the old one is released, because binding the same node again could
// otherwise drop its last reference in between.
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
    // Number 1 and numbers outside 2..6 get white, which leaves the picture in its own colours.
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

void CWorldMapNodes::setIconLayers(cocos2d::Node* root)
{
    holdNode(m_markerLayer, root ? root->getChildByTag(kMarkerLayerTag) : nullptr);
    holdNode(m_iconLayer, root ? root->getChildByTag(kIconLayerTag) : nullptr);
}

void CWorldMapNodes::collectBorderSegments(cocos2d::Node* root)
{
    // The references of an earlier binding are given back first, so collecting again for a new
    // screen does not leak the old segments.
    for (cocos2d::Node* segment : m_borderSegments)
        if (segment != nullptr)
            segment->release();
    m_borderSegments.clear();
    cocos2d::Node* parent = root ? root->getChildByTag(kBorderRootTag) : nullptr;
    if (parent == nullptr)
        return;
    // The child count is also the range of tags searched, so the segments should be tagged from 0
    // without gaps. With three children tagged 0, 1 and 3, the list becomes segment 0, segment 1
    // and an empty place, and the child tagged 3 is not collected.
    const int count = static_cast<int>(parent->getChildrenCount());
    m_borderSegments.reserve(count);
    // The position in the list is the segment's number; a missing tag keeps its place empty.
    for (int i = 0; i < count; ++i) {
        cocos2d::Node* segment = parent->getChildByTag(i);
        if (segment != nullptr) {
            // Held by the list, so the pointer stays valid even if the screen removes the node
            // before unbindWorldMap runs.
            segment->retain();
            segment->setVisible(false);
        }
        m_borderSegments.push_back(segment);
    }
}

void CWorldMapNodes::setLayerNode(cocos2d::Node* root)
{
    holdNode(m_layerNode, root ? root->getChildByTag(kLayerTag) : nullptr);
}

void CWorldMapNodes::unbindWorldMap()
{
    // Must run when the map screen goes away: until then the references held here keep its nodes
    // in memory.
    holdNode(m_layerNode, nullptr);
    holdNode(m_markerLayer, nullptr);
    holdNode(m_iconLayer, nullptr);
    for (cocos2d::Node* segment : m_borderSegments)
        if (segment != nullptr)
            segment->release();
    m_borderSegments.clear();
    CCityManager::getInstance()->unbindWorldMap();
}

// ---- the layer and the city buttons

void CWorldMapNodes::setLayerVisible(bool visible)
{
    if (m_layerNode != nullptr)
        m_layerNode->setVisible(visible);
}

void CWorldMapNodes::setCityNodesVisible(bool visible)
{
    for (auto& city : cityManager().getBaseCities())
        if (city && city->getMapNode())
            city->getMapNode()->setVisible(visible);
}

void CWorldMapNodes::showAllCityButtons(bool clickable)
{
    // Goes through the extra cities as well, unlike the area overlays and setCityNodesVisible,
    // which stay with the base cities.
    for (auto* table : {&cityManager().getBaseCities(), &cityManager().getExtraCities()})
        for (auto& city : *table) {
            if (!city || !city->getMapNode())
                continue;
            city->getMapNode()->setVisible(true);
            city->getMapNode()->setTouchEnabled(clickable);
            city->removeSelectMarker();
        }
}

void CWorldMapNodes::enableAllCities()
{
    showAllCityButtons(true);
}

void CWorldMapNodes::enableOnlyCities(const std::vector<CCity*>& list)
{
    // Everything is switched off and unmarked first, so cities from an earlier list do not stay
    // clickable. Listed cities without a button are skipped, and an empty list leaves the map with
    // no clickable city.
    showAllCityButtons(false);
    for (CCity* city : list) {
        if (city == nullptr || city->getMapNode() == nullptr)
            continue;
        city->getMapNode()->setTouchEnabled(true);
        city->addSelectMarker();
    }
}

// ---- area overlays

void CWorldMapNodes::showOverlaysWhere(const std::function<bool(const CCity&)>& shown)
{
    // Cities past 58 share one picture: it shows when any of them asks for it, whatever their order.
    std::map<cocos2d::ui::Widget*, bool> overlays;
    // Works in two passes: the answers are first merged per picture, then applied. A new map entry
    // starts as false and |= can only turn it true. If cities 60 and 61 share a picture and just
    // 60 asks for it, the result is true; setting visibility city by city would let 61 hide it
    // again.
    for (auto& city : cityManager().getBaseCities())
        if (city && city->getAreaOverlay())
            overlays[city->getAreaOverlay()] |= shown(*city);
    for (auto& [overlay, visible] : overlays)
        overlay->setVisible(visible);
}

void CWorldMapNodes::hideAllAreas()
{
    showOverlaysWhere([](const CCity&) { return false; });
}

void CWorldMapNodes::resetAreas()
{
    for (auto& city : cityManager().getBaseCities())
        if (city && city->getAreaOverlay()) {
            city->getAreaOverlay()->setVisible(false);
            // Takes back the tint showCityArea may have left; the other show methods change
            // visibility and leave the colour alone.
            city->getAreaOverlay()->setColor(cocos2d::Color3B::WHITE);
        }
}

void CWorldMapNodes::showCityArea(CCity* city, int kind)
{
    if (city == nullptr || city->getAreaOverlay() == nullptr)
        return;
    // Adds to what is already shown, so calls for several cities build up a coloured map. On a
    // shared picture the last call decides the colour for all of its cities.
    city->getAreaOverlay()->setVisible(true);
    city->getAreaOverlay()->setColor(subcampColour(kind));
}

void CWorldMapNodes::showCampAreas(const CCamp* camp)
{
    // Compares pointers, so a null camp picks the cities whose camp pointer is null.
    showOverlaysWhere([camp](const CCity& city) { return city.camp == camp; });
}

void CWorldMapNodes::showUnownedCityAreas()
{
    showOverlaysWhere([](const CCity& city) { return !CCamp::isValid(city.camp); });
}

void CWorldMapNodes::showKnownCityAreas()
{
    showOverlaysWhere([](const CCity& city) { return city.intellige > kKnownIntelligence; });
}

void CWorldMapNodes::showListedCityAreas(const std::vector<CCity*>& list)
{
    showOverlaysWhere([&list](const CCity& city) { return contains(list, &city); });
}

void CWorldMapNodes::blinkCityAreas(const std::vector<CCity*>& list)
{
    // Merged per picture as in showOverlaysWhere, since a shared picture must get one blink at
    // most and must not be stopped by a city outside the list.
    std::map<cocos2d::ui::Widget*, bool> overlays;
    for (auto& city : cityManager().getBaseCities())
        if (city && city->getAreaOverlay())
            overlays[city->getAreaOverlay()] |= contains(list, city.get());
    for (auto& [overlay, listed] : overlays) {
        // The old blink goes before a new one starts; otherwise repeated calls would stack actions
        // under one tag, and stopping by tag removes one at a time. Pictures that have left the
        // list stop blinking here too.
        overlay->stopActionByTag(kBlinkActionTag);
        overlay->setOpacity(255);
        // Set after the stop, because a blink toggles visibility and may have been halted while
        // the picture was hidden.
        overlay->setVisible(listed);
        if (!listed)
            continue;
        // Two blinks a second, repeated until stopActionByTag ends them.
        auto* blink = cocos2d::RepeatForever::create(cocos2d::Blink::create(1.0f, 2));
        blink->setTag(kBlinkActionTag);
        overlay->runAction(blink);
    }
}

void CWorldMapNodes::stopBlinkingCityAreas()
{
    for (auto& city : cityManager().getBaseCities())
        if (city && city->getAreaOverlay()) {
            city->getAreaOverlay()->stopActionByTag(kBlinkActionTag);
            city->getAreaOverlay()->setOpacity(255);
            // The pictures end up hidden whatever they showed before blinking, so a page that
            // wants areas shown has to ask for them again.
            city->getAreaOverlay()->setVisible(false);
        }
}

// ---- border segments

void CWorldMapNodes::setBorderSegmentsVisible(bool visible)
{
    for (cocos2d::Node* segment : m_borderSegments)
        if (segment != nullptr)
            segment->setVisible(visible);
}

void CWorldMapNodes::setBorderSegmentVisible(int index, bool visible)
{
    // Covers numbers outside the list as well as the empty places collectBorderSegments keeps for
    // missing tags.
    if (index < 0 || index >= borderSegmentCount() || m_borderSegments[index] == nullptr)
        return;
    m_borderSegments[index]->setVisible(visible);
}

void CWorldMapNodes::showGroupBorder(const std::vector<CCity*>& group)
{
    // The set holds a segment number once even if several cities of the group yield it. Segments
    // already visible stay so, which lets setOverlayMode call this group after group and build up
    // the whole border map.
    std::set<int> border;
    CCityManager::collectGroupBorder(group, border);
    for (int segment : border)
        setBorderSegmentVisible(segment, true);
}

namespace {

constexpr int kStateIconCount = 14;
constexpr int kAreaIconCount = 6;
constexpr int kStateKind = 2;
constexpr int kAreaKind = 3;
constexpr float kDesignHeight = 1080.0f;

// Icon positions in the 1920 x 1080 design space, y counted from the top.
constexpr int kStateIconPositions[kStateIconCount][2] = {
    {1507, 352}, {1320, 260}, {1163, 314}, {1672, 224}, {1582, 523}, {1360, 514}, {1325, 440},
    {901, 349},  {682, 249},  {787, 647},  {1170, 656}, {1575, 719}, {1134, 966}, {1181, 451},
};
constexpr int kAreaIconPositions[kAreaIconCount][2] = {
    {824, 357}, {1320, 247}, {1339, 491}, {779, 646}, {1555, 776}, {1177, 654},
};

// What a map icon stands for: kind x 100 + index.
class CMapIconValue : public cocos2d::Ref {
public:
    explicit CMapIconValue(int value) : value(value) {}
    const int value;
};

cocos2d::Vec2 iconPosition(const int (&xy)[2])
{
    // Cocos counts y from the bottom, so the table's y is turned over: state 0 at (1507, 352) is
    // placed at (1507, 728).
    return {static_cast<float>(xy[0]), kDesignHeight - xy[1]};
}

std::string iconPicture(const char* format, int number)
{
    char name[64];
    // The language code is part of the file name, so each language needs its own set of icon
    // pictures.
    std::snprintf(name, sizeof name, format, number, languageCode());
    return name;
}

} // namespace

void CWorldMapNodes::setOverlayMode(int kind)
{
    // The previous mode's borders and icons go before the kind is looked at. A kind outside 1..3
    // therefore works as "off" for them, while the land pictures stay as they were.
    hideBorderSegments();
    clearMapIcons();
    if (kind == 1) {
        // Every camp's territory and the owners' flags and colours.
        CCampManager::getInstance()->refreshWorld();
        hideAllAreas();
        return;
    }
    if (kind != kStateKind && kind != kAreaKind)
        return;
    hideAllAreas();
    std::map<int, std::vector<CCity*>> groups;
    // Groups the base cities by state or area number. The map creates a group when its first city
    // turns up, so a number without cities gets neither border nor icon.
    for (auto& city : cityManager().getBaseCities())
        if (city)
            groups[kind == kStateKind ? city->State : city->Area].push_back(city.get());
    for (auto& [number, group] : groups) {
        showGroupBorder(group);
        // The number indexes the position table, so it is checked first; a group outside the table
        // still has its border drawn.
        if (kind == kStateKind && number >= 0 && number < kStateIconCount)
            addMapIcon(iconPosition(kStateIconPositions[number]), iconPicture("worldmap/state_%d_%s.png", number), kind,
                       number);
        if (kind == kAreaKind && number >= 0 && number < kAreaIconCount)
            addMapIcon(iconPosition(kAreaIconPositions[number]), iconPicture("worldmap/aren_%d_%s.png", number), kind,
                       number);
    }
}

void CWorldMapNodes::addMapIcon(const cocos2d::Vec2& position, const std::string& picture, int kind, int index)
{
    if (m_iconLayer == nullptr)
        return;
    // PLIST means the picture is looked up as a sprite frame by name, so its atlas must be loaded
    // before the mode is set.
    auto* icon = cocos2d::ui::ImageView::create(picture, cocos2d::ui::Widget::TextureResType::PLIST);
    icon->ignoreContentAdaptWithSize(true);
    icon->setPosition(position);
    icon->setTouchEnabled(true);
    icon->addClickEventListener([](cocos2d::Ref* sender) { CWorldMapNodes::getInstance()->onMapIconClicked(sender); });
    // State 13 is stored as 213, and onMapIconClicked gets kind 2 and index 13 back by dividing by
    // 100. This holds as long as the index stays below 100.
    auto* value = new CMapIconValue(kind * 100 + index);
    icon->setUserObject(value);
    // The icon took its own reference in setUserObject, so the one from new is given up; the value
    // then goes when the icon does.
    value->release();
    m_iconLayer->addChild(icon);
}

void CWorldMapNodes::onMapIconClicked(cocos2d::Ref* sender)
{
    auto* icon = dynamic_cast<cocos2d::Node*>(sender);
    // A sender that is no node, or carries another kind of user object, gives null and the click
    // is ignored.
    auto* value = icon ? dynamic_cast<const CMapIconValue*>(icon->getUserObject()) : nullptr;
    if (value == nullptr)
        return;
    const int kind = value->value / 100;
    const int index = value->value % 100;
    if (kind != kStateKind && kind != kAreaKind)
        return;
    // Replaces the areas of the previous click. The loop after it only switches pictures on, so
    // the order of cities sharing one does not matter here.
    hideAllAreas();
    for (auto& city : cityManager().getBaseCities())
        if (city && city->getAreaOverlay() && (kind == kStateKind ? city->State : city->Area) == index)
            city->getAreaOverlay()->setVisible(true);
}

void CWorldMapNodes::clearMapIcons()
{
    // The marker layer is emptied together with the icons, so a mode change also removes whatever
    // markers were placed on it.
    if (m_markerLayer != nullptr)
        m_markerLayer->removeAllChildren();
    if (m_iconLayer != nullptr)
        m_iconLayer->removeAllChildren();
}

void CWorldMapNodes::showRelationIcons(bool show)
{
    for (auto& city : cityManager().getBaseCities())
        if (city)
            city->updateRelationIcon(show);
}

void CWorldMapNodes::showSubcampIcons(bool show)
{
    for (auto& city : cityManager().getBaseCities())
        if (city)
            city->updateSubcampIcon(show, city->subcampid);
}

void CWorldMapNodes::showSubcampIcon(CCity* city, int number)
{
    if (city != nullptr)
        city->updateSubcampIcon(true, number);
}

void CWorldMapNodes::refreshOwnerMarkers()
{
    // Takes no show flag: what the marker looks like is left to the city, so this is to be called
    // after owners change.
    for (auto& city : cityManager().getBaseCities())
        if (city)
            city->updateOwnerMarker();
}

void CWorldMapNodes::refreshHintMarkers(bool show)
{
    for (auto& city : cityManager().getBaseCities())
        if (city)
            city->showHintMarker(show);
}
