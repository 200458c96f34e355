/*
 * Holds one process-wide language number, 0 until it is set, and picks the list separator from it
 * at each call.
 */
#include "common/LanguageId.h"

namespace {
int currentLanguageId = 0;
} // namespace

int languageId()
{
    return currentLanguageId;
}

void setLanguageId(int id)
{
    currentLanguageId = id;
}

const char* listSeparator()
{
    switch (currentLanguageId) {
    case 6:
    case 7:
    case 9:
    case 10:
        return ",";
    default:
        return ", ";
    }
}
