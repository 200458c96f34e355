/*
 * Builds an office's title from language texts, choosing by the office's ID between a country
 * format and the office's own name.
 */
#include "gui/GeneralCellTextOffice.h"

#include <cstdint>

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"

namespace {

// The ruler's title of a country, by the ruler office's rank.
constexpr int kRulerFormats[] = {7684, 7685, 7780};
constexpr int kFirstRulerOffice = 335;
constexpr int kLastRulerOffice = 337;

} // namespace

const char* formatOfficeTitle(int title, const COfficial* office, char* buffer, int size)
{
    // Comes before everything else because the next step writes the terminator into the buffer.
    if (buffer == nullptr || size <= 0)
        return "";
    buffer[0] = '\0';
    if (office == nullptr || office->ID == 0)
        return buffer;
    CLanguageManager* language = CLanguageManager::getInstance();
    if (title > 0 && office->ID >= kFirstRulerOffice && office->ID <= kLastRulerOffice) {
        char country[256];
        const char* name = getCountryNameText(title, country, sizeof country);
        // The office's distance from 335 picks the format: office 336 gives index 1, text 7685.
        const char* format = language->getText(std::uint32_t(kRulerFormats[office->ID - kFirstRulerOffice]));
        return formatText(buffer, std::size_t(size), format, name);
    }
    // The name passes through "%s", so a percent sign in it is not taken as a format.
    return formatText(buffer, std::size_t(size), "%s", language->getText(std::uint32_t(office->Name)));
}
