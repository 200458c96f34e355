#pragma once

#include "common/SaturatedSum.h"
#include "general/CWork.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CArmyUnit;
class CCamp;
class CCity;
class CGameItem;
class CTroops;
struct TMissionInfo;
struct TWorkOrder;
class COfficial;
class CTextBuffer;
class CXMLNode;
struct TGeneralSpecialAttribute;
namespace cocos2d {
class Texture2D;
}

// One person of the world: a general, a child, a captive, a dead ancestor or a system unit. All records are
// made once by the general manager and reused for every campaign; everything else points into them.
//
// Ids: 1..1,999 the stage's generals, 2,000..2,999 reserved (not in play), 3,000..7,999 made in play,
// 8,000..9,999 system units (8,007 the figurehead); -1 the manager's placeholder.
class CGeneral {
public:
    static constexpr int kAbilityCount = 30;
    // A stage or a save gives an ability within +-9,999: the rules add bonuses and sum abilities without overflow.
    static constexpr int kAbilityLimit = 9999;
    // A change of leader scales loyalty by up to half again without the usual 100 (see
    // CCamp::adjustLoyaltyToLeader), so a save keeps whatever lies between 0 and this far limit.
    static constexpr int kLoyaltyLimit = 9999;
    // Prestige, notoriety and experience saturate here, far above any campaign's, and a stage or a save gives
    // no more: the rules weigh them by small factors and add them up without reaching an int's end.
    static constexpr int kFameLimit = 100000000;
    // Years: a birth, a death year and the years elixirs add to a life. A save gives each within +-9,999 and
    // the elixirs stop there, so a lifespan is summed from them without overflow.
    static constexpr int kYearLimit = 9999;
    static constexpr int kSkillCount = 19;
    // A skill's level (a book gives 51) and, with the abilities', the experience that raises it: a save gives
    // them within 0..kSkillLimit and 0..kFameLimit and the gains stop there.
    static constexpr int kSkillLimit = 9999;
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
    // The blank record as the manager makes it on first use: the work's figure is posed from the id, with no
    // draw from the game generator.
    struct TMadeOnDemand {};
    CGeneral(int id, TMadeOnDemand);
    ~CGeneral();
    CGeneral(const CGeneral&) = delete;
    CGeneral& operator=(const CGeneral&) = delete;

    // Empties the record for a new game or before a load; id, dates, character values, duel values and the
    // people-database values stay.
    void reset();
    // The reset of a created-general record (3,000..7,999): also clears what a made general brought along.
    void resetCreated();
    // What resetCreated clears beyond the reset, for a record that is blank already.
    void clearCreatedValues();
    // Free with a city, serving, captive, or a system unit. Inline: the month's loops over every slot ask it.
    bool isOnMap() const
    {
        switch (personalstate) {
        case kFree:
            return city != nullptr;
        case kServing:
        case kCaptiveInCity:
        case kCaptiveInField:
        case kSystem:
            return true;
        default:
            return false;
        }
    }

    // ---- the save's general element
    // Appends his element in the form his id calls for (configured below 2,000 and for 8,007, full up to
    // 7,999, short for the other system units). Fills empty clan links in the record first.
    void save(CTextBuffer& out);
    // Fills him from a general element; the caller has checked the id and put him into his slot.
    void load(const CXMLNode& element);

    // ---- stage and people records
    // A stage general element, every key; places him in his city.
    void readStageRecord(const CXMLNode& element);
    // The fixed keys only (before a save's values are applied); the first also leaves him without office.
    void readStageStaticRecord(const CXMLNode& element);
    void readStageStaticRecordKeepOffice(const CXMLNode& element);
    // A stage npc element: a system unit.
    void readSystemUnitRecord(const CXMLNode& element);
    // Brings what a save or a stage gave into the ranges his rules keep it in, each change logged: a stage is
    // outside input as a save is, and the rules sum these numbers.
    // source names the file kind in the log ("save", "stage").
    void boundReadNumbers(const char* source);
    // A people element of the people database (plain texts).
    void readPeopleRecord(const CXMLNode& element);
    // Equips him from a comma-separated list of item ids; numbers above 109,999 name item definitions
    // whose unique instance is made on first use.
    void equipFromList(const char* list);
    // Random interests for a new general without a template (seeded game generator).
    void randomizeInterests();

