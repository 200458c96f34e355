/*
 * Answers the columns 508..527 of tables that pair an item with its count, its holder and a
 * viewer, and defines the two bonus texts the plain item table uses as well. getItemHolderCellText
 * empties the buffer, leaves the cell blank if the record has no item, and then switches on the
 * column. Holder and viewer may each be null, and the columns that need them test for it.
 */
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/ElementColumnRanges.h"
#include "common/ElementColumns.h"
#include "gui/elements/ElementRecords.h"
#include "gui/elements/ItemBonusText.h"

#include <string>

#include "common/LanguageManager.h"
#include "general/RelationRules.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"

namespace {

constexpr int kHolderItemClassWithoutLevel = 11;
constexpr int kHolderUniqueText = 2002;
constexpr int kFirstInterestColumn = 27;

// The viewer's interest in the item as hearts (523), or as its sort key (524): level + 20, 0 for none.
const char* interestText(const TItemHolderRecord& record, int column, CellText& out)
{
    int kind = interestIndexOfItemClass(record.item->getClass());
    // A negative kind means the item's class has no interest tied to it. It has to be caught here,
    // before kind is used as a column offset and as an index into interest.
    if (record.viewer == nullptr || kind < 0)
        return column == 523 ? kCellNotApplicable : out.number(0);
    // The hearts are borrowed from the general table, whose interest columns start at 27: kind 2
    // takes column 29 of the viewer.
    if (column == 523)
        return getGeneralCellText(record.viewer, kFirstInterestColumn + kind, out.buffer(), out.size());
    int level = record.viewer->interest[kind];
    // Level 3 gives 23. The offset sets any real interest well apart from the 0 of none.
    return out.number(level > 0 ? level + 20 : 0);
}

} // namespace

const char* abilityBonusText(const CGameItem& item, int row, CellText& out)
{
    // Callers pass the rows 0..2; a negative entry marks a row without a bonus, and testing it
    // first keeps it out of the column sum below.
    int ability = item.ability[row];
    if (ability < 0)
        return out.text("");
    char caption[256];
    // The ability number is an offset from the first ability column, so the row reads with the
    // same caption as that column; a bonus of 5 then ends the text in "+5".
    std::string text = getColumnCaption(kFirstAbilityColumn + ability, caption, sizeof caption);
    // Two appends, not "+" + text: g++ 12 reports a false overlap inside the library's string building.
    text.append("+").append(std::to_string(item.getAbilityBonus(row)));
    return out.text(text.c_str());
}

// The caption of the skill a skill bonus row names; "---" when it names none.
const char* skillBonusText(const CGameItem& item, int row, CellText& out)
{
    // As with abilities, a negative entry means no skill, but here the cell shows the placeholder
    // instead of staying blank.
    if (item.skill[row] < 0)
        return out.text(kCellNotApplicable);
    char caption[256];
    return out.text(getColumnCaption(kFirstSkillColumn + item.skill[row], caption, sizeof caption));
}

const char* getItemHolderCellText(void* element, int column, char* buffer, int size)
{
    auto* record = static_cast<TItemHolderRecord*>(element);
    CellText out(buffer, size);
    out.text("");
    CGameItem* item = record->item;
    // Has to come before the class is read, as the columns below all go through the item.
    if (item == nullptr)
        return buffer;
    bool levelless = item->getClass() == kHolderItemClassWithoutLevel;
    char text[256] = "";
    switch (column) {
    case 508:
        return out.text(item->getName(text, sizeof text));
    case 509:
        return out.text(item->getTypeName(text, sizeof text));
    case 510:
        return levelless ? kCellNotApplicable : out.number(item->getLevel());
    case 511:
        return item->unique != 0 ? out.language(kHolderUniqueText) : buffer;
    case 512:
        return out.number(record->count);
    case 513:
        return levelless ? kCellNotApplicable : out.number(item->cost);
    case 514:
        return levelless ? kCellNotApplicable : out.number(item->price);
    case 515:
    case 516:
        // Column 515 is row 0 and column 516 is row 1; row 2 has the separate column 525.
        return abilityBonusText(*item, column - 515, out);
    case 525:
        return abilityBonusText(*item, 2, out);
    case 517:
        return skillBonusText(*item, 0, out);
    case 526:
        return skillBonusText(*item, 1, out);
    case 519:
        return out.text(item->getEffectText(0, text, sizeof text));
    case 527:
        return out.text(item->getEffectText(1, text, sizeof text));
    case 518:
        return kCellNotApplicable;
    case 520:
        return record->holder != nullptr ? out.name(record->holder) : kCellNotApplicable;
    case 521: {
        // Holder, camp and leader are tested in turn, so a break anywhere in the chain ends in the
        // placeholder.
        CCamp* camp = record->holder != nullptr ? record->holder->getCamp() : nullptr;
        return camp != nullptr && camp->getLeader() != nullptr ? out.name(camp->getLeader()) : kCellNotApplicable;
    }
    case 522:
        return out.number(item->getSort());
    case 523:
    case 524:
        return interestText(*record, column, out);
    default:
        return buffer;
    }
}
