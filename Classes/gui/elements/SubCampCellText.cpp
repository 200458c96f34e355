/*
 * Fills one text cell of the sub-camp list, hiding figures the player's information doesn't cover.
 * getSubcampCellText settles the cases that need no information first, then compares the intel
 * level of the camp's capital with the level the column requires, and only then reads the camp.
 * The helpers don't repeat that check, so they have to be called after it.
 */
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/RecordCellText.h"

#include <cstdlib>

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

namespace {

constexpr int kFirstSubcampNameText = 25034;
constexpr int kOtherPolicyText = 85;
constexpr int kMainSubcamp = 1;

// The information level each column needs, that of the camp's capital; 0 for columns that always show.
int requiredLevel(int column)
{
    if (column >= 832 && column <= 837)
        return 2;
    if (column == 838 || (column >= 847 && column <= 849))
        return 3;
    // The city and officer counts (845, 846) and the wounded (850) end here and show at intel
    // level 0.
    return 0;
}

int policyText(int kind)
{
    switch (kind) {
    case 1:
        return 25013;
    case 2:
        return 25014;
    case 3:
        return 25015;
    case 4:
        return 71076;
    default:
        return kOtherPolicyText;
    }
}

const char* officerText(CCamp& camp, int id, CellText& out)
{
    CSubcamp* subcamp = camp.findSubcamp(id);
    CGeneral* officer = subcamp != nullptr ? subcamp->getSubcampOfficer(0) : nullptr;
    // The caller has emptied the buffer, so a missing sub-camp or a vacant post gives a blank
    // cell.
    return officer != nullptr ? out.name(officer) : out.buffer();
}

// The figures of the sub-camp's cities.
const char* figureText(CCamp& camp, int id, int column, CellText& out)
{
    switch (column) {
    case 832:
        return out.number(camp.getSubcampMoney(id));
    case 833:
        return out.number(camp.getSubcampMoneyRevenue(id));
    case 834:
        // Expenses are shown without their sign. The value is widened first because the absolute
        // value of the lowest int doesn't fit an int.
        return out.number(std::llabs((long long)camp.getSubcampMoneyExpense(id)));
    case 835:
        return out.number(camp.getSubcampFood(id));
    case 836:
        return out.number(camp.getSubcampFoodRevenue(id));
    case 837:
        return out.number(std::llabs((long long)camp.getSubcampFoodExpense(id)));
    case 845:
        return out.number(camp.countSubcampCities(id));
    case 846:
        return out.number(camp.getSubcampOfficerCount(id));
    case 847:
        return out.number(camp.getSubcampTroops(id));
    case 848:
        return out.number(camp.getSubcampSoldiersValue(id));
    case 849:
        return out.number(camp.getSubcampMarchingSoldiers(id));
    case 850:
        return out.number(camp.getSubcampWounded(id));
    default:
        // Columns without a case, such as 840, show the hidden mark and not a blank cell.
        return kCellHidden;
    }
}

} // namespace

const char* getSubcampNameText(int subcampId, char* buffer, int size)
{
    const char* name = CLanguageManager::getInstance()->getText(std::uint32_t(kFirstSubcampNameText + subcampId));
    // The name goes in as an argument and not as the format, so a percent sign in it stays plain
    // text.
    return formatText(buffer, std::size_t(size), "%s", name);
}

const char* getSubcampCellText(void* element, int column, char* buffer, int size)
{
    auto* record = static_cast<TSubcampRecord*>(element);
    CellText out(buffer, size);
    out.text("");
    CCamp* camp = record->camp;
    // A record without a camp can still show its sub-camp's name; the other columns stay blank,
    // and nothing below may run without a camp.
    if (camp == nullptr)
        return column == 831 ? getSubcampNameText(record->subcampId, buffer, size) : buffer;
    int id = record->subcampId;
    // Must come before the intel check: the main sub-camp of the player's own camp has no policy
    // to show, whatever the capital's level is.
    if (column == 838 && id == kMainSubcamp && camp == CCampManager::getInstance()->getPlayerCamp())
        return kCellNotApplicable;
    CCity* capital = camp->getCapital();
    // A camp without a capital counts as level 0, so its columns that need level 2 or 3 are
    // hidden.
    int known = capital != nullptr ? capital->getIntelLevel() : 0;
    if (known < requiredLevel(column))
        return kCellHidden;
    switch (column) {
    case 831:
        return getSubcampNameText(id, buffer, size);
    case 838:
        return out.language(policyText(record->policyKind));
    case 843:
        return out.name(camp);
    case 844:
        return record->seat != nullptr ? out.text(record->seat->getName()) : buffer;
    case 851:
        return officerText(*camp, id, out);
    default:
        return figureText(*camp, id, column, out);
    }
}
