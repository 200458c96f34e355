// What the month asks of the works of officers at home: idle officers about the city, the development gains
// and their summary, and the camp's home works stopped.
#include "game/CityHomeWorks.h"

#include "world/CCity.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "general/CWork.h"
#include "game/CityFormulas.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <cstring>

namespace {

constexpr int kSummaryText = 25045;
constexpr int kGainEntryText = 25046;
constexpr int kDevelopmentKinds = 5;
// Agriculture, business, irrigation, safety, defence.
constexpr int kKindNameTexts[kDevelopmentKinds] = {540, 522, 521, 523, 524};
constexpr const char* kWhiteComma = "<code color = \"4294967295\">,</code>";

// Picks by list order, so when several officers do the same work only the first one counts for the
// gain and the summary. Null entries are skipped; null comes back when nobody does this work.
const CWork* firstWorkOfType(const std::vector<CGeneral*>& officers, int type)
{
    for (const CGeneral* g : officers)
        if (g && g->getWork()->getType() == type)
            return g->getWork();
    return nullptr;
}

// The kind is also the work type and the index into kKindNameTexts, so the three orders must stay
// the same: 3 is safety and 4 is defence.
int gainOf(int kind, const CGeneral* general, int intensity, const CCity* city)
{
    switch (kind) {
    case 0:
        return agricultureGain(general, intensity, city);
    case 1:
        return businessGain(general, intensity, city);
    case 2:
        return irrigationGain(general, intensity, city);
    case 3:
        return safetyGain(general, intensity, city);
    case 4:
        return defenceGain(general, intensity, city);
    default:
        return 0;
    }
}

// The day's roll scales the gain by the work's intensity.
float dayFactor(int workpos)
{
    static constexpr float kFactors[] = {2.0f, 1.0f, 0.5f, 0.2f};
    return workpos >= 0 && workpos < 4 ? kFactors[workpos] : 1.0f;
}

void appendText(char* buffer, std::size_t size, const char* text)
{
    // The text is cut to what fits. strncat writes a terminator after the characters it copies,
    // hence the extra 1 held back. The buffer must already be terminated.
    const std::size_t used = std::strlen(buffer);
    if (used + 1 < size)
        std::strncat(buffer, text, size - used - 1);
}

// This month's gain of the first officer on development kind 0..4; 0 for other kinds.
int getDevelopmentGain(const CCity& city, int kind)
{
    if (kind < 0 || kind >= kDevelopmentKinds)
        return 0;
    const CWork* work = firstWorkOfType(city.officers, kind);
    if (!work)
        return 0;
    const TCityWorkData* data = work->data<TCityWorkData>();
    const int workpos = data ? data->workpos : 0;
    // The city handed to the formula is the player's capital, or null without a player camp, not
    // the city being summed up.
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const int gain = gainOf(kind, work->getGeneral(), workpos, player ? player->getCapital() : nullptr);
    if (work->dayModified == 0)
        return gain;
    // The fraction is dropped: a gain of 15 at workpos 2 is 15 x 0.5 = 7.5 and gives 7.
    return static_cast<int>(static_cast<float>(gain) * dayFactor(workpos));
}

} // namespace

void startIdleOfficerWorks(CCity& city)
{
    for (CGeneral* g : city.officers) {
        if (!g || !g->isIdle())
            continue;
        // The work is started before it is fetched and moved, so the offset applies to the started
        // work's own position.
        g->startPresentWork();
        CWork* work = g->getWork();
        const int dx = randomRange(-20, 20);
        const int dy = randomRange(-16, 16);
        work->setPosition(work->posx + dx, work->posy + dy);
    }
}

void writeDevelopmentSummary(const CCity& city, char* buffer, std::size_t size)
{
    if (size == 0)
        return;
    buffer[0] = '\0';
    appendText(buffer, size, "<codelist>");
    CLanguageManager* texts = CLanguageManager::getInstance();
    char name[256], text[1024];
    city.formatName(name, sizeof name);
    appendText(buffer, size, formatText(text, sizeof text, texts->getText(kSummaryText), name));
    bool first = true;
    for (int kind = 0; kind < kDevelopmentKinds; ++kind) {
        const CWork* work = firstWorkOfType(city.officers, kind);
        // Kinds whose work has no day modifier are left out, although getDevelopmentGain would
        // return their unscaled gain.
        if (!work || work->dayModified == 0)
            continue;
        // A flag and not the kind decides the comma, since the first kinds may have been skipped.
        if (!first)
            appendText(buffer, size, kWhiteComma);
        first = false;
        formatText(text, sizeof text, texts->getText(kGainEntryText), texts->getText(kKindNameTexts[kind]), "+",
                   getDevelopmentGain(city, kind));
        appendText(buffer, size, text);
    }
}

void stopHomeWorks(const CCamp* camp)
{
    std::vector<CGeneral*> list;
    camp->appendOfficers(list);
    for (CGeneral* g : list) {
        const int type = g->getWork()->getType();
        // The type alone does not spare a work: the officer must also be away on it. One with work
        // 6 who is still at home has it cancelled like the rest.
        const bool marching = type == 6 || type == 7 || type == 11 || type == 21;
        if (g->isAwayOnWork() && marching)
            continue;
        g->getWork()->cancel();
    }
}
