/*
 * Writes a city out as the text of a `<city>` element and fills a city again from such an element
 * or from a stage's shorter one. Saving builds attribute text by hand and appends it piece by
 * piece to one buffer, so the names, list orders and separators used there must match those the
 * loading side looks up. Loading reads raw numbers first, then passes them through shared range
 * checks; armies and policy are handled by helpers of their own. A stage takes the same checks,
 * with its level values read by a part that can also run alone. The city's id must be set before
 * loading, since the range checks name the city by it.
 */
#include "world/CCity.h"

#include "common/DebugLog.h"
#include "common/FormatText.h"
#include "common/SaveBounds.h"
#include "common/SystemHelpers.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CityUpgradeRules.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/ProduceAttributes.h"
#include "world/SaveText.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Statistic 37 (food income of kind 11) has never had a place in the save.
constexpr int kUnsavedStat = 37;
// 366000 days: 366 counts each year as a leap year, so a thousand real years fit with days to
// spare.
constexpr int kMaxSavedDays = 1000 * 366;

// Builds one start tag's attributes, each `name="value"` run together as the save has them.
class AttributeLine {
public:
    // The head must end in the blank that parts the tag name from the first attribute, as nothing
    // is put in front of a name here. The tag is left open; the caller closes it through text().
    explicit AttributeLine(const char* head) : m_text(head) {}
    AttributeLine& add(const char* name, int value) { return raw(name, std::to_string(value)); }
    AttributeLine& add2(const char* name, float value)
    {
        // Two decimals are all that survives a save: 0.15 becomes "0.15" and 1 becomes "1.00", but
        // 0.126 comes back as 0.13. The largest float has 39 digits before the point, so 64
        // characters hold any finite value.
        char text[64];
        formatText(text, sizeof text, "%.2f", value);
        return raw(name, text);
    }
    // Puts no blank after the closing quote, which gives `id="3"dim="2"`. The value goes in as it
    // stands, so free text must be escaped by the caller first, or a quote inside it would end the
    // attribute early.
    AttributeLine& raw(const char* name, const std::string& value)
    {
        m_text += name;
        m_text += "=\"";
        m_text += value;
        m_text += '"';
        return *this;
    }
    // The form with a blank on each side of "=", which two of the city's attributes have always had.
    AttributeLine& spaced(const char* name, int value)
    {
        m_text += name;
        m_text += " = \"" + std::to_string(value) + '"';
        return *this;
    }
    // Hands out the string itself, not a copy, so that save can add ">" for an element with
    // children or "/>" for an empty one.
    std::string& text() { return m_text; }

private:
    std::string m_text;
};

// The text is not escaped here, which suits the joined numbers and pairs that save passes. An
// empty text still gives an element, with nothing between its tags.
void appendElement(CTextBuffer& buffer, const char* indent, const char* name, const std::string& text)
{
    const std::string line = std::string(indent) + "<" + name + ">" + text + "</" + name + ">\n";
    buffer.appendText(line.c_str());
}

// Fills values from a comma-separated text; values the text does not reach stay as they were.
void readIntList(const std::string& text, int* values, int count)
{
    const std::vector<int> read = savetext::splitInts(text);
    // Stops at the shorter of the two lengths: with 11 wanted and 3 read, indexes 0 to 2 are
    // written; with 15 read, the last 4 are dropped.
    for (int i = 0; i < count && i < static_cast<int>(read.size()); ++i)
        values[i] = read[i];
}

std::string decodeBase64(const char* text)
{
    // A missing attribute arrives here as null and becomes an empty string; strlen below must not
    // see it.
    if (!text)
        return {};
    // Base64 turns four characters into three bytes, so the output is no longer than the text. The
    // extra 2 also keep the buffer from being empty when the text is.
    std::vector<unsigned char> out(std::strlen(text) + 2);
    const std::size_t n = base64Decode(text, out.data(), out.size());
    // Built from the decoded length, since nothing here puts a closing zero after the bytes.
    return std::string(reinterpret_cast<const char*>(out.data()), n);
}

