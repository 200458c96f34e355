#pragma once

#include "general/CArmyUnit.h"
#include "world/CCityArea.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CArmyType;
class CCamp;
class CTroops;
class CGeneral;
class CWork;
class CTextBuffer;
class CXMLNode;
struct TCitySpecialAttribute;
namespace cocos2d {
class Ref;
}

// One row of the level table: the limits of a city level.
struct TCityLevel {
    int PeopleLimit = 0;
    int AgricultureLimit = 0;
    int IrrigationLimit = 0;
    int BusinessLimit = 0;
    int SafetyLimit = 0;
    int DefenceLimit = 0;
    int DimensionsLanguageID = 0;
};

// The process-wide level table, one row per level in file order (at most kMaxCityLevels).
class CCityLevelTable {
public:
    static constexpr int kMaxCityLevels = 11;
    static CCityLevelTable& instance();

    // Row `level`; a level the table does not hold reads as its nearest row (all zero for an empty table),
    // so a bad saved level never reads outside the table.
    const TCityLevel& row(int level) const;
    int size() const { return static_cast<int>(m_rows.size()); }
    // Keeps the first kMaxCityLevels rows; the rest are dropped with a log line.
    void setRows(std::vector<TCityLevel> rows);

private:
    std::vector<TCityLevel> m_rows;
};

// The city's government policy.
struct TCityPolicy {
    int agriculture = 0;
    int business = 0;
    int irrigation = 0;
    int defend = 0;
    int safety = 0;
    int support = 0;
    int storemoney = 0;
    int storefood = 0;
    int transportmoney = 0;
    int transportfood = 0;
    std::array<std::pair<int, int>, 10> armyTypePolicy{};
    std::array<int, 10> armyTypeFlags{};
    int conscription = 1;
    int transport = 0; // target city id
    int employ = 1;
    int move = 0;
    int targetcity = 0;
    int teimmediate = 0;
    int depute = 0;
};

// One city of the strategic map; the city manager owns every city for the whole run.
class CCity {
public:
    static constexpr int kSlotCount = 32; // slot n holds army type n for n = 1..31; slot 0 unused
    static constexpr int kSpecialAttributeSlots = 10;
    static constexpr int kMaxPeople = 5000000;
    static constexpr int kMaxSupport = 1000;
    static constexpr int kMaxStore = 99999999;
    // A store may go into debt: as deep as its top, far below what a campaign runs up and far enough inside an
    // int that a month's bookings cannot wrap it. The save's reader keeps the same limit.
    static constexpr int kMinStore = -kMaxStore;
    // Free generals who found a camp multiply its city's development (support too) past its level's
    // maximum, the more the later in the campaign; a founding again compounds it. This far limit holds
    // those values, in play and in a save, well inside an int for the rules that add to them.
    static constexpr int kMaxFoundedDevelopment = 1000000;
    static constexpr int kMonthStatKinds = 13;
    // What a camp knows of the city: the month's spying keeps it within 0..kMaxIntelligence, as a save's reader.
    static constexpr int kMaxIntelligence = 4000;

    CCity();
    ~CCity();
    CCity(const CCity&) = delete;
    CCity& operator=(const CCity&) = delete;

    // Returns the city to its state before a new game (see the .cpp for what stays).
    void reset();

    // Neither null nor the city manager's null city.
    static bool isValid(const CCity* city);

