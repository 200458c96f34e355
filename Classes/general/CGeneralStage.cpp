// A general filled from a stage record, a system-unit record or a people-database record; duel models and
// random interests for new generals.
#include "general/CGeneral.h"

#include "base/CCConsole.h"
#include "common/GameRandom.h"
#include "common/OfficialManager.h"
#include "common/SystemHelpers.h"
#include "common/XMLDocment.h"
#include "world/CampaignInPlay.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneralManager.h"
#include "general/CItemManager.h"
#include "general/GeneralSaveText.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace {

constexpr size_t kStageTextBytes = 1023;
// An item number of 109999 or less is looked up directly as an item, and 110000 or more as a
// definition first; equipFromList makes that split.
constexpr int kLastStageDefinedItem = 109999; // list numbers above it name item definitions
// Ids 1 to 9999 are accepted for stage generals; the relation pairs of a people record also let 0
// through.
constexpr int kMaxGeneralId = 9999;
constexpr int kInterestCount = 9;
// The lists that fill fixed fields: special attributes, interests, rates, achievements.
constexpr size_t kSpecialAttrMax = 10;
constexpr size_t kInterestMax = 9;
constexpr size_t kRateMax = 7;
constexpr size_t kAchieveMax = 27;

// Duel models by stage index; 8..13 and 15..24 are the duellists of the duel model files.
constexpr const char* kDuelModels[] = {
    "zhongyuan_dadao",
    "zhongyuan_futou",
    "zhongyuan_danshoujian",
    "zhongyuan_changchui",
    "zhongyuan_ji",
    "zhongyuan_changqiang",
    "zhongyuan_shuangjian",
    "zhongyuan_nvwujiang",
    "orvald",
    "tarquen",
    "ysmera",
    "brannock",
    "kaldris",
    "vettor",
    "manzu",
    "morhane",
    "duskell",
    "garrow",
    "lenneth",
    "ashvar",
    "tolland",
    "reydin",
    "corvash",
    "ulmar",
    "fennick",
};
// Counted from the table, so a new model at the end widens the index checks by itself. The order
// must stay as it is: records store positions in the table, and pickDuelModel names its models by
// position.
constexpr int kDuelModelCount = static_cast<int>(std::size(kDuelModels));
constexpr int kFemaleDuellist = 10;

// One weapon code of a record stands for two fields of a general: itemKind goes to
// itemmainweapontype and mainWeapon to mainweapontype.
struct WeaponCode {
    int itemKind;
    int mainWeapon;
};
// Duel weapon codes 0..11; any other code is the broadsword kind.
constexpr WeaponCode kWeaponCodes[] = {{5, 1},  {6, 1},  {7, 1},  {8, 1},  {9, 0},  {10, 0},
                                       {11, 0}, {12, 0}, {13, 1}, {14, 0}, {15, 1}, {16, 0}};
constexpr WeaponCode kOtherWeaponCode = {9, 0};

// The fallback is 0, so callers can't tell an absent number from a written 0.
int attr(const CXMLNode& e, const char* key)
{
    return e.attributeInt(key, 0);
}

// Reads the key made of "a" and the number n, so n = 41 reads "a41". The buffer of eight has room
// for the letter, six digits and the closing zero; to_chars writes no terminator, which is why one
// is put at the place where it stopped.
int attrN(const CXMLNode& e, int n)
{
    // Written out by hand: a general's sixty numbered keys through the formatted print cost a third of his read.
    char key[8] = {'a'};
    *std::to_chars(key + 1, key + sizeof key - 1, n).ptr = '\0';
    return e.attributeInt(key, 0);
}

// The rules add bonuses to an ability and sum several of them: a stage's number is kept far from the int's ends
// so that no sum can overflow.
int abilityN(const CXMLNode& e, int n)
{
    const int value = attrN(e, n);
    const int kept = std::clamp(value, -CGeneral::kAbilityLimit, CGeneral::kAbilityLimit);
    if (kept != value)
        cocos2d::log("Stage general ability a%d = %d is outside -%d..%d and is taken as %d", n, value, CGeneral::kAbilityLimit,
                     CGeneral::kAbilityLimit, kept);
    return kept;
}

