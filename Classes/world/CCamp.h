#pragma once

#include "world/CSubcamp.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCity;
class CGameItem;
class CGeneral;
class COfficial;
class CWork;
class CTextBuffer;
class CTroops;
class CXMLNode;

// One storehouse line; the item manager owns the item.
struct CampItemEntry {
    CGameItem* item = nullptr;
    int count = 0;
};

// One faction: the player's camp, a computer camp, a special camp (id above 1000) or the neutral camp. Cities,
// generals and items are referred to, not owned.
class CCamp {
public:
    static constexpr int kTechCount = 82;
    static constexpr int kColourCount = 143;
    static constexpr int kTeacherSlots = 7;
    // The camp's counts that rules add to and a save holds (its strengthening allowance, its stock of an item)
    // stay within -kMaxCount..kMaxCount: far beyond what a campaign gathers, far enough inside an int that an
    // addition cannot wrap. The save's reader keeps the same limits.
    static constexpr int kMaxCount = 99999999;
    // Months a computer camp has researched its technology: a research takes its days on the month grid, so the
    // count a save or a stage gives and the months added stop here, where its days stay inside an int.
    static constexpr int kMaxResearchMonths = 99999;
    static int heldCount(long long count)
    {
        return static_cast<int>(std::clamp<long long>(count, -kMaxCount, kMaxCount));
    }

    CCamp();
    ~CCamp();
    CCamp(const CCamp&) = delete;
    CCamp& operator=(const CCamp&) = delete;

    // Not null, not the neutral camp, and active. Inline: the rules ask it half a million times a campaign
    // decade.
    static bool isValid(const CCamp* camp) { return camp && !camp->m_neutral && camp->active != 0; }

    // The four bytes (red, green, blue, dark flag) of colour table entry index 0..142.
    static void getCampColor(int index, std::uint8_t out[4]);
    void getColor(std::uint8_t out[4]) const { getCampColor(color, out); }

    CCity* getCapital() const { return capital; }
    // The figurehead kept in the old capital moves along; the capital always belongs to sub-camp 1.
    void setCapital(CCity* city);
    std::vector<CCity*>& getCities() { return citys; }
    const std::vector<CCity*>& getCities() const { return citys; }
    int getCityCount() const { return static_cast<int>(citys.size()); }
    CGeneral* getLeader() const { return leader; }
    void setLeader(CGeneral* general);
    void keepLeaderId(const CGeneral* general);
    CGeneral* getLeaderOrKept() const;
    CGeneral* getDs() const { return ds; }
    void setDs(CGeneral* g) { ds = g; }
    CGeneral* getIm() const { return im; }
    void setIm(CGeneral* g) { im = g; }
    CGeneral* getGov() const { return gov; }
    void setGov(CGeneral* g) { gov = g; }
    CGeneral* getTeacher(int slot) const { return teacher[slot]; }
    void setTeacher(int slot, CGeneral* g) { teacher[slot] = g; }
    void clearTeachers();
    void clearInheritOrder();
    int hasTech(int index) const { return techs[index]; }
    void setTech(int index, int value) { techs[index] = value; }
    std::vector<CampItemEntry>& getItemList() { return items; }
    const std::vector<CampItemEntry>& getItemList() const { return items; }

    // ---- storehouse (the item manager owns the items; a line only points to one)
    // Nothing when no instance has that id.
    void addItemById(int itemId, int n);
    void addItem(CGameItem* item, int n);
    void removeItemById(int itemId, int n);
    // Marks every stored item as this camp's and no general's, as putting an item in the storehouse does.
    void claimStoredItems();
    // Stores one of an item found or won elsewhere: a unique one first leaves where it was (another camp's
    // storehouse, a general's hands), so it is never in two places (a save would hold both, and its restore
    // keep only one).
    void takeOverItem(CGameItem* item);
    void giveItemToGeneral(CGameItem* item, CGeneral* general, int flag);
    // The stored item for equipment slot 0..5 (0 the weapon, matched by weapon kind), or null.
    CGameItem* findStoreItemForSlot(int slot, const CGeneral* general) const;
    // Month end of a camp the player does not control: the best stored items go to the best officers.
    void equipOfficers();
    // Produce items of the cities' special attributes 179..193.
    void grantSpecialProduce();

