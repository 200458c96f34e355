// The month's proposals to the player: a free general of one of his cities on the event day and, at the month
// end, the generals his searches found; the denunciations and the development notice on the days after the
// event day; and the wounds a lost duel or an attack leaves.
#include "game/DayEvents.h"
#include "common/LanguageId.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "game/AiRecruitment.h"
#include "game/CTurnBased.h"
#include "game/CampSelections.h"
#include "game/CityHomeWorks.h"
#include "game/DayEventsInternal.h"
#include "general/RelationRules.h"
#include "game/TurnAnnouncements.h"
#include "game/TurnLists.h"
#include "game/TurnServices.h"
#include "general/CGeneral.h"
#include "common/MonthReport.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace dayevents {
namespace {

// Marks a question still waiting for its answer. Both step fields use it, and proposalsOpen()
// holds the turn while either one has this value.
constexpr int kOpen = 16;
// The follow-up days wrap within 0 to 28: an event day of 27 puts the denunciations on (27 + 4) %
// 29 = day 2.
constexpr int kDaysInCycle = 29;
constexpr char kCodeListEnd[] = "</codelist>";

// Answers inside ask() itself, so the answer callback has already run when ask() returns. Callers
// must therefore have their state ready before they ask.
class DecliningScreen final : public IProposalScreen {
public:
    void ask(CGeneral*, const std::string&, std::function<void(int)> onAnswer, std::function<void()>) override
    {
        if (onAnswer)
            onAnswer(0);
    }
};

// The candidate question and the found-general question have separate steps, so closing one does
// not close the other. The generals and camps are plain pointers that are not owned here.
struct Proposals {
    std::vector<CGeneral*> candidates;
    CGeneral* queryGeneral = nullptr;
    int candidateStep = 0;
    int proposalStep = 0;
    int candidateLimit = 0;
    std::vector<CCamp*> denounced;
};

Proposals& state()
{
    static Proposals proposals;
    return proposals;
}

// The pointer is read afresh on each use, so an installed screen has to outlive its installation,
// including details callbacks that run later.
IProposalScreen*& installedScreen()
{
    static IProposalScreen* screen = nullptr;
    return screen;
}

IProposalScreen& screen()
{
    static DecliningScreen headless;
    return installedScreen() ? *installedScreen() : headless;
}

std::string textOf(int textId)
{
    return CLanguageManager::getInstance()->getText(textId);
}

template <class... Args> std::string formatId(int textId, const Args&... args)
{
    char text[2048];
    formatText(text, sizeof text, textOf(textId).c_str(), args...);
    return text;
}

std::string campNameOf(const CCamp* camp)
{
    char name[256];
    return camp->getName(name, sizeof name);
}

void report(int kind, const std::string& text)
{
    monthReport(nullptr, kind, text.c_str());
}

// The driver holds its days while the player is asked.
void pauseDays()
{
    // Only phase 3 sets paused and refreshes the control. In other phases continueFlag alone stops
    // the days, and the marker just mirrors whatever paused already holds.
    CTurnBased* turn = CTurnBased::getInstance();
    if (turn->phase == 3) {
        turn->paused = 1;
        turnservices::bigMap()->refreshContinueControl();
    }
    turnservices::bigMap()->setContinueMarker(turn->paused == 0);
    turn->continueFlag = 0;
}

void resumeDays()
{
    CTurnBased* turn = CTurnBased::getInstance();
    turn->paused = 0;
    turnservices::bigMap()->setContinueMarker(true);
    turn->continueFlag = 1;
}

// Names at most three camps. From three camps on, text 25100 adds the full count, so five camps
// give three names followed by the number 5.
std::string joinCampNames(const std::vector<CCamp*>& camps)
{
    std::string joined;
    for (size_t i = 0; i < camps.size() && i < 3; ++i)
        joined += (i > 0 ? listSeparator() : "") + campNameOf(camps[i]);
    if (camps.size() >= 3)
        joined += formatId(25100, static_cast<int>(camps.size()));
    return joined;
}

// Draws the monthly chance first, then one enabled city, and gathers the fitting free generals of
// that city only. It only appends, so candidateEvent() has to clear the list beforehand; any early
// return leaves it empty.
void collectCandidates()
{
    Proposals& p = state();
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const CGeneral* leader = player ? player->getLeader() : nullptr;
    if (!leader || !randomPercent(candidateChance(player)))
        return;
    std::vector<CCity*> cities;
    for (CCity* c : player->getCities())
        if (c->isEnabled())
            cities.push_back(c);
    if (cities.empty())
        return;
    CCity* city = cities[static_cast<size_t>(randomBelow(static_cast<int>(cities.size())))];
    p.candidateLimit = candidateLimit(leader);
    // The debut year and the year after it are both excluded: a general with debut year 200 can
    // first offer himself in 202.
    const int year = campaignInPlay().year;
    for (CGeneral* g : city->getFreeGeneralList())
        if (relationLevel(g->getRelation(leader->getId())) > 1 &&
            compatibilityDistance(g, leader) <= p.candidateLimit && g->debutyear + 1 < year)
            p.candidates.push_back(g);
}

void askCandidate()
{
    Proposals& p = state();
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const CGeneral* leader = player->getLeader();
    pauseDays();
    // Weighted draw: the first candidate whose running weight reaches r is asked. With weights 64
    // and 16 and r = 70, the first stops at 64 and the second reaches 80, so the second is taken.
    // The last candidate is preset in case the loop picks nobody.
    std::vector<int> weights;
    int sum = 0;
    for (const CGeneral* g : p.candidates) {
        weights.push_back(candidateWeight(p.candidateLimit, compatibilityDistance(g, leader)));
        sum += weights.back();
    }
    const int r = randomRange(0, sum);
    int running = 0;
    p.queryGeneral = p.candidates.back();
    for (size_t i = 0; i < p.candidates.size(); ++i) {
        running += weights[i];
        if (running >= r) {
            p.queryGeneral = p.candidates[i];
            break;
        }
    }
    // The variant of the question takes the event day's place for the rest of the month.
    const int variant = randomBelow(3);
    // runDayEvents() reads eventDay again, so the follow-up days now count from the variant:
    // variant 2 gives denunciations on day 6, the duel on day 9 and the development notice on day
    // 10.
    CTurnBased::getInstance()->eventDay = variant;
    const std::string text =
        variant == 2 ? formatId(8780, nameOf(p.queryGeneral)) : formatId(variant == 0 ? 8778 : 8779, nameOf(leader));
    // Must be set before ask(). A box that answers at once runs onCandidateAnswer() inside the
    // call, and opening the step afterwards would hold the turn with no question left to answer.
    p.candidateStep = kOpen;
    // The details callback keeps its own pointer, because queryGeneral is cleared by the answer.
    CGeneral* asked = p.queryGeneral;
    screen().ask(
        asked, text, [](int answer) { onCandidateAnswer(answer); }, [asked] { screen().showGeneralDetails(asked); });
}

} // namespace

