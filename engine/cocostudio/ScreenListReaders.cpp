#include "cocostudio/ScreenFields.h"
#include "cocostudio/ScreenWidgetReaders.h"
#include "ui/UIListView.h"
#include "ui/UIPageView.h"
#include "ui/UIScrollView.h"

namespace cocostudio::screenfile {

namespace {

using cocos2d::ui::ScrollView;

void readScrollProperties(ScrollView* view, const Fields& f)
{
    readLayoutProperties(view, f);
    if (auto v = f.choice("direction", {"none", "vertical", "horizontal", "both"}))
        view->setDirection(static_cast<ScrollView::Direction>(*v));
    if (auto v = f.size("innerSize"))
        view->setInnerContainerSize(*v);
    if (auto v = f.boolean("bounce"))
        view->setBounceEnabled(*v);
    if (auto v = f.boolean("inertia"))
        view->setInertiaScrollEnabled(*v);
    if (auto v = f.boolean("scrollBar"))
        view->setScrollBarEnabled(*v);
}

void readListProperties(cocos2d::ui::ListView* list, const Fields& f)
{
    readScrollProperties(list, f);
    if (auto v = f.choice("gravity", {"left", "right", "centerHorizontal", "top", "bottom", "centerVertical"}))
        list->setGravity(static_cast<cocos2d::ui::ListView::Gravity>(*v));
    if (auto v = f.number("itemsMargin", 0.f, kMaxExtent))
        list->setItemsMargin(*v);
}

} // namespace

// Children of a scroll view go into its inner container; those of a list (or page view) that are widgets
// become its items (pages), in file order.
cocos2d::Node* makeScrollView(const Fields& f, NodeLoader&)
{
    auto* view = ScrollView::create();
    readScrollProperties(view, f);
    return view;
}

cocos2d::Node* makeListView(const Fields& f, NodeLoader&)
{
    auto* list = cocos2d::ui::ListView::create();
    readListProperties(list, f);
    return list;
}

cocos2d::Node* makePageView(const Fields& f, NodeLoader&)
{
    auto* pages = cocos2d::ui::PageView::create();
    readListProperties(pages, f);
    return pages;
}

} // namespace cocostudio::screenfile
