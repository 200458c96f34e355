// The general element of the save: written in one of three forms by id, and read back.
#include "general/CGeneral.h"

#include "base/CCConsole.h"
#include "common/OfficialManager.h"
#include "common/SaveBounds.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneralManager.h"
#include "general/GeneralLinks.h"
#include "general/GeneralSaveText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>

namespace {

constexpr int kMaxHealthState = 14;
constexpr int kWholeHp = 100;

constexpr int kFigureheadId = 8007;
constexpr int kFirstListedSystemId = 9065; // system units 9,065..9,068 keep their equipment in the save
constexpr int kLastListedSystemId = 9068;
constexpr int kLfgSwitch = 5;
constexpr const char* kIndent = "       ";

// The configured form holds what play changes on top of the stage's record, the full form also
// names, looks and descriptions, and the short form little more than hp and state.
enum class Form { kFull, kConfigured, kShort };

Form formOf(int id)
{
    // The figurehead is tested here because his id lies among the system units, which would
    // otherwise give him the short form. On reading he still goes through loadSystemUnit.
    if (id < CGeneral::kFirstReservedId || id == kFigureheadId)
        return Form::kConfigured;
    if (id < CGeneral::kFirstSystemId)
        return Form::kFull;
    return Form::kShort;
}

int cityIdOf(const CCity* city)
{
    // 0 stands for no city, the same value placeFromSave assumes when the attribute is missing.
    return city ? city->getId() : 0;
}

int campIdOf(const CCamp* camp)
{
    // Camps use -1 for none, unlike cities, generals and items. The reader's default for campid is
    // -1 to match.
    return camp ? camp->id : -1;
}

int officeIdOf(const COfficial* office)
{
    return office ? office->ID : -1;
}

int generalIdOf(const CGeneral* general)
{
    // Id 0 is outside the pool's 1..9,999, so it reads back as a null link.
    return general ? general->id : 0;
}

int itemIdOf(const CGameItem* item)
{
    // An empty slot is written as 0 and keeps its place in the list, which matters where the
    // reader goes by position. findItem turns it back into null.
    return item ? item->id : 0;
}

// "<tag>1,2,3</tag>" on one indented line.
template <class T, class Value> void putList(std::string& out, const char* tag, const T& values, Value value)
{
    out += kIndent;
    out += '<';
    out += tag;
    out += '>';
    // Commas go between values only. An empty list still writes its pair of tags, so the reader
    // can tell an empty list from a missing one.
    bool first = true;
    for (const auto& v : values) {
        if (!first)
            out += ',';
        out += std::to_string(value(v));
        first = false;
    }
    out += "</";
    out += tag;
    out += ">\n";
}

template <class T> void putNumbers(std::string& out, const char* tag, const T& values)
{
    // The cast lets the int8_t interests and the int arrays share one writer.
    putList(out, tag, values, [](auto v) { return static_cast<int>(v); });
}

void putGenerals(std::string& out, const char* tag, const std::vector<CGeneral*>& list)
{
    putList(out, tag, list, generalIdOf);
}

void putLink(std::string& out, const char* tag, const CGeneral* link)
{
    out += kIndent;
    out += '<';
    out += tag;
    out += " id=\"";
    out += std::to_string(generalIdOf(link));
    out += "\"/>\n";
}

std::vector<int> numbersOf(const char* text)
{
    return splitSaveNumbers(text);
}

template <size_t N> void readNumbers(const CXMLNode& element, const char* tag, int (&values)[N])
{
    // A missing tag leaves the array as it was.
    CXMLNode child = element.firstChild(tag);
    if (child.isNull())
        return;
    std::vector<int> numbers = numbersOf(child.text());
    // A list shorter than the array changes only the first values and keeps the rest, and surplus
    // numbers are dropped. Three numbers for an array of five set entries 0..2.
    std::copy_n(numbers.begin(), std::min(numbers.size(), N), values);
}

void readInterests(const CXMLNode& element, int8_t (&values)[9])
{
    CXMLNode child = element.firstChild("interest");
    if (child.isNull())
        return;
    std::vector<int> numbers = numbersOf(child.text());
    // Stops at nine values, the size of the array, or earlier when the save holds fewer.
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 9); ++i)
        values[i] = static_cast<int8_t>(numbers[i]);
}