// A year of a stage record (birth, death, debut), within the years the save keeps: the stage sums it with the
// campaign's year before the record's other numbers are bounded.
int yearOf(const CXMLNode& e, const char* key)
{
    const int value = attr(e, key);
    const int kept = std::clamp(value, -CGeneral::kYearLimit, CGeneral::kYearLimit);
    if (kept != value)
        cocos2d::log("Stage general year %s = %d is outside -%d..%d and is taken as %d", key, value,
                     CGeneral::kYearLimit, CGeneral::kYearLimit, kept);
    return kept;
}

// A base64 text of a stage record, at most 1,023 bytes (cut at a character boundary with a log line).
std::string stageText(const CXMLNode& e, const char* key)
{
    const char* coded = e.attribute(key);
    if (!coded)
        return {};
    // Four base64 characters carry three bytes, so 8 characters need 8 / 4 * 3 = 6 bytes; the 4
    // extra cover an incomplete last group and keep the buffer from being empty when the text is.
    std::vector<unsigned char> bytes(std::strlen(coded) / 4 * 3 + 4);
    size_t n = base64Decode(coded, bytes.data(), bytes.size());
    std::string text(reinterpret_cast<const char*>(bytes.data()), strnlen(reinterpret_cast<char*>(bytes.data()), n));
    if (text.size() > kStageTextBytes) {
        size_t cut = kStageTextBytes;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back until it
        // stands before a first byte. If a three-byte character starts at byte 1022, text[1023] is
        // a continuation, the cut becomes 1022 and the whole character goes instead of leaving a
        // broken piece at the end.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        cocos2d::log("Stage text %s longer than %zu bytes is cut", key, kStageTextBytes);
        text.resize(cut);
    }
    return text;
}

// The key text of a duel model index; a bad index gives no model.
std::string duelModelOf(int index, const char* key)
{
    if (index >= 0 && index < kDuelModelCount)
        return kDuelModels[index];
    cocos2d::log("Stage duel model %s=%d is outside 0..%d", key, index, kDuelModelCount - 1);
    return {};
}

// Code 0 gives item kind 5 with main weapon 1. Codes -1 and 12 lie outside the table and give kind
// 9 with main weapon 0, without a log line.
WeaponCode weaponOf(int code)
{
    return code >= 0 && code < static_cast<int>(std::size(kWeaponCodes)) ? kWeaponCodes[code] : kOtherWeaponCode;
}

// A list into a fixed field: longer lists are cut with a log line.
template <class T, size_t N> void readList(const CXMLNode& e, const char* key, T (&field)[N], size_t max)
{
    std::vector<int> values = splitSaveNumbers(e.attribute(key));
    if (values.size() > max) {
        cocos2d::log("Stage list %s holds %zu values, only %zu are kept", key, values.size(), max);
        values.resize(max);
    }
    for (size_t i = 0; i < values.size() && i < N; ++i)
        field[i] = static_cast<T>(values[i]);
}

// Takes the array by reference so that its length comes from the type; a plain pointer doesn't
// compile here, which rules out clearing the wrong number of elements.
template <class T, size_t N> void zero(T (&values)[N])
{
    std::fill(values, values + N, T{});
}

// An absent child element leaves the field untouched, and a short list replaces just the first
// slots. Numbers beyond the field's length are dropped without a log line, unlike in readList.
template <size_t N> void readChildNumbers(const CXMLNode& e, const char* tag, int (&field)[N])
{
    CXMLNode child = e.firstChild(tag);
    if (child.isNull())
        return;
    std::vector<int> values = splitSaveNumbers(child.text());
    std::copy_n(values.begin(), std::min(values.size(), N), field);
}

} // namespace

