#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"
#include "common/ElementColumns.h"

namespace cocos2d {
class Sprite;
namespace ui {
class Button;
class CheckBox;
class Layout;
class ScrollView;
class Text;
} // namespace ui
} // namespace cocos2d

class CGameListVertical3;
class CGeneral;

// The pop-up table through which screens show and pick game elements: rows of one element kind, column groups
// as tabs, a header that sorts, search, confirm and cancel. Tables are pooled by an owner key and never
// destroyed while the program runs.
class CGameElementList : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "gameelementui.csb";
    static constexpr int kTabCount = 23;
    static constexpr int kHeaderCount = 21;
    enum Button { kConfirm = 0, kCancel = 1 };

    // Owner keys of the named getters.
    enum Key {
        kMainKey = 2,
        kEditorKey = 3,
        kSubCampKey = 4,
        kAttributeInfoKey = 5,
        kRelationKey = 6,
        kCityKey = 7,
        kCampKey = 8,
        kEquipKey = 9,
        kUnitKey = 10,
        kArmyTypeKey = 11,
        kItemKey = 12,
        kTechnologyKey = 13,
        kOfficeKey = 14,
        kOfficeBriefKey = 15,
        kTroopsKey = 16,
        kExpandKey = 17,
        kCountryKey = 18
    };

    // The table open under the key, else a free one, else a new one; null when a new one cannot be built.
    static CGameElementList* getInstance(int key);
    static CGameElementList* getMain();
    static CGameElementList* getEditorList();
    static CGameElementList* getSubCampList();
    static CGameElementList* getAttributeInfoList();
    static CGameElementList* getRelationList();
    static CGameElementList* getCityList();
    static CGameElementList* getCampList();
    static CGameElementList* getEquipList();
    static CGameElementList* getUnitList();
    static CGameElementList* getArmyTypeList();
    static CGameElementList* getItemList();
    static CGameElementList* getTechnologyList();
    static CGameElementList* getOfficeList();
    static CGameElementList* getOfficeBriefList();
    static CGameElementList* getTroopsList();
    static CGameElementList* getExpandList();
    static CGameElementList* getCountryList();
    // Every pooled table, in creation order.
    static const std::vector<CGameElementList*>& pool();
    // Releases every pooled table (the end of the program, and tests).
    static void destroyPool();

    static std::vector<ColumnGroup>* setupColumns(int layoutKind, std::vector<ColumnGroup>& groups);
    // Sorts a caller's list by a column before it is opened; the header sort state is left as it was.
    static std::vector<void*>& sortElements(std::vector<void*>& elements, int column, bool ascending);

    // The general relation columns compare with; cleared by every close.
    static CGeneral* referenceGeneral;

    // Records callers keep here for elements that live nowhere else; emptied by every close.
    std::list<std::array<std::uint8_t, 32>> recordStoreA;
    std::list<std::array<std::int32_t, 2>> recordStoreB;

    void openList(const std::vector<void*>& elements, const std::vector<ColumnGroup>& groups, int selectionMode,
                  const std::vector<void*>* preselected, const std::vector<void*>* marked, int ignored,
                  bool confirmShown, bool selectAllEnabled, int rowSoundKind);
    void closeList();
    void setCancelable(bool cancelable);
    // Takes the delegate told (table, button, &keep) of a confirm or a cancel; the one before is let go of (after
    // its answer returned, if one runs). Kept across closes.
    void setResultDelegate(galehold::IDelegate3<CGameElementList*, int, int*>* delegate);
    bool hasResultDelegate() const { return !_result.empty(); }
    // Takes the delegate told (table, &unused) after every row click that is not on a marked row; every close
    // drops it.
    void setSelectionDelegate(galehold::IDelegate2<CGameElementList*, int*>* delegate);
    bool hasSelectionDelegate() const { return !_selection.empty(); }
    // Tells the selection delegate of a row click; the inner list calls it.
    void tellRowSelected();
    // Takes listener 0 or 1 (null drops it; another slot number only frees the listener); each is told true when
    // the table opens and false when it closes, listener 0 first.
    void setOpenListener(int which, galehold::IDelegate1<bool>* listener);

    int getSelectedCount() const;
    void* getSelected(int n) const;
    void clearSelection();
    void refreshRows();

    // The actions of the table's buttons and boxes.
    void confirm(bool withSound);
    void cancel();
    void switchGroup(int group, bool byClick);
    void onHeaderClicked(int column);
    void onSelectAll(bool selected);
    void onSearchText(const std::string& text);

    void onMouseDown() override;
    void onMouseUp() override;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    int getOwnerKey() const { return _ownerKey; }
    bool isOpen() const;
    bool isCancelable() const { return _cancelable; }
    bool isConfirmShown() const { return _confirmShown; }
    bool areRowBoxesShown() const { return _rowBoxesShown; }
    bool isGeneralMarkerSet() const { return _generalMarker; }
    int getCurrentGroup() const { return _currentGroup; }
    const std::vector<ColumnGroup>& getColumnGroups() const { return _groups; }
    // The group shown (its index limited to the last group); null when there is none.
    const ColumnGroup* currentColumnGroup() const;
    CGameListVertical3* getInnerList() const { return _list; }
    cocos2d::ui::CheckBox* getSelectAllBox() const { return _selectAll; }
    cocos2d::ui::CheckBox* getTab(int i) const { return i >= 0 && i < kTabCount ? _tabs[std::size_t(i)] : nullptr; }
    cocos2d::ui::Button* getHeaderButton(int i) const;
    cocos2d::ui::Button* getConfirmButton() const { return _confirm; }
    cocos2d::ui::Button* getCancelButton() const { return _cancelButton; }
    cocos2d::Node* getHeaderNode() const;
    // The width column j of the shown group takes: as wide as its caption and its widest cell ask (the first
    // rows of a long table), never wider than the column's own width.
    float shownColumnWidth(int j) const;
    // How far left the scrolling columns may go so that the last one comes fully into view; 0 when all fit. It is
    // where a column starts, so that the column at the view's left is drawn whole there too.
    float minColumnScroll() const { return _minColumnScroll; }
    // Whether scrolling column j (1 and on) of the shown group lies wholly in the view with the columns moved to
    // offset: a column the view would cut at either side is not drawn at all, header and cells alike.
    bool isColumnWhole(int j, float offset) const;
    // Of the offsets at which a scrolling column starts at the view's left, the one nearest to x.
    float nearestColumnStop(float x) const;
    // The arrows at the header's right end that move the columns by one when more lie beside the view.
    cocos2d::ui::Button* getColumnArrow(bool right) const { return right ? _arrowRight : _arrowLeft; }
    // Moves the scrolling columns so that the next (right) or previous column starts at the view's left.
    void stepColumns(bool right);
    // The columns moved to offset: the header shows the captions of the whole columns only, and each arrow
    // while columns lie hidden on its side.
    void onColumnsScrolled(float offset);

