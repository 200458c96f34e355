/*
 * Turns the platform's language number into the game's language id and text code.
 */
#include "launch/LaunchLanguage.h"

#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "platform/CPlatformSdk.h"

const char* languageCodeForNumber(int number)
{
    // Compared unsigned, so a negative number is out of range too.
    if (static_cast<unsigned>(number) > 27u)
        return nullptr;
    switch (number) {
    case 1:
        return "ge";
    case 2:
        return "fr";
    case 4:
        return "kr";
    case 5:
        return "sp";
    case 6:
        return "cn";
    case 7:
        return "tc";
    case 8:
        return "ru";
    case 9:
        return "th";
    case 10:
        return "jp";
    case 11:
        return "po";
    case 27:
        return "vi";
    // Reached by 0, 3 and 12 to 26.
    default:
        return "en";
    }
}

bool refreshLanguageCode()
{
    const int number = CPlatformSdk::getInstance()->getLanguageId();
    // The number is stored even when it has no code: 30 becomes the language id while the code
    // keeps its earlier value.
    setLanguageId(number);
    if (const char* code = languageCodeForNumber(number))
        setLanguageCode(code);
    return true;
}
