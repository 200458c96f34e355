/*
 * Covers the window with four dimmed panels around a clear hole, and turns the player's clicks
 * into progress of the tutorial. CGuideConfig calls the highlight and talk methods; these lay out
 * the panels, raise the overlay and set m_clickAnywhere. A click that counts ends in
 * onHoleClicked(), which closes the hole, tells the machine to go on and schedules the overlay to
 * hide. If the next step highlights something before that delay is over, the hiding is cancelled
 * and the overlay stays up.
 */
#include "gui/guide/CGuideUI.h"

#include "2d/CCActionAnimate.h"
#include "2d/CCActionInterval.h"
#include "2d/CCAnimation.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCDirector.h"
#include "common/GuideMode.h"
#include "common/SoundManager.h"
#include "common/WindowScale.h"
#include "general/CGeneral.h"
#include "general/CPortraitManager.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/RequiredNodes.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/WindowFit.h"
#include "gui/guide/CGuideConfig.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

#include <algorithm>
#include <cstdio>
#include <new>

using namespace cocos2d;

namespace {
// Names the delayed hide, so that it can be cancelled or looked up.
constexpr const char* kHideKey = "guideHide";
constexpr int kPointerFrames = 12;
constexpr float kPortraitScale = 1.5f;

Size windowSize()
{
    return Director::getInstance()->getWinSize();
}
} // namespace

CGuideUI* CGuideUI::create()
{
    CGuideUI* overlay = new (std::nothrow) CGuideUI();
    if (overlay == nullptr)
        return nullptr;
    if (!overlay->init()) {
        overlay->release();
        return nullptr;
    }
    // The caller gets no reference of its own and must retain the overlay to keep it; init() has
    // already put it on the public layer.
    overlay->autorelease();
    return overlay;
}

CGuideUI::~CGuideUI() = default;

bool CGuideUI::init()
{
    if (!Node::init())
        return false;
    setVisible(false);
    const RequiredNodes nodes(kScreenFile);
    Node* root = loadScreenLayout(this, kScreenFile);
    if (root == nullptr)
        nodes.fail("cannot be loaded");
    m_backdrop = nodes.as<ui::Layout>(root, kBackdropTag, "1000");
    // The tag doubles as the index into m_rects, so the tags from kAboveTag to kHoleTag have to
    // stay consecutive.
    for (int tag = kAboveTag; tag <= kHoleTag; ++tag)
        m_rects[tag] = nodes.as<ui::Layout>(root, tag, std::to_string(tag));
    m_corner = nodes.child(root, kCornerTag, "2000");
    m_quit = nodes.as<ui::Button>(m_corner, kQuitTag, "2000.0");
    m_talk = nodes.child(root, kTalkTag, "3000");
    m_talkText = nodes.as<ui::Text>(m_talk, kTalkTextTag, "3000.10");
    m_portrait = nodes.as<Sprite>(m_talk, kPortraitTag, "3000.11");
    m_pointerHolder = nodes.child(root, kPointerHolderTag, "5000");

    m_rects[kHoleTag]->setTouchEnabled(true);
    // Not swallowing lets one press do two things: it moves the tutorial on and reaches the
    // control shown in the hole.
    m_rects[kHoleTag]->setSwallowTouches(false);
    m_rects[kHoleTag]->addClickEventListener([this](Ref* sender) { onHoleClicked(dynamic_cast<ui::Widget*>(sender)); });
    // The dimmed panels keep every click from the screens beneath; in click-anywhere steps they carry the
    // backdrop's click, since they lie over it.
    for (int tag = kAboveTag; tag <= kRightTag; ++tag) {
        m_rects[tag]->setTouchEnabled(true);
        m_rects[tag]->setSwallowTouches(true);
        m_rects[tag]->addClickEventListener([this](Ref*) {
            if (m_clickAnywhere)
                onBackdropClicked();
        });
    }
    // The backdrop lies under the hole: it takes its presses itself, lets them on to the control beneath and
    // acts only in click-anywhere steps (a screen's backdrop that is no control would stop every press).
    m_backdrop->setTouchEnabled(true);
    m_backdrop->setSwallowTouches(false);
    m_backdrop->addClickEventListener([this](Ref*) {
        if (m_clickAnywhere)
            onBackdropClicked();
    });
    m_quit->addClickEventListener([this](Ref*) { onQuitClicked(); });
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_talk, false);
    fitChildrenToWindow(m_corner);
    m_talk->setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