    // ---- cities, capital posts, offices and succession
    // The first city becomes the capital.
    void addCity(CCity* city);
    // The city's owner is left to the caller.
    void removeCity(CCity* city);
    COfficial* refreshFromLeader();
    void addPolicyArea(int area);
    void resetPolicyAreas();
    void fillCapitalPosts();
    void validateCapitalPosts();
    void validateTeachers();
    void removeTeacher(const CGeneral* general);
    void stripOffices(bool keepLocked);
    // Fills the vacant offices below the leader's own office with the best qualified officers.
    void autoAssignOffices(bool respectLocks);
    bool canAutoAssignOffices() const;
    int getHeirs(std::vector<CGeneral*>& list);
    void validateInheritOrder();
    // 1 no heir left, 0 the first heir is in the capital, 2 elsewhere.
    int getSuccessionState();
    // Appends the capital's officers, best successor first (then, for a computer camp, those of its other
    // cities that are not minor sites).
    int rankSuccessors(std::vector<CGeneral*>& list) const;
    // The first eligible general of the order of succession (fromOrder 1), else of the ranking (0), else null.
    CGeneral* chooseHeir(int& fromOrder);
    // The new leader's prestige and notoriety after taking over from previous.
    void inheritFame(CGeneral* previous);
    // A new leader: each officer's loyalty is scaled by his attitude toward him, beyond the usual bounds.
    void adjustLoyaltyToLeader();

    // ---- sub-camps (1 is the camp itself; further ones 2..6)
    void refreshMainSubcamp();
    CSubcamp* findSubcamp(int id);
    CCity* getSubcampSeat(int id);
    int collectSubcamps(std::vector<CSubcamp*>& list);
    int copySubcampList(std::vector<CSubcamp*>& list) const;
    int collectSubcampCities(int id, std::vector<CCity*>& list);
    int collectSubcampCitiesOf(const CSubcamp* subcamp, std::vector<CCity*>& list) const;
    int countSubcampCities(int id) const;
    int nextFreeSubcampId() const;
    CSubcamp* createSubcamp(CGeneral* const holders[4], const std::vector<CCity*>& cities);
    void removeSubcamp(int id);
    // Clears the record and returns its cities to sub-camp 1; the caller unlinks and owns it.
    void freeSubcamp(CSubcamp* subcamp);
    void removeCityFromSubcamp(CCity* city);
    void assignCityToSubcamp(CSubcamp* subcamp, CCity* city);
    void assignSeatToSubcamp(CSubcamp* subcamp, CCity* city);
    void clearSubcampPost(int id, int post);
    void setSubcampPost(CSubcamp* subcamp, int post, CGeneral* general);
    void subcampMonthStep();
    int getSubcampTroops(int id);
    int getSubcampWounded(int id);
    int getSubcampConscripts(int id);
    int getSubcampMoney(int id);
    int getSubcampFood(int id);
    int getSubcampOfficerCount(int id);
    int getSubcampMoneyRevenue(int id);
    int getSubcampMoneyExpense(int id);
    int getSubcampFoodRevenue(int id);
    int getSubcampFoodExpense(int id);
    // The cities' own soldiers values, and the soldiers marching out of the sub-camp's cities this month.
    int getSubcampSoldiersValue(int id);
    int getSubcampMarchingSoldiers(int id);

    // Refreshes the owner markers and hides the border segments between two cities of this camp.
    void hideInnerBorders();

    // ---- save block and stage entry
    void save(CTextBuffer& buffer) const;
    // Fills a freshly made camp from its save block; ids that name nothing are skipped.
    void load(const CXMLNode& element);
    void loadFromStage(const CXMLNode& element);
    // Groups of ids joined by "," (each id followed by one) and "-" between groups.
    std::string buildPolicyText() const;
    void parsePolicyInfo(const char* text);

    // ---- technologies 0..81
    void researchTech(int index);
    // Appends the technologies ready for research in index order; returns the list's length.
    int collectResearchableTechs(std::vector<int>& list) const;
    // Sum of the bonus values of the researched technologies 1..81 of that bonus type.
    float getTechPlus(int type) const;
    int getStrengthenSize() const { return strengthensize; }
    void setStrengthenSize(int n) { strengthensize = n; }
    void addStrengthenSize(int n) { strengthensize = heldCount(static_cast<long long>(strengthensize) + n); }
    bool hasProtectUnion() const { return protectunioncount > 0; }
    void setUnionTargetId(int id) { uniontargetid = id; }
    int getSubcampCountWithMain() const { return static_cast<int>(subcamps.size()) + 1; }
    // contryid = id; a country title 1..63 also gives the camp that title's colour.
    void setCountry(int id);

