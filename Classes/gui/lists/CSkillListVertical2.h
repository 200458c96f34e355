#pragma once

#include <string>

#include "gui/lists/CGeneralGridList.h"

// A compact grid of a general's skills, three to a row (element: pointer to a skill index): a check box,
// ticked from level 50 on, that names the skill.
class CSkillListVertical2 : public CGeneralGridList {
public:
    static constexpr int kCheckCell = 0;
    static constexpr int kMasteredLevel = 50;

    static CSkillListVertical2* create(int x, int y, int width, int height, CMouseProtocol* owner,
                                       cocos2d::Node* parent);

    std::string getRowTemplateFile() override;
    cocos2d::Size getCellSize() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;

protected:
    CSkillListVertical2() = default;
};