// Ids start at 1, so an element without "a0" reads as 0 and is turned away like any other bad id.
// Callers must be ready for a null result and go on with the next record.
CGeneral* findStageGeneral(const CXMLNode& element)
{
    int id = element.attributeInt("a0", 0);
    if (id < 1 || id > kMaxGeneralId) {
        cocos2d::log("Stage general id %d is outside 1..%d and is skipped", id, kMaxGeneralId);
        return nullptr;
    }
    return CGeneralManager::getInstance()->getPooledGeneral(id);
}

// Reads the part of a stage record that describes the person, not his place in the campaign:
// state, city, office, abilities and items are left alone. That lets the full reader and both
// static readers share it. The four list fields are filled separately by readStageLists.
void CGeneral::readStageStatic(const CXMLNode& e)
{
    identity = career = 0;
    // readList overwrites just as many slots as the record lists, so rates and achievements are
    // cleared here to keep an earlier record's tail from showing through. This must therefore run
    // before readStageLists.
    zero(rate);
    zero(achieve);
    strsurname = stageText(e, "a2");
    strname = stageText(e, "a3");
    strword = stageText(e, "a4");
    sex = attr(e, "a5");
    ethnic = attr(e, "a6");
    desc0 = stageText(e, "a7");
    desc1 = stageText(e, "a8");
    desc2 = stageText(e, "a9");
    birth = yearOf(e, "a10");
    deathyear = yearOf(e, "a11");
    debutyear = yearOf(e, "a12");
    icon = attr(e, "a13");
    individuality[0] = attr(e, "a14");
    individuality[1] = attr(e, "a15");
    individuality[2] = attr(e, "a16");
    // The key is passed a second time for the log line; a bad index leaves the model text empty.
    solores = duelModelOf(attr(e, "a17"), "a17");
    soundtype = attr(e, "a18");
    officialtype = attr(e, "a19");
    score = attr(e, "a20");
    subweapontype = attr(e, "a22");
    WeaponCode weapon = weaponOf(attr(e, "a23"));
    itemmainweapontype = weapon.itemKind;
    mainweapontype = weapon.mainWeapon;
    solotype = attr(e, "a24");
    identity = attr(e, "a25");
    career = attr(e, "a26");
}

void CGeneral::readStageLists(const CXMLNode& e)
{
    readList(e, "a35", specialattr, kSpecialAttrMax);
    readList(e, "a36", interest, kInterestMax);
    readList(e, "a37", rate, kRateMax);
    readList(e, "a38", achieve, kAchieveMax);
}

// Fills a general for play from a full stage record. The order matters: the static part supplies
// the birth year for the state check, the final state decides how he is placed in his city, and
// the numbers are bounded once they have all been read.
void CGeneral::readStageRecord(const CXMLNode& e)
{
    readStageStatic(e);
    loyalty = attr(e, "a27");
    official = COfficialManager::getInstance()->getOfficial(attr(e, "a28"));
    prestige = attr(e, "a29");
    notoriety = attr(e, "a30");
    entryyear = attr(e, "a31");
    personalstate = attr(e, "a32");
    int startYear = campaignInPlay().campaignStartYear;
    // Someone already born when the campaign starts but marked as not appeared counts as a child.
    // With a start year of 190, a birth in 189 gives a child, while a birth in 190 leaves the
    // state alone. The birth year was clamped by yearOf, which keeps this subtraction well inside
    // an int.
    if (startYear - birth > 0 && personalstate == kNotAppeared)
        personalstate = kChild;
    // A floor, not an assignment: health 5 becomes 13, and health 40 stays 40.
    if (personalstate == kNotInPlay)
        health = std::max(health, 13);
    // A serving general without an entry year is taken to have joined in the year the campaign
    // starts.
    if (personalstate == kServing && entryyear == 0)
        entryyear = startYear;
    exp = attr(e, "a33");
    // Whether the player's camp already knows him (a stage's guests of the tavern); absent: a stranger.
    connectionwithplayer = attr(e, "a91") == 1 ? 1 : 0;
    // Must follow the state changes above, because the state chooses between the free list and the
    // officers.
    placeFromStage(attr(e, "a34"));
    readStageLists(e);
    // Books from the list are stored with their sign turned: 5, 0 and 7 add -5 and -7. Zero and
    // negative numbers are dropped, so a positive entry never comes from here.
    for (int n : splitSaveNumbers(e.attribute("a90")))
        if (n > 0)
            book.push_back(-n);
    // Abilities begin at a39 and skills at a69, so ability[2] is a41 and skill[2] is a71.
    // Abilities are clamped while reading; skills go in as written.
    for (int i = 0; i < kAbilityCount; ++i)
        ability[i] = abilityN(e, 39 + i);
    for (int i = 0; i < kSkillCount; ++i)
        skill[i] = attrN(e, 69 + i);
    equipFromList(e.attribute("a88"));
    specialskill = attr(e, "a89");
    // Comes after every number of the record has been stored, so that classifyOfficialType below
    // works on bounded values.
    boundReadNumbers("stage");
    if (personalstate < kFree)
        classifyOfficialType();
}