    // ---- field access
    int getId() const { return id; }
    int getAgriculture() const { return agri; }
    int getBusiness() const { return busi; }
    int getIrrigation() const { return irrig; }
    int getDefence() const { return defence; }
    int getSafety() const { return safety; }
    int getSafetyValue() const { return safety; }
    int getSupport() const { return support; }
    int getMoney() const { return money; }
    int getFood() const { return food; }
    int getPeople() const { return people; }
    int getSoldiers() const { return soldiers; }
    int getSiege() const { return siege; }
    bool isNotBesieged() const { return siege == 0; }
    CCamp* getCityOwner() const { return camp; }
    CGeneral* getSatrap() const { return satrap; }
    const std::string& getDescription() const { return desc; }
    bool isEnabled() const { return enabled; }
    std::vector<CGeneral*>& getOfficerList() { return officers; }
    std::vector<CGeneral*>& getFreeGeneralList() { return freeGenerals; }
    std::vector<CGeneral*>& getCaptiveList() { return captives; }
    int getOfficerCount() const { return static_cast<int>(officers.size()); }
    int& getMoneyRef() { return money; }
    int& getFoodRef() { return food; }
    TCityPolicy& getPolicy() { return policy; }
    std::array<int, 52>& getMonthStats() { return monthStats; }
    CArmyUnit* getArmySlots() { return armies; }
    CArmyUnit& getArmySlot(int n) { return armies[n]; }
    int getSlotSoldiers(int n) const { return armies[n].soldiers; }
    int getArmySoldiers(int n) const { return n == 0 ? 0 : armies[n].soldiers; }
    // (PosX x 36, PosY x 36) in pixels.
    std::pair<int, int> getMapPosition() const { return {PosX * 36, PosY * 36}; }

    // ---- values with the special-attribute bonus
    int getSpecialAttributeBonus(int kind) const;
    // The bonus of each kind into the sum beside it, the same as asking for each alone, from one walk over the
    // slots: for a reader of most of the city's figures at once.
    void getSpecialAttributeBonuses(std::span<const int> kinds, std::span<int> sums) const;
    int getAgricultureBonus() const { return getSpecialAttributeBonus(0); }
    int getEffectiveAgriculture() const { return agri + getAgricultureBonus(); }
    int getBusinessBonus() const { return getSpecialAttributeBonus(1); }
    int getEffectiveBusiness() const { return busi + getBusinessBonus(); }
    int getSupportBonus() const { return getSpecialAttributeBonus(2); }
    int getEffectiveSupport() const { return support + getSupportBonus(); }
    int getEffectiveMoney() const { return money + getSpecialAttributeBonus(28); }
    int getEffectiveFood() const { return food + getSpecialAttributeBonus(29); }
    int getDefenceBonus() const { return getSpecialAttributeBonus(30); }
    int getEffectiveDefence() const { return defence + getDefenceBonus(); }
    int getIrrigationBonus() const { return getSpecialAttributeBonus(32); }
    int getEffectiveIrrigation() const { return irrig + getIrrigationBonus(); }
    int getSafetyBonus() const { return getSpecialAttributeBonus(33); }
    float getFoodMonths() const;
    bool hasTransportPolicy() const;
    float getDefenceFactor() const;

    // ---- level limits
    const TCityLevel& getLevel() const { return CCityLevelTable::instance().row(dim); }
    int getMaxAgriculture() const { return getLevel().AgricultureLimit; }
    int getMaxBusiness() const { return getLevel().BusinessLimit; }
    int getMaxIrrigation() const { return getLevel().IrrigationLimit; }
    int getMaxSafety() const { return getLevel().SafetyLimit; }
    int getMaxDefence() const { return getLevel().DefenceLimit; }
    bool isDevelopmentMaxed(int kind) const;
    bool canUpgrade() const;
    int getStatByKind(int kind) const;

    // ---- intelligence
    // 0..3; while the tutorial guide runs it answers 3 and leaves the value as it is.
    int getIntelLevel() const;
    int getIntelPercent() const;

    // ---- special attributes
    bool hasSpecialAttributeId(int attributeId) const;
    bool hasSpecialAttribute(int attributeId) const;
    bool hasRumouredSpecialAttribute(int attributeId) const;
    // Marks every slot holding the attribute as known to the player (a tavern rumour told of it).
    void revealSpecialAttribute(int attributeId);
    const TCitySpecialAttribute* findStaticSpecialAttribute(int attributeId) const;
    const TCitySpecialAttribute* getStaticSpecialAttributeRecord(int slot) const;
    int getSpecialAttributeSwitch(int slot) const { return specialattributes[slot]; }
    int getSpecialAttributeGrade(int attributeId) const;
    bool canRecruitArmyType(int type) const;
    static int getPlayerSpecialTypeCount();

