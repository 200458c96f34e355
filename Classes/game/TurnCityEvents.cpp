/*
 * Steps through the event kinds as a small state machine held in one static pass. begin() resets
 * that pass and calls update(), which must then be repeated until it answers true. Outside a
 * battle a struck kind goes from NextKind through Waiting to Showing and back; in a battle
 * startNextKind() settles the kinds in one loop. The struck cities are read once per kind, and
 * that same list serves the marks, the highlight, the caption and takeEvent().
 */
#include "game/TurnCityEvents.h"

#include "common/FormatText.h"
#include "common/GlobalNode.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "common/MonthReport.h"
#include "game/TurnAnnouncements.h"
#include "game/TurnServices.h"
#include "story/CMissionManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "game/CDisasters.h"
#include "world/WorldMapMarks.h"

#include <cstdint>
#include <string>

namespace cityevents {
namespace {

enum class Phase { NextKind, Waiting, Showing };

struct Pass {
    bool active = false;
    bool inBattle = false;
    // Starts below the first kind because startNextKind() increments before it looks, so the first
    // kind tried is 0.
    int kind = -1;
    Phase phase = Phase::NextKind;
    std::int64_t deadline = 0;
    std::vector<CCity*> cities;
};

Pass& pass()
{
    static Pass p;
    return p;
}

// The caption of every page of the kind's illustration; the report line goes out with the first page only,
// so an illustration of two pages does not report its event twice.
class CityEventText final : public CIllustrationManager::TextCallback {
public:
    // Keeps its own copy of the cities, since the pass replaces its list when it moves on to the
    // next kind.
    CityEventText(int kind, std::vector<CCity*> cities) : m_kind(kind), m_cities(std::move(cities)) {}
    void invoke(const TIllustrationInfo* page, char* buffer, int size) override
    {
        writeCityEventText(page, m_kind, m_cities, buffer, size, !m_reported);
        m_reported = true;
    }
    bool equals(const IDelegate*) const override { return false; }

private:
    int m_kind;
    std::vector<CCity*> m_cities;
    bool m_reported = false;
};

std::string joinedNames(const std::vector<CCity*>& cities)
{
    std::vector<std::string> names;
    for (const CCity* city : cities)
        names.emplace_back(city->getName());
    // Two cities give both names and text 2811; five give the first three names and text 2812 with
    // the count 5.
    return announcements::joinNames(names, 3, kFewCitiesText, kManyCitiesText, 4);
}

// The missions and the disaster table take the event whether or not it was shown.
void takeEvent(int kind, const std::vector<CCity*>& cities)
{
    CMissionManager::getInstance()->onCityEvent(kind, cities);
    for (CCity* city : cities)
        CDisasterManager::getInstance()->applyToCity(city, kind);
}

// The next kind with struck cities: marked on the map, then either taken at once (in a battle) or highlighted
// with the clock's wait before its illustration. False once the kinds are through.
bool startNextKind(Pass& p)
{
    // The kind stays in the pass, so a later call goes on after the kind shown last.
    while (++p.kind < kKinds) {
        if (p.kind == kPestilence)
            continue;
        p.cities = struckCities(p.kind);
        if (p.cities.empty())
            continue;
        for (CCity* city : p.cities)
            turnservices::bigMap()->markEventCity(city);
        // In a battle no phase is set and the loop runs on, so a single call settles the remaining
        // kinds and returns false.
        if (p.inBattle) {
            takeEvent(p.kind, p.cities);
            continue;
        }
        worldMapMarks().highlightCities(p.cities);
        p.deadline = elapsedMilliseconds() + kWaitMilliseconds;
        p.phase = Phase::Waiting;
        return true;
    }
    p.cities.clear();
    return false;
}

} // namespace

std::vector<CCity*> struckCities(int kind)
{
    std::vector<CCity*> list;
    // The kind indexes the city's disaster marks below, so one out of range gives an empty list.
    if (kind < 0 || kind >= kKinds)
        return list;
    CCityManager* manager = CCityManager::getInstance();
    for (int id = 1; id <= kLastStruckCity; ++id) {
        CCity* city = manager->findCity(id);
        if (city && city->getId() == id && city->disaster[kind])
            list.push_back(city);
    }
    return list;
}

void begin(bool inBattle)
{
    Pass& p = pass();
    p = Pass{};
    p.active = true;
    p.inBattle = inBattle;
    turnservices::bigMap()->clearCityMarks();
    // With no struck city, or in a battle, the pass is already over when this returns.
    update();
}

bool update()
{
    Pass& p = pass();
    // One call can finish a kind and start the next, but it then stops at the new kind's wait.
    while (p.active) {
        if (p.phase == Phase::Waiting) {
            if (elapsedMilliseconds() < p.deadline)
                return false;
            CIllustrationManager* manager = CIllustrationManager::getInstance();
            manager->setTextCallback(new CityEventText(p.kind, p.cities));
            manager->showIllustration(p.kind);
            p.phase = Phase::Showing;
        }
        if (p.phase == Phase::Showing) {
            if (!CIllustrationManager::getInstance()->isIllustrationDone())
                return false;
            worldMapMarks().clearHighlights();
            // The event is taken only once the illustration is done, so the captions are written
            // before the cities feel its effects.
            takeEvent(p.kind, p.cities);
            p.phase = Phase::NextKind;
        }
        if (!startNextKind(p))
            p.active = false;
    }
    return true;
}

void clear()
{
    pass() = Pass{};
}

void writeCityEventText(const TIllustrationInfo* page, int kind, const std::vector<CCity*>& cities, char* buffer,
                        int size, bool report)
{
    if (!buffer || size <= 0)
        return;
    buffer[0] = '\0';
    if (!page)
        return;
    CLanguageManager* texts = CLanguageManager::getInstance();
    char description[kFormatBufferSize];
    CDisasterManager::getInstance()->formatEffects(kind, description, sizeof description);
    formatText(buffer, static_cast<std::size_t>(size), texts->getText(page->TextID), joinedNames(cities), description);
    if (!report)
        return;
    // The message carries the whole caption, whoever owns the cities; the report line below names
    // only the player's.
    CTurnBased::getInstance()->notifyMessage(buffer);
    std::vector<CCity*> own;
    for (CCity* city : cities)
        if (city->isPlayerCity())
            own.push_back(city);
    if (own.empty())
        return;
    char line[CIllustrationManager::kCaptionSize];
    formatText(line, sizeof line, texts->getText(page->TextID + kReportTextOffset), joinedNames(own), description);
    monthReport(nullptr, kReportKind, line);
}

} // namespace cityevents
