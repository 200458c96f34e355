#include "gui/lists/CSkillListVertical.h"

#include "common/ElementColumns.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CSpecialSkillManager.h"
#include "general/EquipmentTables.h"
#include "gui/elements/ElementColumnRanges.h"
#include "gui/framework/StyleCodes.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "ui/UICheckBox.h"

using namespace cocos2d;

namespace {

constexpr int kValueCaptionText = 6633;
constexpr int kFirstDescriptionText = 8309;
constexpr int kLookStyles[4] = {101, 101, 101, 101};
constexpr int kGeneralSkills = 19;

// The value column: the nineteen general skills, then special skills 1..91.
constexpr int kSkillValues[kGeneralSkills] = {20, 15, 20, 15, 20, 20, 15, 20, 15, 15,
                                              15, 10, 30, 0,  20, 15, 10, 0,  15};
constexpr int kSpecialSkillValues[CSkillListVertical::kLastValuedSpecialSkill] = {
    60, 40, 30, 50, 20, 25, 35, 40, 30, 50,  // 1..10
    20, 30, 100, 45, 25, 30, 40, 20, 50, 60, // 11..20
    35, 25, 30, 40, 50, 20, 30, 15, 25, 40,  // 21..30
    30, 20, 50, 60, 40, 25, 30, 35, 20, 45,  // 31..40
    50, 30, 25, 40, 20, 30, 60, 0,  0,  0,   // 41..50
    0,  0,  0,  30, 40, 25, 50, 20, 35, 30,  // 51..60
    45, 20, 30, 40, 25, 60, 30, 50, 20, 35,  // 61..70
    40, 30, 25, 50, 20, 45, 30, 40, 60, 25,  // 71..80
    30, 50, 35, 20, 40, 30, 25, 45, 50, 80,  // 81..90
    100};                                    // 91

void showValue(Node* cell, int value)
{
    char buffer[128];
    setCellText(cell, formatText(buffer, sizeof buffer, "%s: %d",
                                 CLanguageManager::getInstance()->getText(std::uint32_t(kValueCaptionText)), value));
}

void setNameBox(Node* cell, const std::string& name, bool learned)
{
    auto* box = dynamic_cast<ui::CheckBox*>(cell);
    if (box == nullptr)
        return;
    Node* text = box->getChildByTag(0);
    setCellText(text, name);
    if (text != nullptr)
        applyTextStyle(text, learned ? CSkillListVertical::kLearnedTextStyle : CSkillListVertical::kUnlearnedTextStyle);
    box->setSelected(learned);
    box->setTouchEnabled(false);
}

} // namespace

CSkillListVertical* CSkillListVertical::create(int x, int y, int width, int height, CMouseProtocol* owner,
                                               Node* parent)
{
    return initCreatedList(new CSkillListVertical(), x, y, width, height, owner, parent);
}

int CSkillListVertical::skillValue(int row)
{
    if (row >= 0 && row < kGeneralSkills)
        return kSkillValues[row];
    const int special = row - (kGeneralSkills - 1);
    if (special >= 1 && special <= kLastValuedSpecialSkill)
        return kSpecialSkillValues[special - 1];
    return -1;
}

std::string CSkillListVertical::getRowTemplateFile()
{
    return rowTemplatePath("skill_vertical_item.csb");
}

Size CSkillListVertical::getCellSize()
{
    return Size(916.f, 80.f);
}

Size CSkillListVertical::getExtraSize()
{
    return Size(870.f, 107.f);
}

bool CSkillListVertical::initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, Node* parent)
{
    if (!CGameListVertical4::initList(x, y, width, height, owner, parent))
        return false;
    setRowButtonsShown(true);
    return true;
}

void CSkillListVertical::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    const int index = *static_cast<const int*>(element);
    const auto* general = static_cast<const CGeneral*>(getUserData());
    const int special = general != nullptr ? general->specialskill : 0;
    const TEquipSkillInfo* equip =
        general != nullptr ? CGameItemManager::getInstance()->getWeaponEquipSkill(general) : nullptr;
    auto* language = CLanguageManager::getInstance();
    char buffer[256];
    for (Node* cell : children) {
        switch (cell->getTag()) {
        case kValueCell: {
            cell->setVisible(true);
            int value = -1;
            if (index < kSpecialSkillRow)
                value = skillValue(index);
            else if (index == kSpecialSkillRow && special > 0)
                value = skillValue(kGeneralSkills - 1 + special);
            // No value for a general without a special skill either, rather than a reused row's old one.
            if (value >= 0)
                showValue(cell, value);
            else
                cell->setVisible(false);
            break;
        }
        case kNameCell:
            if (index < kSpecialSkillRow) {
                const bool learned = general != nullptr && general->getSkillLevel(index) >= kLearnedLevel;
                setNameBox(cell, getColumnCaption(kFirstSkillColumn + index, buffer, int(sizeof buffer)), learned);
            } else if (index == kSpecialSkillRow && special > 0) {
                const char* name = CSpecialSkillManager::getInstance()->getSkillName(special, buffer, sizeof buffer);
                setNameBox(cell, name != nullptr ? name : "", true);
            } else if (index > kSpecialSkillRow && equip != nullptr) {
                setNameBox(cell, language->getText(std::uint32_t(equip->name)), true);
            } else if (auto* box = dynamic_cast<ui::CheckBox*>(cell)) {
                setCellText(box->getChildByTag(0), "---");
            }
            break;
        case kDetailPanelTag: {
            Node* text = cell->getChildByTag(kDescriptionChild);
            if (index < kSpecialSkillRow) {
                setCellText(text, language->getText(std::uint32_t(kFirstDescriptionText + index)));
            } else if (index == kSpecialSkillRow && special > 0) {
                const char* description = CSpecialSkillManager::getInstance()->getSkillDescription(special);
                setCellText(text, description != nullptr ? description : "");
            } else if (index > kSpecialSkillRow && equip != nullptr) {
                const int tier = CGameItemManager::getInstance()->getSetStarTier(general);
                const int which = tier == 2 ? 1 : tier == 3 ? 2 : 0;
                setCellText(text, language->getText(std::uint32_t(equip->desc[which])));
            }
            break;
        }
        default:
            break;
        }
    }
}

void CSkillListVertical::setRowLook(Node* row, int look)
{
    setPictureLook(row, look, kLookStyles);
}

void CSkillListVertical::showRowDetail(Node* row, bool open)
{
    applyRowDetail(row, open, kOpenButtonStyle, kClosedButtonStyle, getRowButtonsShown());
}
