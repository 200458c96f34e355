#pragma once

#include <functional>
#include <vector>

#include "gui/elements/CGameListVertical2.h"

namespace cocos2d {
class Label;
}

// A grid of single text cells whose text the owner writes.
class CGameListVertical5 : public CGameListVertical2 {
public:
    static CGameListVertical5* create(int x, int y, int width, int height, CMouseProtocol* owner);
    // A details screen's browse list: the left column, one row selected at most, each pick handed to `picked`,
    // added to the holder. Null without a holder or when the list cannot be made.
    static CGameListVertical5* createBrowseList(cocos2d::Node* holder, CMouseProtocol* owner,
                                                const std::function<void(void*)>& picked);
    // Fills it with the rows in the order given, the chosen one selected, and shows it.
    void showBrowse(const std::vector<void*>& rows, void* chosen);

    std::function<void(void*, cocos2d::Label*)> labelFiller;

    cocos2d::Size getCellSize() override;
    void buildRowContent(cocos2d::Node* row) override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;
    void onRowStateChanged(bool selected, cocos2d::Node* row, bool marked, int index) override;
    void setRowLook(cocos2d::Node* row, int look) override;

protected:
    CGameListVertical5() = default;
};
