/*
 * Gathers and hands out the tavern's rumours, which tell either of a notable free general or of a
 * city's special attribute. prepareRumours fills the two lists, chooseRumourKind settles on one
 * kind by emptying the other list, and the take methods narrow the chosen list to a single entry.
 * The lists are the only memory of those choices, so asking again gives the same answer until they
 * are prepared anew.
 */
#include "city/CCityScence.h"

#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

namespace {

// The attributes the tavern tells of, in the order they are looked for.
std::vector<int> rumourAttributeIds()
{
    // The ranges give 15, 30 and 5 ids, 50 in all.
    std::vector<int> ids;
    for (int id = 179; id <= 193; ++id)
        ids.push_back(id);
    for (int id = 149; id <= 178; ++id)
        ids.push_back(id);
    for (int id = 2; id <= 6; ++id)
        ids.push_back(id);
    return ids;
}

// A notable free general: one worth a rumour.
constexpr int kNotableScore = 7;

// Numbers for which no valid city is found are skipped, so the visitor can use its argument
// without a test.
template <class Visit> void forEachCity(Visit visit)
{
    CCityManager* cities = CCityManager::getInstance();
    for (int n = 0; n < cities->baseCityCount(); ++n)
        if (CCity* city = cities->findCity(n); CCity::isValid(city))
            visit(city);
}

} // namespace

// Any flag other than 0 keeps the present rumours. Generals are collected only when the 50 percent
// draw succeeds, attributes each time.
void CCityScence::prepareRumours(int flag)
{
    if (flag != 0)
        return;
    m_rumourGenerals.clear();
    m_rumourAttributes.clear();
    if (randomPercent(50))
        collectRumourGenerals();
    collectRumourAttributes();
}

// Appends without clearing, so the lists must be emptied beforehand or generals would appear
// twice. The result is the length of the whole list.
int CCityScence::collectRumourGenerals()
{
    forEachCity([this](CCity* city) {
        const std::vector<CGeneral*> free = city->getFreeGeneralList();
        for (CGeneral* general : free)
            if (general && general->score >= kNotableScore)
                m_rumourGenerals.push_back(general);
    });
    return static_cast<int>(m_rumourGenerals.size());
}

int CCityScence::collectRumourAttributes()
{
    static const std::vector<int> ids = rumourAttributeIds();
    forEachCity([this](CCity* city) {
        // The player's own cities yield no rumours, nor do attributes already rumoured.
        if (city->isPlayerCity())
            return;
        for (int id : ids)
            if (city->hasSpecialAttribute(id) && !city->hasRumouredSpecialAttribute(id))
                m_rumourAttributes.push_back({city, id});
    });
    return static_cast<int>(m_rumourAttributes.size());
}

// Returns 0 for generals, 1 for attributes and -1 for none. With 3 generals and 5 attributes a
// draw of 0 empties the attributes; the next call then finds only generals and returns 0 without
// drawing.
int CCityScence::chooseRumourKind()
{
    if (m_rumourGenerals.empty())
        return m_rumourAttributes.empty() ? -1 : 1;
    if (m_rumourAttributes.empty())
        return 0;
    if (randomBelow(2) == 0) {
        m_rumourAttributes.clear();
        return 0;
    }
    m_rumourGenerals.clear();
    return 1;
}

CGeneral* CCityScence::takeRumourGeneral()
{
    if (m_rumourGenerals.empty())
        return nullptr;
    CGeneral* taken =
        m_rumourGenerals[static_cast<std::size_t>(randomBelow(static_cast<int>(m_rumourGenerals.size())))];
    // Drops everyone but the chosen general, so a later call draws from one entry and names the
    // same person.
    m_rumourGenerals.erase(std::remove_if(m_rumourGenerals.begin(), m_rumourGenerals.end(),
                                          [taken](const CGeneral* g) { return g != taken; }),
                           m_rumourGenerals.end());
    return taken;
}

bool CCityScence::takeRumourAttribute(RumourAttribute& taken)
{
    if (m_rumourAttributes.empty())
        return false;
    taken = m_rumourAttributes[static_cast<std::size_t>(randomBelow(static_cast<int>(m_rumourAttributes.size())))];
    m_rumourAttributes.assign(1, taken);
    return true;
}

// On false neither output is written, so the caller's values stand.
bool CCityScence::takeRumourCity(CCity*& city, int& attributeId)
{
    RumourAttribute taken;
    if (!takeRumourAttribute(taken))
        return false;
    city = taken.city;
    attributeId = taken.attributeId;
    return true;
}

CCity* CCityScence::revealCitySpecialAttribute(const RumourAttribute& rumour)
{
    if (!rumour.city)
        return nullptr;
    rumour.city->revealSpecialAttribute(rumour.attributeId);
    return rumour.city;
}
