/*
 * Reads the player's generals from a file in the writable folder into the slots of CGeneralManager
 * and prepares them for a new campaign. Loading leaves each one reserved or dead, and a general
 * must be in state kFree before scatterUnplacedGenerals gives him a city. pruneAbsentRelations has
 * to follow the scatter, because it passes over generals without a city. Nothing is stored here:
 * all functions work on the manager's slots and the generals' own states.
 */
#include "editor/CustomGenerals.h"

#include "common/GameRandom.h"
#include "common/XMLDocment.h"
#include "editor/CPeopleDatabase.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "platform/FileIO.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CampaignInPlay.h"

#include "base/CCConsole.h"

#include <algorithm>

namespace custom_generals {

namespace {

// The scatter draws a table index from 1 up to, not including, this.
constexpr int kScatterCitiesEnd = 67;
constexpr int kLastEditedTestId = kLastId;

// The dead are excluded here, while markGameEditedIfUsed counts them, so that function needs its
// own test.
bool takesPart(const CGeneral* general)
{
    const int state = general->getPersonalState();
    return state != CGeneral::kNotAppeared && state != CGeneral::kDead && state != CGeneral::kNotInPlay;
}

// A general not in play is absent for every list. One who has not appeared yet is absent only
// outside the child list, so a child still to come keeps his place.
bool absent(const CGeneral* general, bool childList)
{
    const int state = general->getPersonalState();
    return state == CGeneral::kNotInPlay || (!childList && state == CGeneral::kNotAppeared);
}

// Takes the absent out of one list and, in the same pass, their entries out of cof, so the two
// stay in step. Null pointers stay in the list, and erasing an id that cof does not hold does
// nothing.
void dropAbsent(CGeneral* general, std::vector<CGeneral*>& list, bool childList)
{
    std::map<int, int>& relations = general->cof;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](CGeneral* other) {
                                  if (other == nullptr || !absent(other, childList))
                                      return false;
                                  relations.erase(other->id);
                                  return true;
                              }),
               list.end());
}

} // namespace

std::vector<CGeneral*> customGenerals()
{
    std::vector<CGeneral*> list;
    CGeneralManager* manager = CGeneralManager::getInstance();
    for (int id = kFirstId; id <= kLastId; ++id)
        if (CGeneral* general = manager->getSlots()[static_cast<std::size_t>(id)])
            list.push_back(general);
    // With the switch off the roster range is left out, and so the scatter, the count and the
    // pruning pass over it too.
    if (CCampManager::getInstance()->isDlcEnabled(kContentSwitch))
        for (int id = kFirstContentId; id <= kLastContentId; ++id)
            if (CGeneral* general = manager->getSlots()[static_cast<std::size_t>(id)])
                list.push_back(general);
    return list;
}

TLoadResult loadCustomGeneralText(const std::string& text, const char* source)
{
    TLoadResult result;
    if (text.size() > kMostFileBytes) {
        cocos2d::log("%s: %zu bytes, more than a custom general list holds; not read", source, text.size());
        result.unreadable = true;
        return result;
    }
    CXMLDocment document(text.c_str(), 0, source);
    if (!document.loaded()) {
        result.unreadable = true;
        return result;
    }
    // Set before the root is looked up: an XML text without peopleinfo counts as parsed with
    // nothing loaded, not as unreadable.
    result.parsed = true;
    CXMLNode root = document.firstElement("peopleinfo");
    if (root.isNull())
        return result;
    CGeneralManager* manager = CGeneralManager::getInstance();
    const int startYear = campaignInPlay().campaignStartYear;
    for (CXMLNode e = root.firstChild("people"); !e.isNull(); e = e.nextSiblingNamed("people")) {
        // Only the custom range: any other id would overwrite a stage, roster or system general.
        const int id = e.attributeInt("id", 0);
        if (id < kFirstId || id > kLastId) {
            cocos2d::log("%s line %d: general id %d is outside %d..%d; the element is skipped", source, e.line(), id,
                         kFirstId, kLastId);
            ++result.skipped;
            continue;
        }
        CGeneral* general = manager->getPooledGeneral(id);
        general->readPeopleRecord(e);
        general->boundReadNumbers(source);
        // These follow the reading so that they replace whatever entry year, loyalty and state the
        // record held.
        general->entryyear = startYear;
        general->loyalty = 100;
        general->setPersonalState(CGeneral::kNotInPlay);
        // Dying in the start year is not dead yet: with a start year of 200, a deathyear of 199
        // gives kDead and 200 leaves kNotInPlay.
        if (general->deathyear < startYear)
            general->setPersonalState(CGeneral::kDead);
        manager->getSlots()[static_cast<std::size_t>(id)] = general;
        ++result.loaded;
    }
    return result;
}