    // Queries
    int getId() const { return id; }
    // Surname and given name through the language table, with a blank between them in English.
    const char* getFullName(char* buffer, std::size_t size) const;
    // The first character (three bytes) of the surname text.
    char* getSurnameChar(char* buffer, std::size_t size) const;
    // The first character of the surname text, taken as one UTF-16 unit.
    std::string getSurnameInitial() const;
    // icon; with generic set, a child's portrait by age for created generals and those not in states 2..6.
    int getPortraitId(bool generic) const;
    // The portrait manager's texture of his icon; null while there is no manager.
    cocos2d::Texture2D* getPortraitTexture() const;
    void setIcon(int value) { icon = value; }
    // Plays his spoken line n from the folder of his voice set.
    void playVoice(int n) const;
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
    // 0 for the general types 0, 2, 4, 7, 9 and 10, else 1; must equal an office's class for him to hold it.
    int getOfficeClass() const;

    // ---- abilities (index 0..29; other indices read 0)
    // Base plus trained part.
    int getRawAbility(int index) const;
    // Raw ability plus the bonuses of his active special attributes.
    int getAttributedAbility(int index) const;
    int getSpecialAttributeAbilityBonus(int index) const;
    // The effective ability every rule reads: attributed ability plus tempering, equipment and office
    // bonuses, times the factor of his health state, kept in 0..256. Computed on each call so a change of
    // office, item or health counts at once.
    int getAbility(int index) const;
    int getTrainedAbility(int index) const;
    int getAbilityExp(int index) const;
    // The highest effective ability; a later index wins ties.
    int getBestAbilityIndex() const;
    int getOfficeAbilityBonus(int index) const;
    int getEquipmentAbilityBonus(int index) const;
    int getTemperingAbilityBonus(int index) const;
    // The same two bonuses for every ability at once, added to bonus[index].
    void addEquipmentAbilityBonuses(int (&bonus)[kAbilityCount]) const;
    void addTemperingAbilityBonuses(int (&bonus)[kAbilityCount]) const;
    // Makes base plus trained part equal v (a total of 0 for any v of 0 or less).
    void setAbilityTotal(int index, int v);
    // Trained part = v - base, at least 0; returns it.
    int setTrainedAbility(int index, int v);

    // The records of his active special attributes (at most ten), in entry order; returns their count.
    int collectActiveSpecialAttributes(const TGeneralSpecialAttribute* out[10]) const;
    // id is among his entries and active now.
    bool hasActiveSpecialAttribute(int attributeId) const;
    bool hasSpecialAttribute(int attributeId) const;

    // ---- experience
    // Ability experience, scaled by the growth setting; 1 when the trained part grew.
    int addAbilityExp(int index, int amount);
    void addAbilityExpUnscaled(int index, int amount);
    void addSkillExp(int index, int amount);
    void setSkillLevel(int index, int value);
    int getRawSkillLevel(int index) const;
    // exp += delta scaled by the experience setting, not below 0.
    void addExp(int delta);
    void setExp(int value) { exp = value; }
    // 0..15 from exp.
    int getExpLevel() const;

    // ---- skills with equipment
    // The level clamped to 0..18, at least 51 when an equipped item teaches the skill.
    int getSkillLevel(int index) const;
    // The level, at least 50 when an equipped item teaches the skill.
    int getSkillLevelForUse(int index) const;
    // 50 when an equipped item teaches the skill, else 0.
    int hasEquipmentSkill(int index) const;