protected:
    CGameElementList() = default;
    ~CGameElementList() override;
    bool init() override;

private:
    static CGameElementList* named(int key, CGameElementList*& remembered, bool generalMarker);
    bool findNodes(cocos2d::Node* root);
    void bindActions();
    // The tab column's scroll bar, shown for good while it holds more tabs than it shows, else none.
    void showTabScrollBar(bool overflowing);
    void createInnerList();
    void takeOverGroups(const std::vector<ColumnGroup>& groups);
    void layoutHeader(const ColumnGroup& group);
    void fitColumnWidths(const ColumnGroup& group);
    void createColumnArrows();

    cocos2d::Sprite* _rowTemplate = nullptr;
    std::array<cocos2d::ui::CheckBox*, kTabCount> _tabs{};
    cocos2d::ui::Text* _title = nullptr;
    CGameListVertical3* _list = nullptr;
    int _currentGroup = 0;
    std::vector<ColumnGroup> _groups;
    cocos2d::ui::Button* _confirm = nullptr;
    cocos2d::ui::Button* _cancelButton = nullptr;
    bool _rowBoxesShown = false;
    bool _confirmShown = true;
    bool _cancelable = true;
    bool _generalMarker = false;
    cocos2d::ui::CheckBox* _selectAll = nullptr;
    cocos2d::ui::Layout* _headerFrame = nullptr;
    cocos2d::ui::ScrollView* _tabBar = nullptr;
    cocos2d::ui::Button* _search = nullptr;
    // Expires with the list, so a typed text that arrives later finds it gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    cocos2d::Node* _backdrop = nullptr;
    cocos2d::Node* _panel = nullptr;
    int _ownerKey = 0;
    std::array<cocos2d::ui::Button*, kHeaderCount> _headers{};
    std::vector<float> _shownWidths;
    // Where each column of the shown group starts on the scrolling strip (the first scrolling column at 0; the
    // fixed first column's entry unused), and how wide the strip's view is where header and rows both show it.
    std::vector<float> _columnStarts;
    float _columnView = 0.f;
    float _minColumnScroll = 0.f;
    cocos2d::ui::Button* _arrowLeft = nullptr;
    cocos2d::ui::Button* _arrowRight = nullptr;
    galehold::COwnedDelegate<CGameElementList*, int, int*> _result;
    galehold::COwnedDelegate<CGameElementList*, int*> _selection;
    std::array<galehold::COwnedDelegate<bool>, 2> _openListeners;
};