    // ---- generals
    int countOfficersWithWork(int type) const;
    int countOfficersWithWork20() const;
    bool isDeveloping() const;
    CWork* findDevelopmentWork(int type) const;
    CWork* findAttachedForceWork() const;
    bool isOfficerAtHome(const CGeneral* general) const;
    bool isMarchingFromSpecialCity() const;
    int countIdleHealthyOfficers() const;
    int countIdleHealthyNonLeaders() const;
    bool hasSickOfficer() const;
    int countVisibleFreeGenerals() const;
    int countHeldCaptives() const;
    int collectOfficers(std::vector<CGeneral*>& list) const;
    int collectPersons(std::vector<CGeneral*>& list) const;
    int collectIdleOfficers(std::vector<CGeneral*>& list) const;
    CGeneral* pickRandomIdleOfficer() const;
    int whereIsGeneral(const CGeneral* general) const;
    int collectMarchingOfficers(std::vector<CGeneral*>& list) const;
    const std::vector<std::pair<CGeneral*, int>>& getPlannedWorks() const { return plannedWorks; }
    bool hasModifiedDevelopment() const;
    // A march leaves from here or a march of the month aims at this city.
    bool isFightingHere() const;
    // Not besieged and no march from here stands at an enemy's walls.
    bool isQuietForAttack() const;
    // Appends the officers, then the children of a camp (5 to 15, not yet appeared) who live in this city.
    int collectOfficersAndChildren(std::vector<CGeneral*>& list) const;
    // The idle officer, the satrap left out, with the highest effective ability (the first wins ties); null
    // when none has that ability above 0.
    CGeneral* findBestIdleOfficer(int ability) const;
    // The same with the satrap included.
    CGeneral* findBestIdleOfficerAny(int ability) const;
    bool hostsFigurehead() const;
    // Officers older than 16 with a military aptitude above 60.
    int countMilitaryOfficers() const;
    // The officers' monthly money pay together.
    int getSalarySum() const;

    // ---- garrison (slots 1..31)
    int getTotalTroops() const;
    int getTotalWounded() const;
    int getTroopsAndWounded() const;
    int countArmyTypes() const;
    int getFrontSlotSoldiers() const;
    // Monthly food and money of the garrison: soldiers x the army type's CityCost / CityMoneyCost.
    int getGarrisonCityCost() const;
    int getGarrisonMoneyCost() const;
    // Both in one pass over the slots, each summed as its own function sums it.
    void getGarrisonCosts(int& foodCost, int& moneyCost) const;
    // The same pass giving getTotalTroops as well: a city's sheet asks for all three, and each walk over the
    // slots reads a line of memory a slot.
    void getGarrisonCosts(int& foodCost, int& moneyCost, int& troops) const;
    // The army type of the first slot 1..30 with more than 1000 soldiers, or null.
    CArmyType* findStrongArmyType() const;

    // ---- ids and ownership
    bool isSpecialCity() const { return id > 107; }
    bool isEmptySpecialCity() const { return id > 107 && isnull != 0; }
    bool isMinorSite() const { return id >= 59 && id <= 108; }
    bool isFirstMinorSite() const { return id >= 59 && id <= 68; }
    bool isLaterMinorSite() const { return id >= 68 && id <= 108; }
    bool isCapital() const;
    bool isSeatCity() const;
    bool isPlayerCapital() const;
    bool isPlayerCity() const;
    bool bordersOtherCamp() const;
    bool isNeighbour(const CCity* city) const;
    bool bordersActiveSpecialCity() const;

