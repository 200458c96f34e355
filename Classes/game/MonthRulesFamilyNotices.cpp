// The month-end shows of the family: the children who came of age this January and the births and losses of
// the player's camp, each with its report line.
#include "game/MonthRules.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "common/MonthReport.h"
#include "game/TurnAnnouncements.h"
#include "general/CGeneral.h"
#include "story/GameEventInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <string>
#include <vector>

namespace monthrules {
namespace {

// These ids pick entries of the language table. Their placeholders must match the arguments passed
// below: kChildGrownText takes the father's name and then the child's, kReservedGrownText takes a
// single name.
constexpr int kChildGrownText = 2206;
constexpr int kReservedGrownText = 9930;
constexpr int kFewNamesText = 2207;
constexpr int kManyNamesText = 2208;
constexpr int kNewAdultsText = 2210;
constexpr int kNewAdultsIllustration = 41;
constexpr int kFamilyIllustration = 38;
constexpr int kGrownEventKind = 5;
constexpr int kNotableScore = 8;

std::string generalName(const CGeneral* g)
{
    // The name is copied out of the local buffer into the returned string, so callers may store it
    // after this call ends.
    char name[128];
    return g->getFullName(name, sizeof name);
}

template <class... Args> std::string formatId(int textId, const Args&... args)
{
    char text[2048];
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(textId), args...);
    return text;
}

bool isPlayer(const CCamp* camp)
{
    return camp && camp->isPlayerCamp();
}

void recordGrownChild(CGeneral* g)
{
    const TCampaignInPlay& calendar = campaignInPlay();
    GameEventInfoManager::getInstance()->addEvent(g, kGrownEventKind, calendar.year, calendar.month, g->getId(), 0, 0);
}

// The father is tested first, so a child of a father in the player's camp gets the line naming
// both, even when his own id is reserved. A reserved general of the player's camp gets the line
// with his name alone, and anyone else gets none.
void reportNewAdult(CGeneral* g)
{
    const CGeneral* father = g->father;
    if (father && isPlayer(father->getCamp())) {
        monthReport(nullptr, 2, formatId(kChildGrownText, generalName(father), generalName(g)));
        // Strictly above: a score of 9 is entered in the event history, a score of 8 is not.
        if (g->score > kNotableScore)
            recordGrownChild(g);
    } else if (isPlayer(g->getCamp()) && g->getId() >= CGeneral::kFirstReservedId &&
               g->getId() < CGeneral::kFirstCreatedId) {
        monthReport(nullptr, 2, formatId(kReservedGrownText, generalName(g)));
    }
}

} // namespace

// Each grown child gets his own report line first, then one picture names them together. The list
// is left filled here; comingOfAge() empties it at the start of its next run, in months other than
// January too.
void announceNewAdults()
{
    const std::vector<CGeneral*>& adults = lists().newAdults;
    if (adults.empty())
        return;
    std::vector<std::string> names;
    for (CGeneral* g : adults) {
        reportNewAdult(g);
        names.push_back(generalName(g));
    }
    const std::string joined = announcements::joinNames(names, 3, kFewNamesText, kManyNamesText, 4);
    announcements::showIllustration(kNewAdultsIllustration, formatId(kNewAdultsText, joined));
}

void announceFamilyEvents()
{
    std::vector<TBirthRecord>& events = lists().familyEvents;
    for (const TBirthRecord& record : events) {
        char text[1024];
        announcements::showIllustration(kFamilyIllustration, reportBirth(record, text, sizeof text));
    }
    // Cleared only after the loop, which reads the records by reference. A second call then shows
    // nothing.
    events.clear();
}

} // namespace monthrules