// Requires personalstate to be final. An unknown city changes nothing, neither city nor camp. A
// free general enters the city's free list and loses his camp; a serving one joins the officers
// and takes the camp of the city's owner; in other states just the city is remembered.
void CGeneral::placeFromStage(int cityId)
{
    CCity* found = CCityManager::getInstance()->findCity(cityId);
    if (!CCity::isValid(found))
        return;
    city = found;
    if (personalstate == kFree) {
        // The search keeps him from being listed twice when a record is read for a general who
        // already stands in this city. The insert keeps the list sorted by id, which a plain
        // push_back would break.
        if (std::find(found->getFreeGeneralList().begin(), found->getFreeGeneralList().end(), this) ==
            found->getFreeGeneralList().end())
            CCity::insertInIdOrder(found->getFreeGeneralList(), this);
        setCamp(nullptr);
    } else if (personalstate == kServing) {
        joinOfficers(found);
        setCamp(found->getCityOwner());
    }
}

// Does nothing if he is already among the officers, so it can be called again for the same city.
void CGeneral::joinOfficers(CCity* target)
{
    std::vector<CGeneral*>& officers = target->getOfficerList();
    if (std::find(officers.begin(), officers.end(), this) != officers.end())
        return;
    // The connection read from the record is kept across addOfficer and put back, so that joining
    // a city while loading can't change whether the player already knows him.
    int connection = connectionwithplayer;
    target->addOfficer(this);
    connectionwithplayer = connection;
}

// The same as the variant that keeps the office, followed by clearing it: use this one when an
// office held before the read must not survive.
void CGeneral::readStageStaticRecord(const CXMLNode& e)
{
    readStageStaticRecordKeepOffice(e);
    official = nullptr;
}

// Refreshes the person, his entry year and his lists, without touching state, city, camp,
// abilities, skills or items. The office he holds stays as it was.
void CGeneral::readStageStaticRecordKeepOffice(const CXMLNode& e)
{
    readStageStatic(e);
    entryyear = attr(e, "a31");
    readStageLists(e);
    boundReadNumbers("stage");
}

