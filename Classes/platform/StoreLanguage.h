#pragma once

#include <string>

// The platform language number of the store's language name (compared exactly); 0 for a name it does not know.
int languageIdForStoreName(const std::string& name);
