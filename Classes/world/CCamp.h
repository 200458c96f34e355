#pragma once

#include "game/CCampTurnController.h"
#include "world/CSubcamp.h"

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

    CCamp();
    ~CCamp();
    CCamp(const CCamp&) = delete;
    CCamp& operator=(const CCamp&) = delete;

    // Not null, not the neutral camp, and active.
    static bool isValid(const CCamp* camp);

    // The four bytes (red, green, blue, dark flag) of colour table entry index 0..142.
    static void getCampColor(int index, std::uint8_t out[4]);
    void getColor(std::uint8_t out[4]) const { getCampColor(color, out); }

    CCity* getCapital() const { return capital; }
    void setCapital(CCity* city) { capital = city; }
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
    int getStrengthenSize() const { return strengthensize; }
    void setStrengthenSize(int n) { strengthensize = n; }
    void addStrengthenSize(int n) { strengthensize += n; }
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
    CCampTurnController turnController;
    int technologyorderType = 0;
    int contryid = 0;
    int campStart = 0;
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

private:
    CWork* capitalWorkOfType(int type) const;
    bool holdsRulerOffice() const;
};
