#pragma once

#include <string>

#include "gui/lists/CGameListVertical4.h"

class CGeneral;

// The abilities of one general, one row each (element: pointer to an ability index 0..29): the ability's
// name, its value on the frame of its grade, the experience bar toward the next point, and a detail panel with
// the ability's description. The general is the list's user data.
class CAbilityListVertical : public CGameListVertical4 {
public:
    static constexpr int kNameCell = 0;
    static constexpr int kValueCell = 1;
    static constexpr int kExpBarCell = 2;
    static constexpr int kDescriptionChild = 10;
    static constexpr int kOpenButtonStyle = 183;
    static constexpr int kClosedButtonStyle = 184;

    static CAbilityListVertical* create(int x, int y, int width, int height, CMouseProtocol* owner,
                                        cocos2d::Node* parent);

    bool initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, cocos2d::Node* parent) override;
    std::string getRowTemplateFile() override;
    cocos2d::Size getCellSize() override;
    cocos2d::Size getExtraSize() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;
    void setRowLook(cocos2d::Node* row, int look) override;
    // As the base's, with this list's button styles; the button follows the row-buttons flag alone, so it
    // stays while the tutorial runs.
    void showRowDetail(cocos2d::Node* row, bool open) override;

protected:
    CAbilityListVertical() = default;

private:
    void fillValue(const CGeneral* general, int index, cocos2d::Node* cell);
};
