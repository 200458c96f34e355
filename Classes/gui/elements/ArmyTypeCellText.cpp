/*
 * Turns one column of an army type into the text of a table cell. getArmyTypeCellText picks the
 * field by column id and hands it to a CellText that formats into the caller's buffer; the helpers
 * above it map classes, type ids, keys and technologies to language texts. An unknown column
 * leaves the cell empty.
 */
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/ElementCellText.h"

#include <string>

#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "general/CArmyType.h"
#include "world/TechnologyTable.h"

namespace {

constexpr int kCloseOnlyClass = 5;

int classText(int armyClass)
{
    switch (armyClass) {
    case 1:
        return 87;
    case 2:
        return 88;
    case 3:
        return 89;
    case 4:
        return 75;
    case 5:
        return 6639;
    default:
        return 0;
    }
}

int campaignText(int armyType)
{
    switch (armyType) {
    case 1:
    case 13:
    case 25:
        return 71773;
    case 2:
    case 14:
    case 26:
    case 31:
        return 71774;
    default:
        return 71775;
    }
}

// The text a stage or table key stands for; no key, no text.
const char* keyText(const std::string& key, CellText& out)
{
    return key.empty() ? out.buffer() : out.text(CLanguageManager::getInstance()->getTextForKey(key.c_str()));
}

// The required technologies' names, parted by commas.
const char* requiredTechs(const CArmyType& type, CellText& out)
{
    bool first = true;
    for (int tech : {type.MustTech1, type.MustTech2}) {
        // The id is range-checked before the lookup, so a requirement outside 1 to kMaxId never
        // reaches find and is skipped like a missing row.
        const TTechnology* row =
            tech >= 1 && tech <= CTechnologyTable::kMaxId ? CTechnologyTable::getInstance()->find(tech) : nullptr;
        if (row == nullptr)
            continue;
        // The separator depends on a name already written, not on the position: with no valid
        // MustTech1, a valid MustTech2 stands alone without a leading comma.
        if (!first)
            out.append(listSeparator());
        out.append(CLanguageManager::getInstance()->getText(std::uint32_t(row->Name)));
        first = false;
    }
    return out.buffer();
}

} // namespace

// The element must really be a CArmyType, since the cast is unchecked. Use the returned pointer
// rather than the buffer, because some cells answer with a constant that is never written to the
// buffer.
const char* getArmyTypeCellText(void* element, int column, char* buffer, int size)
{
    auto* type = static_cast<CArmyType*>(element);
    CellText out(buffer, size);
    // Emptying the buffer first is what lets the default case and the helpers return it as a blank
    // cell.
    out.text("");
    // Class 5 has no ranged figures: its close ones stand in.
    bool ownClass = type->Class == kCloseOnlyClass;
    switch (column) {
    case 482:
        return out.language(classText(type->Class));
    case 483:
    case 504:
        return out.text(type->getName());
    case 489:
        // For a class 5 type with ShortAttack 30 and LongAttack 0, this column shows 30, while
        // column 499 still shows the plain 0.
        return out.number(ownClass ? type->ShortAttack : type->LongAttack);
    case 490:
        return out.number(ownClass ? type->ShortDefense : type->LongDefense);
    case 491:
        return out.number(type->MovePoint);
    case 492:
        return out.number(type->Range);
    case 496:
        return out.number((long long)type->CostMoney);
    case 497:
        return out.number(type->Destroy);
    case 498:
        return out.number(type->ShortAttack);
    case 499:
        return out.number(type->LongAttack);
    case 500:
        return out.number(type->ShortDefense);
    case 501:
        return out.number(type->LongDefense);
    case 506:
        return out.language(campaignText(type->Type));
    case 484:
        return keyText(type->textKey2, out);
    case 495:
        return keyText(type->textKey3, out);
    case 494:
        return requiredTechs(*type, out);
    case 502:
        return out.language(type->MustGeneralDesc);
    case 503:
        return out.language(type->MustCityDesc);
    case 505:
        // Zero means there is no description, and the cell shows the not-applicable mark instead
        // of looking up a text.
        return type->SpecialSkillDesc == 0 ? kCellNotApplicable : out.language(type->SpecialSkillDesc);
    default:
        return buffer;
    }
}