void setProposalScreen(IProposalScreen* proposalScreen)
{
    installedScreen() = proposalScreen;
}

IProposalScreen& proposalScreen()
{
    return screen();
}

void resetProposals()
{
    // Also drops the queued denunciations. The pause and continue flags of the turn are not
    // touched here.
    state() = Proposals{};
}

void reset()
{
    resetAlerts();
    resetProposals();
    resetDuel();
}

bool proposalsOpen()
{
    return state().candidateStep == kOpen || state().proposalStep == kOpen;
}

int denunciationDay(int eventDay)
{
    return (eventDay + 4) % kDaysInCycle;
}

int developmentNoticeDay(int eventDay)
{
    return (eventDay + 8) % kDaysInCycle;
}

int duelDay(int eventDay)
{
    return (eventDay + 7) % kDaysInCycle;
}

void runDayEvents(int day)
{
    CTurnBased* turn = CTurnBased::getInstance();
    std::vector<CCamp*>& denounced = state().denounced;
    if (day == denunciationDay(turn->eventDay)) {
        // Each camp leaves the queue before it is handled, so none is denounced twice for one
        // entry. During a battle the relations and notoriety still change; only the illustration
        // is left out.
        while (!denounced.empty()) {
            CCamp* camp = denounced.front();
            denounced.erase(denounced.begin());
            std::string text;
            const bool done = denounceCamp(camp, text);
            if (!campaignInPlay().battleWork)
                announcements::showIllustration(done ? 115 : 116, text);
        }
    }
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (day == developmentNoticeDay(turn->eventDay) && !campaignInPlay().battleWork && player && player->getCapital() &&
        cityHasPersistentDevelopment(player->getCapital())) {
        // The writer is given a limit smaller by the closing tag and its terminator, so the strcat
        // below still fits in the buffer.
        char summary[2048];
        // The summary leaves its code list open for the caller to close.
        writeDevelopmentSummary(*player->getCapital(), summary, sizeof summary - sizeof kCodeListEnd);
        std::strcat(summary, kCodeListEnd);
        announcements::showIllustration(114, summary);
    }
    if (day == duelDay(turn->eventDay) && !campaignInPlay().battleWork && player)
        stageDuelChallenge();
}