    // ---- aptitudes (effective abilities; the Base ones read attributed abilities)
    int getMilitaryAptitude() const;
    int getMartialAptitude() const;
    int getStrategyAptitude() const;
    int getAdministrationAptitude() const;
    int getRecruitAptitude() const;
    int getDiplomacyAptitude() const;
    int getBaseMilitaryAptitude() const;
    int getBaseMartialAptitude() const;
    int getBaseStrategyAptitude() const;
    int getBaseAdministrationAptitude() const;
    int getBaseRecruitAptitude() const;
    int getBaseDiplomacyAptitude() const;
    int getBestAptitude() const;
    // Stores the aptitude class 2..11 of his attributed abilities in officialtype.
    CGeneral* classifyOfficialType();

    // ---- pay, troops, life
    int getMoneySalary() const;
    int getFoodSalary() const;
    int getMaxSoldiers() const;
    // Natural death year with the items' years and the life setting.
    int getDeathYear() const;
    int getLifespan() const;
    // The weight the computer gives him for a task kind (0 attack, 1 defence, other: the rest).
    float getAiAbilityWeight(int kind) const;

    // Draws thirty working values 80..99 and moves them one point at a time until the aptitude of kind
    // (aptitudeByKind order) equals target, then stores the values of `indices` clamped to 0..100. A kind
    // outside 0..5 or a target outside 0..100 cannot be reached: refused (false, nothing stored).
    static bool fitAbilitiesToAptitude(int target, int values[30], int kind, const std::vector<int>& indices);
    // Draws a target range per aptitude for a template kind 1..10 and fits the abilities to it.
    static void rollAbilityTemplate(int out[30], int kind);

    CWork* getWork() { return &work; }
    const CWork* getWork() const { return &work; }
    bool isIdle() const { return work.type == CWork::kIdle; }
    bool isBusy() const { return !isIdle(); }
    // The current work takes him out of his city.
    bool isAwayOnWork() const;
    bool isCampLeader() const;
    bool isCitySatrap() const;
    bool isInPlayerCamp() const;

    void resetWork();
    // The work's cancel and its answer: 1 when he is idle now.
    int cancelWork();
    // Reads his saved work element into his work (after every general is read).
    int loadWork(const CXMLNode& element);

    // ---- work starters: each hands its arguments to the work of its type (overwriting a busy work; the
    // screens and rules check that he is idle first)
    void startAgricultureWork(int intensity, int persistent);
    void startBusinessWork(int intensity, int persistent);
    void startIrrigationWork(int intensity, int persistent);
    void startSafetyWork(int intensity, int persistent);
    void startDefenceWork(int intensity, int persistent);
    void startConscriptWork(int armyType, int soldiers, int money, int food, int recruitItem);
    void startAttackCityWork(CCity* target, const CTroops& troops);
    void startAttackTroopsWork(CWork* target, const CTroops& troops);
    void startReinforceWork(CWork* fight, const CTroops& troops);
    void startConvoyWork(int money, int food);
    // The assistant is given the assistant's work at the same time.
    void startResearchWork(CGeneral* assistant, int technology, int value);
    void startIntelligenceWork(int level, int value);
    // The captives carried along become captives in the field.
    void startTransportWork(CCity* target, const CTroops& troops, const std::vector<CGeneral*>& captives, int first,
                            int second);
    void startWalkBackWork(int x, int y);
    void restartWalkBackWork();
    void startPersonnelSearchWork(int value);
    void startEmployWork(CGeneral* target, int value);
    void startMissionWork(const TMissionInfo* mission);
    void startTrainWork(CArmyUnit* unit, int value);
    // Nothing for a camp's leader.
    void startGoToCityWork(CCity* target);
    void startRelocateWork(CCity* target, const std::vector<CGeneral*>& generals, int first, int second);
    void startSeekGeneralWork(CGeneral* target, int value);
    void startPresentWork();
    void followFightWork(CGeneral* leader, int value);
    void followRelocationWork(CGeneral* leader);
    void startResearchAssistantWork(CGeneral* researcher);
    void startAlienateWork(CCamp* target, CCamp* from, int money, int recruitItem);
    void startRumourWork(CCity* target, int money, int value);
    void startCajoleWork(CGeneral* target, int money, int itemId, int recruitItem);
    void startVisitorWork(CCity* from, CCity* to);
    void startVisitorWorkAt(int x, int y, CCity* from, CCity* to);
    void startEventTripWork(CCity* from, CCity* to, int a, int b, int c);
    void startEventTripWorkAt(int x, int y, CCity* from, CCity* to, int a, int b, int c);
    void startDiplomacyWork(CCamp* target);
    void startGiftDiplomacyWork(CCamp* target, int money, int food);
    void startRansomDiplomacyWork(CCamp* target, int money, int food, const std::vector<CGeneral*>& captives);
    void startAllianceDiplomacyWork(CCamp* target, int money, int food, int months);
    void startBreakOffDiplomacyWork(CCamp* target);
    void startTechExchangeDiplomacyWork(CCamp* target, int given, int asked, int money, int food);
    void startDestroyCityWork(CCity* target, CArmyUnit* garrison);
    void startInciteSatrapWork(CGeneral* target, int money, int first, int second);
    void startDispatchTaskWork(int area, int taskId, const std::vector<int>& generalIds);
    void startDispatchFollowerWork(int a, int b, int c);

