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
