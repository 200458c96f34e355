/*
 * Turns what happened during a day or month into pictures with captions, talk boxes and lines of
 * the month report. Game code fills Queues; dayEnd, afterDayThirty, monthEnd and afterRebellions
 * work them off at their points of the turn, build the texts and pass them to showIllustration or
 * showTalk. Those append to one shared list of shows, which pump plays one at a time in the order
 * queued. A talk box ends by its callback and a picture is polled for its end, so pump has to be
 * called again until it returns true.
 */
#include "game/TurnAnnouncements.h"
#include "common/LanguageId.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "game/CampSelections.h"
#include "game/DayEvents.h"
#include "game/MonthRules.h"
#include "game/TurnLists.h"
#include "game/TurnServices.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/MonthReport.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/WorldNotices.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>

namespace announcements {
namespace {

constexpr int kAssassin = 9067;

// Writes a text fixed when the show was queued into the illustration's caption.
class FixedText final : public CIllustrationManager::TextCallback {
public:
    explicit FixedText(std::string text) : m_text(std::move(text)) {}
    void invoke(const TIllustrationInfo*, char* buffer, int size) override
    {
        if (!buffer || size <= 0)
            return;
        // One byte is kept for the terminator, which std::string::copy does not write: a buffer of
        // 10 takes at most 9 characters.
        const size_t n = std::min(m_text.size(), static_cast<size_t>(size - 1));
        m_text.copy(buffer, n);
        buffer[n] = '\0';
    }
    bool equals(const IDelegate*) const override { return false; }

private:
    std::string m_text;
};

struct Show {
    int illustration = -1; // -1 for a talk box
    std::string text;
    CGeneral* speaker = nullptr;
};

// The two flags say what is on screen. The log gains its entry when a show starts, not when it is
// queued, with -1 for a talk box.
struct ShowState {
    std::deque<Show> waiting;
    bool illustrationOn = false;
    bool talkOn = false;
    std::vector<std::pair<int, std::string>> log;
};

ShowState& shows()
{
    static ShowState state;
    return state;
}

std::string textOf(int textId)
{
    return CLanguageManager::getInstance()->getText(textId);
}

template <class... Args> std::string formatId(int textId, const Args&... args)
{
    char text[4096];
    formatText(text, sizeof text, textOf(textId).c_str(), args...);
    return text;
}

std::string nameOf(const CGeneral* g)
{
    char name[128];
    return g->getFullName(name, sizeof name);
}

std::string itemName(const CGameItem* item)
{
    char name[256];
    return item->getName(name, sizeof name);
}

std::vector<std::string> namesOf(const std::vector<CGeneral*>& list)
{
    std::vector<std::string> names;
    for (const CGeneral* g : list)
        if (g)
            names.push_back(nameOf(g));
    return names;
}

void report(const CCity* city, int kind, const std::string& text)
{
    monthReport(city, kind, text.c_str());
}

CCamp* playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

CGeneral* officeZero()
{
    CCamp* player = playerCamp();
    return player ? player->getIm() : nullptr;
}

// Skipped texts are lost, not held over: the queue is emptied in both cases.
void showTextQueue(std::vector<std::string>& queue, int illustration, bool skip)
{
    if (!skip)
        for (const std::string& text : queue)
            showIllustration(illustration, text);
    queue.clear();
}

std::string cityNames(const std::vector<CCity*>& cities, int limit, int fewText, int manyText, int atLeast)
{
    std::vector<std::string> names;
    for (const CCity* c : cities)
        names.emplace_back(c->getName());
    return joinNames(names, limit, fewText, manyText, atLeast);
}

std::vector<CCity*> citiesOf(const std::vector<int>& ids)
{
    std::vector<CCity*> list;
    for (int id : ids)
        if (CCity* c = CCityManager::getInstance()->findCity(id))
            list.push_back(c);
    return list;
}

void monthEndFamilyAndPeople()
{
    Queues& q = queues();
    std::vector<CGeneral*>& dead = CWorldNotices::getInstance()->deadOfficers;
    if (!dead.empty()) {
        // Each dead officer gets a line in the report, while one picture names them together. The
        // loop needs a list without null entries.
        for (CGeneral* g : dead) {
            g->dropEquipment();
            report(nullptr, 2, formatId(2211, nameOf(g)));
        }
        showIllustration(34, deadGeneralsText(dead));
    }
    std::vector<CGeneral*>& defectors = monthrules::lists().defectors;
    if (!defectors.empty()) {
        // Filed under the city she walked out of: she stays there as a free general and may ask to come back.
        for (const CGeneral* g : defectors)
            report(g->getCity(), 2, formatId(8662, nameOf(g)));
        showIllustration(60, defectorsText(defectors));
    }
    monthrules::announceNewAdults();
    if (CCamp* player = playerCamp(); player && player->getLeader() && player->getLeader()->isGravelyUnwell()) {
        const int state = player->getSuccessionState();
        if (state == 1)
            showTalk(textOf(5109), officeZero());
        else if (state == 2)
            showTalk(textOf(5108), officeZero());
    }
    monthrules::announceFamilyEvents();
    std::vector<int>& targets = CCampManager::getInstance()->counters.assassinategeneral;
    // Each attempt is carried out and reported, but only the last non-empty result gets a picture:
    // three targets give up to three lines and one picture.
    std::string last;
    for (int id : targets) {
        const std::string text = attemptAssassination(id);
        if (text.empty())
            continue;
        report(nullptr, 6, text);
        last = text;
    }
    if (!last.empty())
        showIllustration(35, last);
    targets.clear();
    showTextQueue(q.talk, 30, false);
    if (!q.fourPictures.empty()) {
        for (int n = 125; n <= 128; ++n)
            showIllustration(n, {});
        q.fourPictures.clear();
    }
    TCampaignInPlay& campaign = campaignInPlay();
    const std::vector<CCity*> appeared = citiesOf(campaign.appearedRandomCities);
    if (!appeared.empty()) {
        const std::string names = cityNames(appeared, 3, 72050, 72049, 4);
        report(nullptr, 3, formatId(72073, names));
        showTalk(formatId(72051, names), officeZero());
    }
    const std::vector<CCity*> capitals = citiesOf(campaign.appearedSpecialCities);
    if (!capitals.empty())
        showTalk(formatId(72054, cityNames(capitals, 3, 72053, 72052, 4)), officeZero());
}

} // namespace

Queues& queues()
{
    static Queues q;
    return q;
}

void clear()
{
    queues() = Queues{};
    shows() = ShowState{};
}

// A null text is queued as an empty string, so it still brings up a picture, with an empty
// caption; the other queue functions do the same.
void queueMessageA(const char* text)
{
    queues().messageA.emplace_back(text ? text : "");
}

void queueMessageD(const char* text)
{
    queues().messageD.emplace_back(text ? text : "");
}

void queueMessageE(const char* text)
{
    queues().messageE.emplace_back(text ? text : "");
}

void queueTalk(const char* text)
{
    queues().talk.emplace_back(text ? text : "");
}

// twoGeneralsShown means that the event is still waiting to be shown: it is set here and cleared
// once monthEnd has dealt with it.
void setTwoGeneralsEvent(CGeneral* first, CGeneral* second)
{
    queues().twoGenerals[0] = first;
    queues().twoGenerals[1] = second;
    queues().twoGeneralsShown = true;
}

void clearTwoGeneralsEvent()
{
    queues().twoGenerals[0] = nullptr;
    queues().twoGenerals[1] = nullptr;
    queues().twoGeneralsShown = false;
}

void showIllustration(int illustration, const std::string& text)
{
    shows().waiting.push_back({illustration, text, nullptr});
    pump();
}

void showTalk(const std::string& text, CGeneral* speaker)
{
    shows().waiting.push_back({-1, text, speaker});
    pump();
}

// Returns true only when nothing is on screen and nothing waits. The callback of a talk box merely
// resets flags, and the end of a picture is noticed only here, so the next show needs another call
// to start.
bool pump()
{
    ShowState& state = shows();
    if (state.talkOn)
        return false;
    if (state.illustrationOn) {
        if (!CIllustrationManager::getInstance()->isIllustrationDone())
            return false;
        state.illustrationOn = false;
    }
    while (!state.waiting.empty()) {
        const Show show = state.waiting.front();
        state.waiting.pop_front();
        state.log.emplace_back(show.illustration, show.text);
        if (show.illustration < 0) {
            // Both flags are set before talkText in case the callback runs inside that call; set
            // afterwards, they would undo it and stall the turn. If the box is already closed on
            // return, the loop goes straight on.
            state.talkOn = true;
            CTurnBased::getInstance()->continueFlag = 0;
            turnservices::screens()->talkText(show.text, show.speaker, [] {
                shows().talkOn = false;
                CTurnBased::getInstance()->continueFlag = 1;
            });
            if (state.talkOn)
                return false;
            continue;
        }
        CIllustrationManager* manager = CIllustrationManager::getInstance();
        // The callback gets its own copy of the text because show lives only for this pass of the
        // loop. It is set before the picture starts, so that the caption belongs to this picture.
        manager->setTextCallback(new FixedText(show.text));
        manager->showIllustration(show.illustration);
        if (!manager->isIllustrationDone()) {
            state.illustrationOn = true;
            return false;
        }
    }
    return true;
}

const std::vector<std::pair<int, std::string>>& shownLog()
{
    return shows().log;
}

// At most limit names are written, but count is that of the whole list. Below atLeast the fixed
// fewText follows, from atLeast on manyText filled with the count; an id of 0 adds nothing. Five
// names with limit 3 and atLeast 4 give three names and manyText with 5. An empty list yields
// fewText alone.
std::string joinNames(const std::vector<std::string>& names, int limit, int fewText, int manyText, int atLeast)
{
    std::string joined;
    for (size_t i = 0; i < names.size() && static_cast<int>(i) < limit; ++i)
        joined += (i > 0 ? listSeparator() : "") + names[i];
    const int count = static_cast<int>(names.size());
    if (count < atLeast) {
        if (fewText)
            joined += textOf(fewText);
    } else if (manyText) {
        joined += formatId(manyText, count);
    }
    return joined;
}

std::string deadGeneralsText(const std::vector<CGeneral*>& dead)
{
    const std::vector<std::string> names = namesOf(dead);
    std::string joined;
    if (names.size() < 3)
        joined = joinNames(names, 3, 0, 0, 4);
    else if (names.size() == 3)
        joined = joinNames(names, 3, 2207, 0, 4);
    else
        joined = joinNames(names, 3, 0, 2208, 4);
    return formatId(2209, joined);
}

std::string defectorsText(const std::vector<CGeneral*>& defectors)
{
    const std::vector<std::string> names = namesOf(defectors);
    if (names.empty())
        return {};
    if (names.size() == 1)
        return formatId(8662, names[0]);
    // Two names are joined into one argument, so the text for a single defector serves for both.
    // From three on only the first is named, beside the total.
    if (names.size() == 2) {
        char pair[512];
        formatText(pair, sizeof pair, "%s,%s", names[0], names[1]);
        return formatId(8662, std::string(pair));
    }
    return formatId(5176, names[0], static_cast<int>(names.size()));
}

std::string attemptAssassination(int targetId)
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    const CGeneral* assassin = generals->getGeneral(kAssassin);
    CGeneral* target = generals->getGeneral(targetId);
    // Without the assassin (a stage may not have him) or the target nobody is attacked.
    if (!assassin || !target)
        return {};
    // The chance is 2d + 60 percent: abilities of 80 and 70 give d = 10 and 80 percent, 50 and 80
    // give d = -30 and 0, and anything lower is held at 0. A failed attempt also returns a text,
    // so it is reported like a successful one.
    const int d = assassin->getAbility(8) - target->getAbility(8);
    if (!randomPercent(std::max(2 * d + 60, 0)))
        return formatId(72026, nameOf(target));
    return dayevents::woundGeneral(target, d);
}