// Uses its own key layout, so keys must not be carried over from the stage record: a6 is the icon
// here but ethnic there, and abilities start at a12 instead of a39. What the record doesn't hold
// is set to fixed values at the end, so nothing of an earlier general stays in those fields.
void CGeneral::readSystemUnitRecord(const CXMLNode& e)
{
    identity = career = 0;
    zero(rate);
    zero(achieve);
    // This record has no lists, so all four list fields are cleared and stay at zero.
    zero(specialattr);
    zero(interest);
    strsurname = stageText(e, "a2");
    strname = stageText(e, "a3");
    strword = stageText(e, "a4");
    sex = attr(e, "a5");
    icon = attr(e, "a6");
    subweapontype = attr(e, "a8");
    WeaponCode weapon = weaponOf(attr(e, "a9"));
    itemmainweapontype = weapon.itemKind;
    mainweapontype = weapon.mainWeapon; // a7 is overwritten by the weapon code
    solotype = attr(e, "a10");
    solores = duelModelOf(attr(e, "a11"), "a11");
    for (int i = 0; i < kAbilityCount; ++i)
        ability[i] = abilityN(e, 12 + i);
    for (int i = 0; i < kSkillCount; ++i)
        skill[i] = attrN(e, 42 + i);
    CCity* found = CCityManager::getInstance()->findCity(attr(e, "a61"));
    // An unknown city becomes null instead of keeping the old one, and the a64 step below depends
    // on that.
    city = CCity::isValid(found) ? found : nullptr;
    desc0 = stageText(e, "a62");
    equipFromList(e.attribute("a63"));
    isa64 = 0;
    // He joins the city's officers and its owner's camp only if a64 is 1 and the city was found;
    // otherwise isa64 stays 0 and the camp isn't touched here.
    if (e.attribute("a64") && attr(e, "a64") == 1 && city) {
        isa64 = 1;
        joinOfficers(city);
        setCamp(city->getCityOwner());
    }
    ethnic = 0;
    birth = 0;
    deathyear = 1000;
    debutyear = 0;
    std::fill(std::begin(individuality), std::end(individuality), 100);
    soundtype = 1;
    officialtype = score = 0;
    identity = career = 0;
    loyalty = 0;
    official = COfficialManager::getInstance()->getOfficial(0);
    prestige = 10000;
    notoriety = 0;
    entryyear = 0;
    // Set after joinOfficers, and placeFromStage isn't used at all: that method acts on the free
    // and serving states, which a system unit doesn't have.
    personalstate = kSystem;
    exp = 10000;
    boundReadNumbers("stage");
}

// Puts the listed items into the slots they name themselves. Numbers of zero or less, unknown
// items and slots outside the range are passed over without a log line. If two items share a slot,
// the later one in the list stays in it. Slots that the list doesn't reach keep what they held.
void CGeneral::equipFromList(const char* list)
{
    for (int n : splitSaveNumbers(list)) {
        if (n <= 0)
            continue;
        CGameItem* found = nullptr;
        if (n > kLastStageDefinedItem) {
            // A number above the limit names a definition, so the unique item made from it is
            // fetched; without a definition the entry is skipped.
            CItem* definition = CItemManager::getInstance()->findItem(n);
            found = definition ? CGameItemManager::getInstance()->getUniqueItem(*definition) : nullptr;
            if (found) {
                found->setOwner(this);
                found->setOwnerCamp(camp);
            }
        } else {
            found = CGameItemManager::getInstance()->findItem(n);
        }
        if (!found)
            continue;
        int slot = found->getEquipSlot();
        // The slot comes from item data and indexes the array directly, so this check is what
        // keeps the write inside item.
        if (slot < 0 || slot >= kEquipSlots)
            continue;
        item[slot] = found;
        if (found->unique) {
            found->setOwner(this);
            found->setOwnerCamp(nullptr);
        }
    }
}

