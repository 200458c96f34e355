#include "editor/CPeopleRecord.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"

namespace {

// The kinds of aptitudeOfAbilities.
enum Aptitude { kMilitary = 0, kMartial = 1, kStrategy = 2, kAdministration = 3, kDiplomacy = 4, kRecruiting = 5 };

} // namespace

int CPeopleRecord::getMilitaryAptitude() const
{
    return aptitudeOfAbilities(ability, kMilitary);
}

int CPeopleRecord::getMartialAptitude() const
{
    return aptitudeOfAbilities(ability, kMartial);
}

int CPeopleRecord::getStrategyAptitude() const
{
    return aptitudeOfAbilities(ability, kStrategy);
}

int CPeopleRecord::getAdministrationAptitude() const
{
    return aptitudeOfAbilities(ability, kAdministration);
}

int CPeopleRecord::getRecruitAptitude() const
{
    return aptitudeOfAbilities(ability, kRecruiting);
}

int CPeopleRecord::getDiplomacyAptitude() const
{
    return aptitudeOfAbilities(ability, kDiplomacy);
}

char* getPeopleFullName(const CPeopleRecord* person, char* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0)
        return buffer;
    if (person == nullptr)
        return formatText(buffer, size, "%s", "");
    // An empty key would read as text 0; an unnamed part stays empty instead.
    auto text = [](const std::string& key) -> std::string {
        return key.empty() ? std::string() : CLanguageManager::getInstance()->getTextForKey(key.c_str());
    };
    return formatText(buffer, size, "%s%s", text(person->surname).c_str(), text(person->name).c_str());
}