// The level a city stands at and may reach, and the base values its income adds: a stage gives them as a save
// does, and the quarter's income multiplies them.
void boundLevelValues(CCity& city, const char* source)
{
    const int id = city.getId();
    auto bound = [source, id](const char* name, int& value, int low, int high) {
        boundRead(source, "city", id, name, value, low, high);
    };
    bound("dim", city.dim, 0, CCityLevelTable::kMaxCityLevels);
    bound("maxdim", city.maxdim, 0, CCityLevelTable::kMaxCityLevels);
    bound("foodbv", city.foodbv, 0, CCity::kMaxFoundedDevelopment);
    bound("moneybv", city.moneybv, 0, CCity::kMaxFoundedDevelopment);
}

// The ranges the city's rules keep its numbers in.
void boundCityNumbers(CCity& city, const char* source)
{
    // For a stage this repeats the check made while its short part was read; for a save it is the
    // first one.
    boundLevelValues(city, source);
    const int id = city.getId();
    auto bound = [source, id](const char* name, int& value, int low, int high) {
        boundRead(source, "city", id, name, value, low, high);
    };
    // Decimal values also pass a fallback along with their range. A stage gives none of these
    // four, so there the check runs on what the city already held.
    auto rate = [id](const char* name, float& value, float high, float fallback) {
        boundSaved("city", id, name, value, 0.0f, high, fallback);
    };
    // The first two rates are fractions and solditax is on a scale to 100: the fallbacks 0.15 and
    // 15 differ by that factor, so one must not be copied over the other.
    rate("moneytax", city.moneytax, 1.0f, 0.15f);
    rate("foodtax", city.foodtax, 1.0f, 0.15f);
    rate("solditax", city.solditax, 100.0f, 15.0f);
    rate("grain", city.grain, 10.0f, 1.0f);
    bound("soldiers", city.soldiers, 0, CCity::kMaxStore);
    bound("people", city.people, 0, CCity::kMaxPeople);
    // A founded camp's city may hold its development above every level's maximum (CCity::foundFreeCamp).
    for (auto [name, value] : {std::pair{"support", &city.support}, std::pair{"defence", &city.defence},
                               std::pair{"agri", &city.agri}, std::pair{"busi", &city.busi},
                               std::pair{"irrig", &city.irrig}, std::pair{"safety", &city.safety}})
        bound(name, *value, 0, CCity::kMaxFoundedDevelopment);
    // A city can owe: its stores keep the rules' limits both ways.
    bound("money", city.money, CCity::kMinStore, CCity::kMaxStore);
    bound("food", city.food, CCity::kMinStore, CCity::kMaxStore);
    // What the city owes its capital goes there as a convoy's stores.
    bound("royalmoney", city.royalmoney, CCity::kMinStore, CCity::kMaxStore);
    bound("royalfood", city.royalfood, CCity::kMinStore, CCity::kMaxStore);
    bound("intellige", city.intellige, 0, CCity::kMaxIntelligence);
    // No rule counts with the days a city was taken or fell; a thousand years of them leave room for any campaign.
    bound("captureday", city.captureday, 0, kMaxSavedDays);
    bound("fallday", city.fallday, 0, kMaxSavedDays);
    // Besieged or not.
    bound("siege", city.siege, 0, 1);
}

} // namespace