// Reads named attributes and child elements, where the stage readers use numbered keys. Names are
// plain text here, not base64.
void CGeneral::readPeopleRecord(const CXMLNode& e)
{
    // Constructing a std::string from a null pointer is undefined, so an absent attribute is
    // replaced by an empty text.
    strsurname = e.attribute("surname") ? e.attribute("surname") : "";
    strname = e.attribute("name") ? e.attribute("name") : "";
    strword = e.attribute("word") ? e.attribute("word") : "";
    solores = fieldText(e.attribute("solores1"), "solores");
    // Built once and shared by all calls, as it pairs names with member pointers and holds no data
    // of a particular general. A new plain int attribute needs just a line here.
    static const TIntAttribute fields[] = {
        {"sex", &CGeneral::sex},
        {"ethnic", &CGeneral::ethnic},
        {"birth", &CGeneral::birth},
        {"deathyear", &CGeneral::deathyear},
        {"debutyear", &CGeneral::debutyear},
        {"icon", &CGeneral::icon},
        {"soundtype", &CGeneral::soundtype},
        {"officialtype", &CGeneral::officialtype},
        {"score", &CGeneral::score},
        {"mainweapontype", &CGeneral::mainweapontype},
        {"subweapontype", &CGeneral::subweapontype},
        {"itemmainweapontype", &CGeneral::itemmainweapontype},
        {"solotype", &CGeneral::solotype},
        {"identity", &CGeneral::identity},
        {"career", &CGeneral::career},
        {"loyalty", &CGeneral::loyalty},
        {"prestige", &CGeneral::prestige},
        {"notoriety", &CGeneral::notoriety},
        {"entryyear", &CGeneral::entryyear},
        {"personalstate", &CGeneral::personalstate},
        {"exp", &CGeneral::exp},
    };
    readIntAttributes(*this, e, fields, std::size(fields));
    // A negative office is none, as the person list writes it; the office table keeps its first office at -1.
    const int office = attr(e, "official");
    official = office < 0 ? nullptr : COfficialManager::getInstance()->getOfficial(office);
    // An absent or zero skill leaves the present one in place.
    if (int skillId = attr(e, "specialskill"))
        specialskill = skillId;
    readDescriptions(*this, e);
    readChildNumbers(e, "specialattributes", specialattr);
    readChildNumbers(e, "individuality", individuality);
    // Read by hand because readChildNumbers takes int arrays and the interests are stored as
    // int8_t.
    if (CXMLNode child = e.firstChild("interest"); !child.isNull()) {
        std::vector<int> values = splitSaveNumbers(child.text());
        const std::size_t count = std::min(values.size(), std::size(interest));
        for (std::size_t i = 0; i < count; ++i)
            interest[i] = static_cast<int8_t>(values[i]);
    }
    readChildNumbers(e, "rate", rate);
    readChildNumbers(e, "achieve", achieve);
    readChildNumbers(e, "ability", ability);
    // The list goes in unclamped, so the limits that abilityN applies to stage records are applied
    // here afterwards.
    for (int& value : ability)
        value = std::clamp(value, -kAbilityLimit, kAbilityLimit);
    readChildNumbers(e, "skill", skill);
    readPeopleRelations(e);
}

// Relation values are replaced as a whole, even when the record has none, while family links
// change only where their element is present.
void CGeneral::readPeopleRelations(const CXMLNode& e)
{
    cof.clear();
    if (CXMLNode map = e.firstChild("cof"); !map.isNull()) {
        std::vector<int> numbers = splitSaveNumbers(map.text());
        // Trusts neither the count nor the list alone: a count of 3 with five numbers gives 2
        // pairs and the odd last number is ignored. A negative count is raised to 0 first, since
        // as a size_t it would become huge.
        size_t pairs = std::min(static_cast<size_t>(std::max(0, map.attributeInt("count", 0))), numbers.size() / 2);
        CGeneralManager* manager = CGeneralManager::getInstance();
        for (size_t k = 0; k < pairs; ++k) {
            int otherId = numbers[2 * k];
            int value = numbers[2 * k + 1];
            if (otherId < 0 || otherId > kMaxGeneralId) {
                cocos2d::log("People record %d: relation id %d is outside 0..%d", id, otherId, kMaxGeneralId);
                continue;
            }
            // Within the range the relation rules keep, as they would have clamped it.
            value = std::clamp(value, kMinRelation, kMaxRelation);
            // A zero for a general who doesn't exist yet would add an entry without meaning, so it
            // is left out; a nonzero value is kept for him. If an id is repeated, the later stored
            // value replaces the earlier one.
            if (manager->getGeneral(otherId) || value != 0)
                cof[otherId] = value;
        }
    }
    CXMLNode relation = e.firstChild("relation");
    if (relation.isNull())
        return;
    if (CXMLNode founder = relation.firstChild("ancestors"); !founder.isNull()) {
        configancestors = ancestors = CGeneralManager::getInstance()->getPooledGeneral(founder.attributeInt("id", 0));
    }
    if (CXMLNode second = relation.firstChild("ancestors1"); !second.isNull() && second.attributeInt("id", 0) > 0)
        ancestors = configancestors;
    // The loop holds the addresses of the two members, so writing through link sets father or
    // mother. An absent tag leaves that parent as he or she was.
    for (auto [tag, link] : {std::pair{"father", &father}, std::pair{"mother", &mother}}) {
        CXMLNode child = relation.firstChild(tag);
        if (!child.isNull())
            *link = CGeneralManager::getInstance()->getPooledGeneral(child.attributeInt("id", 0));
    }
    for (auto [tag, list] : {std::pair{"child", &child}, std::pair{"wife", &wife}, std::pair{"brother", &brother}}) {
        CXMLNode element = relation.firstChild(tag);
        if (element.isNull())
            continue;
        // Cleared only once the element is known to exist: an empty element empties the list, an
        // absent one keeps it.
        list->clear();
        for (int otherId : splitSaveNumbers(element.text())) {
            if (CGeneral* other = CGeneralManager::getInstance()->getPooledGeneral(otherId))
                list->push_back(other);
            else
                cocos2d::log("People record %d: %s id %d is outside 1..%d", id, tag, otherId, kMaxGeneralId);
        }
    }
}

