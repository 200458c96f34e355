/*
 * Turns one column of a city's row into text, subject to the information level held on that city.
 * getCityCellText puts the hidden mark in the buffer, asks requiredLevel whether the column may be
 * shown, and only then formats the value. Some answers are fixed marks or the city's own string,
 * so callers have to use the returned pointer and not the buffer.
 */
#include "gui/CellTextFormat.h"
#include "gui/ElementCellText.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// The information level a city column needs before it shows its value; -1 for columns that always show.
int requiredLevel(int column)
{
    // Columns with the same value can need different levels: total troops show from level 2 in
    // column 178 but from level 3 in 192 and 269. A new column that shows guarded data has to be
    // added here too, or it falls to -1 and always shows.
    switch (column) {
    case 175:
    case 183:
    case 179:
    case 180:
    case 181:
        return 1;
    case 176:
    case 202:
    case 177:
    case 208:
    case 178:
    case 184:
    case 185:
    case 186:
    case 187:
    case 188:
    case 189:
    case 204:
    case 206:
    case 207:
    case 210:
    case 212:
    case 213:
    case 282:
        return 2;
    case 192:
    case 269:
    case 193:
    case 194:
    case 196:
    case 197:
    case 256:
    case 257:
        return 3;
    default:
        // The bonus columns 275..280 lie in this range and need level 1. The maximum columns
        // 262..266 lie outside it, so they show at any level.
        return column >= 272 && column <= 281 ? 1 : -1;
    }
}

// An owner without a leader is treated like no owner at all.
const char* ownerName(const CCity& city, CellText& out)
{
    CCamp* owner = city.getCityOwner();
    if (owner == nullptr || owner->getLeader() == nullptr)
        return kCellNotApplicable;
    return out.name(owner);
}

} // namespace

const char* getCityCellText(void* element, int column, char* buffer, int size)
{
    auto* city = static_cast<CCity*>(element);
    CellText out(buffer, size);
    // This is what the player sees when the level check below returns early.
    out.text(kCellHidden);
    int level = requiredLevel(column);
    // Reaching the level is enough: column 176 needs 2, so it shows at level 2 and stays hidden at
    // level 1.
    if (level > 0 && city->getIntelLevel() < level)
        return buffer;
    switch (column) {
    case 171:
        return out.number(city->getId());
    case 172:
        // Returns the city's own string and leaves the hidden mark in the buffer, so reading the
        // buffer here would give the wrong text.
        return city->getName();
    case 173:
        return ownerName(*city, out);
    case 174:
        return city->getSatrap() != nullptr ? out.name(city->getSatrap()) : kCellNotApplicable;
    case 200:
    case 201:
    case 254:
    case 258:
    case 261:
    case 268:
        return kCellNotApplicable;
    case 175:
    case 183:
        return out.number(city->getPeople());
    case 176:
    case 202:
        return out.number(city->getEffectiveMoney());
    case 177:
    case 208:
        return out.number(city->getEffectiveFood());
    case 178:
    case 192:
    case 269:
        return out.number(city->getTotalTroops());
    case 179:
        return out.number(city->getOfficerCount());
    case 181:
        return out.number(int(city->getCaptiveList().size()));
    case 184:
        return out.number(city->getEffectiveAgriculture());
    case 185:
        return out.number(city->getEffectiveIrrigation());
    case 186:
        return out.number(city->getEffectiveBusiness());
    case 187:
        return out.number(city->getSafety());
    case 188:
        return out.number(city->getEffectiveDefence());
    case 189:
        return out.number(city->getEffectiveSupport());
    case 193:
        return out.number(city->countArmyTypes());
    case 194:
        // A constant zero, yet still behind level 3 like its neighbours 193 and 196.
        return out.text("0");
    case 196:
        return out.number(city->getSoldiers());
    case 197:
        return out.number(city->getTotalWounded());
    case 262:
        return out.number(city->getMaxAgriculture());
    case 263:
        return out.number(city->getMaxIrrigation());
    case 264:
        return out.number(city->getMaxBusiness());
    case 265:
        return out.number(city->getMaxSafety());
    case 266:
        return out.number(city->getMaxDefence());
    // Unlike columns 262..266, this value is a constant and does not depend on the city.
    case 267:
        return out.text("1000");
    case 270:
        return out.number(city->intellige);
    case 275:
        return out.number(city->getAgricultureBonus());
    case 276:
        return out.number(city->getBusinessBonus());
    case 277:
        return out.number(city->getIrrigationBonus());
    case 278:
        return out.number(city->getDefenceBonus());
    case 279:
        return out.number(city->getSafetyBonus());
    case 280:
        return out.number(city->getSupportBonus());
    default:
        // Columns with a level but no case, such as 204 or 272, show the hidden mark below their
        // level and empty text from it on.
        return out.text("");
    }
}