    // ---- road routes: (city, route steps) for the owner's cities
    using RouteList = std::vector<std::pair<CCity*, int>>;
    int collectRouteDistances(RouteList& list) const;
    int collectRoutesToOwnCities(RouteList& list) const;
    int collectRoutesToTowns(RouteList& list) const;
    int getRouteCost(const CCity* city) const;
    // Whether getRouteCost(city) is above 0, mostly without a search.
    bool hasRouteTo(const CCity* city) const;
    static int findRouteDistance(const RouteList& list, const CCity* city);
    // The distance collectRoutesToOwnCities would list for that one city (-1 when it lists none), with only
    // that city's road searched.
    int findRouteToOwnCity(const CCity* city) const;
    static int collectForeignNeighbours(const CCity* city, std::vector<CCity*>& list);
    int collectFriendlyForeignNeighbours(std::vector<CCity*>& list) const;
    void openRoadTile() const;
    void blockRoadTile() const;

    // ---- names and icons
    const char* getName() const;
    const char* formatName(char* buffer, std::size_t size) const;
    const char* getDescText() const;
    const char* getTypeIcon() const { return cityTypeIcon(CityType); }
    static const char* cityTypeIcon(int type);
    static int moneyStatTextId(int kind, bool expense);
    static int foodStatTextId(int kind, bool expense);
    static int specialAttributeNameTextId(int attributeId);
    // The language text of id 2302 + n in the buffer.
    static const char* formatOffsetText(int n, char* buffer, std::size_t size);

    // ---- development, population and support (clamped to the level's limits)
    void addAgriculture(int delta);
    void addBusiness(int delta);
    void addIrrigation(int delta);
    void addSafety(int delta);
    void addDefence(int delta);
    void addPeople(int delta);
    void addSupport(int delta);
    // Soldiers are counted inside the population; never below 0 soldiers.
    void addSoldiers(int delta);
    void addSlotSoldiers(int type, int delta) { armies[type].soldiers += delta; }
    void clearSlotOfUnitType(const CArmyUnit& unit) { armies[unit.armyType].soldiers = 0; }

    void setAgriculture(int v) { agri = v; }
    void setBusiness(int v) { busi = v; }
    void setIrrigation(int v) { irrig = v; }
    void setSafety(int v) { safety = v; }
    void setDefence(int v) { defence = v; }
    void setSupport(int v) { support = v; }
    void setPeople(int v) { people = v; }
    void setSoldiers(int v) { soldiers = v; }
    void setMoney(int v) { money = v; }
    void setFood(int v) { food = v; }
    void setSatrap(CGeneral* g) { satrap = g; }
    // The old and the new owner's ownedCitiesStamp rise.
    void setCamp(CCamp* c);
    // Rises whenever a city changes hands or the cities themselves come or go: what was worked out from the
    // cities' owners (the cells a camp's marches go around) can tell it is stale.
    static std::uint64_t ownersStamp() { return s_ownersStamp; }
    // Rises only when the cities themselves come or go (the city table is filled or emptied).
    static std::uint64_t citiesStamp() { return s_citiesStamp; }
    // Rises whenever a city comes to the camp or leaves it: what was worked out from the cities one camp owns
    // alone (its marches' roads and days) can tell it is stale while cities change hands between others. Kept
    // by the camp's address and never read from the camp, as a camp done away with may still be named by
    // cities that are given a new owner later.
    static std::uint64_t ownedCitiesStamp(const CCamp* camp);
    static void noteCitiesChanged()
    {
        ++s_ownersStamp;
        ++s_citiesStamp;
    }
    void setSiege(int v) { siege = v; }
    void setSubcampId(int v) { subcampid = v; }

    void markEmpty() { isnull = 1; }
    void markOccupied() { isnull = 0; }
    void joinMainDomain() { subcampid = 1; }
    // The share of the quarter's money and food income the city pays to the capital.
    void setTaxRates(float money, float food)
    {
        moneytax = money;
        foodtax = food;
    }
    void clearSubcampValues();
    void resetPolicy();
    void clearMonthExpenses() { me = 0, fe = 0; }
    int startUpgradeCountdown();