// Unlike duelModelOf, a bad index gives null and no log line, so callers can probe for the end of
// the table.
const char* stageDuelModelKey(int index)
{
    return index >= 0 && index < kDuelModelCount ? kDuelModels[index] : nullptr;
}

// Writes a random model key for the weapon kind into the caller's 32 bytes. Women draw from two
// models whatever their weapon. For a man with kind 9, drawing position 2 picks index 13,
// "vettor". A man whose kind has no case below gets an empty text, which is why the buffer is
// cleared first.
void pickDuelModel(int weaponKind, bool male, char solores[32])
{
    solores[0] = '\0';
    std::vector<int> models;
    if (!male) {
        models = {randomChance(0.5f) ? kFemaleDuellist : 7};
    } else {
        switch (weaponKind) {
        case 7:
            models = {8, 2};
            break;
        case 8:
            models = {9, 10, 6};
            break;
        case 9:
            models = {11, 12, 13, 15, 16, 17, 0};
            break;
        case 10:
            models = {18, 19, 20, 21, 22, 5};
            break;
        case 12:
            models = {23, 4};
            break;
        case 14:
            models = {24, 1};
            break;
        case 16:
            models = {14, 3};
            break;
        default:
            return;
        }
        // The result indexes the vector directly, so this relies on randomRange leaving out its
        // upper bound.
        models = {models[static_cast<size_t>(randomRange(0, static_cast<int>(models.size())))]};
    }
    std::snprintf(solores, 32, "%s", kDuelModels[models[0]]);
}

// Gives one favourite interest the value 3 and a few others a value from 1 to 3, leaving the rest
// at 0. Interest 7 is kept from women: their favourite is drawn around it and it never becomes a
// candidate.
void CGeneral::randomizeInterests()
{
    zero(interest);
    bool male = sex != 0;
    int n = randomRange(4, 7);
    int favourite;
    if (male)
        favourite = randomRange(0, 9);
    else
        favourite = randomRange(0, 2) != 0 ? randomRange(0, 7) : 8;
    interest[favourite] = 3;
    if (!(interest[7] == 2 && male))
        --n;
    std::vector<int> candidates;
    for (int i = 0; i < kInterestCount; ++i)
        if (i != favourite && (male || i != 7))
            candidates.push_back(i);
    // Two 3s and a 2 are certain to be in the pool, and five random values bring it to eight.
    std::vector<int> pool = {3, 3, 2};
    for (int k = 0; k < 5; ++k)
        pool.push_back(randomRange(1, 3));
    // Both draws remove what they take, so no interest is set twice and each pool value is used
    // once. The emptiness checks keep randomRange from being asked for a position in an empty
    // vector.
    for (int k = 0; k < n && !candidates.empty() && !pool.empty(); ++k) {
        auto c = candidates.begin() + randomRange(0, static_cast<int>(candidates.size()));
        int index = *c;
        candidates.erase(c);
        auto v = pool.begin() + randomRange(0, static_cast<int>(pool.size()));
        interest[index] = static_cast<int8_t>(*v);
        pool.erase(v);
    }
}
