// The city's button on the world map and what it carries: the owner's flag or colour, the capital marker,
// the relation or sub-camp icon, the intelligence bar and the turning selection marker. The city keeps the
// node as its map area and asks it to redraw when its owner or the map's mode changes.
#include "bigmap/CCityMapNode.h"

#include "bigmap/BigMapPlatePlaces.h"

#include "2d/CCActionInterval.h"
#include "2d/CCLabel.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "gui/framework/ButtonSkin.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIScale9Sprite.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityArea.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

using cocos2d::Vec2;
using cocos2d::ui::ImageView;
using Res = cocos2d::ui::Widget::TextureResType;

namespace {

constexpr int kAreaRootTag = 0;
constexpr int kButtonRootTag = 1;
constexpr int kFlagPictureTag = 1;
constexpr int kFlagIconTag = 1;
constexpr int kIconTag = 10;
constexpr int kHintBarTag = 99;
constexpr int kHintFillTag = 1;
constexpr int kSelectMarkerTag = 9977;
constexpr const char* kSelectMarkerSheet = "res/worldmap/worldmap.plist";
constexpr const char* kSelectMarkerFrame = "worldmap/world_14.png";
constexpr int kCapitalMarkerTag = 998877;
// Minor sites past this id have no flag: their button itself takes the owner's colour.
constexpr int kLastFlaggedCity = 67;
// The owner's banner over a city's plate, against its picture's size; larger where the map is drawn small.
constexpr float kBadgeScale = 0.7f;
// Cities past this id share one land picture.
constexpr int kLastOwnAreaCity = 58;
constexpr int kSharedAreaTag = 59;

const char* const kRelationPictures[4][3] = {
    {"elements/a1/new_world_15.png", "elements/a1/new_world_15_1.png", "elements/a1/new_world_15_2.png"},
    {"elements/a1/new_world_15_3.png", "elements/a1/new_world_15_4.png", "elements/a1/new_world_15_5.png"},
    {"elements/a1/new_world_15_6.png", "elements/a1/new_world_15_7.png", "elements/a1/new_world_15_8.png"},
    {"elements/a1/new_world_15_9.png", "elements/a1/new_world_15_10.png", "elements/a1/new_world_15_11.png"},
};

const char* const kSubcampPictures[4][6] = {
    {"elements/a1/new_world_15_12.png", "elements/a1/new_world_15_2.png", "elements/a1/new_world_15_1.png",
     "elements/a1/new_world_15_16.png", "elements/a1/new_world_15_20.png", "elements/a1/new_world_15.png"},
    {"elements/a1/new_world_15_13.png", "elements/a1/new_world_15_5.png", "elements/a1/new_world_15_4.png",
     "elements/a1/new_world_15_17.png", "elements/a1/new_world_15_21.png", "elements/a1/new_world_15_3.png"},
    {"elements/a1/new_world_15_15.png", "elements/a1/new_world_15_8.png", "elements/a1/new_world_15_7.png",
     "elements/a1/new_world_15_19.png", "elements/a1/new_world_15_23.png", "elements/a1/new_world_15_6.png"},
    {"elements/a1/new_world_15_14.png", "elements/a1/new_world_15_11.png", "elements/a1/new_world_15_10.png",
     "elements/a1/new_world_15_18.png", "elements/a1/new_world_15_22.png", "elements/a1/new_world_15_9.png"},
};

// The alliance state (0 allied, 1 hostile, 2 neutral) as the column of the relation pictures.
int relationColumn(int allianceState)
{
    switch (allianceState) {
    case 0:
        return 0;
    case 2:
        return 1;
    default:
        return 2;
    }
}

Vec2 centreOf(const cocos2d::Node* node)
{
    const auto& size = node->getContentSize();
    return {size.width * 0.5f, size.height * 0.5f};
}

// The relation and the sub-camp icon share one picture of tag 10.
ImageView* sharedIcon(cocos2d::ui::Button* button, const char* picture)
{
    auto* icon = dynamic_cast<ImageView*>(button->getChildByTag(kIconTag));
    if (icon != nullptr)
        return icon;
    icon = picture != nullptr ? ImageView::create(picture, Res::PLIST) : ImageView::create();
    icon->setTouchEnabled(false);
    icon->setTag(kIconTag);
    icon->setPosition(centreOf(button));
    button->addChild(icon, 111);
    return icon;
}

cocos2d::Color3B ownerColour(const CCamp* owner)
{
    // A city nobody holds (or a camp without a colour) stays untinted white; an index past the palette
    // reads its last entry rather than memory after it.
    if (!CCamp::isValid(owner) || owner->color < 0)
        return cocos2d::Color3B::WHITE;
    std::uint8_t rgba[4] = {};
    CCamp::getCampColor(std::min(owner->color, CCamp::kColourCount - 1), rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

// The drawing of one city's button; the city holds it as its map area.
class CCityMapNode final : public CCityArea {
public:
    void showOwner(CCity& city) override;
    void showRelation(CCity& city, bool show) override;
    void showSubcamp(CCity& city, bool show, int number) override;
    void showHint(CCity& city, bool show) override;
    void addSelectMarker() override;
    void removeSelectMarker() override;

private:
    void showCapital(CCity& city);
};

// Design pixels left free at each end of a city's plate beside its name.
constexpr float kPlateNameMargin = 4.f;

// Where the screen file put a city's plate and how wide, kept from the first binding: each binding lays the
// plate out again from there, at its own name size.
struct PlateHome {
    const cocos2d::Node* button = nullptr;
    Vec2 position;
    float width = 0;
};

std::map<int, PlateHome>& plateHomes()
{
    static std::map<int, PlateHome> homes;
    return homes;
}

void returnPlateHome(int id, cocos2d::ui::Button* button)
{
    PlateHome& home = plateHomes()[id];
    if (home.button != button) {
        home = {button, button->getPosition(), button->getContentSize().width};
        return;
    }
    button->setPosition(home.position);
    const float grown = button->getContentSize().width - home.width;
    if (grown == 0)
        return;
    button->setContentSize(cocos2d::Size(home.width, button->getContentSize().height));
    for (cocos2d::Node* child : button->getChildren())
        child->setPositionX(child->getPositionX() - grown / 2);
}

// A name wider than its plate would run over the plate's ends: the plate grows to hold it, about its centre,
// and what stands on the plate (its flag, its markers) keeps its place over the city.
void fitPlateToName(cocos2d::ui::Button* button)
{
    cocos2d::Label* title = button->getTitleRenderer();
    if (title == nullptr || button->getTitleText().empty())
        return;
    const cocos2d::Size plate = button->getContentSize();
    const float needed = title->getLetterBounds().size.width * title->getScaleX() + 2 * kPlateNameMargin;
    if (needed <= plate.width)
        return;
    const float grow = needed - plate.width;
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(cocos2d::Size(needed, plate.height));
    for (cocos2d::Node* child : button->getChildren())
        child->setPositionX(child->getPositionX() + grow / 2);
}

} // namespace

int cityMapIconCategory(int id)
{
    switch (id) {
    case 7:
    case 14:
    case 19:
    case 22:
    case 29:
    case 41:
    case 48:
        return 0;
    case 59:
    case 60:
    case 62:
    case 64:
    case 66:
        return 2;
    case 61:
    case 63:
    case 65:
    case 67:
        return 3;
    default:
        return 1;
    }
}

void createCityMapNode(CCity& city, cocos2d::Node* buttonRoot, cocos2d::Node* areaRoot, float nameSize)
{
    if (!city.cityArea)
        city.cityArea.reset(new CCityMapNode());
    const int id = city.id;
    auto* button = buttonRoot ? dynamic_cast<cocos2d::ui::Button*>(buttonRoot->getChildByTag(id)) : nullptr;
    city.cityArea->setMapButton(button);
    if (button != nullptr) {
        returnPlateHome(id, button);
        applyButtonSkin(button);
        button->setTitleFontSize(nameSize);
        // The map's screen file leaves the titles empty: the name comes in the language of the moment.
        if (button->getTitleText().empty()) {
            char name[256];
            button->setTitleText(city.formatName(name, sizeof name));
        }
        fitPlateToName(button);
        button->setSwallowTouches(false);
        // The button may outlive the city record (the map keeps its tree): find the city again on each click.
        const int cityId = id;
        button->addClickEventListener([cityId](cocos2d::Ref* sender) {
            if (CCity* city = CCityManager::getInstance()->findCity(cityId))
                city->onMapNodeClicked(sender);
        });
        button->setName("guide_worldmap_city_" + std::to_string(id));
        // The owner's flag stands above the plate, outside the button: a player clicks the city by its flag as
        // often as by its name, so the flag takes the press for the button while the button takes presses.
        if (auto* flag = dynamic_cast<cocos2d::ui::Widget*>(button->getChildByTag(kFlagPictureTag))) {
            flag->setTouchEnabled(true);
            flag->setSwallowTouches(false);
            flag->setPropagateTouchEvents(false);
            flag->addClickEventListener([cityId, button](cocos2d::Ref*) {
                if (!button->isTouchEnabled() || !button->isEnabled() || !button->isVisible())
                    return;
                if (CCity* city = CCityManager::getInstance()->findCity(cityId))
                    city->onMapNodeClicked(button);
            });
        }
    }
    const int areaTag = id > kLastOwnAreaCity ? kSharedAreaTag : id;
    auto* overlay = areaRoot ? dynamic_cast<cocos2d::ui::Widget*>(areaRoot->getChildByTag(areaTag)) : nullptr;
    city.cityArea->setOverlayNode(overlay);
    if (overlay != nullptr)
        overlay->setVisible(false);
    city.updateOwnerMarker();
    city.showHintMarker(false);
}

namespace {

// What a town's plate takes in its parent's space (a map coordinate system upright: y down): the plate, and the
// owner's banner over it apart, so that a neighbour may stand beside the banner and over the plate's ends.
std::vector<BigMapRect> plateRooms(cocos2d::ui::Button* button, bool flagged)
{
    const auto upright = [](const cocos2d::Rect& box) {
        return BigMapRect{box.getMinX(), -box.getMaxY(), box.getMaxX(), -box.getMinY()};
    };
    std::vector<BigMapRect> rooms{upright(button->getBoundingBox())};
    if (cocos2d::Node* flag = button->getChildByTag(kFlagPictureTag); flagged && flag && flag->isVisible()) {
        // The banner may have grown past the picture that places it.
        cocos2d::Rect flagBox = flag->getBoundingBox();
        if (auto* badge = dynamic_cast<CCampFlagIcon*>(flag->getChildByTag(kFlagIconTag)); badge && badge->isVisible())
            flagBox = flagBox.unionWithRect(cocos2d::RectApplyTransform(
                cocos2d::RectApplyTransform(badge->getColourLayer()->getBoundingBox(), badge->getNodeToParentTransform()),
                flag->getNodeToParentTransform()));
        rooms.push_back(upright(cocos2d::RectApplyTransform(flagBox, button->getNodeToParentTransform())));
    }
    return rooms;
}

// How far a town's plate may stand from its own place on a map drawn small: a little aside, above or below, where
// it still reads as that town's.
constexpr float kApartStep = 4.f;
constexpr float kMostApartShift = 128.f;
constexpr float kMostApartRise = 140.f;
constexpr float kMostApartDrop = 84.f;

// The plates, their owners' banners with them, placed in the towns' order: each keeps its place when nothing
// placed before covers it, else takes the nearest place within its reach clear of those placed and within the
// map, or the one where the least of it is hidden (what lies off the map counted as hidden). The map stands still
// while this is shown, so every place within reach is asked.
std::vector<PlatePlace> placePlatesApart(const std::vector<std::vector<BigMapRect>>& towns, const BigMapRect& land)
{
    std::vector<BigMapRect> placed, near;
    std::vector<PlatePlace> places;
    for (const std::vector<BigMapRect>& rooms : towns) {
        // Only what lies within the town's reach can hide it at one of the places asked.
        near.clear();
        for (const BigMapRect& other : placed)
            for (const BigMapRect& room : rooms)
                if (overlapArea(withPlateGap({room.left - kMostApartShift, room.top - kMostApartRise,
                                              room.right + kMostApartShift, room.bottom + kMostApartDrop}),
                                other) > 0) {
                    near.push_back(other);
                    break;
                }
        const auto hiddenAt = [&](PlatePlace at) {
            float hidden = 0;
            for (const BigMapRect& room : rooms) {
                const BigMapRect r = placedAt(room, at);
                hidden += hiddenArea(withPlateGap(r), near) + (r.right - r.left) * (r.bottom - r.top) -
                          overlapArea(r, land);
            }
            return hidden;
        };
        PlatePlace best;
        float bestHidden = hiddenAt(best), bestDistance = 0;
        for (float rise = -kMostApartDrop; bestHidden > 0 && rise <= kMostApartRise; rise += kApartStep)
            for (float shift = -kMostApartShift; shift <= kMostApartShift; shift += kApartStep) {
                const float distance = std::fabs(shift) + std::fabs(rise);
                if (bestHidden == 0 && distance >= bestDistance)
                    continue;
                const float hidden = hiddenAt({shift, rise});
                if (hidden < bestHidden || (hidden == bestHidden && distance < bestDistance)) {
                    best = {shift, rise};
                    bestHidden = hidden;
                    bestDistance = distance;
                }
            }
        places.push_back(best);
        for (const BigMapRect& room : rooms)
            placed.push_back(placedAt(room, best));
    }
    return places;
}

void standPlatesApart(cocos2d::Node* buttonRoot)
{
    std::vector<cocos2d::ui::Button*> buttons;
    std::vector<std::vector<BigMapRect>> towns;
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
        if (auto* button = dynamic_cast<cocos2d::ui::Button*>(buttonRoot->getChildByTag(id));
            button && button->isVisible()) {
            buttons.push_back(button);
            towns.push_back(plateRooms(button, id <= kLastFlaggedCity));
        }
    // The map's picture, in the plates' space; a map without a size of its own leaves them anywhere.
    BigMapRect land{-1e9f, -1e9f, 1e9f, 1e9f};
    if (cocos2d::Node* map = buttonRoot->getParent(); map && map->getContentSize().width > 0) {
        const cocos2d::Rect box = cocos2d::RectApplyTransform(cocos2d::Rect(cocos2d::Vec2::ZERO, map->getContentSize()),
                                                              buttonRoot->getParentToNodeTransform());
        land = {box.getMinX(), -box.getMaxY(), box.getMaxX(), -box.getMinY()};
    }
    const std::vector<PlatePlace> places = placePlatesApart(towns, land);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setPosition(buttons[i]->getPosition() + Vec2(places[i].shift, places[i].rise));
}

} // namespace

void createCityMapNodes(cocos2d::Node* root, float nameSize, bool standApart)
{
    if (root == nullptr)
        return;
    CCityManager* cities = CCityManager::getInstance();
    cocos2d::Node* buttons = root->getChildByTag(kButtonRootTag);
    cocos2d::Node* areas = root->getChildByTag(kAreaRootTag);
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
        if (CCity* city = cities->findCity(id))
            createCityMapNode(*city, buttons, areas, nameSize);
    if (standApart && buttons != nullptr)
        standPlatesApart(buttons);
}

void CCityMapNode::showOwner(CCity& city)
{
    cocos2d::ui::Button* button = getMapButton();
    if (button == nullptr)
        return;
    cocos2d::Node* flagPicture = button->getChildByTag(kFlagPictureTag);
    if (flagPicture == nullptr)
        return;
    if (city.id > kLastFlaggedCity) {
        button->setCascadeColorEnabled(false);
        const cocos2d::Color3B colour = ownerColour(city.camp);
        button->setColor(colour);
        // The engine's widgets do not pass their colour on to their own pictures: tint those directly.
        for (cocos2d::Node* picture : {static_cast<cocos2d::Node*>(button->getRendererNormal()),
                                       static_cast<cocos2d::Node*>(button->getRendererClicked()),
                                       static_cast<cocos2d::Node*>(button->getRendererDisabled())})
            if (picture != nullptr)
                picture->setColor(colour);
        flagPicture->setVisible(false);
    } else {
        auto* badge = dynamic_cast<CCampFlagIcon*>(flagPicture->getChildByTag(kFlagIconTag));
        if (badge == nullptr) {
            flagPicture->removeChildByTag(kFlagIconTag);
            badge = CCampFlagIcon::create();
            badge->setTag(kFlagIconTag);
            flagPicture->addChild(badge);
            // Only the badge shows: the picture from the screen file just places it.
            flagPicture->setCascadeOpacityEnabled(false);
            flagPicture->setOpacity(0);
        }
        badge->setCamp(city.camp);
        badge->scaleToRead(kBadgeScale);
        // A banner grown to be read rises from its pole's foot rather than hang over its city's name.
        const auto& size = flagPicture->getContentSize();
        const float rise = (badge->getScale() - kBadgeScale) * badge->getColourLayer()->getContentSize().height / 2;
        badge->setPosition(Vec2(size.width * 0.35f, size.height * 0.35f + rise));
    }
    showCapital(city);
}

void CCityMapNode::showCapital(CCity& city)
{
    cocos2d::ui::Button* button = getMapButton();
    if (button == nullptr)
        return;
    cocos2d::Node* marker = button->getChildByTag(kCapitalMarkerTag);
    if (marker != nullptr)
        marker->setVisible(false);
    const CCamp* camp = city.camp;
    if (!CCamp::isValid(camp) || !camp->capitalHostsGeneral8007() || camp->getCapital() != &city)
        return;
    if (marker == nullptr) {
        auto* picture = ImageView::create("elements/a1/new_world_26.png", Res::PLIST);
        picture->setTouchEnabled(false);
        picture->setTag(kCapitalMarkerTag);
        const auto& size = button->getContentSize();
        picture->setPosition(Vec2(size.width * 0.5f, size.height * 0.8f + picture->getContentSize().height * 0.5f));
        button->addChild(picture, 10000);
        marker = picture;
    }
    marker->setVisible(true);
}

void CCityMapNode::showRelation(CCity& city, bool show)
{
    cocos2d::ui::Button* button = getMapButton();
    if (button == nullptr)
        return;
    ImageView* icon = sharedIcon(button, "elements/a1/new_world_15_3.png");
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const CCamp* camp = city.camp;
    if (!show || player == nullptr || player == camp || !CCamp::isValid(player) || !CCamp::isValid(camp)) {
        icon->setVisible(false);
        return;
    }
    const int state = CCampRelationManager::getInstance()->getAllianceState(player, camp);
    icon->loadTexture(kRelationPictures[cityMapIconCategory(city.id)][relationColumn(state)], Res::PLIST);
    icon->setVisible(true);
}

void CCityMapNode::showSubcamp(CCity& city, bool show, int number)
{
    cocos2d::ui::Button* button = getMapButton();
    if (button == nullptr)
        return;
    ImageView* icon = sharedIcon(button, nullptr);
    if (!show || number < 1 || number > 6) {
        icon->setVisible(false);
        return;
    }
    icon->loadTexture(kSubcampPictures[cityMapIconCategory(city.id)][number - 1], Res::PLIST);
    icon->setVisible(true);
}

void CCityMapNode::showHint(CCity& city, bool show)
{
    cocos2d::ui::Button* button = getMapButton();
    if (button == nullptr || !city.enabled)
        return;
    auto* bar = dynamic_cast<ImageView*>(button->getChildByTag(kHintBarTag));
    if (bar == nullptr) {
        bar = ImageView::create("elements/a1/public_15.png", Res::PLIST);
        bar->setScale9Enabled(true);
        bar->ignoreContentAdaptWithSize(false);
        bar->setContentSize(cocos2d::Size(52, 8));
        bar->setAnchorPoint(Vec2(0, 1));
        bar->setPosition(Vec2(0, 0));
        bar->setTag(kHintBarTag);
        auto* fill = ImageView::create("elements/a1/public_15_1.png", Res::PLIST);
        fill->setScale9Enabled(true);
        fill->ignoreContentAdaptWithSize(false);
        fill->setAnchorPoint(Vec2(0, 0.5f));
        fill->setPosition(Vec2(0, bar->getContentSize().height * 0.5f));
        fill->setTag(kHintFillTag);
        bar->addChild(fill);
        bar->setVisible(false);
        button->addChild(bar, 1);
    }
    bar->setVisible(show);
    if (!show)
        return;
    auto* fill = bar->getChildByTag(kHintFillTag);
    if (fill == nullptr)
        return;
    const auto& barSize = bar->getContentSize();
    fill->setContentSize(cocos2d::Size(static_cast<float>(city.getIntelPercent()) * 0.01f * barSize.width, barSize.height));
}

void CCityMapNode::addSelectMarker()
{
    cocos2d::ui::Button* button = getMapButton();
    if (button == nullptr)
        return;
    button->removeChildByTag(kSelectMarkerTag, true);
    // No screen loads the marker's sheet: without it the frame cache hands out its stand-by picture, a plain
    // square under the plate's name, and a pick's cities look like every other city.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSelectMarkerSheet);
    auto* marker = cocos2d::Sprite::createWithSpriteFrameName(kSelectMarkerFrame);
    if (marker == nullptr)
        marker = cocos2d::Sprite::create();
    marker->setTag(kSelectMarkerTag);
    marker->setCascadeOpacityEnabled(true);
    marker->setOpacity(150);
    marker->setPosition(centreOf(button));
    marker->runAction(cocos2d::RepeatForever::create(cocos2d::RotateBy::create(4.0f, 360.0f)));
    button->addChild(marker, 99);
}

void CCityMapNode::removeSelectMarker()
{
    if (cocos2d::ui::Button* button = getMapButton())
        button->removeChildByTag(kSelectMarkerTag, true);
}