int candidateChance(const CCamp* camp)
{
    // Reaches the cap at about 16 towns: 20 towns would give 0.29 but yield 25. The cast cuts off
    // the fraction instead of rounding.
    const float chance = std::min(0.01f * static_cast<float>(camp->countTowns()) + 0.09f, 0.25f);
    return static_cast<int>(chance * 100.0f);
}

int candidateLimit(const CGeneral* leader)
{
    // A prestige of 12500 gives 12 + 5 = 17 and 19999 gives 24; from 20000 on the limit stays at
    // 25.
    const int quotient = leader->getTotalPrestige() / 1000;
    return quotient < 20 ? quotient + 5 : 25;
}

int candidateWeight(int limit, int distance)
{
    // Both divisions drop their remainder: limit 17 and distance 9 give 3 - 4 = -1, so the weight
    // is 4 * 4 = 16. Below -3 the base is fixed at 1, since squaring a negative base would make
    // distant generals likelier again. The weight is thus never 0.
    const int w = limit / 5 - distance / 2;
    const int base = w < -3 ? 1 : w + 5;
    return base * base;
}

// Returns true once a question was put, even if the box answered it before ask() returned.
bool candidateEvent()
{
    Proposals& p = state();
    p.candidates.clear();
    p.queryGeneral = nullptr;
    collectCandidates();
    if (p.candidates.empty()) {
        p.candidateStep = 0;
        return false;
    }
    askCandidate();
    return true;
}

const std::vector<CGeneral*>& candidates()
{
    return state().candidates;
}

void onCandidateAnswer(int answer)
{
    Proposals& p = state();
    // Taken before the state is cleared below; the rest of the answer works on this copy.
    CGeneral* g = p.queryGeneral;
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CGeneral* leader = player ? player->getLeader() : nullptr;
    CTurnBased::getInstance()->continueFlag = 1;
    p.candidates.clear();
    p.candidateStep = 0;
    p.queryGeneral = nullptr;
    // With nobody to speak or be hired there is no talk box to resume the days later, so they
    // resume here.
    if (!g || !leader) {
        resumeDays();
        return;
    }
    int talk = 0;
    CCity* city = g->getCity();
    // Any answer but 1 counts as a refusal, as does a general without a city, and costs 50 points
    // of relation with the leader.
    if (answer == 1 && city) {
        talk = 8781 + randomBelow(3);
        // Leaves the free list before joining the officers, so that he does not remain in both.
        std::erase(city->getFreeGeneralList(), g);
        city->addOfficer(g);
        g->setEntryYear(campaignInPlay().year);
        g->setLoyalty(100);
        report(2, formatId(8787, nameOf(g), city->getName()));
    } else {
        talk = 8784 + randomBelow(3);
        g->addRelationWith(leader, -50);
        report(2, formatId(8788, nameOf(g), nameOf(leader)));
    }
    // The question is already closed for proposalsOpen(), so this flag keeps the turn waiting
    // until the talk box closes and resumeDays() runs.
    CTurnBased::getInstance()->continueFlag = 0;
    turnservices::screens()->talk(talk, leader, [] { resumeDays(); });
}

std::vector<CCamp*>& denouncedCamps()
{
    return state().denounced;
}

