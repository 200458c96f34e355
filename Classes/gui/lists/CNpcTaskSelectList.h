#pragma once

#include <string>

#include "gui/lists/CScreenRowList.h"

// The NPCs with an open task that the task screens offer, one row each.
class CNpcTaskSelectList : public CScreenRowList {
public:
    static CNpcTaskSelectList* create(int x, int y, int width, int height, CMouseProtocol* owner);

    std::string getRowTemplateFile() override;

protected:
    CNpcTaskSelectList() = default;
};
