/*
 * Draws a compact skill list in which each row is a single check box with a name. The element is
 * an int index, and the general comes from the _general member, which may be null for the ordinary
 * skill rows. rowName turns the index into a text, while fillItemRow works out the tick and the
 * matching text style.
 */
#include "gui/lists/CSkillListVertical2.h"

#include "common/LanguageManager.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CSpecialSkillManager.h"
#include "general/EquipmentTables.h"
#include "gui/elements/ElementColumnRanges.h"
#include "gui/elements/ElementColumns.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UICheckBox.h"

using namespace cocos2d;

namespace {

constexpr int kMasteredTextStyle = 4;
constexpr int kTextStyle = 49;
// Rows past the nineteen skills: the general's special skill and the skill of his equipment set.
constexpr int kSpecialSkillRow = 19;
// Both numbers must agree with the indices the owner puts in the list, since the element carries
// nothing else to tell the row kinds apart.
constexpr int kEquipSkillRow = 20;

// Returns a std::string because the manager and the caption lookup may write into the caller's
// buffer, which is used again for the next cell. An absent special or equipment skill gives an
// empty name; index 0 gives the caption of column kFirstSkillColumn itself.
std::string rowName(const CGeneral* general, int index, char* buffer, int size)
{
    if (index == kSpecialSkillRow) {
        if (general == nullptr || general->specialskill <= 0)
            return "";
        const char* name =
            CSpecialSkillManager::getInstance()->getSkillName(general->specialskill, buffer, std::size_t(size));
        return name != nullptr ? name : "";
    }
    if (index == kEquipSkillRow) {
        const TEquipSkillInfo* skill = CGameItemManager::getInstance()->getWeaponEquipSkill(general);
        return skill != nullptr ? CLanguageManager::getInstance()->getText(std::uint32_t(skill->name)) : "";
    }
    return getColumnCaption(kFirstSkillColumn + index, buffer, size);
}

} // namespace

CSkillListVertical2* CSkillListVertical2::create(int x, int y, int width, int height, CMouseProtocol* owner,
                                                 Node* parent)
{
    return initCreatedList(new CSkillListVertical2(), x, y, width, height, owner, parent);
}

std::string CSkillListVertical2::getRowTemplateFile()
{
    return rowTemplatePath("skill_vertical_item_2.csb");
}

Size CSkillListVertical2::getCellSize()
{
    return Size(200.f, 60.f);
}

void CSkillListVertical2::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    int index = *static_cast<const int*>(element);
    // The test for 19 and above comes first, so getSkillLevel is never asked about an index that
    // is not an ordinary skill. Those rows count as mastered without a level; an ordinary one
    // needs a general at kMasteredLevel or higher.
    bool mastered =
        index >= kSpecialSkillRow || (_general != nullptr && _general->getSkillLevel(index) >= kMasteredLevel);
    char buffer[256];
    for (Node* cell : children) {
        if (cell->getTag() != kCheckCell)
            continue;
        auto* box = dynamic_cast<ui::CheckBox*>(cell);
        if (box == nullptr)
            continue;
        // The box only displays the state, so it takes no touches of its own.
        box->setTouchEnabled(false);
        box->setSelected(mastered);
        Node* name = box->getChildByTag(0);
        setCellText(name, rowName(_general, index, buffer, int(sizeof buffer)));
        // The style is set on every fill, in both directions, so a row filled again for another
        // skill does not keep the earlier colour.
        if (name != nullptr)
            applyTextStyle(name, mastered ? kMasteredTextStyle : kTextStyle);
    }
}