// Appends the whole element in a fixed order: attributes, description, armies, policy, then the
// number lists. The buffer is added to, not cleared, so several cities can follow one another in
// it.
void CCity::save(CTextBuffer& buffer)
{
    // A description of one blank counts as empty. It is cleared in the city itself, not just in
    // the text, which is why this method cannot be const.
    if (desc == " ")
        desc.clear();
    AttributeLine line("   <city ");
    line.add("id", id).add("dim", dim).add("maxdim", maxdim).add("foodbv", foodbv).add("moneybv", moneybv);
    line.add2("moneytax", moneytax).add2("foodtax", foodtax).add2("solditax", solditax);
    line.add("intellige", intellige).add("royalmoney", royalmoney).add("royalfood", royalfood);
    line.add2("grain", grain).add("soldiers", soldiers).add("people", people).add("defence", defence);
    line.add("agri", agri).add("busi", busi).add("irrig", irrig).add("safety", safety).add("support", support);
    // Pointers are saved as ids. A city without a satrap writes 0, and one without a camp writes
    // -1.
    line.add("satrap", satrap ? satrap->getId() : 0).add("camp", camp ? camp->id : -1);
    line.add("captureday", captureday).add("fallday", fallday);
    line.add("mmr", mmr).add("mme", mme).add("mfr", mfr).add("mfe", mfe);
    line.add("mr", mr).add("me", me).add("fr", fr).add("fe", fe);
    // upgradedim goes out as a fixed 0 and load does not read it; no field of the city stands
    // behind it.
    line.add("siege", siege).add("money", money).add("food", food).add("record", record).add("upgradedim", 0);
    // A name is free text, so it is escaped before it goes between quotes.
    line.raw("strname", savetext::escape(strname)).add("subcampid", subcampid);
    // The five development targets and starts keep one index order: agriculture, business,
    // irrigation, defence, safety. The stores below go food, money, soldiers. load's name tables
    // follow the same orders, so a change here needs the same change there.
    line.spaced("subcampendagriculture", subcampEnd[0]);
    line.add("subcampendbusiness", subcampEnd[1]).add("subcampendirrigation", subcampEnd[2]);
    line.add("subcampenddefence", subcampEnd[3]).add("subcampendsafety", subcampEnd[4]);
    line.spaced("subcampbeginagriculture", subcampBegin[0]);
    line.add("subcampbeginbusiness", subcampBegin[1]).add("subcampbeginirrigation", subcampBegin[2]);
    line.add("subcampbegindefence", subcampBegin[3]).add("subcampbeginsafety", subcampBegin[4]);
    line.add("subcampbeginstorefood", subcampBeginStore[0]).add("subcampbeginstoremoney", subcampBeginStore[1]);
    line.add("subcampbeginstoresoldiers", subcampBeginStore[2]);
    line.add("subcampendstorefood", subcampEndStore[0]).add("subcampendstoremoney", subcampEndStore[1]);
    line.add("subcampendstoresoldiers", subcampEndStore[2]);
    line.add("buildcitymonth", buildcitymonth).add("pestilence", pestilence).add("isnull", isnull);
    line.text() += ">\n";
    buffer.appendText(line.text().c_str());

    const std::string descLine = "<desc>\n" + savetext::escape(desc) + "</desc>\n";
    buffer.appendText(descLine.c_str());

    // Shared by the army lines and the policy block below; each use is appended before the next
    // one overwrites it.
    char text[1024];
    buffer.appendText("       <armyinfo>\n");
    // Slot 0 is left out, and loadArmy refuses type 0 as well.
    for (int n = 1; n < kSlotCount; ++n) {
        const CArmyUnit& unit = armies[n];
        // An empty slot is written too when its numbers are not a fresh slot's: soldiers that come into it
        // later take them up, so a restored game must have them as the saved one had.
        const CArmyUnit fresh;
        // All five conditions must hold for a slot to be skipped: 0 soldiers with some exp left is
        // still written. Skipping loses nothing, because load sets every slot from 1 up to a fresh
        // one's numbers before it reads the armies.
        if (unit.soldiers <= 0 && unit.wounded == fresh.wounded && unit.exp == fresh.exp &&
            unit.morale == fresh.morale && unit.energy == fresh.energy)
            continue;
        // loadArmy takes the type as the slot index, so a unit's armyType must equal its place in
        // the array, or its numbers come back in another slot.
        formatText(
            text, sizeof text,
            "           <army type=\"%d\"number=\"%d\"energy=\"%d\"morale=\"%d\"exp=\"%d\"woundedNumber=\"%d\"/>\n",
            unit.armyType, unit.soldiers, unit.energy, unit.morale, unit.exp, unit.wounded);
        buffer.appendText(text);
    }
    buffer.appendText("       </armyinfo>\n");

    buffer.appendText("       <policy>\n");
    // The tag is spelled "arrairs" here and in loadPolicy. Changing one spelling alone would make
    // the policy values be passed over on loading.
    AttributeLine affairs("           <arrairs ");
    affairs.add("agriculture", policy.agriculture).add("business", policy.business);
    affairs.add("irrigation", policy.irrigation).add("defend", policy.defend).add("safety", policy.safety);
    affairs.add("support", policy.support).add("storemoney", policy.storemoney).add("storefood", policy.storefood);
    affairs.add("transportmoney", policy.transportmoney).add("transportfood", policy.transportfood);
    affairs.text() += "/>\n";
    buffer.appendText(affairs.text().c_str());
    // Gives text such as "(1,50);(2,30)": the semicolon goes before each pair but the first, so
    // none is left at the end.
    std::string pairs;
    for (const auto& [type, value] : policy.armyTypePolicy)
        pairs += (pairs.empty() ? "(" : ";(") + std::to_string(type) + "," + std::to_string(value) + ")";
    appendElement(buffer, "           ", "armytype", pairs);
    appendElement(buffer, "           ", "armytype1",
                  savetext::join(policy.armyTypeFlags.data(), static_cast<int>(policy.armyTypeFlags.size()), ";"));
    // Five elements are written in one call, and their seven values are matched to the format by
    // position alone; a value added to one must be added at the same place in the other.
    formatText(text, sizeof text,
               "           <conscription value=\"%d\"/>\n           <transport targetid=\"%d\"/>\n"
               "           <humanres employ=\"%d\"move=\"%d\"/>\n           <te targetcity=\"%d\"teimmediate=\"%d\"/>\n"
               "           <depute value=\"%d\"/>\n",
               policy.conscription, policy.transport, policy.employ, policy.move, policy.targetcity, policy.teimmediate,
               policy.depute);
    buffer.appendText(text);
    buffer.appendText("       </policy>\n");

    appendElement(buffer, "       ", "disaster", savetext::join(disaster, 11));
    appendElement(buffer, "       ", "specialattributes", savetext::join(specialattributes, kSpecialAttributeSlots));
    appendElement(buffer, "       ", "hearsay", savetext::join(hearsay, kSpecialAttributeSlots));
    std::vector<int> stats;
    // Leaving out slot 37 moves the later ones down by one: statistic 38 is written at place 37.
    // load undoes this shift with the same constant.
    for (int i = 0; i < static_cast<int>(monthStats.size()); ++i)
        if (i != kUnsavedStat)
            stats.push_back(monthStats[i]);
    appendElement(buffer, "       ", "citycostinfo", savetext::join(stats));
    std::vector<int> flags;
    // Flags are saved by position, counted from kFirstProduceAttribute, so a place must be kept
    // for each attribute. One without an entry is written as 0, and find() is used so that saving
    // adds no entries.
    for (int i = 0; i < kProduceAttributeCount; ++i) {
        auto flag = specialAttributeFlags.find(kFirstProduceAttribute + i);
        flags.push_back(flag == specialAttributeFlags.end() ? 0 : flag->second);
    }
    appendElement(buffer, "       ", "isaddcityspecialattribute", savetext::join(flags));
    buffer.appendText("   </city>\n");
}