void readGeneralList(const CXMLNode& relation, const char* tag, std::vector<CGeneral*>& list)
{
    CXMLNode child = relation.firstChild(tag);
    // Cleared before the tag is looked for, so a missing tag empties the list. A caller that wants
    // to keep the old list must test for the tag first, as is done for the children.
    list.clear();
    if (child.isNull())
        return;
    // getPooledGeneral makes a blank record for a general whose element has not been read yet. Its
    // address stays the same, so the link is right once he is loaded, whatever the order of the
    // elements. Id 0 and ids out of range are skipped.
    for (int id : numbersOf(child.text()))
        if (CGeneral* g = CGeneralManager::getInstance()->getPooledGeneral(id))
            list.push_back(g);
}

CGameItem* findItem(int id)
{
    return id > 0 ? CGameItemManager::getInstance()->findItem(id) : nullptr;
}

// At its place in id order, as the game keeps the list in play (not in the order the records come).
void placeOnceInIdOrder(std::vector<CGeneral*>& list, CGeneral* general)
{
    // The search keeps a general who is already in the list from being entered twice.
    if (std::find(list.begin(), list.end(), general) == list.end())
        CCity::insertInIdOrder(list, general);
}

} // namespace

// The ranges the general's rules keep his numbers in.
void CGeneral::boundReadNumbers(const char* source)
{
    CGeneral& general = *this;
    // Passes the general's id and the field's name along with each value and its range.
    auto bound = [source, generalId = id](const char* name, int& value, int low, int high) {
        boundRead(source, "general", generalId, name, value, low, high);
    };
    // Must run after all numbers, arrays included, are read: a value assigned later would escape
    // its range.
    bound("loyalty", general.loyalty, 0, CGeneral::kLoyaltyLimit);
    bound("prestige", general.prestige, 0, CGeneral::kFameLimit);
    // Below 0 where it offsets a special attribute's notoriety (CGeneral::adjustNotoriety).
    bound("notoriety", general.notoriety, -CGeneral::kFameLimit, CGeneral::kFameLimit);
    bound("exp", general.exp, 0, CGeneral::kFameLimit);
    bound("health", general.health, 0, kMaxHealthState);
    // Months to a wife's next child, counted down by one.
    bound("marrytc", general.marrytc, 0, CGeneral::kFameLimit);
    bound("battlevictory", general.battlevictory, 0, CGeneral::kFameLimit);
    bound("battlefail", general.battlefail, 0, CGeneral::kFameLimit);
    // hp counts up to 100, the same limit loadSystemUnit uses.
    bound("hp", general.hp, 0, kWholeHp);
    bound("birth", general.birth, -CGeneral::kYearLimit, CGeneral::kYearLimit);
    bound("deathyear", general.deathyear, -CGeneral::kYearLimit, CGeneral::kYearLimit);
    bound("addlifetime", general.addlifetime, -CGeneral::kYearLimit, CGeneral::kYearLimit);
    bound("debutyear", general.debutyear, -CGeneral::kYearLimit, CGeneral::kYearLimit);
    // A year, or a year x 100 + month once he has been set free.
    bound("entryyear", general.entryyear, -CGeneral::kFameLimit, CGeneral::kFameLimit);
    // Traits and rates are compared and summed over a city's generals.
    for (int& value : general.individuality)
        bound("individuality", value, -CGeneral::kAbilityLimit, CGeneral::kAbilityLimit);
    for (int& value : general.rate)
        bound("rate", value, -CGeneral::kAbilityLimit, CGeneral::kAbilityLimit);
    for (int& value : general.achieve)
        bound("achieve", value, -CGeneral::kAbilityLimit, CGeneral::kAbilityLimit);
    // The rules sum abilities with their bonuses: a saved one is kept far from the int's ends.
    for (int& value : general.ability)
        bound("ability", value, -CGeneral::kAbilityLimit, CGeneral::kAbilityLimit);
    // Bonuses may be negative, so the range is symmetric, while the experience counters below
    // start at 0.
    for (int& value : general.dynamicability)
        bound("dynamicability", value, -CGeneral::kAbilityLimit, CGeneral::kAbilityLimit);
    for (int& value : general.abilityexp)
        bound("abilityexp", value, 0, CGeneral::kFameLimit);
    for (int& value : general.skill)
        bound("skill", value, 0, CGeneral::kSkillLimit);
    for (int& value : general.skillexp)
        bound("skillexp", value, 0, CGeneral::kFameLimit);
}

