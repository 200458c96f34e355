/*
 * Turns cells of items, troops, attribute records and text records into text, and passes army
 * units, army types and item holders on to their own functions. getOtherCellText decides the
 * element's type from the column number alone and casts without a check, so the caller has to pair
 * each column with the right kind of element. The helpers share one CellText over the caller's
 * buffer but may also return a fixed mark, so the returned pointer is the result.
 */
#include "gui/CellTextFormat.h"
#include "gui/ElementCellText.h"
#include "gui/ElementColumns.h"
#include "gui/ElementRecords.h"
#include "gui/ItemBonusText.h"

#include <algorithm>
#include <cstring>

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"

namespace {

// Items of this class have no level, cost or price.
constexpr int kItemClassWithoutLevel = 11;
constexpr int kLevelFormatText = 412;
constexpr int kNoneText = 1585;
constexpr int kUniqueText = 2002;
constexpr int kYesText = 1586;

const char* itemText(CGameItem* item, int column, CellText& out)
{
    bool levelless = item->getClass() == kItemClassWithoutLevel;
    switch (column) {
    case 404:
        return out.number(item->id);
    case 405: {
        char name[256];
        // The name may lie in the local array, so out.text puts it in the caller's buffer before
        // the array goes out of scope.
        return out.text(item->getName(name, sizeof name));
    }
    case 407: {
        if (levelless)
            return kCellNotApplicable;
        const char* format = CLanguageManager::getInstance()->getText(kLevelFormatText);
        return formatText(out.buffer(), std::size_t(out.size()), format, item->getLevel());
    }
    case 406: {
        char type[256] = "";
        return out.text(item->getTypeName(type, sizeof type));
    }
    case 408:
        // An item that is not unique gets the empty text that getOtherCellText put in the buffer
        // before this call.
        return item->unique != 0 ? out.language(kUniqueText) : out.buffer();
    case 409:
    case 424: {
        char effect[256] = "";
        return out.text(item->getEffectText(column == 409 ? 0 : 1, effect, sizeof effect));
    }
    case 410:
        return abilityBonusText(*item, 0, out);
    case 418:
        return abilityBonusText(*item, 1, out);
    case 425:
        return abilityBonusText(*item, 2, out);
    case 411:
        return skillBonusText(*item, 0, out);
    case 423:
        return skillBonusText(*item, 1, out);
    case 427: {
        int type = item->getType();
        return type >= 47 && type <= 49 ? out.language(kYesText) : kCellNotApplicable;
    }
    case 413:
    case 421:
        return kCellNotApplicable;
    case 414:
        return levelless ? kCellNotApplicable : out.number(item->cost);
    case 415:
        return levelless ? kCellNotApplicable : out.number(item->price);
    case 420:
        return out.number(item->getSort());
    default:
        return out.text("");
    }
}

// Days the carried food lasts: food over the daily need of the units in use (only those led by a general
// when ledOnly); a need of 0 gives -1.
long long daysOfFood(const CTroops& troops, bool ledOnly)
{
    double need = 0.0;
    // Stops at kMaxArmies even if the count is higher.
    for (int i = 0; i < troops.getCount() && i < CTroops::kMaxArmies; ++i) {
        const CArmyUnit& unit = troops.units[i];
        if (ledOnly && unit.getGeneral() == nullptr)
            continue;
        CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(unit.armyType);
        // A unit whose army type is not found adds nothing to the need.
        double cost = type != nullptr ? type->FightCost : 0.0;
        need += double(unit.getTotalSoldiers()) * cost;
    }
    // Keeps the division below from running with a zero need, and gives callers a value that
    // differs from 0 days.
    if (need <= 0.0)
        return -1;
    // The fraction is dropped. With 1000 soldiers at cost 0.5 and 500 at cost 1.0 the daily need
    // is 1000, so 2500 food lasts 2 days.
    return (long long)(double(troops.food) / need);
}

const char* troopsText(CTroops* troops, int column, CellText& out)
{
    switch (column) {
    case 560:
    case 562:
    case 566:
        return kCellNotApplicable;
    case 563:
        return out.number(troops->countGenerals());
    case 564:
        return out.number(troops->getCount());
    case 567:
        return out.number(troops->getSoldierTotal());
    case 568:
        return out.number(troops->getWoundedTotal());
    case 569:
        return out.number(troops->food);
    case 570: {
        // Counts only units led by a general, and a need of 0 shows as not applicable.
        long long days = daysOfFood(*troops, true);
        return days < 0 ? kCellNotApplicable : out.number(days);
    }
    case 571:
        return out.number(troops->money);
    case 572:
    case 573:
    case 574:
        // Columns 572..574 stand for weapons 38..40.
        return out.number(troops->countUnitsWithWeapon(column - 572 + 38));
    case 575:
    case 576:
    case 577:
    case 578:
        // Columns 575..578 stand for boats 32..35.
        return out.number(troops->countUnitsWithBoat(column - 575 + 32));
    case 579:
        // Counts all units here, and -1 is raised to 0. Troops with no units therefore show 0 in
        // this column but the not-applicable mark in column 570.
        return out.number(std::max(0LL, daysOfFood(*troops, false)));
    default:
        return out.text("");
    }
}

const char* attributeInfoText(TAttributeInfoRecord* record, int column, CellText& out)
{
    switch (column) {
    case 862:
        return out.text("0");
    case 863:
        return out.language(record->nameText);
    case 864:
        return out.number(record->value);
    case 865:
        return out.language(record->descriptionText);
    default:
        return out.text("");
    }
}

// The order of the tests matters: column 866 answers "0" even for an index of -1, while the other
// columns then give the none text.
const char* textRecordText(TTextRecord* record, int column, CellText& out)
{
    if (column == 866)
        return out.text("0");
    if (record->index == -1)
        return out.language(kNoneText);
    if (column == 867) {
        // For kind 1 the index is an offset into the caption columns from 50, so index 3 takes
        // column 53 and index 0 is a real entry. For the other kinds index 0 means none, which is
        // why that test comes after this branch.
        if (record->kind == 1) {
            char caption[256];
            return out.text(getColumnCaption(50 + record->index, caption, sizeof caption));
        }
        if (record->index == 0)
            return out.language(kNoneText);
        out.language(record->textId);
        // The text's own "+" part is a bonus the list shows elsewhere, unless the flag asks for it.
        if (record->flag != 1) {
            // Cuts the text in the caller's buffer: "Power+5" becomes "Power". A text without a
            // plus sign stays whole.
            if (char* plus = std::strchr(out.buffer(), '+'))
                *plus = '\0';
        }
        return out.buffer();
    }
    // For kind 1 the flag is the id of a language text, whereas column 867 reads it as a switch
    // for the other kinds.
    if (column == 868 && record->kind == 1)
        return out.language(record->flag);
    return out.text("");
}

} // namespace

const char* getOtherCellText(void* element, int column, char* buffer, int size, CellColour*)
{
    CellText out(buffer, size);
    out.text("");
    // This test has no lower bound, so any column up to 429 treats the element as an item. Columns
    // of generals, cities or camps must not be sent here.
    if (column <= 429)
        return itemText(static_cast<CGameItem*>(element), column, out);
    if (column >= 430 && column <= 480)
        return getArmyUnitCellText(element, column, buffer, size);
    if (column >= 481 && column <= 506)
        return getArmyTypeCellText(element, column, buffer, size);
    if (column >= 507 && column <= 527)
        return getItemHolderCellText(element, column, buffer, size);
    if (column >= 556 && column <= 579)
        return troopsText(static_cast<CTroops*>(element), column, out);
    if (column >= 862 && column <= 865)
        return attributeInfoText(static_cast<TAttributeInfoRecord*>(element), column, out);
    // There is no upper bound either: every column from 866 on is read as a text record.
    if (column >= 866)
        return textRecordText(static_cast<TTextRecord*>(element), column, out);
    // Columns in the gaps, such as 528..555 or 580..861, get the empty text written at the top,
    // and the element is not touched.
    return buffer;
}
