/*
 * Builds and fills the small pieces that pages put on their screens: rich texts, general lists,
 * the pick table and the help panel. The setters ignore a null widget, so a page can hand them a
 * lookup's result unchecked. pageNodeAt carries the lookups: pageWidgetAt casts its result, and
 * bindHelpPanel collects its nodes through both before it changes one of them. The helpers keep no
 * state between calls.
 */
#include "gui/pages/PageWidgets.h"

#include "common/Delegate.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/PageColumns.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/PageMarkup.h"
#include "ui/UIButton.h"
#include "gui/framework/OpenScreenStack.h"
#include "2d/CCLabel.h"
#include "ui/UIText.h"

MyRichText* addPageRichText(cocos2d::Node* holder, int horizontal, int vertical, int fontSize,
                            const cocos2d::Color4B& colour, const cocos2d::Vec2& anchor)
{
    if (holder == nullptr)
        return nullptr;
    MyRichText* rich = MyRichText::create();
    if (rich == nullptr)
        return nullptr;
    rich->setTag(0);
    rich->defaultFontSize = fontSize;
    rich->defaultColour = colour;
    rich->setAlignment(horizontal, vertical);
    rich->setContentSize(holder->getContentSize());
    rich->setAnchorPoint(anchor);
    // Only the anchor's y is balanced here: with anchor (0, 0.5) in a holder 40 high, y is 20 and
    // the text covers the holder exactly. An anchor x other than 0 would shift the text left of
    // the holder.
    rich->setPosition(cocos2d::Vec2(0, anchor.y * holder->getContentSize().height));
    holder->addChild(rich);
    return rich;
}

void setPageText(cocos2d::ui::Text* text, const std::string& words)
{
    if (text)
        text->setString(words);
}

void setPageMarkup(MyRichText* rich, const std::string& markup)
{
    if (rich)
        rich->setMarkup(markup.c_str());
}

void raisePage(cocos2d::Node* page)
{
    // A local order ranks a node among its siblings only, so the page must share a parent with
    // whatever it has to cover.
    if (page)
        page->setLocalZOrder(static_cast<int>(takeScreenZOrder()));
}

void openPagePickTable(std::vector<void*>& candidates, int tableLayout, int sortColumn, bool ascending,
                       const std::vector<void*>* preselected, int rowSound,
                       std::function<void(CGameElementList*, int, int*)> onAnswer)
{
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    // Set before the table opens, so that an answer finds its receiver. The callback outlives this
    // call, so whatever it captures must live until the answer comes. Without a main table it is
    // dropped uncalled.
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(std::move(onAnswer)));
    // The candidates are passed on without a copy, so the caller's own vector may come back in
    // another order; positions noted before the call no longer hold.
    CGameElementList::sortElements(candidates, sortColumn, ascending);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(tableLayout, groups);
    table->openList(candidates, groups, 1, preselected, nullptr, 0, true, true, rowSound);
}

std::string richTextWords(const MyRichText* rich)
{
    std::string words;
    if (rich)
        for (const cocos2d::Label* run : rich->getRunLabels())
            words += run->getString();
    return words;
}

cocos2d::Node* pageNodeAt(cocos2d::Node* root, std::initializer_list<int> path)
{
    cocos2d::Node* node = root;
    // A missed step leaves node null and the remaining steps keep it null. Each tag is looked up
    // among direct children only, and an empty path returns root itself.
    for (int tag : path)
        node = node ? node->getChildByTag(tag) : nullptr;
    return node;
}

CGeneralListVertical* createPageGeneralList(int side, int heightCut, CMouseProtocol* owner, cocos2d::Node* parent,
                                            std::initializer_list<int> sortColumns)
{
    const cocos2d::Rect rect = getPageListRect(side);
    CGeneralListVertical* list = CGeneralListVertical::create(
        static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y), static_cast<int>(rect.size.width),
        static_cast<int>(rect.size.height) - heightCut, owner, parent);
    if (list == nullptr)
        return nullptr;
    for (int column : sortColumns)
        list->addSortOption(pagetext::columnCaption(column), column);
    list->resetFilters();
    return list;
}

bool bindHelpPanel(cocos2d::Node* root, int firstText, int lastText)
{
    constexpr int kHelpButtonTag = 1755;
    constexpr int kHelpPanelTag = 2000;
    constexpr int kHelpCloseTag = 1;
    constexpr int kHelpImageTag = 2;
    auto* open = pageWidgetAt<cocos2d::ui::Button>(root, {kHelpButtonTag});
    cocos2d::Node* panel = pageNodeAt(root, {kHelpPanelTag});
    auto* close = pageWidgetAt<cocos2d::ui::Button>(root, {kHelpPanelTag, kHelpCloseTag});
    cocos2d::Node* image = pageNodeAt(root, {kHelpPanelTag, kHelpImageTag});
    if (open == nullptr || panel == nullptr || close == nullptr || image == nullptr)
        return false;
    // Reached only with all four nodes found, so a screen that lacks one keeps its panel and
    // buttons as they were.
    panel->setVisible(false);
    open->addClickEventListener([panel](cocos2d::Ref*) { panel->setVisible(true); });
    close->addClickEventListener([panel](cocos2d::Ref*) { panel->setVisible(false); });
    MyRichScrollView2* view = MyRichScrollView2::create(image->getContentSize());
    if (view == nullptr)
        return false;
    view->setFontSize(28);
    view->setMaxLines(500);
    view->setItemSpacing(8);
    view->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // The view's anchor is its middle, so half the image's size centres it: an image of 400 by 300
    // gives (200, 150).
    view->setPosition(cocos2d::Vec2(image->getContentSize().width / 2, image->getContentSize().height / 2));
    view->setScrollBarEnabled(false);
    // Both ends count: ids 100 to 103 add four lines, and a last id below the first adds none.
    for (int id = firstText; id <= lastText; ++id)
        view->appendText(pagetext::text(id));
    image->addChild(view);
    return true;
}