// Picks the form by id, then writes opening, lists and closing tag into one local string that
// reaches out in a single append. The element is left open by the opening writers and closed here.
void CGeneral::save(CTextBuffer& out)
{
    std::string text;
    Form form = formOf(id);
    if (form == Form::kFull)
        writeFullOpening(text);
    else if (form == Form::kConfigured)
        writeConfiguredOpening(text);
    else
        writeShortOpening(text);

    if (form == Form::kFull) {
        // The descriptions stand here as elements beside the attributes of the same names in the
        // opening. They are free text placed between tags, so they are escaped first.
        for (auto [tag, value] : {std::pair{"desc0", &desc0}, std::pair{"desc1", &desc1}, std::pair{"desc2", &desc2}}) {
            text += kIndent;
            text += std::string("<") + tag + ">" + escapeSaveText(*value) + "</" + tag + ">\n";
        }
        putNumbers(text, "individuality", individuality);
    }
    // Interests are the one list here that the configured form shares with the full one.
    if (form != Form::kShort)
        putNumbers(text, "interest", interest);
    if (form == Form::kFull) {
        putNumbers(text, "specialattr", specialattr);
        // Without this content the two hall lists are left out, and a later load then leaves both
        // arrays untouched.
        if (CCampManager::getInstance()->isDlcEnabled(kLfgSwitch)) {
            putNumbers(text, "lilianequipid", lilianequipid);
            putNumbers(text, "lilianeinfo", lilianeinfo);
        }
    }
    // These units skip writeRelationsAndValues, so their equipment is written separately. Every
    // slot is written, empty ones as 0, because loadSystemUnit assigns by position.
    if (form == Form::kShort && id >= kFirstListedSystemId && id <= kLastListedSystemId)
        putList(text, "item", item, itemIdOf);
    // The figurehead and the system units have no family or values in the save, and load returns
    // before reading any for them.
    if (id < kFirstSystemId)
        writeRelationsAndValues(text);
    text += "   </general>\n";
    out.append(text.data(), text.size());
}

void CGeneral::writeFullOpening(std::string& out) const
{
    SaveLine line(out, "   <general ");
    // The three text ids are written as 0, which loadNames takes as not set. The names themselves
    // follow as strsurname, strname and strword.
    line.num("id", id).num("surnameid", 0).num("namestrid", 0).num("wordid", 0);
    line.num("sex", sex).num("ethnic", ethnic).num("itemmainweapontype", itemmainweapontype).num("icon", icon);
    line.text("desc0", desc0).text("desc1", desc1).text("desc2", desc2).text("solores", solores);
    line.num("officialtype", officialtype).num("score", score).num("mainweapontype", mainweapontype);
    line.num("subweapontype", subweapontype).num("identity", identity).num("career", career);
    line.num("birth", birth).num("deathyear", deathyear).num("deathmonth", deathmonth);
    line.num("debutyear", debutyear).num("soundtype", soundtype).num("capturedate", capturedate);
    line.num("entryyear", entryyear).num("solotype", solotype).num("loyalty", loyalty).num("prestige", prestige);
    line.num("notoriety", notoriety).num("exp", exp);
    line.text("strsurname", strsurname).text("strname", strname).text("strword", strword);
    line.num("marrytc", marrytc).num("health", health).num("hp", hp).num("addlifetime", addlifetime);
    line.num("official", officeIdOf(official)).num("personalstate", personalstate);
    line.num("connectionwithplayer", connectionwithplayer).spacedNum("cityid", cityIdOf(city));
    line.num("campid", campIdOf(camp)).num("drunkstate", drunkstate).num("communicationsign", communicationsign);
    line.num("specialskill", specialskill).text("generalportrait", generalportrait);
    line.num("fallinilltime", fallinilltime).num("battlevictory", battlevictory).num("battlefail", battlefail);
    line.close(">\n");
}

