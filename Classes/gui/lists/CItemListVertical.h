#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/lists/CGameListVertical4.h"

class CGameItem;
class CGeneral;

// The equipment slot an item class is worn in, or -1 for classes that are not worn.
int getEquipSlotOfItemType(int itemClass);

// The scrolling list of items (item holder records): icon, name, unique badge, the viewing general's interest,
// the grade, owner-supplied rich texts and a detail panel with the item's effects and skills.
class CItemListVertical : public CGameListVertical4 {
public:
    static constexpr int kIconCell = 0;
    static constexpr int kRightTextCell = 2;
    static constexpr int kUniqueCell = 5;
    static constexpr int kInterestCell = 81;
    static constexpr int kGradeCell = 440;
    static constexpr int kNameCell = 1001;
    static constexpr int kHasDetailCell = 10001;
    static constexpr float kNameRoom = 557.f;
    static constexpr float kCrowdedNameWidth = 200.f;

    // Opens the item details screen on a browse list with the item preselected; the details screen installs it.
    using DetailsOpener = std::function<void(const std::vector<CGameItem*>& browse, CGameItem* shown)>;
    static DetailsOpener detailsOpener;

    static CItemListVertical* create(int x, int y, int width, int height, CMouseProtocol* owner,
                                     cocos2d::Node* parent);

    // The general whose interests and equipment the rows compare with; none by default.
    void setGeneral(CGeneral* general) { _general = general; }
    CGeneral* getGeneral() const { return _general; }

    bool initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, cocos2d::Node* parent) override;
    std::string getRowTemplateFile() override;
    CGameElementList* getElementTable() override;
    cocos2d::Size getExtraSize() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;
    void onIconClicked(cocos2d::Ref* sender);

protected:
    CItemListVertical() = default;

private:
    void fillDetailPanel(const CGameItem& item, void* element, cocos2d::Node* panel);
    void layOutRow(const cocos2d::Vector<cocos2d::Node*>& children);

    CGeneral* _general = nullptr;
};

// An item list in which a click toggles a row whatever the selection mode, up to the selection limit.
class CLiteItemListVertical : public CItemListVertical {
public:
    // The owner's tips for a row's text cells: (element, tip kind, markup lines to fill). The kinds are the
    // row text kinds (0 the right-hand text, 1 the second, 4 the third); a cell shows its lines in order.
    using TipProvider = std::function<void(void*, int, std::vector<std::string>&)>;

    static CLiteItemListVertical* create(int x, int y, int width, int height, CMouseProtocol* owner,
                                         cocos2d::Node* parent);

    // Installs the tips as the row texts (null clears both).
    void setTipProvider(TipProvider provider);
    const TipProvider& getTipProvider() const { return _tips; }

    void onItemClicked(cocos2d::Node* row, int index) override;

protected:
    CLiteItemListVertical() = default;

private:
    TipProvider _tips;
};
