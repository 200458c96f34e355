#pragma once

#include <string>

#include "gui/lists/CScreenRowList.h"

// The goods the player has put up for a caravan, one row per chosen stack.
class CSellItemList : public CScreenRowList {
public:
    static CSellItemList* create(int x, int y, int width, int height, CMouseProtocol* owner);

    std::string getRowTemplateFile() override;

protected:
    CSellItemList() = default;
};
