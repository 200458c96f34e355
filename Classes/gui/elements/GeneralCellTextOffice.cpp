/*
 * Writes an office's title into the caller's buffer, as a country title for a ruler office and as
 * the office's own name otherwise.
 */
#include "gui/elements/GeneralCellTextOffice.h"

#include <cstdint>

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"

namespace {

constexpr int kFirstRulerOffice = 335;
constexpr int kLastRulerOffice = 337;

} // namespace

const char* formatOfficeTitle(int title, const COfficial* office, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return "";
    buffer[0] = '\0';
    if (office == nullptr || office->ID == 0)
        return buffer;
    CLanguageManager* language = CLanguageManager::getInstance();
    // Office 335 passes 1 and office 337 passes 3; with a title of 0 or below, a ruler office also
    // falls through to its own name.
    if (title > 0 && office->ID >= kFirstRulerOffice && office->ID <= kLastRulerOffice)
        return formatCountryTitle(title, office->ID - kFirstRulerOffice + 1, buffer, size);
    return formatText(buffer, std::size_t(size), "%s", language->getText(std::uint32_t(office->Name)));
}
