#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/elements/CGameListVertical2.h"

namespace cocos2d {
namespace ui {
class Button;
}
} // namespace cocos2d

class CFliterAndSort;
struct RichTextSegment;

// The base of the concrete element lists: rows from a row template file, an optional detail panel per row
// (one open at a time), and, when the list is given a parent, a filter and sort bar and an expand button that
// opens the same items in the pooled element table.
class CGameListVertical4 : public CGameListVertical2 {
public:
    static constexpr int kDetailPanelTag = 10000;
    static constexpr int kDetailButtonTag = 10001;
    static constexpr int kExpandButtonTag = 1000000;
    static constexpr int kFilterButtonTag = 1000001;
    static constexpr const char* kDefaultRowTemplate = "generallist_vertical_item.csb";

    // The owner's rich text for some cells of a row: (element, cell kind, segments to fill). Kinds 0 and 1 are
    // the two main text cells, 4 a third, 2 and 3 the texts of the detail panel.
    std::function<void(void*, int, std::vector<RichTextSegment>&)> rowTextProvider;
    // Owned (null drops it): (filter index, filter value) when the bar's filter changes.
    void setFilterDelegate(galehold::IDelegate2<int, void*>* delegate) { _filterDelegate.reset(delegate); }
    // Owned (null drops it): called just before the element table opens.
    void setTableOpenDelegate(galehold::IDelegate2<CGameElementList*, int*>* delegate)
    {
        _tableOpenDelegate.reset(delegate);
    }
    // The layout kind of the element table the expand button opens.
    int tableLayoutKind = 0;
    bool selectAllEnabled = true;

    virtual bool initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, cocos2d::Node* parent);
    virtual std::string getRowTemplateFile();
    // The table the expand button opens; none by default, and then the button does nothing.
    virtual CGameElementList* getElementTable() { return nullptr; }
    virtual void showRowDetail(cocos2d::Node* row, bool open);
    virtual void openElementTable();

    cocos2d::Size getCellSize() override;
    void prepareRow(cocos2d::Node* row, int index) override;
    void sortOnSet() override;
    void onElementListResult(CGameElementList* table, int button, int* keepOpen) override;

    void addFilterOption(const std::string& caption, std::uint64_t value);
    void addSortOption(const std::string& caption, int key);
    // Without a bar: 0, 0, 0 and 0.
    std::uint64_t getFilterValue() const;
    int getFilterIndex() const;
    int getSortKey() const;
    int getSortDirection() const;
    void resetFilters();
    void resetSortOptions();
    void setFilterBarMode(int mode);
    // The direction the bar's sort returns to when its options are reset; nothing without a bar.
    void setDefaultSortDirection(int direction);
    void setBarButtonsShown(bool shown);
    void setRowButtonsShown(bool shown) { _rowButtonsShown = shown; }
    bool getRowButtonsShown() const { return _rowButtonsShown; }

    void onFilterBarChanged(CFliterAndSort* bar, int kind);
    void onFilterButton(cocos2d::Ref* sender);
    void onExpandButton(cocos2d::Ref* sender);
    virtual void onRowDetailButton(cocos2d::Ref* sender);

    CFliterAndSort* getFilterBar() const { return _bar; }
    cocos2d::ui::Button* getExpandButton() const { return _expandButton; }
    cocos2d::ui::Button* getFilterButton() const { return _filterButton; }
    cocos2d::Node* getTemplateRoot() const { return _templateRoot; }

protected:
    CGameListVertical4() = default;
    ~CGameListVertical4() override;

    // Opens or closes a row's detail panel and styles its button; the button is shown as told.
    void applyRowDetail(cocos2d::Node* row, bool open, int openStyle, int closedStyle, bool buttonShown);

private:
    void loadRowTemplate(bool withParent);
    void createBarButtons(int x, int y, unsigned width, unsigned height, cocos2d::Node* parent);

    CFliterAndSort* _bar = nullptr;
    bool _rowButtonsShown = false;
    cocos2d::ui::Button* _expandButton = nullptr;
    cocos2d::ui::Button* _filterButton = nullptr;
    cocos2d::Node* _templateRoot = nullptr;
    galehold::COwnedDelegate<int, void*> _filterDelegate;
    galehold::COwnedDelegate<CGameElementList*, int*> _tableOpenDelegate;
};
