#pragma once

#include <vector>

class CAffairs;
class CCamp;
class CCity;
class CGeneral;

// Runs a camp's turn through the affairs it owns (the player's by hand, every other camp's automatically),
// and carries the camp's day-30 step and month end.
class CCampTurnController {
public:
    // The answers of runTurn.
    static constexpr int kCallAgain = 0;
    static constexpr int kTurnOver = 3;

    CCampTurnController() = default;
    ~CCampTurnController();
    CCampTurnController(const CCampTurnController&) = delete;
    CCampTurnController& operator=(const CCampTurnController&) = delete;

    // Binds the controller to the camp with fresh affairs: the player's when it is the camp manager's player
    // camp, else the computer's.
    void init(CCamp* camp);
    // The same with the kind given (the big map's taking over of a camp names it).
    void init(CCamp* camp, bool manual);
    // Ends and deletes the affairs.
    void releaseAffairs();

    // One frame of the camp's turn: kCallAgain until the turn is over, then kTurnOver.
    int runTurn(float dt);
    // The affairs that answer for the city: the camp's own for its capital, else their deputy.
    CAffairs* getAffairsForCity(const CCity* city) const;
    // Who answers a fight's question for the city of a camp: those affairs, or the camp's own when the city has
    // no deputy of its own; null for a camp out of play.
    static CAffairs* affairsAnswering(CCamp* camp, const CCity* city);
    // The camp's month-end settlement.
    void monthEnd(int month);
    // Day 30: generals who trained the same army class, or conscripted, together grow closer.
    void lastDayStep(int month);

    // The per-turn counters and lists, cleared before the camp's turn.
    void clearTurnState();

    CCamp* getCamp() const { return camp; }
    CAffairs* getAffairs() const { return affairs; }
    bool isManual() const { return manual; }

    int state = 0; // 0 not begun, 1 own affairs, 2 the deputy
    CCamp* camp = nullptr;
    CAffairs* affairs = nullptr;
    CAffairs* secondAffairs = nullptr;
    bool manual = false;
    int turnCounters[3] = {};
    std::vector<int> turnLists[2];

private:
    void setCityBlink(bool on) const;
};

// The turn controllers by camp id: a camp's is made blank on first use and bound by init; they go when the camp
// records are dropped.
CCampTurnController& campTurnController(const CCamp* camp);
// A camp made during play gets its controller (the player's by hand) and, when asked, its place in the turn
// order: the start-up installs it for the camp records.
void installCampTurnControllers();
void bindCampMadeInPlay(CCamp* camp, bool manual, bool joinTurnOrder);

// Another camp's leader courts a general of the player's camp: loyalty lost, relation to the leader won.
void courtGeneralByCamp(CGeneral* general, CCamp* courtingCamp);