bool denounceCamp(CCamp* camp, std::string& text)
{
    text.clear();
    if (!CCamp::isValid(camp))
        return false;
    CCampManager* camps = CCampManager::getInstance();
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    CCamp* player = camps->getPlayerCamp();
    std::vector<CCamp*> condemning;
    std::vector<CCamp*> defending;
    // Put in first, so the player's camp leads the names in the text. The loop below skips it to
    // avoid a second entry.
    if (player)
        condemning.push_back(player);
    for (CCamp* other : camps->getCampsInPlay()) {
        if (other == camp || other == player || !CCamp::isValid(other) || !other->getLeader())
            continue;
        // Alliance state 0 is an alliance in force.
        (relations->getAllianceState(other, camp) == 0 ? defending : condemning).push_back(other);
    }
    for (CCamp* other : condemning)
        relations->setRelationValue(other, camp, relations->getRelationValue(other, camp) - 50);
    // The leader can be used unchecked because camps without one were skipped when the lists were
    // built.
    for (CCamp* other : defending)
        other->getLeader()->adjustNotoriety(1000);
    const std::string leader = camp->getLeader() ? nameOf(camp->getLeader()) : std::string();
    if (!defending.empty()) {
        const std::string a = joinCampNames(condemning);
        const std::string b = joinCampNames(defending);
        text = formatId(25097, leader, a, b);
        report(4, formatId(25101, leader, a, b));
    } else {
        text = formatId(25098, leader);
        report(4, formatId(25102, leader));
    }
    return true;
}

std::array<int, 3> woundWeights(int d)
{
    // For d = 10 the weights are 100, 35 and 10. At d = -8 or lower both harsher outcomes drop to
    // 0 and only the first remains.
    return {100, std::max(2 * d + 15, 0), std::max(d, 0)};
}

int woundOutcomeAt(int d, int r)
{
    const std::array<int, 3> weights = woundWeights(d);
    int running = 0;
    for (int i = 0; i < 3; ++i) {
        // With d = 10 and r = 120 the sum runs 100, then 135, so outcome 1 is returned. An r above
        // the whole sum falls through to outcome 0.
        running += weights[static_cast<size_t>(i)];
        if (running >= r)
            return i;
    }
    return 0;
}

int woundOutcome(int d)
{
    const std::array<int, 3> weights = woundWeights(d);
    return woundOutcomeAt(d, randomRange(0, weights[0] + weights[1] + weights[2]));
}

std::string woundGeneral(CGeneral* target, int d)
{
    static const int kHealth[3] = {1, 4, 7};
    static const int kHealthText[3] = {414, 415, 416};
    const int outcome = woundOutcome(d);
    target->worsenHealth(kHealth[outcome]);
    return formatId(72027, nameOf(target), textOf(kHealthText[outcome]));
}

bool askFoundGeneral()
{
    Proposals& p = state();
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (p.proposalStep == kOpen)
        return true;
    if (campaignInPlay().battleWork || !player || turnlists::foundGenerals().empty())
        return false;
    // The entry stays at the front of the list while the question is open. onFoundGeneralAnswer()
    // reads the front again, so nothing may be put before it meanwhile.
    const auto [searcher, found] = turnlists::foundGenerals().front();
    pauseDays();
    p.proposalStep = kOpen;
    const std::string text = formatId(71533, nameOf(searcher), nameOf(found));
    screen().ask(
        player->getIm(), text, [](int answer) { onFoundGeneralAnswer(answer); },
        [found = found] { screen().showGeneralDetails(found); });
    // The step is read again because the box may have answered inside ask(); with the headless box
    // the whole list is worked off by then and this gives false.
    return state().proposalStep == kOpen;
}

void onFoundGeneralAnswer(int answer)
{
    Proposals& p = state();
    // Closed first, otherwise the askFoundGeneral() call at the end would take the old question
    // for an open one and never ask the next.
    p.proposalStep = 0;
    resumeDays();
    if (turnlists::foundGenerals().empty())
        return;
    // A copy of the pair, so both pointers stay usable after the entry is removed. The entry goes
    // whatever the answer, and a refusal has no other effect here.
    const auto [searcher, found] = turnlists::foundGenerals().front();
    turnlists::removeFirstFoundGeneral();
    if (answer == 1 && searcher && found) {
        const CCity* city = found->getCity();
        report(2, formatId(71532, nameOf(searcher), city ? city->getName() : "", nameOf(found)));
        airecruitment::recruitFoundGeneral(searcher, found);
    }
    // Chains to the next found general, which pauses the days again; when the list is empty they
    // stay resumed.
    askFoundGeneral();
}

// The general is used without a check, so callers must not pass null.
std::string nameOf(const CGeneral* g)
{
    char name[128];
    return g->getFullName(name, sizeof name);
}

} // namespace dayevents