void dayEnd(bool inBattle)
{
    Queues& q = queues();
    // News of a day that ends in battle is not held over: it is dropped with the queues below. Ids
    // that no longer lead to a general or an item are passed over.
    if (!inBattle) {
        showTextQueue(q.messageD, 61, false);
        showTextQueue(q.messageE, 130, false);
        for (int id : q.joinedCaptives)
            if (const CGeneral* g = CGeneralManager::getInstance()->getGeneral(id))
                showIllustration(69, formatId(72058, nameOf(g)));
        for (int id : q.foundTreasures)
            if (const CGameItem* item = CGameItemManager::getInstance()->findItem(id))
                showTalk(formatId(71840, itemName(item)), playerCamp() ? playerCamp()->getDs() : nullptr);
    }
    q.messageD.clear();
    q.messageE.clear();
    q.joinedCaptives.clear();
    q.foundTreasures.clear();
}

void afterDayThirty(bool inBattle)
{
    showTextQueue(queues().messageA, 42, inBattle);
}

void monthEnd(bool inBattle)
{
    Queues& q = queues();
    // The two generals are shown even during a battle. The early return after them leaves the talk
    // texts and assassination targets in their lists, unlike the day's queues, which a battle
    // empties.
    if (q.twoGeneralsShown && q.twoGenerals[0] && q.twoGenerals[1])
        showIllustration(95, formatId(8437, nameOf(q.twoGenerals[0]), nameOf(q.twoGenerals[1])));
    q.twoGeneralsShown = false;
    if (inBattle)
        return;
    monthEndFamilyAndPeople();
}