ui::Layout* CGuideUI::panel(int tag) const
{
    return tag >= kAboveTag && tag <= kHoleTag ? m_rects[tag] : nullptr;
}

void CGuideUI::setSpeaker(const CGeneral* general)
{
    CPortraitManager* portraits = CPortraitManager::getInstance();
    // Without a general, portrait 0 is asked for; if there is no texture, the previous picture
    // stays.
    Texture2D* texture =
        portraits ? portraits->getPortraitTexture(general ? general->getPortraitId(false) : 0) : nullptr;
    if (texture != nullptr)
        m_portrait->setTexture(texture);
    m_portrait->setScale(kPortraitScale);
}

void CGuideUI::setTalkText(const std::string& text)
{
    m_talkText->setString(text);
}

void CGuideUI::showTalkPanel(bool shown)
{
    if (!shown) {
        m_talk->setVisible(false);
        return;
    }
    m_talk->setVisible(true);
    // A hole of no size lets the panel above fill the window, so a click anywhere continues. This
    // replaces an earlier spotlight, so a step that wants both must highlight after the talk.
    highlightRect(0.f, 0.f, 0.f, 0.f, true);
}

void CGuideUI::highlightNodes(Node* first, Node* second, bool clickAnywhere)
{
    if (first == nullptr)
        return;
    float fit = 1.f;
    float cover = 1.f;
    getWindowScales(fit, cover);
    // The origin is already in world coordinates, but the content size is in the node's own units
    // and has to be scaled to match the window.
    auto rectOf = [fit](Node* node) {
        const Vec2 origin = node->convertToWorldSpace(Vec2::ZERO);
        const Size size = node->getContentSize();
        return Rect(origin.x, origin.y, size.width * fit, size.height * fit);
    };
    Rect r = rectOf(first);
    // Two nodes share the smallest rectangle around both. One at (100, 50) of 40 by 20 and one at
    // (200, 80) of 60 by 30, sizes already scaled, give a hole at (100, 50) of 160 by 60.
    if (second != nullptr) {
        const Rect s = rectOf(second);
        const float left = std::min(r.getMinX(), s.getMinX());
        const float bottom = std::min(r.getMinY(), s.getMinY());
        const float right = std::max(r.getMaxX(), s.getMaxX());
        const float top = std::max(r.getMaxY(), s.getMaxY());
        r = Rect(left, bottom, right - left, top - bottom);
    }
    highlightRect(r.origin.x, r.origin.y, r.size.width, r.size.height, clickAnywhere);
}

// In a window of 1000 by 600, a hole at (200, 100) of 300 by 150 leaves 350 above it, 100 below,
// 200 to the left and 500 to the right. The upper and lower panels span the full width and the
// side panels only the hole's height, so they do not overlap.
void CGuideUI::layOut(float x, float y, float width, float height)
{
    const Size window = windowSize();
    auto place = [](ui::Layout* rect, float px, float py, float w, float h) {
        rect->setAnchorPoint(Vec2::ZERO);
        rect->setPosition(Vec2(px, py));
        // A hole reaching past the window's edge would give a negative size; that panel shrinks to
        // nothing instead.
        rect->setContentSize(Size(std::max(0.f, w), std::max(0.f, h)));
    };
    place(m_rects[kAboveTag], 0.f, y + height, window.width, window.height - y - height);
    place(m_rects[kBelowTag], 0.f, 0.f, window.width, y);
    place(m_rects[kLeftTag], 0.f, y, x, height);
    place(m_rects[kRightTag], x + width, y, window.width - x - width, height);
    place(m_rects[kHoleTag], x, y, width, height);
}