    CGameItem* getEquippedItem(int slot) const;
    CGameItem* getExtItem(int slot) const;

    // ---- items
    // Equipped (the old item of the slot goes back to his camp) or used up by its first effect; loyalty and
    // the relation to a player leader rise by what the item is worth to him.
    void receiveItem(CGameItem* received, bool equip);
    // A gift he takes only when it suits him better than what he holds.
    void acceptGiftItem(CGameItem* gift);
    // Into the first empty extra slot; nothing when all three are full.
    void giveExtItem(CGameItem* given);
    // Into its slot with no loyalty or relation change.
    void equipItemDirect(CGameItem* given);
    bool hasEquipmentInSlot(int slot) const;
    void copyEquipment(CGameItem* out[kEquipSlots]) const;
    // A book the stage gave him (stored negated) becomes his own.
    void confirmBook(int bookId);
    // The sum of his equipment's effects of a kind; the percentage kinds as fractions.
    float getEquipmentEffect(int kind) const;
    bool mountHasEffect5() const;
    CGameItem* findEquippedItem426() const;
    // An item of another class than medicine, or a medicine his health state calls for.
    bool canUseMedicine(const CGameItem* medicine) const;

    // ---- giving items back
    // What taking back extra item 0 costs a general who does not lead his camp: loyalty, and relation toward
    // his camp's leader by the item's class.
    static int returnedExtLoyaltyLoss();
    static int returnedExtRelationLoss(const CGameItem* held);
    void returnExtItem();
    void removeItem(CGameItem* held);
    void unequipItem(CGameItem* held);
    void returnEquipment();
    void dropEquipment();
    void returnExtItemsTo(CCamp* target);
    void returnExtItems();

