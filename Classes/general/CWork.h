#pragma once

#include "general/CTroops.h"
#include "general/works/WorkTypeData.h"

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

class CArmyUnit;
class CCamp;
class CCity;
class CCombatStatistics;
class CGeneral;
class CTextBuffer;
class CXMLNode;
struct TMissionInfo;

// The order a general carries out over days. Every general holds one record by value; a general with no
// order holds an idle one (type -1). The record is what a general carries: made, moved, bound to him, cleared
// and freed beside it (general/CWork.cpp). What the days do to it is the rules' part, defined in game: each
// operation asks the type's row in the work types' table (game/WorkTypeTable), one row for every type, and
// the row calls the type's steps, the record's own below or those beside it in game; a type without a step
// or query there gives the neutral answer (0, nothing, no object), as a type out of range does. The records'
// floors reach that part only through cancel, getPath and load, which call the rules installed at start-up
// (general/WorkRules.h).
class CWork {
public:
    static constexpr int kIdle = -1;
    static constexpr int kLastType = 39;
    // The followers of a march, a relocation and a research (21..23), stepped by their master's work.
    static constexpr bool isFollowerType(int t) { return t >= 21 && t <= 23; }
    // The answer of update that asks to be called again on the next frame before the day goes on.
    static constexpr int kCallAgain = 100;
    // The days a work has run and the days its rules wait for: far beyond any campaign's (600 months are 18,000
    // days). The day's count stops there and a save's reader keeps the same range, so the rules' differences
    // of days cannot wrap.
    static constexpr int kMaxWorkday = 99999;
    // A day on the big map lasts this long unless the turn driver says otherwise (seconds).
    static constexpr float kDefaultDaySeconds = 1.2f;

    using Tile = std::pair<int, int>;
    using TileList = std::deque<Tile>;

    CWork();
    ~CWork();
    CWork(CWork&&) noexcept;
    CWork& operator=(CWork&&) noexcept;
    CWork(const CWork&) = delete;
    CWork& operator=(const CWork&) = delete;

    // ---- life cycle
    // Binds the record to its general: idle, his id, a random animation frame in [0, 10) and facing 0..7.
    void init(CGeneral* general);
    // The same binding with the figure's frame and facing given: records made on demand take no draw from
    // the game generator, so making one can never shift a seeded game.
    void initPosed(CGeneral* general, float frame, int facingIndex);
    // Starts a new order of the type. A running order is overwritten, but what its type owned is released
    // first.
    void setType(int newType);
    // Puts the drawn figure on the logical position, standing still and facing down.
    void resetMotion();
    // Stores the logical position; 1 when the type walks on the map.
    int setPosition(int x, int y);
    void setPhase(int value) { phase = value; }
    // Frees what the type owns and makes the work idle; money, food, class, phase and positions stay. 1.
    int reset();
    // Frees what the type owns before the general record is cleared; the type stays.
    void destroy();

    // Keeps the general's busy mark (BusyGeneralMarks) with the type; every writer of type calls it. A dozing
    // work wakes first.
    void noteTypeChanged();
    // Brings a dozing work's day count up to date and puts it back in the day's walk (see dozing below).
    void wake();

    // ---- the day
    int beginDay(int day);
    int update(int day, float frameSeconds);
    int endDay(int day);
    // Passes at once a day whose frame and end do nothing of the type's own (an idle happening before its last
    // day), leaving the record as beginDay, update and endDay would; false, with nothing changed, for any
    // other day, which then takes those three.
    bool passQuietDay(int day);
    int monthEnd();
    // 1 when the work is idle now, 0 when it goes on or cannot be cancelled.
    int cancel();
    void animate(float frameSeconds);
    // The length of a day for the figure's move (the turn driver sets it with its speed).
    static void setDaySeconds(float seconds);
    static float getDaySeconds();

    // ---- queries
    int getType() const { return type; }
    bool isIdle() const { return type == kIdle; }
    CGeneral* getGeneral() const { return general; }
    int getGeneralId() const { return generalId; }
    int getClass() const { return workClass; }
    int getState() const { return state; }
    int getPhase() const { return phase; }
    int getMoney() const { return money; }
    int getFood() const { return food; }
    int getWorkday() const { return dozing ? dozedWorkday() : workday; }
    // Worked out from the last day's move when first read after it: most records' figures are never drawn.
    int getFacing() const;
    bool isMoving() const { return moved != 0; }
    CCamp* getCamp() const;
    CCity* getCity() const;
    // The tiles of the route still to walk, for drawing, or null.
    const TileList* getPath() const;
    CCity* getTargetCity() const;
    // The general an away work goes to win, persuade or incite (types 14, 19, 31, 37), else null.
    CGeneral* getTargetGeneral() const;
    // The work of the general a follower (21..23) serves, or null.
    CWork* getMasterWork() const;
    // Text ids of the title and task text; 0 for none. Followers answer with their master's.
    int getTitleTextId() const;
    int getTaskTextId() const;
    char* getTitle(char* buffer, std::size_t size) const;
    char* getTaskText(char* buffer, std::size_t size) const;
    char* getTargetText(char* buffer, std::size_t size) const;

