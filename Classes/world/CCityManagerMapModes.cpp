// The world map's modes (camps, states, areas), their clickable name icons and the markers every city shows.
#include "world/CCityManager.h"

#include "base/CCRef.h"
#include "common/LanguageManager.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <cstdio>
#include <map>

namespace {

// The index into the positions is the state's number, so states 0..13 can have an icon.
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
// Indexed by area number. An area past the last position still gets its border drawn but no icon.
constexpr int kAreaIconPositions[kAreaIconCount][2] = {
    {824, 357}, {1320, 247}, {1339, 491}, {779, 646}, {1555, 776}, {1177, 654},
};

// What a map icon stands for: kind x 100 + index.
class CMapIconValue : public cocos2d::Ref {
public:
    // The index must stay below 100, or it would spill into the kind when the value is taken apart
    // again.
    explicit CMapIconValue(int value) : value(value) {}
    const int value;
};

cocos2d::Vec2 iconPosition(const int (&xy)[2])
{
    // The table counts y from the top and cocos2d from the bottom: 352 becomes 1080 - 352 = 728.
    return {static_cast<float>(xy[0]), kDesignHeight - xy[1]};
}

std::string iconPicture(const char* format, int number)
{
    char name[64];
    // The format must take the number first and the language code second, as an int and a string.
    std::snprintf(name, sizeof name, format, number, languageCode());
    return name;
}

} // namespace

// Takes down the old mode's borders and icons before building the new one, so modes never pile up.
// A kind other than 1, 2 or 3 just leaves them cleared.
void CCityManager::setOverlayMode(int kind)
{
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
    // One pass sorts the base cities by state or area; the extra cities are in no group.
    for (auto& city : m_cities)
        if (city)
            groups[kind == kStateKind ? city->State : city->Area].push_back(city.get());
    for (auto& [number, group] : groups) {
        showGroupBorder(group);
        if (kind == kStateKind && number >= 0 && number < kStateIconCount)
            addMapIcon(iconPosition(kStateIconPositions[number]), iconPicture("worldmap/state_%d_%s.png", number), kind,
                       number);
        if (kind == kAreaKind && number >= 0 && number < kAreaIconCount)
            addMapIcon(iconPosition(kAreaIconPositions[number]), iconPicture("worldmap/aren_%d_%s.png", number), kind,
                       number);
    }
}

void CCityManager::addMapIcon(const cocos2d::Vec2& position, const std::string& picture, int kind, int index)
{
    // Tested before anything is created, so a map without an icon layer costs nothing.
    if (m_iconLayer == nullptr)
        return;
    auto* icon = cocos2d::ui::ImageView::create(picture, cocos2d::ui::Widget::TextureResType::PLIST);
    icon->ignoreContentAdaptWithSize(true);
    icon->setPosition(position);
    icon->setTouchEnabled(true);
    // The manager is looked up at the click, so the listener holds no pointer of its own.
    icon->addClickEventListener([](cocos2d::Ref* sender) { CCityManager::getInstance()->onMapIconClicked(sender); });
    auto* value = new CMapIconValue(kind * 100 + index);
    icon->setUserObject(value);
    // The new value starts with one reference and setUserObject takes a second. Giving up the
    // first leaves the icon as sole owner, and the value goes when the icon does.
    value->release();
    m_iconLayer->addChild(icon);
}

void CCityManager::onMapIconClicked(cocos2d::Ref* sender)
{
    auto* icon = dynamic_cast<cocos2d::Node*>(sender);
    // A sender without a CMapIconValue gives null here and the click is ignored.
    auto* value = icon ? dynamic_cast<const CMapIconValue*>(icon->getUserObject()) : nullptr;
    if (value == nullptr)
        return;
    // Undoes the packing of addMapIcon: 213 is kind 2, index 13.
    const int kind = value->value / 100;
    const int index = value->value % 100;
    if (kind != kStateKind && kind != kAreaKind)
        return;
    // Everything is hidden first, so only the group clicked last stays lit.
    hideAllAreas();
    for (auto& city : m_cities)
        if (city && city->getAreaOverlay() && (kind == kStateKind ? city->State : city->Area) == index)
            city->getAreaOverlay()->setVisible(true);
}

void CCityManager::clearMapIcons()
{
    // Either layer may be absent, so each is tested by itself.
    if (m_markerLayer != nullptr)
        m_markerLayer->removeAllChildren();
    if (m_iconLayer != nullptr)
        m_iconLayer->removeAllChildren();
}

// Like the marker walks below, this goes over the base table; extra cities are not reached.
void CCityManager::showRelationIcons(bool show)
{
    for (auto& city : m_cities)
        if (city)
            city->updateRelationIcon(show);
}

void CCityManager::showSubcampIcons(bool show)
{
    for (auto& city : m_cities)
        if (city)
            city->updateSubcampIcon(show, city->subcampid);
}

void CCityManager::refreshOwnerMarkers()
{
    for (auto& city : m_cities)
        if (city)
            city->updateOwnerMarker();
}

void CCityManager::refreshHintMarkers(bool show)
{
    for (auto& city : m_cities)
        if (city)
            city->showHintMarker(show);
}