    // ---- tempering (the job that makes his children's equipment)
    void startTempering(int slot, int templateId, int kind);
    // A month of the running job; the item is made or improved when the months are up.
    void tickTempering();
    int getTemperingState() const { return lilianeinfo[0]; }
    bool isTempering() const { return lilianeinfo[0] != 0; }
    int getTemperingSlot() const { return lilianeinfo[1] - 1; }
    int getTemperingTemplate() const { return lilianeinfo[2]; }
    int getTemperingMonthsLeft() const { return lilianeinfo[4]; }
    int getTemperingItemId(int i) const { return i >= 0 && i < 4 ? lilianequipid[i] : 0; }
    int getAnimalSign() const { return lilianeinfo[5]; }
    void setAnimalSign(int sign) { lilianeinfo[5] = sign; }
    // All four tempered items exist at the full count (counts above 4 are lowered to 4).
    bool isTemperedSetComplete() const;
    // The same, for a general outside the hall.
    bool hasFullTemperedSet() const;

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
    int getLoyaltyCapped() const { return std::min(loyalty, 100); }
    // Loyalty of a general joining a camp: from his character and, when he has no camp yet, how well he
    // suits its leader.
    void initLoyaltyForCamp(CCamp* target);
    // Not below 0; the player's leader passing 100,000 reaches a milestone.
    void addPrestige(int delta);
    int getPrestige() const { return prestige; }
    // Prestige with the bonuses of his special attributes and equipment.
    int getTotalPrestige() const;
    // Stores v minus the special attributes' part, at least 0.
    void setTotalPrestige(int value);
    int getNotoriety() const { return notoriety; }
    int getTotalNotoriety() const;
    // A total that would fall to 0 or below becomes exactly 0.
    void adjustNotoriety(int delta);
    void setTotalNotoriety(int value);
    // A change of office level moves his relation to his leader by 8 a level.
    void setOfficial(COfficial* office);

    // ---- health and life
    void setHealth(int state) { health = state; }
    void clearFallIllTime() { fallinilltime = -1; }
    bool isWellOrIncapacitated() const { return health == 0 || health == 13; }
    bool hasHealthState14() const { return health == 14; }
    int getHp() const { return std::max(hp, 0); }
    void setHp(int value) { hp = value; }
    void addHp(int delta) { hp += delta; }
    void addLifetime(int years) { addlifetime = boundedSum(addlifetime, years, -kYearLimit, kYearLimit); }
    int getDrunkState() const { return drunkstate; }
    void setDrunkState(int value) { drunkstate = value; }
    int getEntryYear() const { return entryyear; }
    int getDeathMonth() const { return deathmonth; }
    void setDeathMonth(int value) { deathmonth = value; }
    int getSoloType() const { return solotype; }
    // Battles won and lost stop at kFameLimit, as a save gives them.
    void countBattleWon() { battlevictory = boundedSum(battlevictory, 1, 0, kFameLimit); }
    void countBattleLost() { battlefail = boundedSum(battlefail, 1, 0, kFameLimit); }
    int getBattleVictory() const { return battlevictory; }
    int getBattleFail() const { return battlefail; }
    CGeneral* getAncestors() const { return ancestors; }

    // ---- posts
    bool isSystemUnit() const;
    // His city's sub-camp when his camp is valid, else 0.
    int getCitySubcampId() const;
    // Post 0..3 of his city's sub-camp (the leader, ds, im and gov posts of the main one), -1 any of them.
    bool holdsSubcampPost(int post) const;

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
    // How he stands toward the other, as a percentage: 0 indifferent, negative hostile (CGeneralAttitude.cpp).
    float getAttitudeToward(const CGeneral* other) const;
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
    // The horse he rides in a horse show and its races, and his race skill kind (0..17). The show and
    // tournament screens set them for each entrant; they belong to one show and are not saved.
    CGameItem* raceHorse = nullptr;
    int raceSkill = 0;

private:
    // Every value reset() empties, the work aside.
    void clearValues();
    // A special attribute tied to an item counts while that item is absent or his own.
    bool itemConditionHolds(int itemId) const;

