#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

class CCamp;
class CGeneral;
class CWork;

// The events of the days: the attack alerts, one at a time, before each day's works; the month's event day
// with a free general offering himself to the player; the denunciations, the development notice and the NPC
// duel on the days that follow from it; and at the month end the generals the personnel searches found.
namespace dayevents {

// The query box of a proposal: the portrait's general, the text, the answer (1 yes) and the details button.
class IProposalScreen {
public:
    virtual ~IProposalScreen() = default;
    virtual void ask(CGeneral* portrait, const std::string& text, std::function<void(int)> onAnswer,
                     std::function<void()> onDetails) = 0;
    // The details button's screen: the general's details. The headless box shows nothing.
    virtual void showGeneralDetails(CGeneral* /*general*/) {}
};
// Null restores the headless box, which declines at once. The caller keeps ownership.
void setProposalScreen(IProposalScreen* screen);
// The box that asks now: the installed one or the headless one.
IProposalScreen& proposalScreen();

// Every pass, list and step back to its start (a new game, a load, a test).
void reset();

// ---- attack alerts
// The battlefield record under a map tile: true, with the id of the city it belongs to. Without one
// installed (the tests install theirs) the battlefield tables answer.
using BattlefieldLookup = std::function<bool(int tileX, int tileY, int& cityId)>;
void setBattlefieldLookup(BattlefieldLookup lookupAt);
// One step of the day's alert pass over the driver's alert list: 0 while a defending camp has not answered,
// 3 when the pass is over.
int processFightAlerts();
// The defending camp's answer to the alert under way.
void setAlertAnswer(int code);
int alertStatus();
// The work was alerted once; it never is again.
bool wasAlerted(const CWork* work);

// ---- the contests
// When the days begin: the tournament is due after a December of an odd year of the campaign, the horse
// race after a July of an even one from the third year, both only with a player camp.
void setContestFlags();

// ---- the days that follow from the event day
int denunciationDay(int eventDay);
int developmentNoticeDay(int eventDay);
int duelDay(int eventDay);
// The day's events other than the alerts, for the driver's day.
void runDayEvents(int day);

// ---- the candidate (event day)
// The percent chance of a candidate this month for the camp: 0.01 per town + 0.09, at most 0.25.
int candidateChance(const CCamp* camp);
// The greatest compatibility distance a candidate may have from the leader.
int candidateLimit(const CGeneral* leader);
// (w < -3 ? 1 : w + 5)^2 with w = limit / 5 - distance / 2.
int candidateWeight(int limit, int distance);
// Collects and, when there is one, asks; true when a question was put.
bool candidateEvent();
const std::vector<CGeneral*>& candidates();
void onCandidateAnswer(int answer);

// ---- denunciations
std::vector<CCamp*>& denouncedCamps();
// The camp is condemned by the camps not allied with it and defended by its allies; false when the camp is
// not valid. The text is the illustration's.
bool denounceCamp(CCamp* camp, std::string& text);

// ---- wounds of a lost duel or an attack: the outcome 0..2 (health 1, 4, 7) for the ability difference d
// The weights 100, max(2d + 15, 0), max(d, 0) of the three outcomes.
std::array<int, 3> woundWeights(int d);
// The first outcome whose running weight reaches r.
int woundOutcomeAt(int d, int r);
int woundOutcome(int d);
// Wounds the general by the outcome drawn and returns report text 72027 with the health text.
std::string woundGeneral(CGeneral* target, int d);

// ---- the NPC duel challenge (duel day)
// The general the challenger NPC names when the challenge may be staged now, else null: he serves a camp, is
// at home, is not the player's leader, the NPC stays in one of the player's cities with his challenge task
// and has a general of his own to fight with.
CGeneral* challengedGeneral();
// Stages the challenge when it may be: the challenged general's talk box once the day's earlier shows are
// through, then the duel preparation screen. True when staged.
bool stageDuelChallenge();
// The talk box or the duel of the challenge holds the day.
bool duelOpen();
// The report line of the duel by its result (1: the challenged general lost and is wounded).
std::string settleDuel(CGeneral* challenged, CGeneral* challenger, int result);

// ---- found generals (month end)
// Asks about the first found general when there is one and no question is open; true while one is open.
bool askFoundGeneral();
void onFoundGeneralAnswer(int answer);

// True when nothing of the day's events holds the turn: the alert pass, the questions and the shows.
bool turnMayGoOn();

} // namespace dayevents