    // ---- totals over the camp's cities
    int getTotalMoney() const;
    int getTotalFood() const;
    int getTotalTroops() const;
    int getTotalWounded() const;
    int countGarrisonUnits() const;
    int getTotalConscripts() const;
    int getTotalPeople() const;
    int countOfficers() const;
    int countConnectedFreeGenerals() const;
    int getLastMonthMoneyRevenue() const;
    int getLastMonthMoneyExpense() const;
    int getLastMonthMoneyBalance() const;
    int getLastMonthFoodRevenue() const;
    int getLastMonthFoodExpense() const;
    int getLastMonthFoodBalance() const;
    int getPlaguePeopleEighth() const;
    int getPlaguePeopleDiv80() const;
    int countTowns() const;
    int countCitiesAboveLevel1() const;

    // ---- lists (appended; the new length is returned)
    int appendOfficers(std::vector<CGeneral*>& list) const;
    int collectOfficers(std::vector<CGeneral*>& list) const { return appendOfficers(list); }
    int collectPersons(std::vector<CGeneral*>& list) const;
    int gatherPersons(std::vector<CGeneral*>& list) const { return collectPersons(list); }
    int collectDisloyalOfficers(std::vector<CGeneral*>& list) const;
    // Officers for whom the item tables hold an exclusive equipment set.
    int collectOfficersWithSuitEquip(std::vector<CGeneral*>& list) const;
    int collectActiveType38Works(std::vector<CWork*>& list) const;
    int collectOtherCities(const CCity* city, std::vector<CCity*>& list) const;
    int collectMainSubcampCities(std::vector<CCity*>& list) const;
    int collectPlagueCities(std::vector<CCity*>& list) const;

    // ---- single answers
    CGeneral* findOfficerByOffice(const COfficial* office) const;
    CCity* nearestOwnCity(const CCity* city) const;
    CWork* getCapitalResearchWork() const { return capitalWorkOfType(9); }
    CWork* getCapitalIntelWork() const { return capitalWorkOfType(10); }
    bool capitalHasWork(int type) const;
    bool capitalIdIn108To114() const;
    bool capitalIdIn127To130() const;
    bool capitalIsEmptySpecialCity() const;
    bool leaderGravelyUnwell() const;
    bool hasSickOfficers() const;
    bool isSpecialCamp() const { return id > 1000; }
    bool isPlayerCamp() const;
    bool hasPolicyInfo() const { return !isPlayerCamp() && !camppolicyinfo.empty(); }
    bool hasPolicyArea(int area) const { return camppolicy >= 0 && (camppolicy >> (area + 1) & 1); }
    bool isSubcampSeat(const CCity* city) const;
    // ---- storehouse questions
    // Count of the first line holding an item of that id, else 0.
    int getItemCount(int itemId) const;
    // Count of the line holding that very instance, else 0.
    int getItemCountOf(const CGameItem* item) const;
    int getTotalStoredItems() const;
    bool hasItemOfClass(int itemClass) const;
    // Distinct item ids in the storehouse and in the equipment and extra slots of the camp's officers.
    int countDistinctItems() const;
    // Every technology 1..81 that the table opens is researched.
    bool allTechsResearched() const;
    // Soldiers of the month's marches (work type 6) led by generals of this camp.
    int getMarchingSoldiers() const;
    bool capitalHostsGeneral8007() const;
    // An officer other than the leader, at home, holds an office other than the empty one.
    bool hasOfficedGenerals() const;

