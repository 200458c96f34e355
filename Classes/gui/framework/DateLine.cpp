/*
 * Builds the date from language texts, where the year's text is itself the format that takes the
 * year without its sign.
 */
#include "gui/framework/DateLine.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kYearText = 91;
constexpr int kMonthTextBase = 140;
constexpr int kFirstSeasonText = 93;

const char* languageText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

} // namespace

void formatDateLine(int year, int month, char* line, std::size_t size)
{
    char yearPart[128];
    char monthPart[128];
    char season[64];
    formatText(yearPart, sizeof yearPart, languageText(kYearText), std::abs(year));
    formatText(monthPart, sizeof monthPart, "%s", languageText(kMonthTextBase + month));
    // Three months share a season: months 1 to 3 give text 93, month 4 gives 94 and month 12 gives
    // 93 + 11 / 3 = 96.
    formatText(season, sizeof season, languageText(kFirstSeasonText + std::abs(month - 1) / 3));
    formatText(line, size, "%s%s\n%s", yearPart, monthPart, season);
}