    // ---- money and food with the month's bookkeeping
    void addCityMoney(int amount, int reversal);
    void addCityFood(int amount, int reversal);
    // The month's figures by kind, held within an int as the month's revenue and expense are.
    void addMoneyIncomeStat(int kind, int amount);
    void addMoneyExpenseStat(int kind, int amount);
    void addFoodIncomeStat(int kind, int amount);
    void addFoodExpenseStat(int kind, int amount);

    // ---- generals moving in, within and out
    void addOfficer(CGeneral* general);
    void pushOfficer(CGeneral* general) { officers.push_back(general); }
    void appendFreeGeneral(CGeneral* general) { insertInIdOrder(freeGenerals, general); }
    static void insertInIdOrder(std::vector<CGeneral*>& list, CGeneral* general);
    void addFreeGeneral(CGeneral* general, bool strip);
    void addCaptive(CGeneral* general);
    void placeCaptive(CGeneral* general);
    // Into the captive list at its place in id order, unless it is there already; nothing else changes.
    bool keepCaptive(CGeneral* general);
    void removeCaptive(CGeneral* general);
    void removeGeneral(CGeneral* general, bool endSubcampPosts);
    void acceptGeneral(CGeneral* general);
    void chooseSatrap(bool force);
    // A marching force ends in this city: its generals join, its units enter the garrison, its money and
    // food are booked in.
    void returnTroops(CWork* work);

    // ---- fields
    std::vector<std::pair<CGeneral*, int>> plannedWorks;
    bool enabled = true;
    int id = 0;
    int CityType = 0;
    int CityType1 = 0;
    int State = 0;
    int Area = 0;
    int AreaSurface = 0;
    int Sort = 0;
    int maxdim = 0;
    int PosX = 0;
    int PosY = 0;
    std::vector<CCity*> neighbours;
    int staticSpecialAttributes[kSpecialAttributeSlots] = {};
    int hearsay[kSpecialAttributeSlots] = {};
    int PC = 0;
    int BFMap = 0;
    int dim = 0;
    int buildcitymonth = 0;
    int disaster[11] = {};
    int foodbv = 0;
    int moneybv = 0;
    float moneytax = 0.15f;
    float foodtax = 0.15f;
    float solditax = 15.0f;
    int intellige = 0;
    int royalfood = 0;
    int royalmoney = 0;
    float grain = 1.0f;
    int record = 0;
    float NPCLeaveRate = 0.0f;
    int Desc = 0;
    int ArmyType0 = 0;
    int ArmyType1 = 0;
    float DefenseEnhancement = 0.0f;
    // Loans come from the NPCs of slots 0..9: the city keeps one flag a slot; the loan page and the month's
    // settlement both take their lenders from this range.
    static constexpr int kLoanLenderSlots = 10;
    int LoanNpc[kLoanLenderSlots] = {};
    int Appearance = 0;
    int pestilence = 0;
    std::string strname;
    std::string desc;
    CArmyUnit armies[kSlotCount];
    int subcampEnd[5] = {};                   // agriculture, business, irrigation, defence, safety
    int subcampBegin[5] = {};                 // never above the matching end value
    int subcampEndStore[3] = {};              // food, money, soldiers
    int subcampBeginStore[3] = {};            // never above the matching end value
    std::map<int, int> specialAttributeFlags; // keys 179..193
    int soldiers = 0;
    int people = 0;
    int defence = 0;
    int agri = 0;
    int busi = 0;
    int irrig = 0;
    int safety = 0;
    int support = 0;
    std::vector<CGeneral*> officers;
    std::vector<CGeneral*> freeGenerals;
    std::vector<CGeneral*> captives;
    CGeneral* satrap = nullptr;
    CCamp* camp = nullptr;
    int captureday = 0;
    int fallday = 0;
    int specialattributes[kSpecialAttributeSlots] = {};
    int mmr = 0, mme = 0, mfr = 0, mfe = 0;
    int mr = 0, me = 0, fr = 0, fe = 0;
    int siege = 0;
    TCityPolicy policy;
    int money = 0;
    int food = 0;
    std::array<int, 52> monthStats{};
    std::vector<std::pair<int, int>> pooledRewards; // (exp, prestige)
    int subcampid = 1;
    int isnull = 1;