    // ---- save
    int save(CTextBuffer& out) const;
    // Reads a work element into this record. A type out of range, or a type whose ids do not check out,
    // leaves the work idle with a log line.
    int load(const CXMLNode& element);
    // After every work of the save is read: drops followers whose master holds no matching work.
    int afterLoad();

    // ---- starts of the types built here
    void startIrrigation(int workpos, int persistent);
    void startSafety(int workpos, int persistent);
    void startIntelligence(int workpos, int persistent);
    void startGoToCity(CCity* target);
    void startConvoy(int amountMoney, int amountFood);
    void startRefugees(CCity* start, CCity* target, int people, int safety, int support);
    void startRefugeesAt(int x, int y, CCity* start, CCity* target, int people, int safety, int support);
    void startFightFollower(CGeneral* master, int armyindex);
    void startRelocationFollower(CGeneral* leader);
    void startResearchAssistant(CGeneral* master);
    void startRelocation(CCity* target, const std::vector<CGeneral*>& party, int amountMoney, int amountFood);
    void startVisitorWalk(CCity* start, CCity* target);
    void startVisitorWalkAt(int x, int y, CCity* start, CCity* target);
    void startIdleHappening();
    void startResearch(CGeneral* assistant, int techid);
    void startTraining(CArmyUnit* unit, int persistent);
    // Agriculture (0), business (1), irrigation (2), safety (3) or defence (4) of the general's city.
    void startDevelopment(int developType, int workpos, int persistent);
    void startConscription(int armytype, int soldiers, int amountMoney, int amountFood, int isusedliteitem);
    // Walks home from the map position (x, y), or from where the work stands now.
    void startWalkBack(int x, int y);
    void restartWalkBack();
    void startReinforcement(CWork* targetFight, const CTroops& force);
    // The march and attack (6) against a city or another general's march.
    void startAttackCity(CCity* target, const CTroops& force);
    void startAttackTroops(CWork* target, const CTroops& force);
    // ---- starts of the works away from home
    void startPersonnelSearch(int area);
    void startTaskCompanion(int area, int taskid, int maingeneralid);
    // The next city of the searched area for a search or a companion.
    CCity* pickSearchCity();
    void startEmploy(CGeneral* target);
    void startSeekGeneral(CGeneral* target);
    void startMission(TMissionInfo* mission);
    void setDuelResult(int value);
    void startRumour(CCity* target, int amount);
    void startIncite(CGeneral* target, int amount, int itemId);
    // ---- starts of the raid on a city (36) and of the envoy of diplomacy (34)
    void startDestroyCity(CCity* target, CArmyUnit* garrison);
    // The player's envoy: the kind and terms are chosen on arrival.
    void startDiplomacy(CCamp* target);
    void startDiplomacyGift(CCamp* target, int amountMoney, int amountFood);
    void startDiplomacyRansom(CCamp* target, int amountMoney, int amountFood, const std::vector<CGeneral*>& captives);
    void startDiplomacyAlliance(CCamp* target, int amountMoney, int amountFood, int months);
    void startDiplomacyBreakOff(CCamp* target);
    void startDiplomacyTechExchange(CCamp* target, int given, int asked, int amountMoney, int amountFood);

    // ---- the marching force (6, 7, 11): its operations live in game/CWorkForce.cpp
    void setTroops(CTroops force);
    int consumeSupplies();
    void disbandIntoCity();
    bool takePrisoner(CArmyUnit* beaten, CGeneral* prisoner, CCombatStatistics* stats);
    // Whether a general of the beaten unit is never taken: no work, no valid camp, a camp leader, a system
    // unit, a special camp's general, a sub-camp post holder outside the main sub-camp.
    static bool refusesCapture(const CArmyUnit* beaten, const CGeneral* general);
    void releasePrisoners();
    void dropPrisoner(CGeneral* prisoner);
    int abandonTroops();
    void setRetreat() { retreat = 1; }
    int engage();
    int leaveFight(int fightResult);
    void growPairRelations();
    int countActiveUnits() const;
    int countGeneralsInAction() const;
    int getStrengthTotal() const;
    int getTroopCapacity() const;
    int getPrisonerCount() const { return static_cast<int>(prisoners.size()); }
    int canFight() const;
    int getSizeClass() const;
    // 3 when the enemy's leader heads a broken first unit, 2 when this work's does, else 1.
    int judgeBattle(const CWork* enemy) const;
    void capturePrisoners(CWork* enemy, int result, CCombatStatistics* stats);
    void getReachableArea(TileList& result, TileList& ownCities, TileList& candidates, int& startColumn,
                          int& startRow) const;
    void saveBattleData(CTextBuffer& out) const;
    // Reads the battledata child of the work element; false (with a log line) when an index or count was
    // refused. What could be read stays.
    bool loadBattleData(const CXMLNode& element);

