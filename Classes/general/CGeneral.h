#pragma once

#include "game/CWork.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CCamp;
class CCity;
class CGameItem;
class COfficial;

// One person of the world: a general, a child, a captive, a dead ancestor or a system unit. All records are
// made once by the general manager and reused for every campaign; everything else points into them.
//
// Ids: 1..1,999 the stage's generals, 2,000..2,999 reserved (not in play), 3,000..7,999 made in play,
// 8,000..9,999 system units (8,007 the figurehead); -1 the manager's placeholder.
class CGeneral {
public:
    static constexpr int kAbilityCount = 30;
    static constexpr int kSkillCount = 19;
    static constexpr int kEquipSlots = 6;
    static constexpr int kExtSlots = 3;
    static constexpr int kSpecialAttrSlots = 10;
    static constexpr int kFirstReservedId = 2000;
    static constexpr int kFirstCreatedId = 3000;
    static constexpr int kFirstSystemId = 8000;
    static constexpr int kMinRelation = -9999;
    static constexpr int kMaxRelation = 9999;

    enum PersonalState {
        kNotAppeared = 0,
        kChild = 1,
        kFree = 2,
        kServing = 3,
        kCaptiveInCity = 4,
        kCaptiveInField = 5,
        kDead = 6,
        kSystem = 7,
        kNotInPlay = 8,
    };

    explicit CGeneral(int id);
    ~CGeneral();
    CGeneral(const CGeneral&) = delete;
    CGeneral& operator=(const CGeneral&) = delete;

    // Empties the record for a new game or before a load; id, dates, character values, duel values and the
    // people-database values stay.
    void reset();
    // The reset of a created-general record (3,000..7,999): also clears what a made general brought along.
    void resetCreated();
    // Free with a city, serving, captive, or a system unit.
    bool isOnMap() const;

    // Queries
    int getId() const { return id; }
    // Surname and given name joined with a space.
    const char* getFullName(char* buffer, std::size_t size) const;
    CCamp* getCamp() const { return camp; }
    CCity* getCity() const { return city; }
    COfficial* getOfficial() const { return official; }
    int getLoyalty() const { return loyalty; }
    int getPersonalState() const { return personalstate; }
    int getHealthState() const { return health; }
    bool isGravelyUnwell() const { return health >= 7 && health <= 12; }
    bool isGravelyIll() const { return isGravelyUnwell(); }
    bool isUnwell() const { return health != 0; }
    int getConnectionWithPlayer() const { return connectionwithplayer; }
    int getExp() const { return exp; }
    int getBirthYear() const { return birth; }
    // Current year minus birth year.
    int getAge() const;
    // Base plus trained part, kept in 0..256; index outside 0..29 gives 0.
    int getAbility(int index) const;
    // The highest effective ability; a later index wins ties.
    int getBestAbilityIndex() const;
    // 0..15 from exp.
    int getExpLevel() const;
    int getMaxSoldiers() const;
    // 0 for the general types 0, 2, 4, 7, 9 and 10, else 1; must equal an office's class for him to hold it.
    int getOfficeClass() const;

    CWork* getWork() { return &work; }
    const CWork* getWork() const { return &work; }
    bool isIdle() const { return work.type == CWork::kIdle; }
    bool isBusy() const { return !isIdle(); }
    // The current work takes him out of his city.
    bool isAwayOnWork() const;
    bool isCampLeader() const;
    bool isInPlayerCamp() const;

    CGameItem* getEquippedItem(int slot) const;
    CGameItem* getExtItem(int slot) const;

    // Changes
    // Tells the world before a change, so the player's posts drop his id.
    void setCamp(CCamp* value);
    void setCity(CCity* value) { city = value; }
    void setConnectionWithPlayer(int value) { connectionwithplayer = value; }
    void setEntryYear(int value) { entryyear = value; }
    // State 6 also pulls the death year back to the current year when it lies later.
    void setPersonalState(int state);
    // Sets the health state for a cure (0) or a worse state.
    void worsenHealth(int state);
    void addLoyalty(int delta);
    void setLoyalty(int value) { loyalty = value; }
    void addExp(int delta);
    // Not below 0.
    void addPrestige(int delta);
    void adjustNotoriety(int delta);

    // Relations (one-sided, -9,999..9,999; no entry means 0)
    int addRelationById(int otherId, int delta);
    void addRelationWith(const CGeneral* other, int delta);
    void setRelationWith(const CGeneral* other, int value);
    void raiseRelationTo(const CGeneral* other, int value);
    int getRelation(int otherId) const;
    int findRelation(int otherId, bool& found) const;
    const std::map<int, int>& getRelationMap() const { return cof; }
    void clearRelations() { cof.clear(); }
    int getRelationWithLeader() const;
    void addRelationWithLeader(int delta);
    int getRelationWithPlayerLeader() const;
    // 1 enemy, 3 brother candidate, 4 sworn brother, 5 child, 6 spouse, 7 mother, 8 father, 9 himself, else 2.
    int getRelationKind(const CGeneral* other) const;

