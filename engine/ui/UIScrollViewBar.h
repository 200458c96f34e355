#pragma once

#include "ui/CCProtectedNode.h"
#include "ui/UIScrollView.h"

namespace cocos2d {
class LayerColor;

namespace ui {

// The thin bar along one edge of a scroll view: its length shows how much of the content is in view, its place
// how far the content is scrolled, and it shrinks while the content is pulled past an end. With auto-hide it
// fades out shortly after the last scroll.
class ScrollViewBar : public ProtectedNode {
public:
    static ScrollViewBar* create(ScrollView* parent, ScrollView::Direction direction);
    bool init() override;

    // Distance from the corner: for the vertical bar from the view's bottom right, for the horizontal bar from
    // its bottom left.
    void setPositionFromCorner(const Vec2& positionFromCorner);
    Vec2 getPositionFromCorner() const;
    void setWidth(float width);
    float getWidth() const { return _width; }
    void setAutoHideEnabled(bool enabled);
    bool isAutoHideEnabled() const { return _autoHideEnabled; }
    void setAutoHideTime(float autoHideTime) { _autoHideTime = autoHideTime; }
    float getAutoHideTime() const { return _autoHideTime; }
    // The opacity of the bar while it shows; the shown value is getDisplayedOpacity().
    void setOpacity(GLubyte opacity) override { _opacity = opacity; }
    GLubyte getOpacity() const override { return _opacity; }
    void setColor(const Color3B& color) override;
    float getLength() const { return _length; }

    // Shows the bar (restarting the fade) and places it.
    void onScrolled(const Vec2& outOfBoundary);
    // Places the bar for the container's size and position without showing it.
    void place(const Vec2& outOfBoundary);
    void onTouchBegan();
    void onTouchEnded();
    // Driven by the scroll view's own update.
    void update(float dt) override;

protected:
    ScrollViewBar(ScrollView* parent, ScrollView::Direction direction);
    float calculateLength(float innerMeasure, float viewMeasure, float outOfBoundary) const;
    Vec2 calculatePosition(float innerMeasure, float viewMeasure, float innerPosition, float outOfBoundary,
                           float length) const;
    void updateLength(float length);
    void showOpacity(GLubyte opacity);

    ScrollView* _scrollView;
    ScrollView::Direction _direction;
    LayerColor* _body = nullptr;
    float _width = 4.f;
    float _length = 0.f;
    float _marginFromBoundary = 20.f;
    float _marginForLength = 20.f;
    GLubyte _opacity = 100;
    bool _touching = false;
    bool _autoHideEnabled = true;
    float _autoHideTime = 0.2f;
    float _autoHideRemainingTime = 0.f;
};

} // namespace ui
} // namespace cocos2d