    void writeFullOpening(std::string& out) const;
    void writeConfiguredOpening(std::string& out) const;
    void writeShortOpening(std::string& out) const;
    void writeRelationsAndValues(std::string& out);
    void loadState(const CXMLNode& element);
    void loadSystemUnit(const CXMLNode& element);
    void loadConfigured(const CXMLNode& element);
    void loadFull(const CXMLNode& element);
    void loadNames(const CXMLNode& element);
    void loadBattleCounts(const CXMLNode& element);
    void loadRelationsAndValues(const CXMLNode& element);
    void placeFromSave(const CXMLNode& element);
    void placeServing(CCity* found, CCamp* saved);
    void readStageStatic(const CXMLNode& element);
    void readStageLists(const CXMLNode& element);
    void placeFromStage(int cityId);
    // Joins the city's officers (once); his contact with the player stays as it was.
    void joinOfficers(CCity* target);
    void readPeopleRelations(const CXMLNode& element);
    void takeIntoSlot(CGameItem* received);
    void useItem(const CGameItem* used);
    void freeSlotOf(CGameItem* held);
    void applyReturnPenalty(const CGameItem* held);
    void startWork(const TWorkOrder& order);
    void startDevelopWork(int type, int intensity, int persistent);
};

// The pooled record named by a stage element's a0, or null (with a log line) for an id outside 1..9,999.
CGeneral* findStageGeneral(const CXMLNode& element);
// A duel model key for a new general, written into solores (emptied first; left empty for weapon kinds
// without models).
void pickDuelModel(int weaponKind, bool male, char solores[32]);
// The key of a stage's duel model index 0..24, null for any other index; the editor's duel model table names
// the same models.
const char* stageDuelModelKey(int index);
// The army type exists and needs no item or this one.
bool armyTypeAcceptsItem(int itemId, int armyType);
// The first character of a text key's text, as one UTF-16 unit in UTF-8.
std::string firstCharacterOfText(const char* key);

// ---- ability and aptitude helpers
// The highest level 0..15 whose threshold the experience reaches.
int expLevelOf(int exp);
// The experience level n needs; 0 for a negative level, the top level's for one above it.
int getExpForLevel(int level);
// The pay step of level n (0 outside 0..15).
int salaryStep(int n);
// An ability getter for the aptitude formulas.
using AbilityGetter = int (CGeneral::*)(int) const;
int militaryAptitudeOf(const CGeneral& general, AbilityGetter get);
int martialAptitudeOf(const CGeneral& general, AbilityGetter get);
int strategyAptitudeOf(const CGeneral& general, AbilityGetter get);
int administrationAptitudeOf(const CGeneral& general, AbilityGetter get);
int recruitAptitudeOf(const CGeneral& general, AbilityGetter get);
int diplomacyAptitudeOf(const CGeneral& general, AbilityGetter get);
// Kinds 0 military, 1 martial, 2 strategy, 3 administration, 4 diplomacy, 5 recruiting; else 0.
int aptitudeByKind(const CGeneral& general, int kind);
// The same over plain base abilities (30 values), as the editor's person records keep them.
int aptitudeOfAbilities(const int* abilities, int kind);
// Appends the abilities an aptitude reads; here kind 4 is recruiting and 5 diplomacy.
void abilitiesOfAptitude(int kind, std::vector<int>& list);
// The class decision on six grade indices (military, martial, strategy, administration, recruiting,
// diplomacy): the aptitude class minus 2.
int classifyGrades(const int grades[6]);
// n distinct draws of randomRange(low, count); n is cut to the numbers available.
void pickDistinctRandom(int* values, int low, int count, int n);

// 6 at 800 and above, 5 at 500, 4 at 200, 3 at -100, 2 at -500, 1 at -1,000, else 0.
int relationLevel(int value);
// The three become sworn brothers of one another; every pair's relation rises by 500 both ways.
void makeSwornBrothers(CGeneral* a, CGeneral* b, CGeneral* c);
// Spouses of one another, relation +500 both ways; the wife takes the husband's clan.
void marryGenerals(CGeneral* a, CGeneral* b);
// One descends from the other (child lists walked breadth first, at most 100 generals).
bool isLinealRelative(const CGeneral* a, const CGeneral* b);
bool findInDescendants(const CGeneral* from, const CGeneral* other);