    // ---- type steps others call
    void applyRefugeeArrival();
    void applyHappening(int kind);
    int getResearchMonthsLeft() const;
    int cancelResearch();
    // The month-end renewal of a persistent development work: 1 when it was paid for another month.
    int renewDevelopment();

    // The type's data; null when the record holds another type's.
    template <class T> T* data() { return std::get_if<T>(&typeData); }
    template <class T> const T* data() const { return std::get_if<T>(&typeData); }

    // ---- the common part
    CGeneral* general = nullptr;
    int phase = 0; // the type's sub-state, saved as pt
    int generalId = 0;
    int type = kIdle;
    int workClass = 0; // report class 1..6
    int state = 0;     // 0 ordered, 1 on the way out, 2 working, 3 coming back
    int workday = 0;
    int money = 0;
    int food = 0;
    int posx = 0;
    int posy = 0;
    float startx = 0, starty = 0;
    float endposx = 0, endposy = 0;
    float curposx = 0, curposy = 0;
    float movedeltax = 0, movedeltay = 0;
    float movespeed = 0;
    float targetdistance = 0;
    int moved = 0;
    float animFrame = 0;
    mutable int facing = 0;
    // The day's move whose direction the facing still has to be read from: from (x, y) to (x, y).
    mutable bool facingDue = false;
    float facingFrom[4] = {};
    int sprite = 0;
    TWorkTypeData typeData;

    // Battle data of a marching work (6, 7, 11): the generals captured and carried along, those taken in the
    // current fight (every capture goes into both), the enemy camp met and how the march ended.
    std::vector<CGeneral*> prisoners;
    std::vector<CGeneral*> capturedNow;
    CCamp* tmpenemycamp = nullptr;
    int released = 0;
    int garrisoned = 0;
    int retreat = 0;
    int fightworktype = 0; // 0 against a city, 3 against a force in the field
    // Fight works (6, 7, 11): the city the march aims at, how far its attack has come (3 = at the walls) and
    // the force it carries with its money and food.
    CCity* targetCity = nullptr;
    int attackStage = 0;
    CTroops troops;
    // Development works (0..4): set when the day's roll changed the gain.
    int dayModified = 0;

    // An idle happening whose quiet day left its figure standing still changes nothing but workday on its next
    // quiet days, so the day's walk leaves it out (dozingGeneralMarks) until it is read or changed: the days it
    // missed since the walk count dozeStamp are added when workday is read (getWorkday, save) or the work wakes.
    bool dozing = false;
    int dozeStamp = 0;

private:
    friend struct AwayWorkSteps;
    // The figure's move of the day's end: from where it is drawn toward the logical position.
    void moveAtDayEnd();
    // After the walk's quiet day of an idle happening: dozes when that day changes nothing but workday again.
    void dozeIfStill();
    int dozedWorkday() const;
    // Frees the heap objects of the type data, keeping the rest.
    void releaseOwned();
    void payFromCity(CCity* city, int amount);
    void refundToCity(CCity* city, int amount);
    void reportToCity(const CCity* city, const char* text) const;

    int cancelCityWork();
    int updateCityWork();
    int endDayCityWork(int day);
    int monthEndCityWork();
    int endDayIntelligence(int day);
    void applyDevelopmentMonth();
    int cancelConscription();
    void completeConscription();
    int updateWalkBack();
    int updateReinforcement();
    int endDayReinforcement();
    int updateGoToCity();
    int updateConvoy();
    void deliverConvoy();
    int updateRefugees();
    int cancelFollower();
    int updateRelocation();
    int cancelRelocation();
    void moveCaptivesToCapital();
    void resetRelocationParty();
    int updateVisitorWalk();
    int endDayIdleHappening(int day);
    void learnAbilityFromOfficer(int e);
    void learnSkillFromOfficer(int e);
    void findPresentItem(int e);
    void completeResearch();
    int endDayResearch();
    int endDayTraining(int day);
    int monthEndTraining();
    int cancelTraining();
    int walkHome(std::unique_ptr<CBackWalkPath>& path);

    // What cancel, getPath and load do by type, defined in game; game's rules (WorkTypeRules, in
    // game/WorkTypeTable) hand them to the record, and make the rows that call the record's own steps above.
    friend struct WorkTypeRules;
    int cancelByType();
    const TileList* pathByType() const;
    int loadByType(const CXMLNode& element);
};
