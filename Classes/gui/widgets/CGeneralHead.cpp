/*
 * Builds a square head from three children: the portrait at the bottom, a dark overlay above it
 * and the frame on top. The size kind selects a row of side lengths, and each portrait texture is
 * stretched to that row's portrait side. Icon ids pass through portraitTexture, which uses the
 * lookup shared by all heads or, without one, the default picture files; all ways of setting a
 * portrait end in showTexture. Clicks and touches are taken by the frame and passed on with the
 * head as sender. Cloning takes a separate path that rebuilds the portrait and finds the other
 * children by tag.
 */
#include "gui/widgets/CGeneralHead.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "2d/CCSprite.h"
#include "general/CGeneral.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"

using cocos2d::Size;
using cocos2d::Texture2D;

namespace {

struct HeadSides {
    float frame;
    float portrait;
};

// Indexed by size kind. The portrait is smaller than its frame, by 22 in kind 0 (280 and 258) and
// by 6 in kind 8; kind 9 has no extent, so its portrait is scaled to nothing.
constexpr HeadSides kHeadSizeKinds[CGeneralHead::kKindCount] = {
    {280, 258}, {220, 200}, {170, 156}, {162, 132}, {140, 126}, {120, 110}, {100, 92}, {80, 74}, {64, 58}, {0, 0}};

constexpr int kNobodyPortrait = 3000;
constexpr const char* kUnknownPortraitFile = "res/generalicon/9999.png";

// Keeps table access in range: -1 becomes 0 and 12 becomes 9.
int clampKind(int kind)
{
    return std::clamp(kind, 0, CGeneralHead::kKindCount - 1);
}

// Null for a missing file, which showTexture takes as "keep the present picture". The texture
// belongs to the texture cache, so callers must not release it.
Texture2D* fileTexture(const std::string& path)
{
    if (!cocos2d::FileUtils::getInstance()->isFileExist(path))
        return nullptr;
    return cocos2d::TextureCache::getInstance()->addImage(path);
}

// Icon pictures are files named by their id; an id without a picture shows icon 0's.
Texture2D* defaultPortraitTexture(int iconId)
{
    char path[64];
    std::snprintf(path, sizeof path, "res/generalicon/%d.jpg", std::max(iconId, 0));
    if (Texture2D* texture = fileTexture(path))
        return texture;
    return fileTexture("res/generalicon/0.jpg");
}

// A local static is built on first use, so the lookup can be set at any point of the start-up.
CGeneralHead::PortraitLookup& portraitLookup()
{
    static CGeneralHead::PortraitLookup lookup;
    return lookup;
}

} // namespace

// The head is autoreleased: add it to a parent or retain it before the current frame ends.
CGeneralHead* CGeneralHead::createHead(int kind)
{
    auto* head = new (std::nothrow) CGeneralHead();
    if (head != nullptr && head->initWithSizeKind(kind)) {
        head->autorelease();
        return head;
    }
    delete head;
    return nullptr;
}

CGeneralHead* CGeneralHead::create()
{
    auto* head = new (std::nothrow) CGeneralHead();
    if (head != nullptr && head->init()) {
        head->autorelease();
        return head;
    }
    delete head;
    return nullptr;
}

void CGeneralHead::setPortraitLookup(PortraitLookup lookup)
{
    portraitLookup() = std::move(lookup);
}

Texture2D* CGeneralHead::portraitTexture(int iconId)
{
    const PortraitLookup& lookup = portraitLookup();
    // An installed lookup replaces the default entirely; when it returns null, the picture files
    // are not tried.
    return lookup ? lookup(iconId) : defaultPortraitTexture(iconId);
}

void CGeneralHead::getSizeKindSides(int kind, float& frameSide, float& portraitSide)
{
    const HeadSides& sides = kHeadSizeKinds[clampKind(kind)];
    frameSide = sides.frame;
    portraitSide = sides.portrait;
}

bool CGeneralHead::init()
{
    return Widget::init();
}

bool CGeneralHead::initWithSizeKind(int kind)
{
    if (!Widget::init())
        return false;
    _kind = clampKind(kind);
    float f = kHeadSizeKinds[_kind].frame;

    _frame = cocos2d::ui::ImageView::create();
    // Without this the image view would take the size of its texture, and the side set on the next
    // line would be lost when setFrameStyle loads a picture.
    _frame->ignoreContentAdaptWithSize(false);
    _frame->setContentSize(Size(f, f));
    _frame->setTag(kFrameTag);
    setFrameStyle(0);
    // The depths decide what is dimmed: the overlay at 4 covers the portrait at 1 but not the
    // frame at 5.
    addChild(_frame, 5);
    // The frame ignores touches until setClickCallback or setTouchCallback installs a listener.
    _frame->setTouchEnabled(false);

    addPortraitSprite();

    _overlay = cocos2d::ui::Layout::create();
    _overlay->setContentSize(_frame->getContentSize());
    _overlay->setTouchEnabled(false);
    // 153 of 255 is 60 percent black, so the portrait stays visible beneath.
    _overlay->setBackGroundColorOpacity(153);
    _overlay->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    _overlay->setBackGroundColorType(cocos2d::ui::Layout::BackGroundColorType::SOLID);
    _overlay->setBackGroundColor(cocos2d::Color3B(0, 0, 0));
    _overlay->setTag(kOverlayTag);
    _overlay->setVisible(false);
    addChild(_overlay, 4);

    // A head added at its parent's origin covers the square (0, 0) to (F, F).
    setPosition(cocos2d::Vec2(f / 2, f / 2));
    return true;
}

