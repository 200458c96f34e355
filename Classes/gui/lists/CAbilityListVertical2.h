#pragma once

#include <string>

#include "gui/lists/CGeneralGridList.h"

// A compact grid of a general's abilities, three to a row (element: pointer to an ability index 0..29): the
// ability's name and its value on the frame of its grade.
class CAbilityListVertical2 : public CGeneralGridList {
public:
    static constexpr int kNameCell = 0;
    static constexpr int kValueCell = 1;

    static CAbilityListVertical2* create(int x, int y, int width, int height, CMouseProtocol* owner,
                                         cocos2d::Node* parent);

    std::string getRowTemplateFile() override;
    cocos2d::Size getCellSize() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;

protected:
    CAbilityListVertical2() = default;
};
