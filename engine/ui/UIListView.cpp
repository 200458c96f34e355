/*
 * Keeps an ordered list of widgets in step with a scroll view's inner container and lines them up
 * along one axis. The order of _items, which the add, insert and remove methods maintain, drives
 * the layout. Layout requests set two dirty flags; doLayout then renumbers the z-orders, sizes the
 * container to its content and places the items. Jumping or scrolling to an item reads those
 * positions, so both bring the layout up to date first. The selected index is adjusted on
 * insertion and removal so that it stays with its item.
 */
#include "ui/UIListView.h"

#include <cfloat>

#include "base/CCConsole.h"

namespace cocos2d::ui {

namespace {

// The item's size as laid out: its content size times its scale.
Size laidOutSize(const Widget* item)
{
    // An item of 100 by 40 at scale 0.5 takes up 50 by 20 in the list.
    const Size& s = item->getContentSize();
    return Size(s.width * item->getScaleX(), s.height * item->getScaleY());
}

// Gives a point of the item in its parent's coordinates, with (0, 0) as its bottom left. A left
// boundary of 10, a laid-out width of 50 and anchor x 0.5 give x 35.
Vec2 itemPointWithAnchor(const Widget* item, const Vec2& anchor)
{
    Size s = laidOutSize(item);
    return Vec2(item->getLeftBoundary() + s.width * anchor.x, item->getBottomBoundary() + s.height * anchor.y);
}

} // namespace

ListView* ListView::create()
{
    auto* view = new (std::nothrow) ListView();
    if (view != nullptr && view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ListView::~ListView()
{
    // Gives up the reference that setItemModel took; a list without a model is fine here.
    CC_SAFE_RELEASE(_model);
}

bool ListView::init()
{
    if (!ScrollView::init())
        return false;
    // Goes through the setter so that the layout type and the scroll direction start out in
    // agreement.
    setDirection(Direction::VERTICAL);
    return true;
}

void ListView::setItemModel(Widget* model)
{
    if (model == nullptr) {
        cocos2d::log("ListView: the item model cannot be empty");
        return;
    }
    // Retaining before releasing matters when the same model is set again: releasing first could
    // destroy it.
    CC_SAFE_RETAIN(model);
    CC_SAFE_RELEASE(_model);
    _model = model;
}

void ListView::pushBackDefaultItem()
{
    if (_model == nullptr)
        return;
    // The list receives a clone, so the model itself stays out of it and can serve again.
    pushBackCustomItem(_model->clone());
}

void ListView::insertDefaultItem(ptrdiff_t index)
{
    if (_model == nullptr)
        return;
    insertCustomItem(_model->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item)
{
    if (item == nullptr)
        return;
    addChild(item);
    // An item that is not in the inner container now was not accepted, so no layout is requested
    // for it.
    if (item->getParent() != _innerContainer)
        return;
    remedyLayoutParameter(item);
    requestDoLayout();
}

void ListView::insertCustomItem(Widget* item, ptrdiff_t index)
{
    if (item == nullptr)
        return;
    // This class's own addChild would append the item to _items, whereas here it has to go in at
    // the index.
    ScrollView::addChild(item);
    if (item->getParent() != _innerContainer || _items.contains(item))
        return;
    // An index out of range moves to the nearest end: with three items, -2 becomes 0 and 9 becomes
    // 3, which appends.
    index = std::clamp<ptrdiff_t>(index, 0, _items.size());
    // An insertion at or before the selected item pushes it one place on: selection 2 with an
    // insertion at 2 becomes 3. The value -1 means no selection and stays.
    if (_curSelectedIndex != -1 && _curSelectedIndex >= index)
        ++_curSelectedIndex;
    _items.insert(index, item);
    onItemListChanged();
    remedyLayoutParameter(item);
    requestDoLayout();
}

void ListView::removeLastItem()
{
    // On an empty list the index is -1, for which getItem returns null, so nothing is removed.
    removeItem(_items.size() - 1);
}

void ListView::removeItem(ptrdiff_t index)
{
    Widget* item = getItem(index);
    if (item == nullptr)
        return;
    // removeChild also takes the item out of _items and corrects the selection.
    removeChild(item, true);
    requestDoLayout();
}

void ListView::removeAllItems()
{
    removeAllChildren();
}

Widget* ListView::getItem(ptrdiff_t index) const
{
    if (index < 0 || index >= _items.size())
        return nullptr;
    return _items.at(index);
}

ptrdiff_t ListView::getIndex(Widget* item) const
{
    // A negative result means the widget is not an item, and forgetItem relies on that.
    if (item == nullptr)
        return -1;
    return _items.getIndex(item);
}

void ListView::setGravity(Gravity gravity)
{
    if (_gravity == gravity)
        return;
    _gravity = gravity;
    requestDoLayout();
}

void ListView::setItemsMargin(float margin)
{
    if (_itemsMargin == margin)
        return;
    _itemsMargin = margin;
    requestDoLayout();
}

// --- children ---

void ListView::addChild(Node* child)
{
    addChild(child, child != nullptr ? child->getLocalZOrder() : 0, child != nullptr ? child->getName() : "");
}

void ListView::addChild(Node* child, int localZOrder)
{
    addChild(child, localZOrder, child != nullptr ? child->getName() : "");
}

void ListView::addChild(Node* child, int localZOrder, int tag)
{
    if (child == nullptr)
        return;
    ScrollView::addChild(child, localZOrder, tag);
    // Has to follow the base call, because noteAddedChild looks at the parent the child ended up
    // with.
    noteAddedChild(child);
}

void ListView::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child == nullptr)
        return;
    ScrollView::addChild(child, localZOrder, name);
    noteAddedChild(child);
}

void ListView::noteAddedChild(Node* child)
{
    // The container refuses a child that already has a parent; such a child does not become an item.
    auto* widget = dynamic_cast<Widget*>(child);
    // The last test keeps a widget from being listed twice.
    if (widget == nullptr || widget->getParent() != _innerContainer || _items.contains(widget))
        return;
    _items.pushBack(widget);
    onItemListChanged();
}

void ListView::forgetItem(Widget* item)
{
    ptrdiff_t removed = getIndex(item);
    if (removed < 0)
        return;
    // Removing item 1 while 3 is selected makes the selection 2; removing the selected item itself
    // clears it to -1.
    if (_curSelectedIndex > removed) {
        --_curSelectedIndex;
    } else if (_curSelectedIndex == removed) {
        _curSelectedIndex = -1;
    }
    _items.eraseObject(item);
    onItemListChanged();
}

void ListView::removeChild(Node* child, bool cleanup)
{
    if (child == nullptr)
        return;
    // Kept alive until it has left the container too.
    child->retain();
    if (auto* widget = dynamic_cast<Widget*>(child))
        forgetItem(widget);
    ScrollView::removeChild(child, cleanup);
    child->release();
}

void ListView::removeAllChildrenWithCleanup(bool cleanup)
{
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    _items.clear();
    // Nothing is left to select, so the index is reset instead of being adjusted item by item.
    _curSelectedIndex = -1;
    onItemListChanged();
}

void ListView::onItemListChanged()
{
    _outOfBoundaryAmountDirty = true;
}

// Does nothing here: layoutItems sets the positions directly, so items need no layout parameter.
void ListView::remedyLayoutParameter(Widget*) {}

// --- layout ---

void ListView::requestDoLayout()
{
    // Both flags are needed: the one in Layout makes the next visit call doLayout, and this one
    // keeps doLayout from returning early.
    _innerContainerDoLayoutDirty = true;
    Layout::requestDoLayout();
}

void ListView::forceDoLayout()
{
    // Setting the flag makes doLayout run in full now, even when nothing was pending.
    _innerContainerDoLayoutDirty = true;
    doLayout();
}

void ListView::doLayout()
{
    _doLayoutDirty = false;
    if (!_innerContainerDoLayoutDirty)
        return;
    for (ptrdiff_t i = 0; i < _items.size(); ++i) {
        // The z-order follows the index, so where items overlap a later one is drawn above an
        // earlier one.
        _items.at(i)->setLocalZOrder(static_cast<int>(i));
        remedyLayoutParameter(_items.at(i));
    }
    // The size has to be set first, because layoutItems measures from the container's edges.
    updateInnerContainerSize();
    layoutItems();
    // Cleared last, so a request raised during the two steps above does not cause another full
    // pass.
    _innerContainerDoLayoutDirty = false;
}

void ListView::setDirection(Direction dir)
{
    // A list runs one way only.
    if (dir != Direction::VERTICAL && dir != Direction::HORIZONTAL)
        return;
    setLayoutType(dir == Direction::VERTICAL ? Type::VERTICAL : Type::HORIZONTAL);
    ScrollView::setDirection(dir);
    requestDoLayout();
}

void ListView::onSizeChanged()
{
    ScrollView::onSizeChanged();
    // The container takes its size across the list from the view, so a new view size calls for a
    // new layout.
    requestDoLayout();
}

void ListView::updateInnerContainerSize()
{
    // There is one gap fewer than there are items: three items 40 high with margin 10 need 20 +
    // 120 = 140. Without the empty case, the count of -1 would subtract a margin.
    float gaps = _items.empty() ? 0.f : static_cast<float>(_items.size() - 1) * _itemsMargin;
    float total = gaps;
    for (Widget* item : _items) {
        Size s = laidOutSize(item);
        total += _direction == Direction::VERTICAL ? s.height : s.width;
    }
    if (_direction == Direction::VERTICAL) {
        setInnerContainerSize(Size(_contentSize.width, total));
    } else {
        setInnerContainerSize(Size(total, _contentSize.height));
    }
}

void ListView::layoutItems()
{
    const Size& inner = _innerContainer->getContentSize();
    bool vertical = _direction == Direction::VERTICAL;
    // The cursor runs down from the top of a vertical list and right from the left of a horizontal one.
    float cursor = vertical ? inner.height : 0.f;
    for (Widget* item : _items) {
        Size s = laidOutSize(item);
        const Vec2& ap = item->getAnchorPoint();
        Vec2 pos;
        if (vertical) {
            // With an inner height of 140, margin 10 and items 40 high with anchor y 0.5, the
            // first gets y 120, the cursor drops to 90 and the second gets y 70.
            pos.y = cursor - (1.f - ap.y) * s.height;
            pos.x = ap.x * s.width;
            // Items sit at the left unless the gravity says otherwise. Centred in a width of 200,
            // an item 50 wide with anchor x 0 gets x 75.
            if (_gravity == Gravity::RIGHT)
                pos.x = inner.width - (1.f - ap.x) * s.width;
            if (_gravity == Gravity::CENTER_HORIZONTAL)
                pos.x = inner.width / 2.f - s.width * (0.5f - ap.x);
            cursor -= s.height + _itemsMargin;
        } else {
            pos.x = cursor + ap.x * s.width;
            pos.y = inner.height - (1.f - ap.y) * s.height;
            // Items in a row sit at the top unless the gravity is BOTTOM or CENTER_VERTICAL.
            if (_gravity == Gravity::BOTTOM)
                pos.y = ap.y * s.height;
            if (_gravity == Gravity::CENTER_VERTICAL)
                pos.y = inner.height / 2.f - s.height * (0.5f - ap.y);
            cursor += s.width + _itemsMargin;
        }
        item->setPosition(pos);
    }
}

// --- finding and showing items ---

Widget* ListView::getClosestItemToPosition(const Vec2& targetPosition, const Vec2& itemAnchorPoint) const
{
    Widget* closest = nullptr;
    float best = FLT_MAX;
    for (Widget* item : _items) {
        float d = itemPointWithAnchor(item, itemAnchorPoint).distanceSquared(targetPosition);
        // Squared distances rank items just as real ones do. The strict comparison lets the
        // earlier item win a tie, and an empty list gives null.
        if (d < best) {
            best = d;
            closest = item;
        }
    }
    return closest;
}

Widget* ListView::getClosestItemToPositionInCurrentView(const Vec2& positionRatioInView,
                                                        const Vec2& itemAnchorPoint) const
{
    Vec2 target(_contentSize.width * positionRatioInView.x, _contentSize.height * positionRatioInView.y);
    // Subtracting the container's position turns a view point into a container point: with the
    // container at y -100, view y 150 becomes 250.
    return getClosestItemToPosition(target - _innerContainer->getPosition(), itemAnchorPoint);
}

Widget* ListView::getCenterItemInCurrentView() const
{
    return getClosestItemToPositionInCurrentView(Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
}

Vec2 ListView::calculateItemDestination(const Vec2& positionRatioInView, Widget* item, const Vec2& itemAnchorPoint)
{
    Vec2 inView(_contentSize.width * positionRatioInView.x, _contentSize.height * positionRatioInView.y);
    // The result is the container position that brings the item's point to the chosen place in the
    // view: item y 300 shown at view y 100 needs the container at y -200.
    return inView - itemPointWithAnchor(item, itemAnchorPoint);
}

void ListView::jumpToItem(ptrdiff_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint)
{
    Widget* item = getItem(itemIndex);
    if (item == nullptr)
        return;
    // The destination is computed from the item's position, so the items must be in place first.
    forceDoLayout();
    jumpToDestination(calculateItemDestination(positionRatioInView, item, itemAnchorPoint));
}

void ListView::scrollToItem(ptrdiff_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint)
{
    scrollToItem(itemIndex, positionRatioInView, itemAnchorPoint, _scrollTime);
}

void ListView::scrollToItem(ptrdiff_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint,
                            float timeInSec)
{
    Widget* item = getItem(itemIndex);
    if (item == nullptr)
        return;
    if (_innerContainerDoLayoutDirty)
        forceDoLayout();
    // The boundary check is given the move, not the target: from -50 to -200 it receives -150.
    Vec2 destination = calculateItemDestination(positionRatioInView, item, itemAnchorPoint);
    // Stop at the ends: an item near one cannot come further into the view than the content allows.
    Vec2 outOfBoundary = getHowMuchOutOfBoundary(destination - getInnerContainerPosition());
    startAutoScrollToDestination(destination + outOfBoundary, timeInSec, true);
}

void ListView::setCurSelectedIndex(ptrdiff_t itemIndex)
{
    // An index outside the list leaves the earlier selection as it is.
    Widget* item = getItem(itemIndex);
    if (item == nullptr)
        return;
    _curSelectedIndex = itemIndex;
}

// --- item selection ---

void ListView::selectedItemEvent(TouchEventType event)
{
    // The callback may drop the list, so a reference is held until it returns.
    retain();
    if (_listViewCallback) {
        // Everything other than BEGAN counts as the end, so interceptTouchEvent returns on MOVED
        // before it gets here.
        _listViewCallback(this, event == TouchEventType::BEGAN ? EventType::ON_SELECTED_ITEM_START
                                                               : EventType::ON_SELECTED_ITEM_END);
    }
    release();
}

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    ScrollView::interceptTouchEvent(event, sender, touch);
    // The scroll view has already handled the event by now; a move goes no further and selects
    // nothing.
    if (!_touchEnabled || event == TouchEventType::MOVED)
        return;
    // The touched widget may lie deep inside an item, so the walk climbs until the parent is the
    // inner container. If it finds no such ancestor, the selection stays unchanged.
    for (Widget* w = sender; w != nullptr; w = dynamic_cast<Widget*>(w->getParent())) {
        if (w->getParent() == _innerContainer) {
            _curSelectedIndex = getIndex(w);
            break;
        }
    }
    if (sender->isHighlighted())
        selectedItemEvent(event);
}

} // namespace cocos2d::ui