// Replaces the city's numbers with the saved ones but leaves id, strname, desc and camp as they
// were. An element that does not exist changes nothing.
void CCity::load(const CXMLNode& element)
{
    if (!element)
        return;
    // A missing number reads as 0 unless another default is given, as for subcampid and isnull,
    // which become 1.
    auto read = [&element](const char* name) { return element.attributeInt(name, 0); };
    dim = read("dim");
    maxdim = read("maxdim");
    foodbv = read("foodbv");
    moneybv = read("moneybv");
    moneytax = element.attributeFloat("moneytax", 0);
    foodtax = element.attributeFloat("foodtax", 0);
    solditax = element.attributeFloat("solditax", 0);
    intellige = read("intellige");
    royalfood = read("royalfood");
    royalmoney = read("royalmoney");
    grain = element.attributeFloat("grain", 0);
    soldiers = read("soldiers");
    people = read("people");
    defence = read("defence");
    agri = read("agri");
    busi = read("busi");
    irrig = read("irrig");
    safety = read("safety");
    support = read("support");
    subcampid = element.attributeInt("subcampid", 1);
    isnull = element.attributeInt("isnull", 1);

    // Done before the test below, because an element without sub-camp attributes assigns none of
    // these values and the city's former ones would stay.
    clearSubcampValues();
    // This one attribute stands for the whole group: when it is there, the others are read too,
    // and any that are missing count as 0.
    if (element.attribute("subcampendagriculture")) {
        static const char* const kEnd[5] = {"subcampendagriculture", "subcampendbusiness", "subcampendirrigation",
                                            "subcampenddefence", "subcampendsafety"};
        static const char* const kBegin[5] = {"subcampbeginagriculture", "subcampbeginbusiness",
                                              "subcampbeginirrigation", "subcampbegindefence", "subcampbeginsafety"};
        static const char* const kEndStore[3] = {"subcampendstorefood", "subcampendstoremoney",
                                                 "subcampendstoresoldiers"};
        static const char* const kBeginStore[3] = {"subcampbeginstorefood", "subcampbeginstoremoney",
                                                   "subcampbeginstoresoldiers"};
        // The sub-camp's targets lie between a value and its maximum, as the development and the stores do; the
        // gains it reports subtract the start values from the city's own, so both keep to those ranges.
        auto bounded = [this, &read](const char* name, int low, int high) {
            int value = read(name);
            boundSaved("city", id, name, value, low, high);
            return value;
        };
        for (int i = 0; i < 5; ++i) {
            subcampEnd[i] = bounded(kEnd[i], 0, kMaxFoundedDevelopment);
            // A start above its target is lowered to it, so the distance to go is not negative:
            // start 700 with target 500 becomes 500, while start 300 stays.
            subcampBegin[i] = std::min(bounded(kBegin[i], 0, kMaxFoundedDevelopment), subcampEnd[i]);
        }
        // A city can owe money: a store's start and target may stand below zero.
        for (int i = 0; i < 3; ++i) {
            subcampEndStore[i] = bounded(kEndStore[i], kMinStore, kMaxStore);
            // The same rule holds below zero: a start of 100 with a target of -200 becomes -200.
            subcampBeginStore[i] = std::min(bounded(kBeginStore[i], kMinStore, kMaxStore), subcampEndStore[i]);
        }
    }
    captureday = read("captureday");
    fallday = read("fallday");
    mmr = read("mmr");
    mme = read("mme");
    mfr = read("mfr");
    mfe = read("mfe");
    mr = read("mr");
    me = read("me");
    fr = read("fr");
    fe = read("fe");
    siege = read("siege");
    money = read("money");
    food = read("food");
    record = read("record");
    buildcitymonth = read("buildcitymonth");
    // 2000 is kept, but 2001 or more is replaced by the months the upgrade rules give for this
    // city. The call gets the city itself, so it stands after the level and development have been
    // read.
    if (buildcitymonth > 2000)
        buildcitymonth = CityUpgradeRules::getUpgradeMonths(this);
    pestilence = read("pestilence");
    // The 0 that save writes for no satrap, or that a missing attribute gives, goes through the
    // same lookup as a real id.
    satrap = CGeneralManager::getInstance()->getPooledGeneral(read("satrap"));
    // Comes after the last of the numbers it checks has been read; a check placed earlier would
    // see the city's former values. The armies are not covered here, as loadArmy bounds its own.
    boundCityNumbers(*this, "save");

    // save leaves out slots that hold a fresh unit's numbers, so each slot must be reset first or
    // a city loaded over an older state would keep that state's troops. armyType is not touched.
    for (int n = 1; n < kSlotCount; ++n) {
        CArmyUnit& unit = armies[n];
        const CArmyUnit fresh;
        unit.soldiers = fresh.soldiers;
        unit.wounded = fresh.wounded;
        unit.exp = fresh.exp;
        unit.morale = fresh.morale;
        unit.energy = fresh.energy;
    }
    // Inside this statement "armies" is the XML node and hides the city's array of the same name;
    // loadArmy works on the array.
    if (const CXMLNode armies = element.firstChild("armyinfo"))
        for (CXMLNode army = armies.firstChild("army"); army; army = army.nextSiblingNamed("army"))
            loadArmy(army);
    loadPolicy(element.firstChild("policy"));

    // These three lists are not cleared first: places the saved text does not reach keep the
    // values the city had, unlike the month's statistics below.
    readIntList(savetext::childText(element, "disaster"), disaster, 11);
    readIntList(savetext::childText(element, "specialattributes"), specialattributes, kSpecialAttributeSlots);
    readIntList(savetext::childText(element, "hearsay"), hearsay, kSpecialAttributeSlots);
    monthStats.fill(0);
    if (element.firstChild("citycostinfo")) {
        const std::vector<int> stats = savetext::splitInts(savetext::childText(element, "citycostinfo"));
        // Puts each saved number back in its slot: number 36 goes to slot 36, then number 37 meets
        // the unsaved slot and goes to 38, and number 38 to 39. Slot 37 keeps the 0 from the fill.
        for (int i = 0, slot = 0; i < static_cast<int>(stats.size()) && slot < static_cast<int>(monthStats.size());
             ++i, ++slot) {
            if (slot == kUnsavedStat)
                ++slot;
            // Tested again because stepping over the unsaved slot can carry the index past the end
            // after the loop has checked it.
            if (slot < static_cast<int>(monthStats.size()))
                monthStats[slot] = stats[i];
        }
    }
    if (element.firstChild("isaddcityspecialattribute")) {
        const std::vector<int> flags = savetext::splitInts(savetext::childText(element, "isaddcityspecialattribute"));
        // Each flag read becomes an entry, zeros included. Attributes beyond a shorter list, or
        // all of them when the element is absent, keep what the city had.
        for (int i = 0; i < kProduceAttributeCount && i < static_cast<int>(flags.size()); ++i)
            specialAttributeFlags[kFirstProduceAttribute + i] = flags[i];
    }
}