    // ---- the idle officers shown beside the city on the big map (CCitySeats.cpp)
    // (general, seat) pairs; a seat is the work type the officer is shown beside. A cache, never saved.
    const std::vector<std::pair<CGeneral*, int>>& getSeatList() const { return seats; }
    void clearSeats() { seats.clear(); }
    // Offers the seats 16, 5 and the development kinds 0..4 not yet at the level's maximum to the idle
    // officers serving a camp, in the officer list's order, until the seats run out.
    void rebuildSeats();
    std::vector<std::pair<CGeneral*, int>> seats;

    // ---- the month
    void poolReward(int exp, int prestige) { pooledRewards.emplace_back(exp, prestige); }
    void clearPooledRewards() { pooledRewards.clear(); }
    // Month end: each officer at home draws one pooled pair; the rest is dropped.
    void shareRewards();
    // Empties every city's planned works and plans the month's development works of idle officers.
    static void planDevelopmentWorks();
    // The month's plague: people, development and soldiers lost, officers falling ill.
    void applyPlague();
    // Appends the officers who fall ill.
    int fallIll(std::vector<CGeneral*>& list);
    // Each set special-attribute slot may find one of its produce items for the owner's storehouse.
    void findProduce();
    // Switches on the attributes whose technology, figure, general and brother-city conditions now hold.
    void checkSpecialAttributeUnlocks();
    // The city's convoy general (9200 + id, or 9800 + id from 100) carries the royal stores to the seat.
    void sendRoyalConvoy(int money, int food);
    // The combat strength of the garrison slots that hold soldiers.
    int getGarrisonStrength() const;

    // ---- uprisings and new camps' seats (CampRebellion.cpp)
    // The satrap takes the city and his followers into a camp of his own; 1 when it happened.
    int satrapRebellion();
    // The city's free generals found a camp (nothing when it has none).
    void foundFreeCamp();
    // A custom general's new camp: stores and garrison of a seat; the garrison total before.
    int prepareNewCampCity();
    int ensureGarrison();
    // Slots 1 and 25 each gain the rebels' soldiers; returns them.
    int addRebelGarrison();
    // Returns the food.
    int setRebelStores();

    // ---- the city's button on the world map (drawn by its map area; nothing while the city has none)
    void onMapNodeClicked(cocos2d::Ref* sender);
    // Ids above 67 are tinted with the owner's colour, the others carry the owner's flag; then the capital.
    void updateOwnerMarker();
    void updateRelationIcon(bool show);
    void updateSubcampIcon(bool show, int number);
    // The intelligence bar.
    void showHintMarker(bool show);
    void addSelectMarker();
    void removeSelectMarker();
    cocos2d::ui::Button* getMapNode() const { return cityArea ? cityArea->getMapButton() : nullptr; }
    cocos2d::ui::Widget* getAreaOverlay() const { return cityArea ? cityArea->getOverlayNode() : nullptr; }
    std::unique_ptr<CCityArea, CCityAreaDeleter> cityArea;

    // ---- save block and stage entry
    // Appends the city's block (a desc of one blank is emptied first).
    void save(CTextBuffer& buffer);
    void load(const CXMLNode& element);
    void readStageElement(const CXMLNode& element);
    // Enabled flag, name, description and the four level values only.
    void readStageElementShort(const CXMLNode& element);
    // One line of the stores to the debug output.
    void traceStores() const;

private:
    static inline std::uint64_t s_ownersStamp = 0;
    static inline std::uint64_t s_citiesStamp = 0;
    void loadArmy(const CXMLNode& army);
    void loadPolicy(const CXMLNode& node);
    void placeRouteBlocks() const;
    int collectRoutes(RouteList& list, bool includeSelf, bool townsOnly) const;
};

// True when an officer of the city is training this very unit.
bool isUnitInTraining(const CArmyUnit* unit, const CCity* city);
