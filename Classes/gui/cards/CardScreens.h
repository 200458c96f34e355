#pragma once

#include "math/Mat4.h"
#include "renderer/CCCustomCommand.h"
#include "ui/UIWidget.h"
#include "math/Vec2.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace cocos2d {
class Node;
}
class CEffectMaterial;

namespace cardscreens {

// The node reached from parent by following the tags; null when one is missing.
cocos2d::Node* nodeAt(cocos2d::Node* parent, std::initializer_list<int> tags);
template <class T> T* widgetAt(cocos2d::Node* parent, std::initializer_list<int> tags)
{
    return dynamic_cast<T*>(nodeAt(parent, tags));
}
// A text or a bitmap-font text shows the value; nothing for any other node.
void setLabel(cocos2d::Node* node, const std::string& value);

// How a card canvas lays the tables' 1920 x 1080 design space (origin top left, y downwards) on the window:
// scaled to fit and centred.
struct TCardCanvasFit {
    static constexpr float kDesignWidth = 1920.f;
    static constexpr float kDesignHeight = 1080.f;
    float windowWidth = 0.f, windowHeight = 0.f;
    float scale = 1.f;
    float offsetX = 0.f, offsetY = 0.f;

    // From the director's window and its fit scale.
    void measure();
    // A window point (origin bottom left, as touches come) in design units, and back.
    cocos2d::Vec2 designPoint(const cocos2d::Vec2& window) const;
    cocos2d::Vec2 windowPoint(float x, float y) const;
    // Design units to clip space.
    cocos2d::Mat4 transform() const;
};

// What both card canvases share: the normal effect material, the window fit and the custom command that draws
// the table after the nodes before it.
class CCardCanvas : public cocos2d::ui::Widget {
public:
    bool init() override;
    cocos2d::Vec2 designPoint(const cocos2d::Vec2& window) const { return m_fit.designPoint(window); }
    cocos2d::Vec2 windowPoint(float x, float y) const { return m_fit.windowPoint(x, y); }
    const TCardCanvasFit& fit() const { return m_fit; }

protected:
    CCardCanvas() = default;
    ~CCardCanvas() override;
    // Queues onDraw at the canvas's place in the frame; with a key, a frame whose keys are all as before is not
    // drawn again.
    void queueDraw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags,
                   const std::uint64_t* contentKey = nullptr);
    virtual void onDraw() = 0;

    cocos2d::CustomCommand m_command;
    TCardCanvasFit m_fit;
    CEffectMaterial* m_material = nullptr;
};

} // namespace cardscreens