// Fills one slot from one army element. If two elements name the same type, the later one
// overwrites the earlier.
void CCity::loadArmy(const CXMLNode& army)
{
    // A missing type reads as 0 and is turned away by the test below.
    const int type = army.attributeInt("type", 0);
    // The slot number is the army type; anything else names no slot.
    if (type < 1 || type >= kSlotCount)
        return;
    CArmyUnit& unit = armies[type];
    // Attributes that are missing from an army that is present become 0, not a fresh unit's
    // values.
    unit.soldiers = army.attributeInt("number", 0);
    unit.energy = army.attributeInt("energy", 0);
    unit.exp = army.attributeInt("exp", 0);
    unit.morale = army.attributeInt("morale", 0);
    unit.wounded = army.attributeInt("woundedNumber", 0);
    boundSaved("city army", id, "number", unit.soldiers, 0, CArmyUnit::kMaxSoldiers);
    boundSaved("city army", id, "woundedNumber", unit.wounded, 0, CArmyUnit::kMaxSoldiers);
    boundSaved("city army", id, "energy", unit.energy, 0, CArmyUnit::kMaxEnergy);
    boundSaved("city army", id, "exp", unit.exp, 0, CArmyUnit::kMaxExp);
    // Stage garrisons start above the morale the rules give (the sample's at up to 900): kept as they came.
    boundSaved("city army", id, "morale", unit.morale, 0, CArmyUnit::kMaxSavedMorale);
}

