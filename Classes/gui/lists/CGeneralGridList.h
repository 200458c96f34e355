#pragma once

#include "gui/lists/CGameListVertical4.h"

class CGeneral;

// The base of the compact grids of one general's abilities or skills: three cells to a row, no row buttons,
// rows that keep the template's look, and the general they show.
class CGeneralGridList : public CGameListVertical4 {
public:
    static constexpr int kColumns = 3;

    // The general the rows show; the owning screen sets it before the items.
    void setGeneral(CGeneral* general) { _general = general; }
    CGeneral* getGeneral() const { return _general; }

    bool initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, cocos2d::Node* parent) override;
    void setRowLook(cocos2d::Node*, int) override {}

protected:
    CGeneralGridList() = default;

    CGeneral* _general = nullptr;
};
