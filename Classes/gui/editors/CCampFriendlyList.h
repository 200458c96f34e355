#pragma once

#include <deque>
#include <string>
#include <vector>

#include "gui/lists/CGameListVertical4.h"
#include "gui/elements/ElementRecords.h"

class CCamp;

// The relation list of the camp editor: one row per other camp, with its name and flag, the relation level
// and value between the two camps, the alliance state and the months an alliance has left.
class CCampFriendlyList : public CGameListVertical4 {
public:
    static constexpr int kNameCell = 0;
    static constexpr int kRelationCell = 1;
    static constexpr int kAllianceCell = 2;
    static constexpr int kMonthsCell = 3;
    static constexpr int kFlagCell = 4;

    static CCampFriendlyList* create(int x, int y, int width, int height, CMouseProtocol* owner);

    // Lists first paired with each of the others (first itself skipped), in their order.
    void setPairs(CCamp* first, const std::vector<CCamp*>& others);
    const std::deque<TCampPair>& getPairs() const { return _pairs; }
    void clearItems() override;

    bool initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, cocos2d::Node* parent) override;
    std::string getRowTemplateFile() override;
    cocos2d::Size getCellSize() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;
    void setRowLook(cocos2d::Node* row, int look) override;
    void onRowStateChanged(bool selected, cocos2d::Node* row, bool marked, int index) override;

protected:
    CCampFriendlyList() = default;

private:
    // A deque, so the pointers handed to the list stay put while pairs are added.
    std::deque<TCampPair> _pairs;
};