// Each part is taken if its element exists, so a shorter policy leaves the rest as the city had
// it; depute is the exception and falls back to 0.
void CCity::loadPolicy(const CXMLNode& node)
{
    if (!node)
        return;
    if (const CXMLNode affairs = node.firstChild("arrairs")) {
        auto read = [&affairs](const char* name) { return affairs.attributeInt(name, 0); };
        policy.agriculture = read("agriculture");
        policy.business = read("business");
        policy.irrigation = read("irrigation");
        policy.defend = read("defend");
        policy.safety = read("safety");
        policy.support = read("support");
        policy.storemoney = read("storemoney");
        policy.storefood = read("storefood");
        // These two are tested first, so without them the city's present values stay, while the
        // values above turn to 0 when missing.
        if (affairs.attribute("transportmoney"))
            policy.transportmoney = read("transportmoney");
        if (affairs.attribute("transportfood"))
            policy.transportfood = read("transportfood");
    }
    const std::string pairs = savetext::childText(node, "armytype");
    std::size_t at = 0;
    // Fills the entries already there in the order of the saved pairs and adds none, so pairs
    // beyond their number are ignored and entries beyond the last pair stay as they were.
    for (auto& [type, value] : policy.armyTypePolicy) {
        const std::size_t open = pairs.find('(', at);
        if (open == std::string::npos)
            break;
        int a = 0, b = 0;
        // Both numbers must be read for the entry to change. A damaged pair still uses up its
        // entry's turn, which keeps the later pairs in their own places.
        if (std::sscanf(pairs.c_str() + open, "(%d,%d)", &a, &b) == 2) {
            type = a;
            value = b;
        }
        // Moves the search past this bracket, or the same pair would be found again: in
        // "(1,50);(2,30)" the first is at 0, the search goes on from 1 and finds the next at 7.
        at = open + 1;
    }
    if (node.firstChild("armytype1")) {
        // The separator is the semicolon save joins these flags with, not the comma of the other
        // lists.
        const std::vector<int> flags = savetext::splitInts(savetext::childText(node, "armytype1"), ';');
        for (int i = 0; i < static_cast<int>(flags.size()) && i < static_cast<int>(policy.armyTypeFlags.size()); ++i)
            policy.armyTypeFlags[i] = flags[i];
    }
    if (const CXMLNode n = node.firstChild("conscription"))
        policy.conscription = n.attributeInt("value", 0);
    if (const CXMLNode n = node.firstChild("transport"))
        policy.transport = n.attributeInt("targetid", 0);
    if (const CXMLNode n = node.firstChild("humanres")) {
        policy.employ = n.attributeInt("employ", 0);
        policy.move = n.attributeInt("move", 0);
    }
    if (const CXMLNode n = node.firstChild("te")) {
        policy.targetcity = n.attributeInt("targetcity", 0);
        policy.teimmediate = n.attributeInt("teimmediate", 0);
    }
    // Assigned in either case: an element without depute sets 0 and does not keep the earlier
    // value.
    const CXMLNode depute = node.firstChild("depute");
    policy.depute = depute ? depute.attributeInt("value", 0) : 0;
}