void CGuideUI::highlightRect(float x, float y, float width, float height, bool clickAnywhere)
{
    // The click that ended the previous step may have left a hide pending, which would otherwise
    // take this step's overlay away.
    unschedule(kHideKey);
    layOut(x, y, width, height);
    // A fresh order on each highlight puts the overlay above screens opened since the last one.
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    pushOpenScreen(this, nullptr);
    m_clickAnywhere = clickAnywhere;
    // The pointer shows only where the hole itself must be clicked. It sits at the centre: a hole
    // at (200, 100) of 300 by 150 puts it at (350, 175).
    m_pointerHolder->setVisible(!clickAnywhere);
    if (!clickAnywhere)
        playPointer();
    m_pointerHolder->setPosition(Vec2(x + width / 2.f, y + height / 2.f));
}

void CGuideUI::setQuitButtonVisible(bool shown)
{
    m_quit->setVisible(shown);
}

void CGuideUI::playPointer()
{
    // Removes the pointer of an earlier step, so that sprites and their endless animations do not
    // pile up.
    m_pointerHolder->removeChildByTag(kPointerTag, true);
    Sprite* pointer = Sprite::create();
    m_pointerHolder->addChild(pointer, kPointerTag, kPointerTag);
    Vector<SpriteFrame*> frames;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (int k = 0; k < kPointerFrames; ++k) {
        char name[64];
        std::snprintf(name, sizeof name, "elements/a1/%06d.png", k);
        // Frames absent from the cache are skipped and the animation runs with the rest; with none
        // at all, the sprite stays without a picture.
        if (SpriteFrame* frame = cache->getSpriteFrameByName(name))
            frames.pushBack(frame);
    }
    if (frames.empty())
        return;
    Animation* animation = Animation::createWithSpriteFrames(frames, kPointerFrameSeconds);
    animation->setRestoreOriginalFrame(true);
    pointer->setSpriteFrame(frames.at(0));
    pointer->runAction(RepeatForever::create(Animate::create(animation)));
}

void CGuideUI::onHoleClicked(ui::Widget* clicked)
{
    // onBackdropClicked() passes null because it has already played the sound.
    if (clicked != nullptr)
        SoundManager::getInstance()->playUISound(0);
    // With the hole closed, the panel above covers the window and holds back further presses until
    // the next step or the hide.
    layOut(0.f, 0.f, 0.f, 0.f);
    // The hole lets its press through to the backdrop below, whose handler tests this flag;
    // clearing it keeps one press from counting twice.
    m_clickAnywhere = false;
    m_talk->setVisible(false);
    setLocalZOrder(getLocalZOrder() + 2);
    unschedule(kHideKey);
    scheduleOnce([this](float dt) { hideOverlay(dt); }, kHideDelay, kHideKey);
    // Only marks the step as done; the next one runs in the machine's next Update().
    if (CGuideConfig* machine = CGuideConfig::existing())
        machine->setReady();
}

void CGuideUI::onBackdropClicked()
{
    SoundManager::getInstance()->playUISound(0);
    onHoleClicked(nullptr);
}

void CGuideUI::onQuitClicked()
{
    SoundManager::getInstance()->playUISound(0);
    // The machine stays alive until the farewell talk closes. Clearing guideRunning below stops
    // the main screen from stepping it meanwhile.
    if (CGuideConfig* machine = CGuideConfig::existing())
        machine->quitWithTalk(CGuideConfig::kQuitText);
    guideRunning = false;
}

// Runs when no new highlight came within the delay, and takes the overlay off the stack that
// highlightRect() put it on.
void CGuideUI::hideOverlay(float)
{
    setVisible(false);
    m_talk->setVisible(false);
    removeOpenScreen(this);
    unschedule(kHideKey);
}

bool CGuideUI::hidePending() const
{
    return isScheduled(kHideKey);
}
