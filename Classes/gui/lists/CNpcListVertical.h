#pragma once

#include <string>

#include "gui/elements/RecordCellText.h"
#include "gui/lists/CGameListVertical4.h"

struct CNpcInfo;

// A lender as the loan page lists him: his offers as the element table's relation row reads them (his general,
// values 1 to 4 the money amount and term and the food amount and term, the two fractions the money and food
// rates), and his record. The row comes first, so the list's element is also the row the table's columns and
// sort keys read.
struct TLenderRow {
    TRelationRow offers;
    CNpcInfo* npc = nullptr;
};
// The row of a lender's current offers.
TLenderRow lenderRowOf(CNpcInfo* npc);

// The scrolling list of NPCs: the portrait of the general who plays each, his name, two owner-supplied rich
// texts (in black), his loan mark, and in the two loan modes a mark while the player's loan of that kind is
// overdue.
class CNpcListVertical : public CGameListVertical4 {
public:
    static constexpr int kPortraitCell = 0;
    static constexpr int kRightTextCell = 2;
    static constexpr int kLeftTextCell = 3;
    static constexpr int kOverdueMark = 82;
    static constexpr int kLoanMark = 401;
    static constexpr int kNameCell = 1001;
    static constexpr int kMoneyLoanMode = 1;
    static constexpr int kFoodLoanMode = 2;

    static CNpcListVertical* create(int x, int y, int width, int height, CMouseProtocol* owner, cocos2d::Node* parent);

    // Set by the owning screen: 0 plain, 1 money loans, 2 food loans.
    int mode = 0;
    // Set by the owning screen: the elements are lender rows (TLenderRow) rather than NPC records.
    bool lenderRows = false;
    // The NPC record of an element of the list.
    CNpcInfo* npcOf(void* element) const;

    bool initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, cocos2d::Node* parent) override;
    std::string getRowTemplateFile() override;
    CGameElementList* getElementTable() override;
    // Every template child is cloned (none stays in the template); each portrait cell also gets an empty sprite
    // at its centre.
    void buildRowContent(cocos2d::Node* row) override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;

protected:
    CNpcListVertical() = default;

private:
    bool overdueMarkShown() const;
};