    // ---- territory (cleared lists in ascending city id, unless said)
    int collectBorderCities(std::vector<CCity*>& list) const;
    int collectFrontierCities(std::vector<CCity*>& list) const;
    // Appended without clearing; a camp already listed is not added again.
    int collectNeighbourCamps(std::vector<CCamp*>& list) const;
    CCamp* getPlayerCampIfNeighbour() const;
    bool isNeighbourCamp(const CCamp* camp) const;
    bool onlyPlayerAround() const;
    bool hasPolicyTargetIn(const CCamp* camp) const;
    bool policyTargetsAllPlayer() const;
    static constexpr int kPolicyGridSize = 20;
    void collectPolicyTargetGrid(CCity* out[kPolicyGridSize][kPolicyGridSize]) const;
    static int collectPlayerCitiesAround(const CCity* city, const CCity* excluded1, const CCity* excluded2,
                                         const CCity* excluded3, std::vector<CCity*>& list);
    static int collectPlayerCitiesAround(const CCity* city, const CCity* excluded1, const CCity* excluded2,
                                         std::vector<CCity*>& list)
    {
        return collectPlayerCitiesAround(city, excluded1, excluded2, nullptr, list);
    }
    // Attack targets among the extra cities next to the camp (only with content switch 0), kept with the
    // candidates already in the list; with flag set a city needs a road from the start city through the
    // camp's own land. The list is rewritten in id order; its length is returned.
    int collectSpecialTargets(const CCity* start, std::vector<CCity*>& list, bool flag) const;
    // The enabled neighbours of the camp's frontier and of its cities reachable from the start city (with
    // flag set), and the start city's own neighbours of its owner; in id order.
    int collectReachableTargets(const CCity* start, std::vector<CCity*>& list, bool flag) const;

    // ---- names
    const char* getName(char* buffer, std::size_t size) const;
    const char* getCountryName(char* buffer, std::size_t size) const;
    int getCountryRank(int* rank) const;
    int getCountryId() const;
    // The first character of the country title for a ruler (a title is chosen first when the camp has none),
    // else of the leader's surname; empty without a leader.
    std::string getFlagCharacter();

    int active = 0;
    int id = 0;
    int color = 0;
    int techschedule = 0;
    int camppolicy = -1;
    COfficial* leaderOffice = nullptr;
    int inheritorder[5] = {};
    int technologyorderType = 0;
    int contryid = 0;
    int campStart = 0;
    // The visitor summons and the item type a new game gives the player who leads this camp (stage a13, a14;
    // not saved: a restored game has its own counters).
    int startVisitorCount = 0;
    int startItemType = 0;
    std::vector<CCity*> policyTargetCities;
    std::vector<std::vector<int>> camppolicyinfo;
    float campbuff[8] = {};
    int protectunioncount = 0;
    int extitem[15] = {};
    std::vector<CCity*> citys;
    int leaderId = 0;
    CGeneral* leader = nullptr;
    CGeneral* ds = nullptr;
    CGeneral* im = nullptr;
    CGeneral* gov = nullptr;
    CGeneral* teacher[kTeacherSlots] = {};
    // What the camp AI's recruiting actions remember for the game (saved with the camp): the recruited mark and the
    // generals already tried for this camp; on the player's camp the lured and incited marks and the generals
    // already tried by incitement.
    struct AiMarks {
        bool recruited = false;
        bool lured = false;
        bool incited = false;
        std::vector<int> triedGenerals;
        std::vector<int> incitedGenerals;
    };
    AiMarks aiMarks;
    int strengthensize = 0;
    CCity* capital = nullptr;
    int techs[kTechCount] = {};
    int intel = 0;
    std::vector<CampItemEntry> items;
    int uniontargetid = -1;
    CSubcamp mainSubcamp{1};
    std::vector<std::unique_ptr<CSubcamp>> subcamps;
    int conquestItems = 0;
    int conquestMoney = 0;
    int conquestFood = 0;
    int conquestCapturedGenerals = 0;
    int conquestCapturedSoldiers = 0;

    // The save's `subcampinfo` element: the camp's further sub-camps (ids 2..6, each once), replacing its list.
    void loadSubcamps(const CXMLNode& info);

private:
    friend class CCampManager;
    // Set on the camp manager's neutral camp alone, when the manager is made: camps are never copied.
    bool m_neutral = false;

    CWork* capitalWorkOfType(int type) const;
    void loadItems(const CXMLNode& list);
    void loadAiMarks(const CXMLNode& marks);
    bool visitVacantOffices(bool respectLocks, bool skipAway, bool assign);
    void dropForeignHeirs();
    bool isEligibleHeir(const CGeneral* general) const;
    int sumSubcampCities(int id, int (*value)(const CCity&));
    bool holdsRulerOffice() const;
};
