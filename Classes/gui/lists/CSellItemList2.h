#pragma once

#include <string>

#include "gui/lists/SaleListRows.h"

// The stacks chosen on the warehouse page, one row per stack; a click toggles a row whatever the selection
// mode, and a summoning card or a hero card goes one at a time.
class CSellItemList2 : public CSaleListBase {
public:
    static CSellItemList2* create(int x, int y, int width, int height, CMouseProtocol* owner);

    std::string getRowTemplateFile() override;
    int countMaximum(const TSaleEntry& entry) const override;
    void onItemClicked(cocos2d::Node* row, int index) override;

protected:
    CSellItemList2() = default;
};
