/*
 * Implements the rules of a person record: defaults, family and friendship links, clan, equipment,
 * relation values, aptitudes, voices and display texts. Links are bare pointers between records
 * and are often held on both sides, so dropping a person means editing his relatives' records too.
 * The clan functions read founders already stored in the father and grandfather, which makes the
 * order of updates matter. The text functions at the end write into the caller's buffer and fall
 * back to a placeholder or an empty text when there is nothing to show.
 */
#include "editor/CPeopleRecord.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// The kinds of aptitudeOfAbilities.
enum Aptitude { kMilitary = 0, kMartial = 1, kStrategy = 2, kAdministration = 3, kDiplomacy = 4, kRecruiting = 5 };

// The same range as the custom ids of CPeopleDatabase; unlinkRelations sweeps it, so the two must
// change together.
constexpr int kFirstCustomId = 2000;
constexpr int kLastCustomId = 2999;
constexpr const char* kNewModelKey = "zhongyuan_danshoujian";
constexpr int kUnnamedPersonText = 8927;
// Indexed by soundtype, so the order is part of the data.
constexpr const char* kVoiceFolders[CPeopleRecord::kVoiceTypes] = {"mn", "zn", "nwu", "mj", "nvw", "nw"};

// Removes one entry at most and does nothing when the person is not in the list, so one-sided
// links are harmless here.
void removeFirst(CPeopleRecord::PersonList& list, const CPeopleRecord* person)
{
    auto it = std::find(list.begin(), list.end(), person);
    if (it != list.end())
        list.erase(it);
}

// Every relative of the list loses this person from the list of the same kind.
void unlinkMutual(CPeopleRecord* self, CPeopleRecord::PersonList CPeopleRecord::*list)
{
    // Self is skipped because erasing from the list being walked would invalidate the loop; the
    // clear afterwards drops such an entry.
    for (CPeopleRecord* other : self->*list)
        if (other != nullptr && other != self)
            removeFirst(other->*list, self);
    (self->*list).clear();
}

} // namespace

// Looks no further than two generations and trusts the founders stored there, so fathers should be
// updated before their children. A grandfather without a stored founder is passed over: the result
// is then the father's founder or the father himself.
CPeopleRecord* CPeopleRecord::clanByFatherLine(CPeopleRecord* self)
{
    CPeopleRecord* father = self->father;
    if (father == nullptr)
        return self;
    if (father->father != nullptr && father->father->ancestors != nullptr)
        return father->father->ancestors;
    return father->ancestors != nullptr ? father->ancestors : father;
}

// The id stays, since it is the record's index in the table. Links are dropped on this side only;
// relatives that still list the person are not told, which is the work of unlinkRelations. The
// random draws share one generator, so changing their order changes the persons a given seed
// produces.
void CPeopleRecord::resetAsNew()
{
    cityid = -1;
    personalstate = 0;
    surname = name = word = "---";
    sex = 1;
    ethnic = character = 0;
    desc0.clear();
    desc1.clear();
    desc2.clear();
    itemmainweapontype = 7;
    icon = 1;
    officialtype = 11;
    score = randomRange(4, 7);
    mainweapontype = subweapontype = 0;
    father = mother = enemy = ancestors = ancestors1 = nullptr;
    brother.clear();
    child.clear();
    wife.clear();
    friend_.clear();
    hategeneral.clear();
    identity = career = 0;
    birth = 150;
    deathyear = randomRange(200, 250);
    // Comes to 166 with the birth year above, so birth has to be set first.
    debutyear = birth + 16;
    soundtype = 1;
    entryyear = 0;
    solotype = randomBelow(3);
    namesortid = 0;
    loyalty = 100;
    prestige = notoriety = exp = 0;
    official = nullptr;
    specialskill = 0;
    // Bounded by the array, so a longer key would be cut to 31 characters and still be terminated.
    std::snprintf(solores1, sizeof solores1, "%s", kNewModelKey);
    std::fill(std::begin(skill), std::end(skill), 0);
    std::fill(std::begin(rate), std::end(rate), 0);
    std::fill(std::begin(achieve), std::end(achieve), 0);
    individuality[0] = individuality[1] = 8;
    individuality[2] = randomRange(1, 155);
    std::fill(std::begin(ability), std::end(ability), 50);
    std::fill(std::begin(interest), std::end(interest), int8_t{0});
    std::fill(std::begin(specialattributes), std::end(specialattributes), 0);
    std::fill(std::begin(equipment), std::end(equipment), nullptr);
    loaded = 0;
}

