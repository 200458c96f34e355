#pragma once

#include <string>

#include "general/GeneralSkillTable.h"
#include "gui/lists/CGameListVertical4.h"

class CGeneral;

// The skills of one general, one row each (element: pointer to a skill index): 0..18 the general skills, 19
// his special skill, 20 the skill of his weapon's equipment set. A row shows the skill's value, its name on a
// check box ticked when he has learned it, and a detail panel with its description. The general is the list's
// user data.
class CSkillListVertical : public CGameListVertical4 {
public:
    static constexpr int kValueCell = 0;
    static constexpr int kNameCell = 1;
    static constexpr int kDescriptionChild = 10;
    static constexpr int kSpecialSkillRow = 19;
    static constexpr int kEquipSkillRow = 20;
    static constexpr int kLearnedLevel = 50;
    static constexpr int kLearnedTextStyle = 4;
    static constexpr int kUnlearnedTextStyle = 49;
    static constexpr int kOpenButtonStyle = 183;
    static constexpr int kClosedButtonStyle = 184;
    // Special skills with a value row; a higher number (the grown children's skills) shows no value.
    static constexpr int kLastValuedSpecialSkill = generalskills::kLastValuedSpecialSkill;

    static CSkillListVertical* create(int x, int y, int width, int height, CMouseProtocol* owner,
                                      cocos2d::Node* parent);

    // The value column of a skill row (0..18), or of special skill k at row 18 + k; -1 past the table.
    static int skillValue(int row);

    bool initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, cocos2d::Node* parent) override;
    std::string getRowTemplateFile() override;
    cocos2d::Size getCellSize() override;
    cocos2d::Size getExtraSize() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;
    void setRowLook(cocos2d::Node* row, int look) override;
    // The base's, with this list's button styles; the button follows the row-buttons flag alone, so it stays
    // while the tutorial runs.
    void showRowDetail(cocos2d::Node* row, bool open) override;

protected:
    CSkillListVertical() = default;
};
