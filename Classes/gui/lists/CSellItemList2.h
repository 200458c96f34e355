#pragma once

#include <string>

#include "gui/lists/CScreenRowList.h"

// The stacks chosen on the warehouse page, one row per stack.
class CSellItemList2 : public CScreenRowList {
public:
    static CSellItemList2* create(int x, int y, int width, int height, CMouseProtocol* owner);

    std::string getRowTemplateFile() override;

protected:
    CSellItemList2() = default;
};