// Written for generals whose remaining data come from the stage. loadConfigured reads the same
// attribute names back, so a name changed here must change there too.
void CGeneral::writeConfiguredOpening(std::string& out) const
{
    SaveLine line(out, "   <general ");
    line.num("id", id).num("entryyear", entryyear).num("loyalty", loyalty).num("prestige", prestige);
    line.num("notoriety", notoriety).num("exp", exp).num("health", health).num("hp", hp);
    line.num("deathmonth", deathmonth).num("official", officeIdOf(official)).num("marrytc", marrytc);
    // The capture date is spelled "caturedate" in this form and "capturedate" in the full one. The
    // reader of each form expects its own spelling, and a changed one would read as 0.
    line.num("cityid", cityIdOf(city)).num("campid", campIdOf(camp)).num("caturedate", capturedate);
    // connectionwithplayer is stored as "connectstate" in this form, and loadConfigured asks for
    // that name.
    line.num("personalstate", personalstate).num("connectstate", connectionwithplayer).num("record", record);
    line.num("officialtype", officialtype).num("addlifetime", addlifetime).spacedNum("drunkstate", drunkstate);
    line.num("communicationsign", communicationsign).num("icon", icon).num("specialskill", specialskill);
    line.num("deathyear", deathyear).num("fallinilltime", fallinilltime).num("battlevictory", battlevictory);
    line.num("battlefail", battlefail).text("strname", strname).num("birth", birth);
    line.close(">\n");
}

void CGeneral::writeShortOpening(std::string& out) const
{
    // The runs of blanks and tabs only separate attributes and mean nothing to an XML reader.
    SaveLine line(out, "   <general                 ");
    line.num("id", id);
    out += "                ";
    line.num("hp", hp);
    out += "                ";
    line.num("personalstate", personalstate);
    out += "\t\t\t\t";
    line.num("isa64", isa64);
    line.close(">\n");
}

// Not const, because it sets empty clan links before writing them.
void CGeneral::writeRelationsAndValues(std::string& out)
{
    // Empty clan links are filled in the record itself, so later saves and the same-clan test agree.
    if (!ancestors)
        ancestors = this;
    // Must come before pedigreeancestors, which copies this link. A general with all three links
    // empty becomes the founder in all three.
    if (!configancestors)
        configancestors = this;
    if (!pedigreeancestors)
        pedigreeancestors = configancestors;
    out += kIndent;
    out += "<relation>\n";
    putLink(out, "ancestors", ancestors);
    putLink(out, "configancestors", configancestors);
    putLink(out, "pedigreeancestors", pedigreeancestors);
    // A parent is written only when known; the reader takes a missing tag as null.
    if (father)
        putLink(out, "father", father);
    if (mother)
        putLink(out, "mother", mother);
    putGenerals(out, "wife", wife);
    putGenerals(out, "brother", brother);
    putGenerals(out, "child", child);
    putNumbers(out, "book", book);
    out += kIndent;
    out += "</relation>\n";
    putNumbers(out, "ability", ability);
    putNumbers(out, "dynamicability", dynamicability);
    putNumbers(out, "abilityexp", abilityexp);
    putNumbers(out, "skill", skill);
    putNumbers(out, "skillexp", skillexp);
    // All equipment slots are written, but on reading each item goes to the slot it names itself.
    // extitem is read back by position instead.
    putList(out, "item", item, itemIdOf);
    putList(out, "extitem", extitem, itemIdOf);
    out += kIndent;
    // count is the number of pairs, not of numbers. Two entries give count 2 and a text such as
    // 12,300,40,-50, with a comma at the end.
    out += "<cof count=\"" + std::to_string(cof.size()) + "\">";
    for (const auto& [otherId, value] : cof)
        out += std::to_string(otherId) + "," + std::to_string(value) + ",";
    out += "</cof>\n";
}

