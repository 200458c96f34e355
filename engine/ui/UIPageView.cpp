/*
 * Makes a list settle on one page at a time. Moving the inner container, laying out and changing
 * the items each refresh _currentPageIndex from the item at the view's centre. A release chooses a
 * target page and starts a scroll; when update sees that scroll end, pageTurningEvent compares the
 * current page with the last reported one and calls the callback if they differ.
 */
#include "ui/UIPageView.h"

namespace cocos2d::ui {

namespace {

// A release faster than this (points per second) turns the page in the direction of the flick.
constexpr float kFlickSpeed = 500.f;
const Vec2 kMiddle(0.5f, 0.5f);

} // namespace

PageView* PageView::create()
{
    auto* view = new (std::nothrow) PageView();
    if (view != nullptr && view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool PageView::init()
{
    if (!ListView::init())
        return false;
    setDirection(Direction::HORIZONTAL);
    setScrollBarEnabled(false);
    return true;
}

void PageView::update(float dt)
{
    // Read before the base update, which may finish the scroll; only the step from scrolling to
    // stopped counts, and not while a finger holds the view.
    bool wasAutoScrolling = _autoScrolling;
    ListView::update(dt);
    if (wasAutoScrolling && !_autoScrolling && !_bePressed)
        pageTurningEvent();
}

void PageView::addPage(Widget* page)
{
    pushBackCustomItem(page);
}

void PageView::insertPage(Widget* page, int idx)
{
    insertCustomItem(page, idx);
}

void PageView::removePage(Widget* page)
{
    removeItem(getIndex(page));
}

void PageView::removePageAtIndex(ptrdiff_t index)
{
    removeItem(index);
}

void PageView::removeAllPages()
{
    removeAllItems();
}

void PageView::scrollToPage(ptrdiff_t idx)
{
    scrollToItem(idx);
}

void PageView::scrollToPage(ptrdiff_t idx, float time)
{
    scrollToItem(idx, time);
}

void PageView::scrollToItem(ptrdiff_t itemIndex)
{
    ListView::scrollToItem(itemIndex, kMiddle, kMiddle);
}

void PageView::scrollToItem(ptrdiff_t itemIndex, float time)
{
    // A negative time means the list's own scroll duration; 0 is passed on as it is.
    ListView::scrollToItem(itemIndex, kMiddle, kMiddle, time >= 0.f ? time : _scrollTime);
}

void PageView::setCurrentPageIndex(ptrdiff_t index)
{
    jumpToItem(index, kMiddle, kMiddle);
    // Marks the page as already reported, so a later scroll that settles on it again stays silent.
    _reportedPageIndex = _currentPageIndex;
}

void PageView::setInnerContainerPosition(const Vec2& pos)
{
    ListView::setInnerContainerPosition(pos);
    refreshCurrentPage();
}

void PageView::doLayout()
{
    ListView::doLayout();
    refreshCurrentPage();
}

void PageView::refreshCurrentPage()
{
    _currentPageIndex = getIndex(getCenterItemInCurrentView());
}

void PageView::remedyLayoutParameter(Widget* item)
{
    item->setContentSize(getContentSize());
}

void PageView::onItemListChanged()
{
    ListView::onItemListChanged();
    refreshCurrentPage();
}

void PageView::scrollToCentredPage()
{
    Vec2 centre(_contentSize.width / 2.f, _contentSize.height / 2.f);
    // Turns the view's centre into container coordinates: in a view 400 wide with the container at
    // x = -450, the target is 200 + 450 = 650, inside the second page.
    Widget* page = getClosestItemToPosition(centre - _innerContainer->getPosition(), kMiddle);
    scrollToItem(getIndex(page));
}

void PageView::handleReleaseLogic(Touch* touch)
{
    ScrollView::handleReleaseLogic(touch);
    if (_items.empty())
        return;
    Vec2 velocity = flattenVectorByDirection(calculateTouchMoveVelocity());
    if (velocity.length() < kFlickSpeed) {
        scrollToCentredPage();
        return;
    }
    Widget* current = getItem(_currentPageIndex);
    if (current == nullptr) {
        scrollToCentredPage();
        return;
    }
    // The way the container still has to go to centre the current page. With that page centred at
    // -400 and the container at -300 it is -100: a flick at -800 agrees in sign and settles there,
    // one at +800 turns back a page.
    Vec2 toCurrent =
        flattenVectorByDirection(calculateItemDestination(kMiddle, current, kMiddle) - getInnerContainerPosition());
    // Flicked back toward the page in view: it settles there; otherwise on the next page in the flick's way.
    if (velocity.x * toCurrent.x > 0.f || velocity.y * toCurrent.y > 0.f) {
        scrollToCentredPage();
        return;
    }
    ptrdiff_t next = _currentPageIndex + ((velocity.x < 0.f || velocity.y > 0.f) ? 1 : -1);
    // Clamped so that a flick beyond the first or last page returns to that page.
    scrollToItem(std::clamp<ptrdiff_t>(next, 0, _items.size() - 1));
}

void PageView::pageTurningEvent()
{
    if (_currentPageIndex == _reportedPageIndex)
        return;
    _reportedPageIndex = _currentPageIndex;
    // The callback may drop the last outside reference to this view; the extra one keeps it alive
    // until the call returns.
    retain();
    if (_pageViewCallback)
        _pageViewCallback(this, EventType::TURNING);
    release();
}

} // namespace cocos2d::ui
