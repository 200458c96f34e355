#pragma once

#include <functional>
#include <vector>

#include "gui/lists/CGameListVertical4.h"

class CGeneral;

// The scrolling list of generals: portrait, camp flag, name (styled by fitness), three owner-supplied rich texts,
// the equipment icons packed from the right, and a detail panel.
class CGeneralListVertical : public CGameListVertical4 {
public:
    static constexpr int kPortraitCell = 0;
    static constexpr int kFlagCell = 1;
    static constexpr int kEquipmentCell = 77;
    static constexpr int kNameCell = 1001;
    static constexpr float kIconRightInset = 25.f;
    static constexpr float kIconY = 68.f;

    // Opens the general details screen on a browse list, the general preselected, with the start value. The
    // details screen installs it; without one a portrait click only calls the head click callback.
    using DetailsOpener = std::function<void(const std::vector<CGeneral*>& browse, CGeneral* shown, int start)>;
    static DetailsOpener detailsOpener;

    static CGeneralListVertical* create(int x, int y, int width, int height, CMouseProtocol* owner,
                                        cocos2d::Node* parent);

    bool openDetailsOnPortraitClick = true;
    unsigned char detailsStartValue = 1;
    std::function<void(CGeneral*)> headClickCallback;

    void setShowItemIcons(bool shown) { _showItemIcons = shown; }
    bool getShowItemIcons() const { return _showItemIcons; }

    bool initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, cocos2d::Node* parent) override;
    std::string getRowTemplateFile() override;
    CGameElementList* getElementTable() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;
    void onHeadClicked(cocos2d::Ref* sender);
    void onRowDetailButton(cocos2d::Ref* sender) override;

protected:
    CGeneralListVertical() = default;

private:
    void fillEquipment(const CGeneral& general, cocos2d::Node* cell);

    bool _showItemIcons = false;
};