TLoadResult loadCustomGenerals()
{
    const std::string path = writablePath() + kFileName;
    CPeopleDatabase::getInstance()->loadPersonList(path);
    if (!fileExists(path))
        return {};
    std::string text;
    // A missing file and a failed read both give the default result, where unreadable is false
    // too.
    if (readWholeFile(path, text) != 0)
        return {};
    return loadCustomGeneralText(text, path.c_str());
}

int countCustomGenerals(int mode)
{
    int count = 0;
    for (const CGeneral* general : customGenerals())
        if (mode == 0 ? takesPart(general) : general->getCity() != nullptr)
            ++count;
    return count;
}

void detachGeneral(CGeneral* general, int state)
{
    // The city removes the general while he still points to it. The pointers are cleared
    // afterwards, and the state is set last so that the requested one stands.
    if (CCity* city = general->getCity())
        city->removeGeneral(general, true);
    general->setCity(nullptr);
    general->setCamp(nullptr);
    general->setPersonalState(state);
}

void scatterUnplacedGenerals()
{
    const std::vector<CGeneral*> generals = customGenerals();
    CCityManager* cities = CCityManager::getInstance();
    for (CGeneral* general : generals) {
        if (general->getCity() != nullptr || general->getPersonalState() != CGeneral::kFree)
            continue;
        const int index = randomRange(1, kScatterCitiesEnd);
        if (CCity* city = cities->findCity(index))
            city->addFreeGeneral(general, false);
        else
            cocos2d::log("Custom general %d: no city at table index %d; he stays unplaced", general->id, index);
    }
    // Grading covers the whole list, also generals who already had a city or found none.
    for (CGeneral* general : generals)
        if (general->officialtype < 2)
            general->classifyOfficialType();
}

void pruneAbsentRelations()
{
    CGeneralManager* manager = CGeneralManager::getInstance();
    for (CGeneral* general : customGenerals()) {
        if (general->getCity() == nullptr || general->getPersonalState() == CGeneral::kNotInPlay)
            continue;
        dropAbsent(general, general->wife, false);
        dropAbsent(general, general->child, true);
        dropAbsent(general, general->brother, false);
        // Catches entries toward generals who are in none of the three lists. The stricter test
        // applies here, so a child who has not appeared stays in child but loses his entry in cof.
        // erase returns the next position, so the iterator is advanced only when nothing was
        // removed.
        for (auto entry = general->cof.begin(); entry != general->cof.end();) {
            const CGeneral* other = manager->getGeneral(entry->first);
            if (other != nullptr && absent(other, false))
                entry = general->cof.erase(entry);
            else
                ++entry;
        }
    }
}

void markGameEditedIfUsed()
{
    // Every custom id counts, 3,000..3,499 too; the roster range is the content's own and never marks.
    CGeneralManager* manager = CGeneralManager::getInstance();
    for (int id = kFirstId; id <= kLastEditedTestId; ++id) {
        const CGeneral* general = manager->getSlots()[static_cast<std::size_t>(id)];
        if (general == nullptr)
            continue;
        const int state = general->getPersonalState();
        if (state != CGeneral::kNotAppeared && state != CGeneral::kNotInPlay) {
            setAchievementsOff(1);
            return;
        }
    }
}

} // namespace custom_generals
