/*
 * Shows a general's skills, where each element is only an int index and everything else is looked
 * up from the general in the list's user data. The index selects the source: below 19 the general
 * skill tables, 19 the special skill manager, above 19 the equipment skill. fillItemRow makes that
 * choice separately for the value, name and detail cells, so a change to the row ranges has to be
 * made in all three. The general must be set as user data before rows are filled, or they show no
 * personal skills.
 */
#include "gui/lists/CSkillListVertical.h"

#include "common/ElementColumns.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CSpecialSkillManager.h"
#include "general/GeneralSkillTable.h"
#include "general/EquipmentTables.h"
#include "gui/elements/ElementColumnRanges.h"
#include "gui/framework/StyleCodes.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "ui/UICheckBox.h"

using namespace cocos2d;

namespace {

constexpr int kValueCaptionText = 6633;
// All four looks share one style, so a row's picture does not tell its state.
constexpr int kLookStyles[4] = {101, 101, 101, 101};
constexpr int kGeneralSkills = generalskills::kSkills;

void showValue(Node* cell, int value)
{
    char buffer[128];
    setCellText(cell, formatText(buffer, sizeof buffer, "%s: %d",
                                 CLanguageManager::getInstance()->getText(std::uint32_t(kValueCaptionText)), value));
}

// Writes the name to the box's child with tag 0 and sets the tick from learned. Touch is switched
// off because the tick reports a state, and the player must not be able to flip it. A cell that is
// not a check box is left alone.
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

// Takes a table row, not a list index: the two agree for 0 to 18, but a special skill has to be
// converted first.
int CSkillListVertical::skillValue(int row)
{
    return generalskills::value(row);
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
    // showRowDetail passes this flag on, so it has to be set for the rows to have their detail
    // button.
    setRowButtonsShown(true);
    return true;
}

void CSkillListVertical::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    // The element must point to a live int; the value is copied out, and the pointer is not kept.
    const int index = *static_cast<const int*>(element);
    const auto* general = static_cast<const CGeneral*>(getUserData());
    const int special = general != nullptr ? general->specialskill : 0;
    // Looked up once per row, and only for a real general; a null result sends the equipment row
    // to its fallback.
    const TEquipSkillInfo* equip =
        general != nullptr ? CGameItemManager::getInstance()->getWeaponEquipSkill(general) : nullptr;
    auto* language = CLanguageManager::getInstance();
    char buffer[256];
    for (Node* cell : children) {
        switch (cell->getTag()) {
        case kValueCell: {
            cell->setVisible(true);
            // Stays -1 unless a source below supplies a value, and a negative value hides the
            // cell. Zero is a real value and is shown.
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
                // The limit is inclusive: level 50 is ticked, 49 is not. Without a general the
                // skill is still named, but unticked.
                const bool learned = general != nullptr && general->getSkillLevel(index) >= kLearnedLevel;
                setNameBox(cell, getColumnCaption(kFirstSkillColumn + index, buffer, int(sizeof buffer)), learned);
            } else if (index == kSpecialSkillRow && special > 0) {
                const char* name = CSpecialSkillManager::getInstance()->getSkillName(special, buffer, sizeof buffer);
                // The name may lie in the local buffer; it becomes a std::string for the call, so
                // the next cell can use the buffer again.
                setNameBox(cell, name != nullptr ? name : "", true);
            } else if (index > kSpecialSkillRow && equip != nullptr) {
                // The equipment skill has no level to compare, so having one is enough to count as
                // learned.
                setNameBox(cell, language->getText(std::uint32_t(equip->name)), true);
            } else if (auto* box = dynamic_cast<ui::CheckBox*>(cell)) {
                setCellText(box->getChildByTag(0), "---");
            }
            break;
        case kDetailPanelTag: {
            Node* text = cell->getChildByTag(kDescriptionChild);
            if (index < kSpecialSkillRow) {
                setCellText(text, language->getText(std::uint32_t(generalskills::row(index).descriptionText)));
            } else if (index == kSpecialSkillRow && special > 0) {
                const char* description = CSpecialSkillManager::getInstance()->getSkillDescription(special);
                setCellText(text, description != nullptr ? description : "");
            } else if (index > kSpecialSkillRow && equip != nullptr) {
                const int tier = CGameItemManager::getInstance()->getSetStarTier(general);
                // Maps the set's star tier to one of three descriptions: tier 2 uses desc[1], tier
                // 3 uses desc[2], and every other tier desc[0].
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