// Reads the part of a stage's city that can be taken alone: whether it is enabled, its texts and
// its level values. It bounds the level values itself, so they are checked even when
// readStageElement is not the caller.
void CCity::readStageElementShort(const CXMLNode& element)
{
    if (!element)
        return;
    enabled = element.attributeInt("a1", 0) != 0;
    // Name and description are Base64 in a stage, where a save has them as escaped text; a missing
    // one becomes empty.
    strname = decodeBase64(element.attribute("a3"));
    desc = decodeBase64(element.attribute("a4"));
    dim = element.attributeInt("a5", 0);
    maxdim = element.attributeInt("a6", 0);
    foodbv = element.attributeInt("a7", 0);
    moneybv = element.attributeInt("a8", 0);
    boundLevelValues(*this, "stage");
}

void CCity::readStageElement(const CXMLNode& element)
{
    if (!element)
        return;
    // Goes first so that the level values are in place when the full check at the end runs over
    // them again.
    readStageElementShort(element);
    auto read = [&element](const char* name) { return element.attributeInt(name, 0); };
    soldiers = read("a9");
    people = read("a10");
    defence = read("a11");
    agri = read("a12");
    busi = read("a13");
    irrig = read("a14");
    safety = read("a15");
    support = read("a16");
    money = read("a17");
    food = read("a18");
    satrap = CGeneralManager::getInstance()->getPooledGeneral(read("a19"));
    // Links both ways: the camp's list gets this city and the city gets its camp. Each call adds
    // another entry to that list, so a city should be read once. An id that finds no camp leaves
    // the city's camp unchanged.
    if (CCamp* owner = CCampManager::getInstance()->findCampById(read("a20"))) {
        owner->getCities().push_back(this);
        setCamp(owner);
    }
    // Also runs over numbers a stage does not give, such as the tax rates and the siege, as the
    // city holds them at that moment.
    boundCityNumbers(*this, "stage");
}

void CCity::traceStores() const
{
    // The numbers are printed with their sign, so a city in debt shows as money="-200".
    debugLog("<city id=\"%d\" money=\"%d\" food=\"%d\" people=\"%d\"/>\n", id, money, food, people);
}
