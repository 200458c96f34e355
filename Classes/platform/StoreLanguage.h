#pragma once

#include <string>

// The platform language number of the store's language name (compared exactly); 0 for a name it does not know.
int languageIdForStoreName(const std::string& name);
// The code of the five languages the notices and the card pictures come in, for a language number: 4 "kr",
// 6 "cn", 7 "tc", 10 "jp", every other "en".
const char* shortLanguageCode(int languageNumber);