void CPeopleRecord::unlinkRelations(CPeopleRecord* table)
{
    // Both parents are handled by address so that the link itself can be cleared after the child
    // entry is gone.
    for (CPeopleRecord** parent : {&father, &mother}) {
        if (*parent != nullptr)
            removeFirst((*parent)->child, this);
        *parent = nullptr;
    }
    unlinkMutual(this, &CPeopleRecord::brother);
    unlinkMutual(this, &CPeopleRecord::wife);
    for (CPeopleRecord* kid : child) {
        if (kid == nullptr)
            continue;
        // Sex decides which parent link of the child can name this person. A link that already
        // names someone else is left alone.
        CPeopleRecord*& parent = sex != 0 ? kid->father : kid->mother;
        if (parent == this)
            parent = nullptr;
    }
    child.clear();
    unlinkMutual(this, &CPeopleRecord::friend_);
    unlinkMutual(this, &CPeopleRecord::hategeneral);
    enemy = nullptr;
    // Friend, hate and enemy links need not be mutual.
    if (table == nullptr)
        return;
    // Walks the table and not the registry, so records that are not registered are cleared as
    // well.
    for (int i = kFirstCustomId; i <= kLastCustomId; ++i) {
        CPeopleRecord& other = table[i];
        removeFirst(other.friend_, this);
        removeFirst(other.hategeneral, this);
        if (other.enemy == this)
            other.enemy = nullptr;
    }
}

void CPeopleRecord::updateClan()
{
    // The wife list holds the spouses of either sex. For a married woman ancestors1 takes the
    // first spouse himself, and ancestors keeps the value it had.
    if (sex == 0 && !wife.empty()) {
        ancestors1 = wife.front();
        return;
    }
    ancestors = clanByFatherLine(this);
}

CPeopleRecord* CPeopleRecord::getDisplayClan() const
{
    return sex == 0 && ancestors1 != nullptr ? ancestors1 : ancestors;
}

bool CPeopleRecord::isSameClan(const CPeopleRecord* other) const
{
    // Two persons without a founder do not count as one clan, hence the null test before the
    // comparison.
    return other != nullptr && ancestors != nullptr && ancestors == other->ancestors;
}

bool CPeopleRecord::isBrother(const CPeopleRecord* person) const
{
    return std::find(brother.begin(), brother.end(), person) != brother.end();
}

void CPeopleRecord::clearCityAndState()
{
    cityid = -1;
    personalstate = 0;
}

CGameItem* CPeopleRecord::getEquipment(int slot) const
{
    // A slot outside 0..5 reads as empty, so hasEquipment is false for it too.
    return slot >= 0 && slot < kEquipSlots ? equipment[slot] : nullptr;
}

bool CPeopleRecord::hasEquipment(int slot) const
{
    return getEquipment(slot) != nullptr;
}

void CPeopleRecord::equipItem(CGameItem* item)
{
    if (item == nullptr)
        return;
    int slot = item->getEquipSlot();
    if (slot < 0 || slot >= kEquipSlots)
        return;
    equipment[slot] = item;
    // Only a unique item records its holder, and it leaves its camp at the same time; other items
    // are merely referenced from the slot.
    if (item->unique != 0) {
        item->setEditorOwner(this);
        item->setOwnerCamp(nullptr);
    }
}

int CPeopleRecord::getCof(int otherId) const
{
    // Uses find because the map's index operator would insert a zero entry for each id asked
    // about.
    auto it = cof.find(otherId);
    return it == cof.end() ? 0 : it->second;
}

// Adds to the present value, starting from 0: 5 and then -2 gives 3, where setCof would leave -2.
// Both ignore null and the person himself.
void CPeopleRecord::addCof(const CPeopleRecord* person, int value)
{
    if (person != nullptr && person != this)
        addCofById(person->id, value);
}

void CPeopleRecord::setCof(const CPeopleRecord* person, int value)
{
    if (person != nullptr && person != this)
        cof[person->id] = value;
}

int CPeopleRecord::getMilitaryAptitude() const
{
    return aptitudeOfAbilities(ability, kMilitary);
}

int CPeopleRecord::getMartialAptitude() const
{
    return aptitudeOfAbilities(ability, kMartial);
}

int CPeopleRecord::getStrategyAptitude() const
{
    return aptitudeOfAbilities(ability, kStrategy);
}

int CPeopleRecord::getAdministrationAptitude() const
{
    return aptitudeOfAbilities(ability, kAdministration);
}

int CPeopleRecord::getRecruitAptitude() const
{
    return aptitudeOfAbilities(ability, kRecruiting);
}

int CPeopleRecord::getDiplomacyAptitude() const
{
    return aptitudeOfAbilities(ability, kDiplomacy);
}

