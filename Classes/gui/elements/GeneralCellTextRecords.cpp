/*
 * Answers the columns that follow a general to a linked record: his work, office, equipment,
 * career entries and special skill. generalRecordCellText takes the equipment range first and then
 * switches on the single columns, giving null for a column it does not handle. Where the record is
 * missing, work, office and skill show the placeholder, while career and equipment cells stay
 * blank.
 */
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/GeneralCellTextOffice.h"
#include "gui/elements/GeneralCellTextParts.h"

#include <cstddef>

#include "common/CareerTable.h"
#include "common/OfficialManager.h"
#include "general/CWork.h"
#include "game/CityFormulas.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CSpecialSkillManager.h"
#include "world/CCamp.h"

namespace {

// Work 20 is an officer going about his city, which the lists do not call a task.
constexpr int kGoingAboutWork = 20;
constexpr int kIdentityList = 0;
constexpr int kCareerList = 1;

const char* taskText(const CGeneral& g, CellText& out)
{
    const CWork* work = g.getWork();
    if (work->isIdle() || work->type == kGoingAboutWork)
        return kCellNotApplicable;
    return work->getTaskText(out.buffer(), std::size_t(out.size()));
}

const char* officeText(const CGeneral& g, CellText& out)
{
    const COfficial* office = g.getOfficial();
    // An office with ID 0 counts as none. Testing it here gives the placeholder, where
    // formatOfficeTitle would give the empty text.
    if (office == nullptr || office->ID == 0)
        return kCellNotApplicable;
    const CCamp* camp = g.getCamp();
    // Only the leader of a valid camp gets the title form. Office 336 can thus read as a country
    // title for him, while another general with that office gets its plain name.
    if (CCamp::isValid(camp) && camp->getLeader() == &g)
        return formatOfficeTitle(camp->contryid, office, out.buffer(), out.size());
    return office->getName(out.buffer(), std::size_t(out.size()));
}

const char* careerText(int list, int position, CellText& out)
{
    const CCareerRecord* record = CCareerTable::getInstance()->get(list, position);
    return out.text(record != nullptr ? record->getName() : "");
}

const char* equipmentText(const CGeneral& g, int slot, CellText& out)
{
    const CGameItem* item = g.getEquippedItem(slot);
    return item != nullptr ? item->getName(out.buffer(), std::size_t(out.size())) : out.text("");
}

const char* specialSkillText(const CGeneral& g, int column, CellText& out)
{
    const CSpecialSkillManager* skills = CSpecialSkillManager::getInstance();
    // An id of 0 or below means no skill and is not looked up; an id for which the manager has no
    // skill ends in the same placeholder.
    const TSpecialSkill* skill = g.specialskill > 0 ? skills->getSkill(g.specialskill) : nullptr;
    if (skill == nullptr)
        return kCellNotApplicable;
    if (column == 157) {
        char name[CSpecialSkillManager::kNameBufferSize];
        return out.text(skills->getSkillName(g.specialskill, name, sizeof name));
    }
    if (column == 158)
        return out.number(skill->Cost);
    // What is left is column 159, the description; the switch in generalRecordCellText sends no
    // other column here.
    return out.text(skills->getSkillDescription(g.specialskill));
}

} // namespace

const char* generalRecordCellText(const CGeneral& g, int column, CellText& out)
{
    // Column 103 is slot 0 and column 108 is slot 5.
    if (column >= 103 && column <= 108)
        return equipmentText(g, column - 103, out);
    switch (column) {
    case 14:
        return taskText(g, out);
    case 42:
        return officeText(g, out);
    case 99:
        return careerText(kIdentityList, g.identity, out);
    case 100:
        return careerText(kCareerList, g.career, out);
    case 147:
        return out.number(getConscriptCapacity(&g));
    case 157:
    case 158:
    case 159:
        return specialSkillText(g, column, out);
    case 161:
        return itemTypeName(g.itemmainweapontype, out.buffer(), std::size_t(out.size()));
    default:
        return nullptr;
    }
}