// Reads the element into a record that already holds the stage's data. Values come first, then the
// bounds, then the place in the world, because placing depends on the state and the hall data just
// read.
void CGeneral::load(const CXMLNode& element)
{
    // System units and the figurehead return early: they have no relations, and they bound their
    // own hp and state.
    if (id >= kFirstSystemId) {
        loadSystemUnit(element);
        return;
    }
    if (id < kFirstReservedId)
        loadConfigured(element);
    else
        loadFull(element);
    loadRelationsAndValues(element);
    boundReadNumbers("save");
    // Last, since it enters him in city lists according to the state that was read.
    placeFromSave(element);
}

void CGeneral::loadState(const CXMLNode& element)
{
    int state = element.attributeInt("personalstate", 0);
    // Bounded before it is set, so setPersonalState gets a state from kNotAppeared to kNotInPlay.
    boundSaved("general", id, "personalstate", state, kNotAppeared, kNotInPlay);
    setPersonalState(state);
}

void CGeneral::loadSystemUnit(const CXMLNode& element)
{
    hp = element.attributeInt("hp", 0);
    boundSaved("general", id, "hp", hp, 0, kWholeHp);
    loadState(element);
    // Reset first because the listed units and the figurehead return below without reading the
    // attribute.
    isa64 = 0;
    if (id >= kFirstListedSystemId && id <= kLastListedSystemId) {
        CXMLNode list = element.firstChild("item");
        if (!list.isNull()) {
            std::vector<int> ids = numbersOf(list.text());
            // The position in the list is the slot. Slots beyond the end of the list, and ids that
            // name no item, become empty, so old equipment doesn't linger.
            for (int slot = 0; slot < kEquipSlots; ++slot) {
                CGameItem* found =
                    slot < static_cast<int>(ids.size()) ? findItem(ids[static_cast<size_t>(slot)]) : nullptr;
                item[slot] = found;
                // Only a unique item records its owner; others are just referred to from the slot.
                if (found && found->unique)
                    found->setOwner(this);
            }
        }
        return;
    }
    if (id == kFigureheadId) {
        // Everything else of the figurehead comes from the stage records.
        if (element.attribute("cityid")) {
            CCity* found = CCityManager::getInstance()->findCity(element.attributeInt("cityid", 0));
            if (found)
                city = found;
        }
        return;
    }
    if (element.attribute("isa64"))
        isa64 = element.attributeInt("isa64", 0);
    // The short form holds no city or camp. The unit takes the camp that owns the city already in
    // its record, so city owners must be in place before this runs.
    if (isa64 != 0 && CCity::isValid(city))
        setCamp(city->getCityOwner());
}

