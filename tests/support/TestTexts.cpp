#include "TestTexts.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"

#include <string>
#include <vector>

namespace testtexts {
namespace {

// Every test's records of this process, the latest last; rebuilt in front of the shipped table each time.
std::vector<std::string>& givenTexts()
{
    static std::vector<std::string> given;
    return given;
}

} // namespace

void useTexts(std::string_view records)
{
    givenTexts().emplace_back(records);
    CLanguage& table = CLanguageManager::getInstance()->mainTable();
    table.clear();
    for (auto it = givenTexts().rbegin(); it != givenTexts().rend(); ++it)
        table.addRecords(*it);
    char path[256];
    formatText(path, sizeof path, "config/language/language_%s.txt", languageCode());
    table.loadFile(path);
}

} // namespace testtexts
