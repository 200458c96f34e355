/*
 * Turns one column of a camp's row into text, adding up the values of its cities where the column
 * is a total. requiredLevel tells how much must be known about the capital, and getCampCellText
 * formats the value once that level is met. The result is the returned pointer: fixed marks such
 * as kCellNotApplicable are returned without being written to the buffer.
 */
#include "gui/CellTextFormat.h"
#include "gui/ElementCellText.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// The information level a camp column needs (that of its capital); -1 for columns that always show.
int requiredLevel(int column)
{
    switch (column) {
    case 294:
    case 310:
    case 389:
        return 1;
    case 292:
    case 293:
    case 313:
    case 314:
    case 315:
    case 316:
    case 317:
    case 318:
    case 386:
    case 387:
    case 388:
        return 2;
    case 297:
    case 298:
    case 299:
    case 300:
    case 301:
        return 3;
    default:
        // The gap between the two ranges, 386..389, is handled by the cases above, where 389 needs
        // only level 1.
        return (column >= 319 && column <= 385) || (column >= 390 && column <= 395) ? 2 : -1;
    }
}

// Sums one value over the camp's cities.
template <typename F> long long sumOverCities(const CCamp& camp, F value)
{
    // The sum is a long long, so the total over many cities does not overflow an int. Null entries
    // in the city list are skipped.
    long long total = 0;
    for (const CCity* city : camp.getCities()) {
        if (city != nullptr)
            total += value(*city);
    }
    return total;
}

} // namespace

const char* getCampCellText(void* element, int column, char* buffer, int size)
{
    auto* camp = static_cast<CCamp*>(element);
    CellText out(buffer, size);
    // Writing the hidden mark first lets the early returns below simply hand back the buffer.
    out.text(kCellHidden);
    CCity* capital = camp->getCapital();
    // A camp without a capital counts as level 0, which hides every column that has a required
    // level.
    int known = capital != nullptr ? capital->getIntelLevel() : 0;
    // This column is settled before the level check because it has its own answer for too little
    // knowledge. At level 2 it gives kCellNotApplicable, while column 297, the same sum, gives the
    // hidden mark.
    if (column == 295)
        return known < 3 ? kCellNotApplicable
                         : out.number(sumOverCities(*camp, [](const CCity& c) { return c.getTotalTroops(); }));
    int level = requiredLevel(column);
    if (level > 0 && known < level)
        return buffer;
    switch (column) {
    case 285:
    case 296:
        return out.name(camp);
    case 288:
    case 290:
        return kCellNotApplicable;
    case 289:
    case 312:
        // Without a capital the buffer still holds the hidden mark from the top.
        return capital != nullptr ? out.text(capital->getName()) : buffer;
    case 291:
        return out.number(int(camp->getCities().size()));
    case 292:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.getEffectiveMoney(); }));
    case 293:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.getEffectiveFood(); }));
    case 294:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.getPeople(); }));
    case 297:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.getTotalTroops(); }));
    case 298:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.countArmyTypes(); }));
    case 299:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.getSoldiers(); }));
    case 300:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.getTotalWounded(); }));
    case 306:
        return out.name(camp->getLeader());
    case 310:
        return out.number(sumOverCities(*camp, [](const CCity& c) { return c.getOfficerCount(); }));
    case 401:
        return camp->getLeader() != nullptr ? out.number(camp->getLeader()->getId()) : kCellNotApplicable;
    default:
        // Columns that have a level but no case, such as 301 or 313, end here as empty text once
        // the level is met.
        return out.text("");
    }
}
