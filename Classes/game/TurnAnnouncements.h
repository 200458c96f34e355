#pragma once

#include <string>
#include <vector>

class CCity;
class CGeneral;

// What the month tells the player when it is done: the queues filled during the days and by the month's
// rules, shown at the end of each day, after day 30 and at the month end, each as an illustration, a talk box
// or a report line. The shows run one at a time: the turn loop waits while one is on screen.
namespace announcements {

struct Queues {
    std::vector<std::string> messageA; // city captures, after day 30
    std::vector<std::string> messageD; // strongholds and captures, at the day end
    std::vector<std::string> messageE; // plunder, at the day end
    std::vector<std::string> talk;     // veterans' words, at the month end
    std::vector<int> joinedCaptives;   // general ids
    std::vector<int> foundTreasures;   // item ids
    CGeneral* twoGenerals[2] = {};
    bool twoGeneralsShown = false;
    std::vector<int> fourPictures;
    std::vector<CCity*> borderNotices;
    std::string monthEndNotice;
};
Queues& queues();
// Empties every queue and the shows not yet seen (a new game, a load, a test).
void clear();

void queueMessageA(const char* text);
void queueMessageD(const char* text);
void queueMessageE(const char* text);
void queueTalk(const char* text);
// The recruitment of a general by a camp's leader, shown at the month end in the order given.
void setTwoGeneralsEvent(CGeneral* first, CGeneral* second);
// The player's new month starts without last month's recruitment event.
void clearTwoGeneralsEvent();

// ---- the shows
// Queues an illustration with its text.
void showIllustration(int illustration, const std::string& text);
// A talk box of the speaker; the turn waits until it is closed.
void showTalk(const std::string& text, CGeneral* speaker);
// Puts the next show on screen when the last is done; true when none is showing or waiting.
bool pump();
// The illustrations shown so far, for traces and tests: (illustration, text).
const std::vector<std::pair<int, std::string>>& shownLog();

// ---- name lists
// The first `limit` names joined by ","; then the text `fewText` when there are fewer than `atLeast` names,
// else `manyText` with the count (0 for no text).
std::string joinNames(const std::vector<std::string>& names, int limit, int fewText, int manyText, int atLeast);
// The dead generals' illustration text: names alone below three, text 2207 after exactly three, 2208 with
// the count from four; wrapped in 2209.
std::string deadGeneralsText(const std::vector<CGeneral*>& dead);
std::string defectorsText(const std::vector<CGeneral*>& defectors);

// ---- assassinations
// The attempt of general 9067 on the target; the report text (empty when either is missing).
std::string attemptAssassination(int targetId);

// ---- the points of the month
void dayEnd(bool inBattle);
// After day 30: the capture messages.
void afterDayThirty(bool inBattle);
// The month end before the rebellions: two generals, the dead, defectors, new adults, the heir warning,
// assassinations, talk, four pictures and the appeared cities.
void monthEnd(bool inBattle);
// After the rebellions: rebel and independent cities, border notices and the month-end notice.
void afterRebellions();
// The player's cities whose officers renew their development works, the capital first, in the report log.
void persistentDevelopmentReport();

} // namespace announcements
