#pragma once

#include <algorithm>
#include <functional>

#include "ui/UIScrollView.h"

namespace cocos2d::ui {

// A scroll view whose children are items stacked in one column (vertical) or one row (horizontal), with a
// margin between them; the inner container grows to hold them. Item positions are worked out again before the
// next draw after any change, or at once through forceDoLayout.
class ListView : public ScrollView {
public:
    // LEFT, RIGHT and CENTER_HORIZONTAL place the items of a vertical list; TOP, BOTTOM and CENTER_VERTICAL
    // those of a horizontal one.
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
    // A press on an item starts a selection; its release over the item ends it (a drag away does not).
    enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };
    using ccListViewCallback = std::function<void(Ref*, EventType)>;

    static ListView* create();
    ~ListView() override;
    bool init() override;

    // The widget that pushBackDefaultItem and insertDefaultItem copy.
    void setItemModel(Widget* model);
    void pushBackDefaultItem();
    void insertDefaultItem(ptrdiff_t index);
    void pushBackCustomItem(Widget* item);
    // An index past the end appends; a negative one inserts at the front.
    void insertCustomItem(Widget* item, ptrdiff_t index);
    void removeLastItem();
    void removeItem(ptrdiff_t index);
    void removeAllItems();
    // Null for an index outside the list.
    Widget* getItem(ptrdiff_t index) const;
    Vector<Widget*>& getItems() { return _items; }
    // -1 for a widget that is not an item.
    ptrdiff_t getIndex(Widget* item) const;

    void setGravity(Gravity gravity);
    Gravity getGravity() const { return _gravity; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _itemsMargin; }

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void removeChild(Node* child, bool cleanup = true) override;

    void requestDoLayout();
    void forceDoLayout();
    void doLayout() override;
    void setDirection(Direction dir) override;

    // The item whose anchor point lies closest to the target (in inner container coordinates).
    Widget* getClosestItemToPosition(const Vec2& targetPosition, const Vec2& itemAnchorPoint) const;
    // As above with the target given as a ratio of the view (0.5, 0.5 is its centre).
    Widget* getClosestItemToPositionInCurrentView(const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) const;
    Widget* getCenterItemInCurrentView() const;

    // Brings the item's anchor point to the point of the view given as a ratio (both stay within the content).
    void jumpToItem(ptrdiff_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);
    void scrollToItem(ptrdiff_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);
    void scrollToItem(ptrdiff_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint,
                      float timeInSec);
    void setScrollDuration(float time) { _scrollTime = std::max(0.f, time); }
    float getScrollDuration() const { return _scrollTime; }

    // The item last pressed or released (-1 before any); it follows its item when items are inserted or removed.
    ptrdiff_t getCurSelectedIndex() const { return _curSelectedIndex; }
    void setCurSelectedIndex(ptrdiff_t itemIndex);

    void addEventListener(const ccListViewCallback& callback) { _listViewCallback = callback; }
    using ScrollView::addEventListener;

protected:
    ListView() = default;
    void onSizeChanged() override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    virtual void onItemListChanged();
    // Adjusts an item before it joins the list (a page view sizes its pages here).
    virtual void remedyLayoutParameter(Widget* item);
    void updateInnerContainerSize();
    void layoutItems();
    Vec2 calculateItemDestination(const Vec2& positionRatioInView, Widget* item, const Vec2& itemAnchorPoint);
    void selectedItemEvent(TouchEventType event);
    void noteAddedChild(Node* child);
    void forgetItem(Widget* item);

    Widget* _model = nullptr;
    Vector<Widget*> _items;
    Gravity _gravity = Gravity::CENTER_VERTICAL;
    float _itemsMargin = 0.f;
    float _scrollTime = 1.f;
    ptrdiff_t _curSelectedIndex = -1;
    bool _innerContainerDoLayoutDirty = true;
    ccListViewCallback _listViewCallback;
};

} // namespace cocos2d::ui