void CGeneral::loadConfigured(const CXMLNode& element)
{
    const char* name = element.attribute("strname");
    // A missing or empty name keeps the one the record has.
    if (name && *name)
        strname = name;
    entryyear = element.attributeInt("entryyear", 0);
    loyalty = element.attributeInt("loyalty", 0);
    prestige = element.attributeInt("prestige", 0);
    notoriety = element.attributeInt("notoriety", 0);
    exp = element.attributeInt("exp", 0);
    health = element.attributeInt("health", 0);
    hp = element.attributeInt("hp", 0);
    // A stage's birth, death year and portrait stand unless the save changed them.
    if (int savedBirth = element.attributeInt("birth", 0))
        birth = savedBirth;
    // Unlike birth, death year and icon, these fields have no stage value to fall back on: a
    // missing attribute sets them to 0.
    deathmonth = element.attributeInt("deathmonth", 0);
    capturedate = element.attributeInt("caturedate", 0);
    official = COfficialManager::getInstance()->getOfficial(element.attributeInt("official", 0));
    record = element.attributeInt("record", 0);
    addlifetime = element.attributeInt("addlifetime", 0);
    // Comes before the death year below, so a year in the save has the last word over one set by
    // the change of state.
    loadState(element);
    connectionwithplayer = element.attributeInt("connectstate", 0);
    marrytc = element.attributeInt("marrytc", 0);
    officialtype = element.attributeInt("officialtype", 0);
    drunkstate = element.attributeInt("drunkstate", 0);
    communicationsign = element.attributeInt("communicationsign", 0);
    specialskill = element.attributeInt("specialskill", 0);
    // A save without a special skill falls back on the stage's one. stageSpecialSkill is then
    // zeroed, so it serves for a single load.
    if (specialskill == 0)
        specialskill = stageSpecialSkill;
    stageSpecialSkill = 0;
    if (int savedDeath = element.attributeInt("deathyear", 0))
        deathyear = savedDeath;
    if (int savedIcon = element.attributeInt("icon", 0))
        icon = savedIcon;
    readInterests(element, interest);
    loadBattleCounts(element);
}

void CGeneral::loadBattleCounts(const CXMLNode& element)
{
    // A missing illness time reads as -1, not 0 like the two battle counts.
    fallinilltime = element.attributeInt("fallinilltime", -1);
    battlevictory = element.attributeInt("battlevictory", 0);
    battlefail = element.attributeInt("battlefail", 0);
}

// Reads a general whose whole record is in the save. Most missing attributes become 0 here, since
// there is no stage value to keep.
void CGeneral::loadFull(const CXMLNode& element)
{
    sex = element.attributeInt("sex", 0);
    ethnic = element.attributeInt("ethnic", 0);
    itemmainweapontype = element.attributeInt("itemmainweapontype", 0);
    icon = element.attributeInt("icon", 0);
    solores = fieldText(element.attribute("solores"), "solores");
    const char* portrait = element.attribute("generalportrait");
    // A missing portrait becomes the text "0", not an empty string.
    generalportrait = portrait ? fieldText(portrait, "generalportrait") : "0";
    loadBattleCounts(element);
    // Maps attribute names to int members, so that one loop reads them all. The table is static
    // and built on the first call only. A new plain int field of the full form needs a row here
    // and a num call in writeFullOpening.
    static const TIntAttribute fields[] = {
        {"officialtype", &CGeneral::officialtype},
        {"score", &CGeneral::score},
        {"mainweapontype", &CGeneral::mainweapontype},
        {"subweapontype", &CGeneral::subweapontype},
        {"identity", &CGeneral::identity},
        {"career", &CGeneral::career},
        {"birth", &CGeneral::birth},
        {"deathyear", &CGeneral::deathyear},
        {"deathmonth", &CGeneral::deathmonth},
        {"debutyear", &CGeneral::debutyear},
        {"soundtype", &CGeneral::soundtype},
        {"capturedate", &CGeneral::capturedate},
        {"entryyear", &CGeneral::entryyear},
        {"solotype", &CGeneral::solotype},
        {"loyalty", &CGeneral::loyalty},
        {"prestige", &CGeneral::prestige},
        {"notoriety", &CGeneral::notoriety},
        {"exp", &CGeneral::exp},
    };
    readIntAttributes(*this, element, fields, std::size(fields));
    // Zero or a missing attribute leaves the skill the record already has.
    if (int saved = element.attributeInt("specialskill", 0))
        specialskill = saved;
    loadNames(element);
    marrytc = element.attributeInt("marrytc", 0);
    health = element.attributeInt("health", 0);
    hp = element.attributeInt("hp", 0);
    addlifetime = element.attributeInt("addlifetime", 0);
    official = COfficialManager::getInstance()->getOfficial(element.attributeInt("official", 0));
    // Follows the table read above, so the change of state already sees the saved dates.
    loadState(element);
    // The saved death year stands, as in the configured form: the state's rule would bring a dead man's year
    // down to the calendar's, which is not yet read back while the generals load (a son dead in 228 came back
    // dead in the start's year).
    deathyear = element.attributeInt("deathyear", 0);
    connectionwithplayer = element.attributeInt("connectionwithplayer", 0);
    drunkstate = element.attributeInt("drunkstate", 0);
    communicationsign = element.attributeInt("communicationsign", 0);
    readDescriptions(*this, element);
    readNumbers(element, "individuality", individuality);
    readInterests(element, interest);
    readNumbers(element, "specialattr", specialattr);
    readNumbers(element, "lilianequipid", lilianequipid);
    readNumbers(element, "lilianeinfo", lilianeinfo);
    // Neither array is written by save, so both start from zero and don't keep values from an
    // earlier use of the record.
    std::fill(std::begin(rate), std::end(rate), 0);
    std::fill(std::begin(achieve), std::end(achieve), 0);
}

