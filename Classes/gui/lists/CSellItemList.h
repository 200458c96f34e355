#pragma once

#include <string>

#include "gui/lists/SaleListRows.h"

// The goods the player has put up for a caravan, one row per chosen stack, with what the caravan pays for it.
class CSellItemList : public CSaleListBase {
public:
    static CSellItemList* create(int x, int y, int width, int height, CMouseProtocol* owner);

    std::string getRowTemplateFile() override;

protected:
    CSellItemList() = default;
    bool showsValue() const override { return true; }
};
