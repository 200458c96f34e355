#include "map/CTalkBubble.h"

#include "2d/CCClippingNode.h"
#include "2d/CCDrawNode.h"
#include "2d/CCSprite.h"
#include "base/CCDirector.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/BattleCamera.h"
#include "map/BattleMapCore.h"
#include "map/CMapLayer.h"
#include "map/IBattleHud.h"
#include "renderer/CCTexture2D.h"
#include "ui/UIImageView.h"
#include "weather/WeatherServices.h"

#include <cmath>
#include <map>

using namespace cocos2d;

namespace {

constexpr float kPortraitSide = 42.0f;
constexpr float kCircleRadius = kPortraitSide / 2 - 3;
constexpr int kCirclePoints = 360;
constexpr float kDegree = 0.017453292519943295f;
constexpr int kWeaponClass = 5;

bool g_talkSwitch = false;
// A row's portrait frame size, kept from its first use across the pool's refills (the frame itself has
// moved into the row's clipping node by then).
std::map<const Node*, Size> g_portraitSizes;

ui::ImageView* speechBackground(Node* row)
{
    Node* box = row ? row->getChildByTag(1) : nullptr;
    return box ? dynamic_cast<ui::ImageView*>(box->getChildByTag(0)) : nullptr;
}

// The row's portrait frame moves into a clipping node with a round stencil, once per row.
void makeRoundPortrait(CTalkBubble& bubble)
{
    Node* row = bubble.row;
    Node* frame = row->getChildByTag(0);
    if (frame == nullptr || row->getChildByTag(CTalkBubblePool::kClipTag) != nullptr)
        return;
    const Size size = frame->getContentSize();
    g_portraitSizes[row] = size;
    const Vec2 at = frame->getPosition();
    frame->retain();
    frame->removeFromParent();
    DrawNode* stencil = DrawNode::create();
    Vec2 points[kCirclePoints];
    for (int degree = 0; degree < kCirclePoints; ++degree) {
        const float angle = static_cast<float>(degree) * kDegree;
        points[degree] = Vec2(kCircleRadius * std::cos(angle), kCircleRadius * std::sin(angle));
    }
    const Color4F green(0, 1, 0, 1);
    stencil->drawPolygon(points, kCirclePoints, green, 1, green);
    ClippingNode* clip = ClippingNode::create(stencil);
    frame->setPosition(Vec2::ZERO);
    clip->addChild(frame, -1, 0);
    frame->release();
    row->addChild(clip, -1, CTalkBubblePool::kClipTag);
    clip->setPosition(at);
    if (auto* image = dynamic_cast<ui::ImageView*>(frame)) {
        image->ignoreContentAdaptWithSize(false);
        image->setContentSize(Size(kPortraitSide, kPortraitSide));
    }
    Sprite* portrait = Sprite::create();
    portrait->setPosition(Vec2(size.width / 2, size.height / 2));
    frame->addChild(portrait);
}

Sprite* portraitSprite(Node* row)
{
    Node* clip = row->getChildByTag(CTalkBubblePool::kClipTag);
    Node* frame = clip ? clip->getChildByTag(0) : nullptr;
    if (frame == nullptr || frame->getChildren().empty())
        return nullptr;
    return dynamic_cast<Sprite*>(frame->getChildren().front());
}

} // namespace

CTalkBubblePool::~CTalkBubblePool()
{
    for (CTalkBubble* bubble : bubbles)
        delete bubble;
}

CTalkBubblePool* getTalkBubblePool()
{
    static CTalkBubblePool pool;
    return &pool;
}

void initTalkBubbles(CTalkBubblePool* pool, Node* bubbleRows)
{
    clearTalkBubbles(pool);
    for (int i = 0; i < CTalkBubblePool::kRows; ++i) {
        Node* row = bubbleRows ? bubbleRows->getChildByTag(i) : nullptr;
        if (row == nullptr)
            continue;
        auto* bubble = new CTalkBubble();
        bubble->row = row;
        bubble->rowIndex = i;
        auto known = g_portraitSizes.find(row);
        if (known != g_portraitSizes.end()) {
            bubble->portraitWidth = known->second.width;
            bubble->portraitHeight = known->second.height;
        }
        row->setVisible(false);
        pool->bubbles.push_back(bubble);
    }
}

CTalkBubble* acquireTalkBubble(CTalkBubblePool* pool)
{
    for (CTalkBubble* bubble : pool->bubbles) {
        if (!bubble->inUse)
            return bubble;
    }
    return nullptr;
}