void CGeneral::loadNames(const CXMLNode& element)
{
    // Two passes over the same three fields, ids first and texts second, so a text wins over an
    // id. surnameid 12 sets "^12", and a non-empty strsurname then replaces it. Zero ids and empty
    // texts change nothing.
    for (auto [key, field] :
         {std::pair{"surnameid", &strsurname}, std::pair{"namestrid", &strname}, std::pair{"wordid", &strword}})
        if (int textId = element.attributeInt(key, 0))
            // Appended, not "^" + text: g++ 12 reports a false overlap inside the library's string building.
            field->assign(1, '^').append(std::to_string(textId));
    for (auto [key, field] :
         {std::pair{"strsurname", &strsurname}, std::pair{"strname", &strname}, std::pair{"strword", &strword}}) {
        const char* value = element.attribute(key);
        if (value && *value)
            *field = value;
    }
}

void CGeneral::loadRelationsAndValues(const CXMLNode& element)
{
    CXMLNode relation = element.firstChild("relation");
    // Without a relation element the family links and books stay as they are.
    if (!relation.isNull()) {
        // Gives null for a missing tag and for id 0, and otherwise the record of that id, even if
        // that general is loaded later.
        auto linkOf = [&relation](const char* tag) {
            CXMLNode child = relation.firstChild(tag);
            return child.isNull() ? nullptr
                                  : CGeneralManager::getInstance()->getPooledGeneral(child.attributeInt("id", 0));
        };
        // Only this link survives when the save has none. The four below are overwritten, with
        // null if need be.
        if (CGeneral* found = linkOf("ancestors"))
            ancestors = found;
        configancestors = linkOf("configancestors");
        pedigreeancestors = linkOf("pedigreeancestors");
        father = linkOf("father");
        mother = linkOf("mother");
        readGeneralList(relation, "wife", wife);
        readGeneralList(relation, "brother", brother);
        // A missing child tag keeps the present children, while an empty one clears them. Wives
        // and brothers are cleared in both cases.
        if (!relation.firstChild("child").isNull())
            readGeneralList(relation, "child", child);
        book.clear();
        if (CXMLNode books = relation.firstChild("book"); !books.isNull())
            book = numbersOf(books.text());
    }
    readNumbers(element, "ability", ability);
    readNumbers(element, "dynamicability", dynamicability);
    readNumbers(element, "abilityexp", abilityexp);
    readNumbers(element, "skill", skill);
    readNumbers(element, "skillexp", skillexp);
    if (CXMLNode list = element.firstChild("item"); !list.isNull()) {
        for (int itemId : numbersOf(list.text())) {
            CGameItem* found = findItem(itemId);
            // The item decides its slot, not its place in the list. Zeros, unknown items and those
            // without an equipment slot are passed over, and a slot no item names keeps what it
            // had. If two items name one slot, the later stays.
            int slot = found ? found->getEquipSlot() : -1;
            if (slot < 0 || slot >= kEquipSlots)
                continue;
            item[slot] = found;
            if (found->unique) {
                found->setOwner(this);
                // A unique item in a general's hands belongs to him, so the camp is cleared as
                // owner.
                found->setOwnerCamp(nullptr);
            }
        }
    }
    // Stays empty when the tag is missing, and the loop below then empties every extra slot.
    std::vector<int> extIds;
    if (CXMLNode list = element.firstChild("extitem"); !list.isNull())
        extIds = numbersOf(list.text());
    for (int slot = 0; slot < kExtSlots; ++slot)
        extitem[slot] = slot < static_cast<int>(extIds.size()) ? findItem(extIds[static_cast<size_t>(slot)]) : nullptr;
    // Relations are replaced as a whole: a save without the map leaves none.
    cof.clear();
    if (CXMLNode map = element.firstChild("cof"); !map.isNull()) {
        std::vector<int> numbers = numbersOf(map.text());
        // Takes the smaller of the stated count and the complete pairs found, so the loop can't
        // read past the end. A count of 3 with five numbers gives 5 / 2 = 2 pairs, and the odd
        // number is dropped. A negative or missing count gives none.
        size_t pairs = std::min(static_cast<size_t>(std::max(0, map.attributeInt("count", 0))), numbers.size() / 2);
        for (size_t k = 0; k < pairs; ++k)
            cof[numbers[2 * k]] = numbers[2 * k + 1];
    }
}

