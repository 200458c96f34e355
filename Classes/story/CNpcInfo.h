#pragma once

#include <array>
#include <vector>

class CCity;
class CGeneral;

// One NPC of the campaign (a caravan, a visitor of the academy, tavern or workshop), played by a general who
// belongs to no camp: the city he stays in, whether he is shown, the task he offers with its parameters, and
// his loans.
struct CNpcInfo {
    static constexpr int kValueCount = 23;
    static constexpr int kNoTask = 57;
    // Tasks above this one are never open for the scene lists: 56 is the duel challenge, 57 none.
    static constexpr int kLastListedTask = 55;
    // The cost of a route that cannot be walked, so an unreachable NPC never looks the cheapest.
    static constexpr int kNoRouteCost = 999;
    // The duellists' kinds.
    static constexpr int kFirstDuellist = 26;
    static constexpr int kLastDuellist = 29;

    static constexpr bool isDuellist(int kind) { return kind >= kFirstDuellist && kind <= kLastDuellist; }
    // The ability experience a duel with an NPC of the kind is worth; 0 for a kind that does not duel.
    static constexpr int duelAmount(int kind)
    {
        constexpr int kAmounts[] = {600, 500, 400, 300};
        return isDuellist(kind) ? kAmounts[kind - kFirstDuellist] : 0;
    }

    // ---- from config/npctask/npcinfo.txt
    int id = 0; // the NPC's number 0..29 ("ID"), his kind: it picks his group, task choice and tables
    int icon = 0;
    float moveRate = 0; // kept; the month's move uses the city's own rate
    std::vector<int> taskList;
    int param0 = 0;
    int param1 = 0;
    int generalId = 0; // the general record that plays the NPC
    int callMoney = 0;
    float loanMoneyRate = 0;
    float loanFoodRate = 0;

    // ---- kept in the save
    CCity* city = nullptr;
    int stageCity = 0; // the city a stage seats him in; a new game's scatter leaves him there
    int active = 0; // saved as "visible": 1 while his general is idle and shown
    int currentTask = kNoTask;
    std::array<int, kValueCount> values{}; // the current task's parameters
    int intimacy = 0;
    int loanMoney = 0;
    int loanMoneyTime = 0;
    int loanFood = 0;
    int loanFoodTime = 0;

    // ---- not saved
    int loanFlag = 0;        // set by the loan page while it lists his offers
    int challengeTarget = 0; // the general his duel challenge names (0 none)

    // Null when his general is not in play.
    CGeneral* getGeneral() const;
    // The current task is 55 or below and offered, not done.
    bool hasOpenTask() const;
    // In the city and not travelling (no work, or a work not under way).
    bool isStayingIn(const CCity* city) const;
    bool isStaying() const;
    // Road cells from him to the city; 999 when he has no position or there is no route.
    int getRouteCost(const CCity* target) const;
    // What the calling page measures a visitor by: the route cost from where he is now.
    int getDistanceTo(const CCity* target) const { return getRouteCost(target); }
    // Staying in the city: not while his general walks a work under way.
    bool isPresentIn(const CCity* where) const;
    // values[17] / 100 when above 1, else 2.
    float getExchangeRate() const;
    void addIntimacy(int delta);
    // Lifts an intimacy below 50 to the value.
    void raiseIntimacyTo(int value);
    int getLoanFlag() const { return loanFlag; }
    bool isLoanListed() const { return loanFlag != 0; }
    void setLoanListed() { loanFlag = 1; }
    void clearLoanListed() { loanFlag = 0; }
    int getChallengeTarget() const { return challengeTarget; }
    void setChallengeTarget(int target) { challengeTarget = target; }
    void clearChallengeTarget() { challengeTarget = 0; }

    // The month's task choice with its parameters (NpcTaskChoice.cpp).
    void pickMonthlyTask();
    // The caravan tasks' offer (kinds 0..6): exchange rate, loans, goods and food stocks.
    void offerCaravanTrade();
    // The exchange rate by the owner camp's food and money, the month and the kind.
    void priceExchange();
    // The caravan's loan offers: a lender the player owes keeps his offer of that kind.
    void drawLoanOffers();
    // The caravan's goods: four of his kind's special goods, sixteen others.
    void drawCaravanGoods();
    // The computer's completion of his open task in a city it runs (NpcAiCompletion.cpp).
    void completeTaskByAi();

    // Sets out from one city for another as his general's present work; the target is his city from now.
    void travel(CCity* from, CCity* to);

    // Runs his open task as the NPC mission with twelve arguments: his general, his kind, values 0..9.
    void startTask();
    // Marks his task done and leaves him with none.
    void finishTask();
};
