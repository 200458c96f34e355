#pragma once

#include <functional>
#include <vector>

#include "ui/UIScrollView.h"

namespace cocos2d {
class EventMouse;
namespace ui {
class Button;
class ImageView;
class Slider;
} // namespace ui
} // namespace cocos2d

class CMouseProtocol;

// A vertical list of a logical grid of rows, of which only the cells in view exist as nodes, taken from a pool
// that grows to the largest number of cells ever shown at once and is reused while scrolling. The scroll offset
// lives in pixels in a hidden slider, so wheel, drag and code scrolling all come down to setting it.
class MyListView2 : public cocos2d::ui::ScrollView {
public:
    static MyListView2* create(const cocos2d::Size& size);

    // Called with the horizontal delta of a sideways drag, while swipes are enabled.
    std::function<void(float)> onHorizontalSwipe;

    virtual bool initWithSize(const cocos2d::Size& size);
    virtual void setMouseOwner(CMouseProtocol* owner) {}
    virtual void clearRows();
    virtual void setColumns(int n) { _columns = n; }
    virtual void onScrollEvent(cocos2d::Ref* sender, cocos2d::ui::ScrollView::EventType type);
    virtual void hideAllRows();
    virtual cocos2d::Size getRowPitch();
    virtual cocos2d::Size getCellSize() { return cocos2d::Size(10.f, 10.f); }
    // Height: room kept below the last row (and the gap of an opened detail panel).
    virtual cocos2d::Size getExtraSize() { return cocos2d::Size::ZERO; }
    virtual void buildRows(int firstRow, int endRow);
    virtual void resetLayout();
    virtual cocos2d::Node* obtainRow(int index);
    virtual cocos2d::Node* createRow(int index, void* rowTemplate);
    virtual void fillRow(cocos2d::Node* row, int index) {}

    void updateRows(bool force);
    void setRowCount(int n);
    void resizeContent(const cocos2d::Size& size);
    cocos2d::Vec2 getCellPosition(int row, int col);
    void scrollToOffset(float offset);
    void scrollByRows(int n);
    // n counts from 1; the offset is proportional to the row, not row-exact.
    void scrollToRow(int n);
    void scrollToEnd();
    void setRowGap(int row, int height);
    void clearRowGap(bool refresh);
    void setItemSpacing(int px) { _itemSpacing = px; }
    void setBackgroundShown(bool shown);
    bool isBackgroundShown() const { return _backgroundShown; }
    // Switches the engine's scroll bar; the list's own bar panel stays hidden in every case.
    void setScrollBarShown(bool shown);
    void setSwipeEnabled(bool enabled) { _swipeEnabled = enabled; }
    // The wheel: one row per event, kind 32 only, never while the tutorial runs.
    void onMouseScroll(cocos2d::EventMouse* event, int kind);

    int getColumns() const { return _columns; }
    int getRowCount() const { return _rowCount; }
    int getFirstRow() const { return _firstRow; }
    int getEndRow() const { return _endRow; }
    int getItemSpacing() const { return _itemSpacing; }
    int getScrollOffset() const;
    int getGapRow() const { return _gapRow; }
    int getGapHeight() const { return _gapHeight; }
    void setIncrementalRefresh(bool on) { _incremental = on; }
    const std::vector<cocos2d::Node*>& getRowPool() const { return _pool; }
    cocos2d::Node* getRowsNode() const { return _rowsNode; }
    cocos2d::ui::Slider* getOffsetSlider() const { return _slider; }
    cocos2d::ui::ImageView* getThumb() const { return _thumb; }
    cocos2d::ui::Widget* getBarPanel() const { return _barPanel; }
    const cocos2d::Rect& getContentRect() const { return _contentRect; }
    void* getRowTemplate() const { return _rowTemplate; }

    bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event) override;

protected:
    MyListView2() = default;
    ~MyListView2() override;

    void handleMoveLogic(cocos2d::Touch* touch) override;
    void handleReleaseLogic(cocos2d::Touch* touch) override;
    void interceptTouchEvent(TouchEventType event, cocos2d::ui::Widget* sender, cocos2d::Touch* touch) override;

    void* _rowTemplate = nullptr;
    cocos2d::Rect _contentRect{2.f, 0.f, 0.f, 0.f};

private:
    enum PressTarget { kBody = 0, kSlider = 1, kUpButton = 2, kDownButton = 3, kThumb = 4 };

    void layoutScrollBar();
    void placeThumb(float ratio);
    bool isSwipe(cocos2d::Touch* touch);
    bool offerToBar(cocos2d::Touch* touch, cocos2d::Event* event);
    void followThumb(cocos2d::Touch* touch);
    void onArrowButton(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type);
    void startRepeat(float dt);
    void repeatScroll(float dt);
    void stopRepeat();
    float usableWidth() const;

    std::vector<cocos2d::Node*> _pool;
    int _itemSpacing = 8;
    cocos2d::ui::Widget* _rowsNode = nullptr;
    int _columns = 1;
    int _firstRow = -1;
    int _endRow = 0;
    bool _incremental = true;
    int _gapRow = 0;
    int _gapHeight = 0;
    cocos2d::ui::Slider* _slider = nullptr;
    int _rowCount = 0;
    cocos2d::ui::ImageView* _thumb = nullptr;
    cocos2d::ui::Button* _upButton = nullptr;
    cocos2d::ui::Button* _downButton = nullptr;
    cocos2d::ui::Widget* _barPanel = nullptr;
    int _pressTarget = kBody;
    bool _buttonHeld = false;
    float _lastThumbY = 0.f;
    bool _scrollBarShown = true;
    bool _swipeEnabled = false;
    bool _swipeSeen = false;
    bool _backgroundShown = true;
};
