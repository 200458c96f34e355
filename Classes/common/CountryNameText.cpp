#include "common/CountryNameText.h"

#include <climits>
#include <cstdint>

#include "common/FormatText.h"
#include "common/LanguageManager.h"

namespace {

constexpr std::uint32_t kCountryNameTextBase = 7685;
// The ruler's title of a country, by the ruler office's rank.
constexpr std::uint32_t kRulerFormats[] = {7684, 7685, 7780};

} // namespace

const char* getCountryNameText(int title, char* buffer, int size)
{
    CLanguageManager* language = CLanguageManager::getInstance();
    // Unsigned on purpose: a title read from a save may be anything, and the sum must not overflow.
    const std::uint32_t fallbackId = static_cast<std::uint32_t>(title) + kCountryNameTextBase;
    if (title == INT_MIN)
        return language->getText(fallbackId);
    const auto& names = language->stageNameTable(CLanguageManager::kCountryNames);
    const auto it = names.find(title - 1);
    if (it == names.end() || it->second.empty())
        return language->getText(fallbackId);
    const char* name = language->getTextForKey(it->second.c_str());
    if (buffer == nullptr || size <= 0)
        return name;
    return formatText(buffer, static_cast<std::size_t>(size), "%s", name);
}

const char* formatCountryTitle(int title, int rank, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return "";
    buffer[0] = '\0';
    if (rank < 1 || rank > 3)
        return buffer;
    char country[256];
    const char* name = getCountryNameText(title, country, sizeof country);
    const char* format = CLanguageManager::getInstance()->getText(kRulerFormats[rank - 1]);
    return formatText(buffer, static_cast<std::size_t>(size), format, name);
}
