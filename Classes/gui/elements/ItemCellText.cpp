/*
 * Answers the columns 404..429 of the item tables. getItemCellText reads plain fields directly and
 * leaves names, owners, counts and grades to the helpers above it; the bonus rows come from
 * functions shared with the item holder table. The owner columns tell two cases apart:
 * kCellNotApplicable when there is no owner to name, and kCellHidden when there is one but the
 * intel level of the city concerned is below 1. The buffer is emptied first, so returning it
 * untouched means a blank cell.
 */
#include "editor/CPeopleRecord.h"
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/ItemBonusText.h"
#include "gui/elements/RecordCellText.h"

#include <algorithm>
#include <string>

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

namespace {

// Items of this class have no level, cost or price.
constexpr int kItemClassWithoutLevel = 11;
constexpr int kLevelFormatText = 412;
constexpr int kUniqueText = 2002;
constexpr int kYesText = 1586;

// The general holding a unique item, when he serves a camp and lives in a city: only then can the player
// have learnt of him.
CGeneral* placedOwner(const CGameItem& item)
{
    // Only a unique item is asked for its holder; the others count as having none.
    CGeneral* owner = item.unique != 0 ? item.getOwner() : nullptr;
    return owner != nullptr && owner->getCamp() != nullptr && owner->getCity() != nullptr ? owner : nullptr;
}

bool knownAtLevel1(CCity* city)
{
    // A null city, such as that of a camp without a capital, counts as unknown.
    return city != nullptr && city->getIntelLevel() >= 1;
}

const char* ownerCampText(const CGameItem& item, CellText& out)
{
    if (item.unique == 0)
        return kCellNotApplicable;
    CCamp* camp = item.getOwnerCamp();
    // A holder who serves the owning camp is judged by the intel on the city he lives in, which
    // need not be the camp's capital.
    if (CGeneral* owner = placedOwner(item); owner != nullptr && owner->getCamp() == camp)
        return knownAtLevel1(owner->getCity()) ? out.name(camp) : kCellHidden;
    // With no holder at all the item belongs to the camp alone, so the capital's intel decides. A
    // holder without a city, or one serving another camp, fails both tests and ends in the
    // placeholder.
    if (camp != nullptr && item.getOwner() == nullptr)
        return knownAtLevel1(camp->getCapital()) ? out.name(camp) : kCellHidden;
    return kCellNotApplicable;
}

const char* ownerGeneralText(const CGameItem& item, CellText& out)
{
    CGeneral* owner = placedOwner(item);
    if (owner == nullptr)
        return kCellNotApplicable;
    return knownAtLevel1(owner->getCity()) ? out.name(owner) : kCellHidden;
}

// The count of this very item in the camp's storehouse; 0 without a valid camp.
int storedCount(const CCamp* camp, const CGameItem& item)
{
    return CCamp::isValid(camp) ? camp->getItemCountOf(&item) : 0;
}

const char* storedCountText(const CCamp* camp, const CGameItem& item, CellText& out)
{
    if (!CCamp::isValid(camp))
        return kCellNotApplicable;
    // Shows at least 1 for a valid camp, even when the storehouse holds none; column 426 shows the
    // bare count, so the two can read 1 and 0 for the same item.
    return out.number(std::max(1, storedCount(camp, item)));
}

const char* editorOwnerText(const CGameItem& item, CellText& out)
{
    // The cast is not checked at run time, so the editor owner has to be a people record.
    auto* person = static_cast<const CPeopleRecord*>(item.getEditorOwner());
    if (item.unique == 0 || person == nullptr)
        return kCellNotApplicable;
    getPeopleFullName(person, out.buffer(), std::size_t(out.size()));
    return out.buffer();
}

// One unique mark per grade, for the grades 1..3 the player's lists rank.
const char* gradeMarks(const CGameItem& item, CellText& out)
{
    int grade = item.getLevel();
    // A grade outside 1..3 gives the placeholder, and so does any grade while there is no valid
    // player camp.
    if (!CCamp::isValid(CCampManager::getInstance()->getPlayerCamp()) || grade < 1 || grade > 3)
        return kCellNotApplicable;
    std::string marks;
    for (int i = 0; i < grade; ++i) {
        // The space goes before each mark but the first, so grade 2 gives two marks with one space
        // between and none at the end.
        if (i > 0)
            marks += ' ';
        marks += CLanguageManager::getInstance()->getText(kUniqueText);
    }
    return out.text(marks.c_str());
}

const char* levelText(const CGameItem& item, CellText& out)
{
    // The language text serves as the format and gets the level as its single argument, so its
    // translations have to keep one whole-number field.
    const char* format = CLanguageManager::getInstance()->getText(kLevelFormatText);
    return formatText(out.buffer(), std::size_t(out.size()), format, item.getLevel());
}

const char* nameText(const CGameItem& item, int column, CellText& out)
{
    char text[256] = "";
    if (column == 405)
        return out.text(item.getName(text, sizeof text));
    if (column == 406)
        return out.text(item.getTypeName(text, sizeof text));
    // Column 409 shows effect 0 and column 424 effect 1. Any other column sent here would also
    // read as effect 1, so the switch below passes only the four it names.
    return out.text(item.getEffectText(column == 409 ? 0 : 1, text, sizeof text));
}

} // namespace

const char* getItemCellText(void* element, int column, char* buffer, int size)
{
    auto* item = static_cast<CGameItem*>(element);
    CellText out(buffer, size);
    out.text("");
    // Worked out once, as the level, cost and price columns all give the placeholder for this
    // class.
    bool levelless = item->getClass() == kItemClassWithoutLevel;
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    switch (column) {
    case 404:
        return out.number(item->id);
    case 405:
    case 406:
    case 409:
    case 424:
        return nameText(*item, column, out);
    case 407:
        return levelless ? kCellNotApplicable : levelText(*item, out);
    case 408:
        return item->unique != 0 ? out.language(kUniqueText) : buffer;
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
    case 413:
    case 421:
        return kCellNotApplicable;
    case 414:
        return levelless ? kCellNotApplicable : out.number(item->cost);
    case 415:
        return levelless ? kCellNotApplicable : out.number(item->price);
    case 416:
        return ownerCampText(*item, out);
    case 417:
        return ownerGeneralText(*item, out);
    case 419:
        // Counts in the storehouse of the item's owner camp; column 428 does the same for the
        // player's camp.
        return storedCountText(item->getOwnerCamp(), *item, out);
    case 420:
        return out.number(item->getSort());
    case 422:
        return editorOwnerText(*item, out);
    case 426:
        return out.number(storedCount(item->getOwnerCamp(), *item));
    case 427: {
        int type = item->getType();
        return type >= 47 && type <= 49 ? out.language(kYesText) : kCellNotApplicable;
    }
    case 428:
        return storedCountText(player, *item, out);
    case 429:
        return gradeMarks(*item, out);
    default:
        return buffer;
    }
}