void showTalkBubble(CTalkBubble* bubble, const CGeneral* general, float x, float y, const std::string& text)
{
    if (bubble == nullptr || bubble->row == nullptr)
        return;
    bubble->anchorX = x;
    bubble->anchorY = y;
    Node* row = bubble->row;
    if (row->getChildByTag(CTalkBubblePool::kClipTag) == nullptr) {
        makeRoundPortrait(*bubble);
        const Size size = g_portraitSizes[row];
        bubble->portraitWidth = size.width;
        bubble->portraitHeight = size.height;
    }
    if (Sprite* portrait = portraitSprite(row)) {
        Texture2D* texture = general ? general->getPortraitTexture() : nullptr;
        if (texture) {
            portrait->setTexture(texture);
            portrait->setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
            const Size t = texture->getContentSize();
            if (t.width > 0 && t.height > 0) {
                portrait->setScaleX(bubble->portraitWidth / t.width);
                portrait->setScaleY(bubble->portraitHeight / t.height);
            }
        }
    }
    IBattleHud* hud = CurrentBattleHud();
    if (hud)
        hud->SetBubbleText(bubble->rowIndex, text);
    row->setVisible(true);
    if (ui::ImageView* background = speechBackground(row)) {
        background->setScale9Enabled(true);
        background->setCapInsets(Rect(55, 0, 30, 48));
        background->setContentSize(Size(285, 48));
        float width = (hud ? hud->BubbleTextRight(bubble->rowIndex) : 0.0f) + 15.0f;
        if (width < 224.0f)
            width = CTalkBubblePool::kMinBackgroundWidth;
        background->setContentSize(Size(width, row->getContentSize().height));
    }
    bubble->inUse = true;
    bubble->rise = 0;
    bubble->timeLeft = CTalkBubblePool::kShowSeconds;
}

int updateTalkBubble(CTalkBubble* bubble, float dt)
{
    bubble->timeLeft -= dt;
    if (bubble->timeLeft <= 0)
        return 0;
    bubble->rise -= CTalkBubblePool::kRisePerSecond * dt;
    const TScreenPoint screen = MapToScreen(bubble->anchorX, bubble->anchorY + bubble->rise);
    Vec2 at(static_cast<float>(screen.x), static_cast<float>(screen.y));
    if (Director* director = Director::getInstance())
        at = director->convertToGL(at);
    if (Node* parent = bubble->row->getParent())
        at = parent->convertToNodeSpace(at);
    bubble->row->setPosition(at);
    return 1;
}

void releaseTalkBubble(CTalkBubble* bubble)
{
    bubble->inUse = false;
    if (bubble->row)
        bubble->row->setVisible(false);
}

void clearTalkBubbles(CTalkBubblePool* pool)
{
    for (CTalkBubble* bubble : pool->bubbles) {
        if (bubble->row)
            bubble->row->setVisible(false);
        delete bubble;
    }
    pool->bubbles.clear();
}

void forgetTalkBubbleRows(CTalkBubblePool* pool, const Node* bubbleRows)
{
    if (bubbleRows == nullptr)
        return;
    const bool ours =
        !pool->bubbles.empty() && pool->bubbles.front()->row && pool->bubbles.front()->row->getParent() == bubbleRows;
    if (ours) {
        // The layer's list must not keep bubbles that are deleted here.
        if (CMapLayer* layer = CMapLayer::GetCurrent())
            layer->m_floatingLabels.clear();
        for (CTalkBubble* bubble : pool->bubbles)
            delete bubble;
        pool->bubbles.clear();
    }
    for (auto it = g_portraitSizes.begin(); it != g_portraitSizes.end();) {
        if (it->first->getParent() == bubbleRows)
            it = g_portraitSizes.erase(it);
        else
            ++it;
    }
}

bool talkSwitchSet()
{
    return g_talkSwitch;
}

void setTalkSwitch(bool set)
{
    g_talkSwitch = set;
}

bool showUnitTalk(const CMapSprite* unit, const std::string& text, bool vice)
{
    if (g_talkSwitch || unit == nullptr || unit->m_armyClass == kWeaponClass || unit->m_member == nullptr)
        return false;
    CMapLayer* layer = CMapLayer::GetCurrent();
    const int generalId = vice ? unit->m_member->ViceGeneralId() : unit->m_member->MainGeneralId();
    if (layer == nullptr || generalId <= 0)
        return false;
    CTalkBubble* bubble = acquireTalkBubble(getTalkBubblePool());
    if (bubble == nullptr)
        return false;
    const CGeneral* general = CGeneralManager::getInstance()->getGeneral(generalId);
    // Where a bubble floats is only for the eye: the game's own sequence must not move with the talk switch.
    const float dx = static_cast<float>(visualRandomRange(-10, 11));
    const float dy = static_cast<float>(visualRandomRange(-10, 11));
    showTalkBubble(bubble, general, unit->m_x + dx, unit->m_y + dy, text);
    layer->m_floatingLabels.push_back(bubble);
    return true;
}

bool showUnitTalkText(const CMapSprite* unit, int textId, bool vice)
{
    const char* text = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(textId));
    return showUnitTalk(unit, text ? text : "", vice);
}