    // Collectors: append generals in ascending id order of the relation map.
    void collectMortalEnemies(std::vector<CGeneral*>& out) const;
    void collectEnemies(std::vector<CGeneral*>& out) const;
    void collectBrotherCandidates(std::vector<CGeneral*>& out) const;
    void collectFriendlyLeaders(std::vector<CGeneral*>& out) const;
    void collectClanMembers(std::vector<CGeneral*>& out) const;
    bool isMortalEnemy(const CGeneral* other) const;
    bool isEnemy(const CGeneral* other) const;
    bool isBrotherCandidate(const CGeneral* other) const;

    // Family
    bool isSameClan(const CGeneral* other) const;
    bool isSameFamily(const CGeneral* other) const;
    bool isSwornBrother(const CGeneral* other) const;
    bool isChild(const CGeneral* other) const;
    bool isSpouse(const CGeneral* other) const;
    bool hasSpouse(const CGeneral* other) const { return isSpouse(other); }
    bool isParent(const CGeneral* other) const;
    bool hasSameFather(const CGeneral* other) const;
    int countLivingSpouses() const;

    // The child factor of ages 5..15 (0.80 + 0.02 x (age - 5)), applied to and removed from the base
    // abilities when a child joins or leaves the player's camp with his father.
    float getChildAbilityFactor() const;
    void applyChildAbilityFactor();
    void removeChildAbilityFactor();

    // Fields, in the record's order.
    int id;
    std::string strsurname;
    std::string strname;
    std::string strword;
    int sex = 0;
    int ethnic = 0;
    int birth = 0;
    int deathyear = 0;
    int debutyear = 0;
    int icon = 0;
    int itemmainweapontype = 0;
    std::string generalportrait = "0"; // at most 31 characters
    std::string solores;               // at most 31 characters
    int officialtype = 0;
    int score = 0;
    int individuality[3] = {};
    // Position on the circle of 150 that the compatibility distance of two generals is measured on.
    int compatibility = 0;
    int ability[kAbilityCount] = {};
    int8_t interest[9] = {};
    int specialattr[kSpecialAttrSlots] = {};
    int mainweapontype = 0;
    int subweapontype = 0;
    std::vector<CGeneral*> wife;
    std::vector<CGeneral*> brother;
    std::vector<CGeneral*> child;
    std::vector<int> book;
    CGeneral* father = nullptr;
    CGeneral* mother = nullptr;
    CGeneral* configancestors = nullptr;
    CGeneral* pedigreeancestors = nullptr;
    CGeneral* ancestors = nullptr;
    int identity = 0;
    int career = 0;
    int rate[7] = {};
    int achieve[27] = {};
    int soundtype = 1;
    int capturedate = 0;
    int entryyear = 0;
    int solotype = 0;
    int stageSpecialSkill = 0;
    int record = 0;
    int loyalty = 100;
    int prestige = 0;
    int notoriety = 0;
    int exp = 0;
    int skill[kSkillCount] = {};
    int dynamicability[kAbilityCount] = {};
    int specialskill = 0;
    std::string desc0;
    std::string desc1;
    std::string desc2;
    int marrytc = 0;
    int communicationsign = 0;
    int fallinilltime = -1;
    int abilityexp[kAbilityCount] = {};
    int skillexp[kSkillCount] = {};
    int health = 0;
    int hp = 100;
    int deathmonth = 0;
    int addlifetime = 0;
    COfficial* official = nullptr;
    CCity* city = nullptr;
    CGameItem* item[kEquipSlots] = {};
    int personalstate = 0;
    int connectionwithplayer = 0;
    int drunkstate = 0;
    CCamp* camp = nullptr;
    CGameItem* extitem[kExtSlots] = {};
    std::map<int, int> cof;
    int battlevictory = 0;
    int battlefail = 0;
    int isa64 = 0;
    CWork work;
    int lilianequipid[4] = {};
    int lilianeinfo[6] = {};
};

// 6 at 800 and above, 5 at 500, 4 at 200, 3 at -100, 2 at -500, 1 at -1,000, else 0.
int relationLevel(int value);
// The three become sworn brothers of one another; every pair's relation rises by 500 both ways.
void makeSwornBrothers(CGeneral* a, CGeneral* b, CGeneral* c);
// Spouses of one another, relation +500 both ways; the wife takes the husband's clan.
void marryGenerals(CGeneral* a, CGeneral* b);
// One descends from the other (child lists walked breadth first, at most 100 generals).
bool isLinealRelative(const CGeneral* a, const CGeneral* b);
bool findInDescendants(const CGeneral* from, const CGeneral* other);
