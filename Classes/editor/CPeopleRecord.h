#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CGameItem;
class COfficial;
class CTextBuffer;
class CXMLNode;

// One person of the editor's people database: a general as the scenario editor keeps him, apart from the
// campaign's generals. Relations are plain references into the table that holds the record; the database
// owns every record.
class CPeopleRecord {
public:
    static constexpr int kAbilityCount = 30;
    static constexpr int kSkillCount = 19;
    static constexpr int kInterestCount = 9;
    static constexpr int kSpecialAttrCount = 10;
    static constexpr int kRateCount = 7;
    static constexpr int kAchieveCount = 27;
    static constexpr int kEquipSlots = 6;
    static constexpr int kVoiceTypes = 6;
    static constexpr std::size_t kModelKeyBytes = 32; // 31 characters and the terminator

    using PersonList = std::vector<CPeopleRecord*>;

    int getId() const { return id; }
    int getBirthYear() const { return birth; }
    int getDeathYear() const { return deathyear; }
    int getAbility(int i) const { return i >= 0 && i < kAbilityCount ? ability[i] : 0; }
    CPeopleRecord* getAncestors() const { return ancestors; }

    // The defaults of a new custom person; draws from the game generator.
    void resetAsNew();
    // Takes the person out of every relative's lists; table is the person table, whose custom range is swept
    // for one-sided friend, hate and enemy links.
    void unlinkRelations(CPeopleRecord* table);
    void updateClan();
    // The clan founder by the father's line: the grandfather's founder, else the father's, else the father,
    // else the person.
    static CPeopleRecord* clanByFatherLine(CPeopleRecord* self);
    // A married woman shows her first spouse's clan.
    CPeopleRecord* getDisplayClan() const;
    bool isSameClan(const CPeopleRecord* other) const;
    bool isBrother(const CPeopleRecord* person) const;
    void clearCityAndState();

    CGameItem* getEquipment(int slot) const;
    bool hasEquipment(int slot) const;
    void equipItem(CGameItem* item);

    int getCof(int otherId) const;
    const std::map<int, int>& getCofMap() const { return cof; }
    void clearCof() { cof.clear(); }
    void addCofById(int otherId, int value) { cof[otherId] += value; }
    void addCof(const CPeopleRecord* person, int value);
    void setCof(const CPeopleRecord* person, int value);

    // The six aptitudes, from the record's base abilities by the weights of the general aptitudes.
    int getMilitaryAptitude() const;
    int getMartialAptitude() const;
    int getStrategyAptitude() const;
    int getAdministrationAptitude() const;
    int getRecruitAptitude() const;
    int getDiplomacyAptitude() const;

    // 0..6 from the main weapon's item type, -1 for none.
    int getWeaponClass() const;
    // Text 8911 + voice type; empty for a voice type outside 0..5.
    char* getVoiceTypeName(char* buffer, std::size_t size) const;
    // Plays voice sample n; nothing for a voice type outside 0..5.
    void playVoice(int n) const;
    // The file of voice sample n; empty for a voice type outside 0..5.
    std::string voicePath(int n) const;

    // The person element of the person list; writing rebuilds the relation coefficients.
    void writeXml(CTextBuffer& out);
    // Fills the record from one person element; relation ids resolve into table (the person table).
    void readXml(const CXMLNode& element, CPeopleRecord* table);

    int id = 0;
    int sex = 0; // 0 female, anything else male
    int ethnic = 0;
    int character = 0;
    int itemmainweapontype = 0;
    int icon = 1;
    char solores1[kModelKeyBytes] = {};
    int officialtype = 11;
    int score = 0;
    int individuality[3] = {};
    int ability[kAbilityCount] = {};
    int8_t interest[kInterestCount] = {};
    int specialattributes[kSpecialAttrCount] = {};
    int mainweapontype = 0;
    int subweapontype = 0;
    PersonList wife;
    PersonList brother;
    PersonList friend_; // "friend" is a keyword
    PersonList hategeneral;
    PersonList child;
    PersonList friendlyleader;
    CPeopleRecord* father = nullptr;
    CPeopleRecord* mother = nullptr;
    CPeopleRecord* enemy = nullptr;
    CPeopleRecord* ancestors = nullptr;
    CPeopleRecord* ancestors1 = nullptr;
    int identity = 0;
    int career = 0;
    int rate[kRateCount] = {};
    int achieve[kAchieveCount] = {};
    int birth = 0;
    int deathyear = 0;
    int debutyear = 0;
    int soundtype = 0;
    int entryyear = 0;
    int solotype = 0;
    int namesortid = 0;
    int loyalty = 100;
    int prestige = 0;
    int notoriety = 0;
    int exp = 0;
    int skill[kSkillCount] = {};
    CGameItem* equipment[kEquipSlots] = {};
    std::string surname;
    std::string name;
    std::string word;
    std::string desc0;
    std::string desc1;
    std::string desc2;
    int specialskill = 0;
    int intimacy = 0;
    COfficial* official = nullptr;
    int cityid = -1;
    int personalstate = 8;
    // 1 once the record was filled from a file or taken into the editor.
    int loaded = 0;
    int mark = 0; // the editor's scratch mark, never stored

private:
    std::map<int, int> cof;
};

// Surname immediately followed by the given name (the keys' texts).
char* getPeopleFullName(const CPeopleRecord* person, char* buffer, std::size_t size);
// The text of a weapon class 0..6; "---" for any other class.
char* getWeaponClassName(const CPeopleRecord* person, char* buffer, std::size_t size, int weaponClass);
// The item type standing for a weapon class; 7 for a class outside 0..6.
int weaponClassToItemType(int weaponClass);
// "---" for level 0, one to three hearts for levels 1..3; a level outside 0..3 reads as 0.
char* getInterestMarks(const CPeopleRecord* person, int slot, char* buffer, std::size_t size);
