/*
 * Turns one column of a general's row into text. Two column ranges are handled first, as offsets
 * into the interests and the abilities, and a switch deals with the rest. The buffer starts out
 * empty, and values that do not apply come back as kCellNotApplicable, which is not written to the
 * buffer, so the returned pointer is the result.
 */
#include "gui/CGameElementList.h"
#include "gui/CellTextFormat.h"
#include "gui/ElementCellText.h"

#include <algorithm>

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// U+2665, one per interest level.
constexpr const char* kHeart = "\xE2\x99\xA5";
constexpr int kInterestKinds = 9;
// Personal state 1: a general not yet appeared, whose abilities are not shown.
constexpr int kNotAppeared = 1;

// A kind outside 0..8 reads as level 0, and levels of 0 or less give the not-applicable mark. At
// most three hearts are shown: level 2 gives two, level 5 gives three.
const char* interestText(const CGeneral& g, int kind, CellText& out)
{
    int level = kind >= 0 && kind < kInterestKinds ? g.interest[kind] : 0;
    if (level <= 0)
        return kCellNotApplicable;
    out.text("");
    for (int i = 0; i < std::min(level, 3); ++i)
        out.append(kHeart);
    return out.buffer();
}

// A camp's own leader has no loyalty to show, and neither has a general without a valid camp.
// Validity is tested first, because the camp is dereferenced right after.
const char* loyaltyText(const CGeneral& g, CellText& out)
{
    CCamp* camp = g.getCamp();
    if (!CCamp::isValid(camp) || camp->getLeader() == &g)
        return kCellNotApplicable;
    return out.number(g.getLoyaltyCapped());
}

} // namespace

const char* getGeneralCellText(void* element, int column, char* buffer, int size)
{
    auto* g = static_cast<CGeneral*>(element);
    CellText out(buffer, size);
    out.text("");
    // Columns 27..35 become kinds 0..8, so column 30 is kind 3.
    if (column >= 27 && column <= 35)
        return interestText(*g, column - 27, out);
    // Columns 50..79 become abilities 0..29, so column 53 is ability 3.
    if (column >= 50 && column <= 79)
        return g->getPersonalState() == kNotAppeared ? kCellNotApplicable : out.number(g->getAbility(column - 50));
    switch (column) {
    case 0:
    case 141:
        return out.number(g->getId());
    case 1:
        return out.name(g);
    case 6:
        return CCamp::isValid(g->getCamp()) ? out.name(g->getCamp()) : kCellNotApplicable;
    case 11:
    case 44:
    case 109:
    case 121:
        return kCellNotApplicable;
    case 12:
        return loyaltyText(*g, out);
    case 13:
    case 124:
        return g->getCity() != nullptr ? out.text(g->getCity()->getName()) : kCellNotApplicable;
    case 16:
    case 110:
        return out.text("0");
    case 18:
        return out.number(g->getMaxSoldiers());
    case 20:
        return out.number(std::clamp(g->getAge(), 0, 99));
    case 160:
        // The age one year on, with the same cap: 98 gives 99, and 99 stays 99.
        return out.number(std::clamp(g->getAge() + 1, 0, 99));
    case 23:
        return out.number(g->getPrestige());
    case 24:
        return out.number(g->getNotoriety());
    case 41:
        return out.number(g->getExp());
    case 119:
        return out.number(g->getBirthYear());
    case 142:
        // A negative experience level is shown as 0.
        return out.number(std::max(0, g->getExpLevel()));
    case 148:
    case 149:
    case 152:
        if (CGameElementList::referenceGeneral == nullptr)
            return kCellNotApplicable;
        return out.text("");
    default:
        return out.text("");
    }
}