// Used both for a new head and for a clone. _kind must be set before the call, since the portrait
// side is read from it.
void CGeneralHead::addPortraitSprite()
{
    float p = kHeadSizeKinds[_kind].portrait;
    _portrait = cocos2d::Sprite::create();
    _portrait->setContentSize(Size(p, p));
    _portrait->setTag(kPortraitTag);
    _portrait->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    addChild(_portrait, 1);
}

Size CGeneralHead::getFrameSize() const
{
    return _frame != nullptr ? _frame->getContentSize() : Size::ZERO;
}

float CGeneralHead::getPortraitSize() const
{
    return kHeadSizeKinds[_kind].portrait;
}

void CGeneralHead::setGeneral(const CGeneral* general, int mode)
{
    if (general != nullptr)
        setPortrait(general->getPortraitId(true));
    else
        setPortrait(mode == 1 ? kNobodyPortrait : 0);
}

void CGeneralHead::showTexture(Texture2D* texture)
{
    // A null texture leaves the earlier portrait in place.
    if (_portrait == nullptr || texture == nullptr)
        return;
    Size size = texture->getContentSize();
    _portrait->setTexture(texture);
    // Setting a texture does not change the part of it that is drawn, so the rectangle is set to
    // the whole picture; otherwise the former one would remain.
    _portrait->setTextureRect(cocos2d::Rect(0, 0, size.width, size.height));
    float p = kHeadSizeKinds[_kind].portrait;
    // Each axis is scaled on its own: a 516 by 258 picture in kind 0 gets 0.5 and 1, which fills
    // the 258 square without keeping the proportions.
    _portrait->setScaleX(size.width > 0 ? p / size.width : 0.f);
    _portrait->setScaleY(size.height > 0 ? p / size.height : 0.f);
}

void CGeneralHead::setPortrait(int iconId)
{
    showTexture(portraitTexture(iconId));
}

void CGeneralHead::setPortraitFile(const std::string& path)
{
    showTexture(fileTexture(path));
}

void CGeneralHead::setFrameStyle(int style)
{
    if (_frame == nullptr)
        return;
    // Made visible first, so that style 0 or 1 brings back a frame hidden by another style.
    _frame->setVisible(true);
    if (style == 0)
        _frame->loadTexture("elements/a1/internal_affairs_3_1.png", TextureResType::PLIST);
    else if (style == 1)
        _frame->loadTexture("elements/a1/internal_affairs_3_3.png", TextureResType::PLIST);
    else
        _frame->setVisible(false);
}

void CGeneralHead::setUnknownShown(bool on)
{
    setFrameStyle(on ? 1 : 0);
    if (on)
        setPortraitFile(kUnknownPortraitFile);
    else
        setPortrait(0);
}

void CGeneralHead::setClickCallback(const ClickCallback& callback)
{
    // An empty callback leaves an earlier listener on the frame; onFrameClicked then finds nothing
    // to call.
    _clickCallback = callback;
    if (!_clickCallback || _frame == nullptr)
        return;
    _frame->setTouchEnabled(true);
    // Touches also go on to the widgets below, so a list holding the head can still be scrolled
    // from it.
    _frame->setSwallowTouches(false);
    _frame->addClickEventListener([this](cocos2d::Ref* sender) { onFrameClicked(sender); });
}

void CGeneralHead::setTouchCallback(const TouchCallback& callback)
{
    _touchCallback = callback;
    if (!_touchCallback || _frame == nullptr)
        return;
    _frame->setTouchEnabled(true);
    _frame->setSwallowTouches(false);
    _frame->addTouchEventListener([this](cocos2d::Ref* sender, TouchEventType type) { onFrameTouched(sender, type); });
}

void CGeneralHead::onFrameClicked(cocos2d::Ref*)
{
    if (_clickCallback)
        _clickCallback(this);
}

void CGeneralHead::onFrameTouched(cocos2d::Ref*, TouchEventType type)
{
    if (_touchCallback)
        _touchCallback(this, type);
}

void CGeneralHead::setOverlayShown(bool shown)
{
    if (_overlay != nullptr)
        _overlay->setVisible(shown);
}

cocos2d::ui::Widget* CGeneralHead::createCloneInstance()
{
    return CGeneralHead::create();
}

void CGeneralHead::copySpecialProperties(cocos2d::ui::Widget* model)
{
    auto* head = dynamic_cast<CGeneralHead*>(model);
    if (head == nullptr)
        return;
    // The kind comes first because addPortraitSprite reads it. The sprite is not a widget, so the
    // base class does not clone it; the new one has no picture until a portrait is set.
    _kind = head->_kind;
    addPortraitSprite();
}

void CGeneralHead::copyClonedWidgetChildren(cocos2d::ui::Widget* model)
{
    // The base class must clone the children before they can be looked up. The tags given in
    // initWithSizeKind are what lets the clone find its own frame and overlay.
    Widget::copyClonedWidgetChildren(model);
    _frame = dynamic_cast<cocos2d::ui::ImageView*>(getChildByTag(kFrameTag));
    _overlay = dynamic_cast<cocos2d::ui::Layout*>(getChildByTag(kOverlayTag));
}
