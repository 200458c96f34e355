/*
 * Fills one text cell of the office list: getOfficeCellText switches on the column and puts the
 * record's figure, name or language text into the caller's buffer through a CellText. The element
 * must point to a COfficial, since the cast is unchecked. The buffer is emptied before the switch,
 * so a column with nothing to show simply returns it. Some cells return a shared constant instead
 * of the buffer, so the caller has to use the returned pointer.
 */
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/ElementColumnRanges.h"
#include "common/ElementColumns.h"
#include "gui/elements/RecordCellText.h"

#include <string>
#include <utility>

#include "common/LanguageId.h"
#include "common/OfficialManager.h"
#include "general/CGeneral.h"

namespace {

constexpr int kFirstTypeText = 5710;
constexpr int kFirstExpLevelText = 5712;
constexpr int kAnyLevelText = 8658;

// The rank of the offices that open a new step of the ladder; the offices between have none.
constexpr std::pair<int, int> kOfficeRanks[] = {
    {27, 1},   {47, 2},   {71, 3},   {93, 4},   {120, 5},  {135, 6},  {162, 7},  {181, 8},  {207, 9},
    {233, 10}, {255, 11}, {267, 12}, {297, 14}, {308, 16}, {321, 18}, {334, 20}, {335, 24}, {336, 30},
};

// Needs an exact match: office 47 gives 2, office 48 gives 0. The ranks themselves have gaps, as
// 267 has 12 and 297 has 14.
int officeRank(int id)
{
    for (const auto& [office, rank] : kOfficeRanks)
        if (office == id)
            return rank;
    return 0;
}

// Levels from 0 up are offsets into the level texts, so level 3 reads text 5715. Level -2 has a
// text of its own, and the other negative levels count as not applicable.
const char* officeLevelText(const COfficial& office, CellText& out)
{
    if (office.Level >= 0)
        return out.language(kFirstExpLevelText + office.Level);
    return office.Level == -2 ? out.language(kAnyLevelText) : kCellNotApplicable;
}

// "<ability>[ ]<sign><value>" for each pair whose ability is set, joined by commas.
const char* abilityList(const std::pair<int, int>* pairs, int count, const char* sign, CellText& out)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        // A negative ability marks an unused pair; 0 is a real ability. The pairs {2, 5}, {-1, 0},
        // {4, 3} with "+" list ability 2 with +5 and ability 4 with +3.
        if (pairs[i].first < 0)
            continue;
        char caption[256];
        // Tests the text so far and not i, so a skipped first pair leaves no leading separator.
        if (!text.empty())
            text += listSeparator();
        text += getColumnCaption(kFirstAbilityColumn + pairs[i].first, caption, sizeof caption);
        if (languageId() == 0)
            text += " ";
        // Two appends, not sign + text: g++ 12 reports a false overlap inside the library's string building.
        text += sign;
        text += std::to_string(pairs[i].second);
    }
    return out.text(text.c_str());
}

const char* bonusesText(const COfficial& office, CellText& out)
{
    const std::pair<int, int> bonuses[] = {{office.Ability0, office.Ability0Value},
                                           {office.Ability1, office.Ability1Value},
                                           {office.Ability2, office.Ability2Value}};
    return abilityList(bonuses, 3, "+", out);
}

const char* conditionsText(const COfficial& office, CellText& out)
{
    const std::pair<int, int> conditions[] = {{office.ConditionAbility0, office.ConditionAbility0Value},
                                              {office.ConditionAbility1, office.ConditionAbility1Value}};
    return abilityList(conditions, 2, "", out);
}

} // namespace

const char* getOfficeCellText(void* element, int column, char* buffer, int size)
{
    auto* office = static_cast<COfficial*>(element);
    CellText out(buffer, size);
    out.text("");
    switch (column) {
    case 540: {
        char name[256];
        return out.text(office->getName(name, sizeof name));
    }
    case 541:
        // The range check matters because type 2 would reach 5712, which is already the first
        // level text.
        return office->Type == 0 || office->Type == 1 ? out.language(kFirstTypeText + office->Type) : buffer;
    case 542:
        return officeLevelText(*office, out);
    case 549:
        // Unlike column 542, a negative level leaves this cell empty.
        return office->Level >= 0 ? officeLevelText(*office, out) : buffer;
    case 544:
        return out.number(office->Soldiers);
    case 545:
        return bonusesText(*office, out);
    case 546:
        return out.number(office->Wages);
    case 547:
        return conditionsText(*office, out);
    case 548:
    case 553:
        return out.number(office->ID);
    case 550:
        return out.number(office->Sort);
    case 551:
        return out.number(getExpForLevel(office->Level));
    case 552:
        return out.number(office->Exploit);
    case 554:
        return out.number(officeRank(office->ID));
    case 555:
        return out.number(office->ContributionsCost);
    default:
        return buffer;
    }
}
