/*
 * Maps a store language name to a number through a table, and a number to a two-letter code
 * through a switch; both fall back to English.
 */
#include "platform/StoreLanguage.h"

#include <utility>

int languageIdForStoreName(const std::string& name)
{
    // Some names share a number, such as "spanish" and "latam" with 5, so a number does not lead
    // back to one name.
    static const std::pair<const char*, int> kNames[] = {
        {"english", 0},   {"german", 1},      {"french", 2},     {"koreana", 4},     {"spanish", 5},
        {"latam", 5},     {"schinese", 6},    {"tchinese", 7},   {"russian", 8},     {"thai", 9},
        {"japanese", 10}, {"portuguese", 11}, {"brazilian", 11}, {"vietnamese", 27},
    };
    for (const auto& [storeName, id] : kNames)
        if (name == storeName)
            return id;
    return 0;
}

const char* shortLanguageCode(int languageNumber)
{
    switch (languageNumber) {
    case 4:
        return "kr";
    case 6:
        return "cn";
    case 7:
        return "tc";
    case 10:
        return "jp";
    default:
        return "en";
    }
}
