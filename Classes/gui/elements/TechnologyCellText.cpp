/*
 * Fills one text cell of the technology list from a TTechnology row. Most columns are language
 * texts named by the row; the requirements are joined into one string, and the month and bonus
 * cells use a language text as their format. Those formats must therefore fit the argument passed:
 * an int for the months, a double for the bonus.
 */
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/ElementColumnRanges.h"
#include "common/ElementColumns.h"
#include "gui/elements/RecordCellText.h"

#include <cmath>
#include <string>

#include "common/FormatText.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "game/CampStrategiesTargets.h"
#include "world/TechnologyTable.h"

namespace {

constexpr int kFirstClassText = 8708;
constexpr int kCostText = 6671;
constexpr int kMonthsFormat = 6672;

const char* language(int id)
{
    return CLanguageManager::getInstance()->getText(std::uint32_t(id));
}

// Parent 0 means no parent. An id the table doesn't hold gives the same blank cell.
const char* parentName(int parent, CellText& out)
{
    const TTechnology* row = parent != 0 ? CTechnologyTable::getInstance()->find(parent) : nullptr;
    return row != nullptr ? out.language(row->Name) : out.buffer();
}

// The research price and the abilities a researcher needs: "<cost text> <money>,<ability> <value>,...". The
// blanks are for the languages that separate words.
const char* requirementsText(const TTechnology& tech, CellText& out)
{
    const char* blank = languageId() == 0 ? " " : "";
    std::string text = std::string(language(kCostText)) + blank + std::to_string(tech.Money);
    const int abilities[2][2] = {{tech.GeneralAbility0, tech.GeneralAbilityValue0},
                                 {tech.GeneralAbility1, tech.GeneralAbilityValue1}};
    for (const auto& ability : abilities) {
        // A negative ability is an unused slot, so a technology without abilities shows only its
        // price.
        if (ability[0] < 0)
            continue;
        char caption[256];
        // The separator is made a std::string first, because two C strings can't be joined with +.
        text += std::string(listSeparator()) + getColumnCaption(kFirstAbilityColumn + ability[0], caption, sizeof caption) + blank +
                std::to_string(ability[1]);
    }
    return out.text(text.c_str());
}

// Small bonuses are shares and read as percentages.
const char* bonusText(const TTechnology& tech, CellText& out)
{
    // The effect formats take a floating-point number, as the technology page fills them.
    const double value = tech.PlusValue < 1.0f ? double(tech.PlusValue) * 100.0 : double(tech.PlusValue);
    return formatText(out.buffer(), std::size_t(out.size()), language(tech.Describe), value);
}

} // namespace

const char* getTechnologyCellText(void* element, int column, char* buffer, int size)
{
    auto* tech = static_cast<TTechnology*>(element);
    CellText out(buffer, size);
    out.text("");
    switch (column) {
    case 529:
        return out.language(tech->Name);
    case 530:
        // Classes 0 to 3 map to texts 8708 to 8711; other values leave the cell blank.
        return tech->Class >= 0 && tech->Class <= 3 ? out.language(kFirstClassText + tech->Class) : buffer;
    case 531:
        return parentName(tech->Parent0, out);
    case 532:
        return parentName(tech->Parent1, out);
    case 533:
        return requirementsText(*tech, out);
    case 534:
        // Whole months, rounded down: 100 days give 3, and fewer than 30 give 0.
        return formatText(buffer, std::size_t(size), language(kMonthsFormat), tech->Day / 30);
    case 535:
        return bonusText(*tech, out);
    case 536:
        return out.language(tech->Describe1);
    case 537:
        return out.number(tech->Sort);
    case 538:
        // Asks for the cost by id, whereas column 533 prints the row's own Money.
        return out.number(getTechnologyCost(tech->ID));
    default:
        return buffer;
    }
}