// Several item types share a class, so the way back through weaponClassToItemType yields one
// representative: type 13 is class 1, which returns type 8. Starting from a class, the round trip
// gives the same class, and the two tables must be kept so.
int CPeopleRecord::getWeaponClass() const
{
    switch (itemmainweapontype) {
    case 5:
    case 7:
        return 0;
    case 6:
    case 8:
    case 13:
    case 15:
        return 1;
    case 9:
        return 2;
    case 10:
    case 11:
        return 3;
    case 12:
        return 4;
    case 14:
        return 5;
    case 16:
        return 6;
    default:
        return -1;
    }
}

char* CPeopleRecord::getVoiceTypeName(char* buffer, std::size_t size) const
{
    if (soundtype < 0 || soundtype >= kVoiceTypes)
        return formatText(buffer, size, "%s", "");
    return formatText(buffer, size, "%s", CLanguageManager::getInstance()->getText(8911 + soundtype));
}

std::string CPeopleRecord::voicePath(int n) const
{
    if (soundtype < 0 || soundtype >= kVoiceTypes)
        return std::string();
    char path[64];
    // Example: voice type 2 and sample 5 give "sound/generalsound/nwu/5.ogg". The longest folder
    // and number fit well within 64 bytes.
    std::snprintf(path, sizeof path, "sound/generalsound/%s/%d.ogg", kVoiceFolders[soundtype], n);
    return path;
}

void CPeopleRecord::playVoice(int n) const
{
    const std::string path = voicePath(n);
    // An empty path marks a voice type outside the table, so nothing is sent to the sound manager.
    if (!path.empty())
        SoundManager::getInstance()->playSpeech(path.c_str());
}

char* getPeopleFullName(const CPeopleRecord* person, char* buffer, std::size_t size)
{
    // Without room for even the terminator the buffer is handed back untouched.
    if (buffer == nullptr || size == 0)
        return buffer;
    if (person == nullptr)
        return formatText(buffer, size, "%s", "");
    // An empty key would read as text 0, and a new person's "---" is no name yet: such a part stays empty.
    auto text = [](const std::string& key) -> std::string {
        return key.empty() || key == "---" ? std::string() : CLanguageManager::getInstance()->getTextForKey(key.c_str());
    };
    // Joined as a campaign general's name is, so the editor's list and the campaign name him alike; a part not
    // named leaves no blank behind, and a person with neither is called unnamed.
    const std::string surname = text(person->surname);
    const std::string name = text(person->name);
    if (surname.empty() && name.empty())
        return formatText(buffer, size, "%s", CLanguageManager::getInstance()->getText(kUnnamedPersonText));
    // With one part missing, plain concatenation yields just the other; only two real parts go
    // through joinPersonName.
    const std::string full = surname.empty() || name.empty() ? surname + name : joinPersonName(surname, name);
    return formatText(buffer, size, "%s", full.c_str());
}

char* getWeaponClassName(const CPeopleRecord*, char* buffer, std::size_t size, int weaponClass)
{
    // The text numbers have gaps, so they are listed and not computed: class 4 is text 2111, not
    // 2110.
    static constexpr int kClassTexts[] = {2106, 2107, 2108, 2109, 2111, 2113, 2115};
    if (weaponClass < 0 || weaponClass >= static_cast<int>(std::size(kClassTexts)))
        return formatText(buffer, size, "%s", "---");
    return formatText(buffer, size, "%s", CLanguageManager::getInstance()->getText(kClassTexts[weaponClass]));
}

int weaponClassToItemType(int weaponClass)
{
    static constexpr int kItemTypes[] = {7, 8, 9, 10, 12, 14, 16};
    if (weaponClass < 0 || weaponClass >= static_cast<int>(std::size(kItemTypes)))
        return 7;
    return kItemTypes[weaponClass];
}

char* getInterestMarks(const CPeopleRecord* person, int slot, char* buffer, std::size_t size)
{
    // A null person or a slot outside the array keeps level 0 and so ends as "---".
    int level = 0;
    if (person != nullptr && slot >= 0 && slot < CPeopleRecord::kInterestCount)
        level = person->interest[slot];
    if (level < 1 || level > 3)
        return formatText(buffer, size, "%s", "---");
    // A heart takes three bytes in UTF-8, so level 3 needs a buffer of 10 bytes with the
    // terminator.
    static constexpr const char* kHearts[] = {"\xE2\x99\xA5", "\xE2\x99\xA5\xE2\x99\xA5",
                                              "\xE2\x99\xA5\xE2\x99\xA5\xE2\x99\xA5"};
    return formatText(buffer, size, "%s", kHearts[level - 1]);
}
