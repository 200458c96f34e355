#pragma once

#include <functional>

#include "ui/UIListView.h"

namespace cocos2d::ui {

// A list of pages, each as large as the view, that settles on one page after every drag: a quick flick turns
// to the next page in its direction, a slow drag to the page nearest the centre. Horizontal unless told
// otherwise; no scroll bars.
class PageView : public ListView {
public:
    // Raised when a scroll settles on a page other than the last one reported.
    enum class EventType { TURNING };
    using ccPageViewCallback = std::function<void(Ref*, EventType)>;

    static PageView* create();
    bool init() override;
    void update(float dt) override;

    void addPage(Widget* page);
    void insertPage(Widget* page, int idx);
    void removePage(Widget* page);
    void removePageAtIndex(ptrdiff_t index);
    void removeAllPages();

    void scrollToPage(ptrdiff_t idx);
    void scrollToPage(ptrdiff_t idx, float time);
    void scrollToItem(ptrdiff_t itemIndex);
    void scrollToItem(ptrdiff_t itemIndex, float time);
    using ListView::scrollToItem;

    // -1 while there is no page.
    ptrdiff_t getCurrentPageIndex() const { return _currentPageIndex; }
    // Shows the page at once; no turning event.
    void setCurrentPageIndex(ptrdiff_t index);

    void addEventListener(const ccPageViewCallback& callback) { _pageViewCallback = callback; }
    using ListView::addEventListener;

    void setInnerContainerPosition(const Vec2& pos) override;
    void doLayout() override;

protected:
    PageView() = default;
    void remedyLayoutParameter(Widget* item) override;
    void onItemListChanged() override;
    void handleReleaseLogic(Touch* touch) override;
    float getAutoScrollStopEpsilon() const override { return 0.001f; }
    void refreshCurrentPage();
    void scrollToCentredPage();
    void pageTurningEvent();

    ptrdiff_t _currentPageIndex = -1;
    // The page of the last turning event or jump; a scroll that settles on it again raises no event.
    ptrdiff_t _reportedPageIndex = -1;
    ccPageViewCallback _pageViewCallback;
};

} // namespace cocos2d::ui