// Puts the general into the city and camp of the save according to his state. It needs cities and
// camps to be findable already, and the state to be set.
void CGeneral::placeFromSave(const CXMLNode& element)
{
    CCity* found = CCityManager::getInstance()->findCity(element.attributeInt("cityid", 0));
    CCamp* saved = CCampManager::getInstance()->findCampById(element.attributeInt("campid", -1));
    if (personalstate == kDead) {
        // The dead are in no city's list, but keep the camp they died in (the histories and the next save
        // name it).
        if (CCity::isValid(found))
            city = found;
        setCamp(saved);
        return;
    }
    // A living general without a valid city is left as he is: his city, his camp and the city
    // lists don't change.
    if (!CCity::isValid(found))
        return;
    city = found;
    switch (personalstate) {
    case kChild:
        // A child gets his camp but enters no list of the city.
        setCamp(saved);
        break;
    case kFree:
        // The city may already list him, so he is entered once only. A free general has no camp,
        // whatever campid says.
        placeOnceInIdOrder(found->getFreeGeneralList(), this);
        setCamp(nullptr);
        break;
    case kServing:
        placeServing(found, saved);
        break;
    // Both kinds of captive keep the camp named in the save, not that of the city holding them,
    // and are handed to that city.
    case kCaptiveInCity:
    case kCaptiveInField:
        setCamp(saved);
        found->keepCaptive(this);
        break;
    // The remaining states get the city only.
    default:
        break;
    }
}

void CGeneral::placeServing(CCity* found, CCamp* saved)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // A hall general always serves in the player's capital, whatever the save says.
    if (lilianeinfo[5] > 0 && player && player->getCapital()) {
        // City and camp are replaced together, so he can't end up in the player's capital under
        // another camp.
        found = player->getCapital();
        saved = player;
    }
    // Joining makes the first officer the satrap; the city's block, read before, already named its own.
    CGeneral* satrap = found->getSatrap();
    // The satrap is read before this call and put back after it, so loading officers in any order
    // doesn't change who governs.
    joinOfficers(found);
    found->setSatrap(satrap);
    // Set again because a hall general may have been moved to the capital, while placeFromSave
    // stored the city from the save.
    city = found;
    setCamp(saved);
}