void afterRebellions()
{
    for (CCity* city : turnlists::rebelCities()) {
        const CGeneral* satrap = city->getSatrap();
        std::string text = formatId(9053, satrap ? nameOf(satrap) : std::string(), city->getName());
        std::vector<CGeneral*> others;
        for (CGeneral* g : city->getOfficerList())
            if (g != satrap)
                others.push_back(g);
        // With a satrap and four others, the text names the two with the highest score and adds
        // 8472 with 4; with two others, both are named and nothing follows. Equal scores keep the
        // order of the officer list.
        if (city->getOfficerCount() > 1) {
            text += "<p/>";
            std::stable_sort(others.begin(), others.end(),
                             [](const CGeneral* a, const CGeneral* b) { return a->score > b->score; });
            text += formatId(9056, joinNames(namesOf(others), 2, 0, others.size() >= 3 ? 8472 : 0, 3));
        }
        showIllustration(86, text + "</codelist>");
    }
    turnlists::clearRebelCities();
    // A city without a satrap is announced with an empty name. Unlike the rebel cities above,
    // these also get a line in the month report here.
    for (CCity* city : monthrules::lists().independentCities) {
        const CGeneral* satrap = city->getSatrap();
        const std::string name = satrap ? nameOf(satrap) : std::string();
        report(nullptr, 3, formatId(9059, name, city->getName()));
        showIllustration(87, formatId(9055, name, city->getName()));
    }
    monthrules::lists().independentCities.clear();
    Queues& q = queues();
    if (!q.borderNotices.empty()) {
        showTalk(formatId(9186, cityNames(q.borderNotices, 2, 0, q.borderNotices.size() >= 3 ? 9187 : 0, 3)),
                 officeZero());
        q.borderNotices.clear();
    }
    if (!q.monthEndNotice.empty()) {
        showIllustration(122, q.monthEndNotice);
        q.monthEndNotice.clear();
    }
}

void persistentDevelopmentReport()
{
    const CCamp* player = playerCamp();
    std::vector<CCity*> cities;
    if (!player || collectRenewingCities(player, cities) == 0)
        return;
    // Goes to the report only, without a picture or talk box. With exactly three cities all are
    // named and 9187 with 3 still follows, since the limit equals the threshold.
    report(nullptr, 1, formatId(25067, cityNames(cities, 3, 0, cities.size() >= 3 ? 9187 : 0, 3)));
}

} // namespace announcements
