/*
 * Writes the campaign manager's player-wide state as one playerconfiginfo element and restores it
 * from there. Saving puts single values into the opening tag as attributes, and lists and records
 * into child elements; loading finds attributes and lists by name, so both halves must spell them
 * alike. Camps, generals, items and offices travel as ids and are looked up again on load, so they
 * have to exist by then. loadPlayerConfig leads the restore and hands the work on to the other
 * load methods. Some absent entries get a default, while others keep the value held before the
 * load.
 */
#include "world/CCampManager.h"

#include "common/FormatText.h"
#include "common/OfficialManager.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCity.h"
#include "world/DisasterOutbreaks.h"
#include "world/SaveText.h"
#include "world/StoreItemLinks.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// A count, not an index: slots 0 to 8 of m_settings are the head, and loadPlayerConfig uses the
// same border to decide which settings are read before the difficulty preset.
constexpr int kHeadSettings = 9;       // settings 1..9, written before the counters
constexpr int kMiddleSettingsEnd = 36; // settings 10..36 follow the flags

class ConfigTag {
public:
    ConfigTag() : m_text("<playerconfiginfo ") {}
    // Pairs stand back to back without a blank: add("lm", 5).add("lmc", 2) appends lm="5"lmc="2".
    ConfigTag& add(const char* name, int value)
    {
        m_text += std::string(name) + "=\"" + std::to_string(value) + "\"";
        return *this;
    }
    // The loader turns this text back with textToRate, so the two conversions have to stay a
    // matching pair.
    ConfigTag& rate(const char* name, float value)
    {
        m_text += std::string(name) + "=\"" + rateToText(value) + "\"";
        return *this;
    }
    ConfigTag& spaced(const char* name, int value)
    {
        m_text += std::string(name) + " = \"" + std::to_string(value) + "\"";
        return *this;
    }
    const std::string& text() const { return m_text; }
    std::string& text() { return m_text; }

private:
    std::string m_text;
};

// Wraps the values in two elements, name outside and inner inside; the readers ask for the same
// pair. An empty list still writes both elements, so a load can tell an emptied list from an
// absent one.
void appendList(CTextBuffer& buffer, const char* name, const char* inner, const std::vector<int>& values)
{
    const std::string text = std::string("       <") + name + ">\n\t\t\t<" + inner + ">" + savetext::join(values) +
                             "</" + inner + ">\n       </" + name + ">\n";
    buffer.appendText(text.c_str());
}

// The values of a list child up to (not including) the first negative one.
std::vector<int> readUntilNegative(const CXMLNode& element, const char* inner)
{
    std::vector<int> values;
    // A list 5, 7, -1, 9 gives 5 and 7: the negative ends the reading and is dropped with all that
    // follows.
    for (int v : savetext::splitInts(savetext::childText(element, inner))) {
        if (v < 0)
            break;
        values.push_back(v);
    }
    return values;
}

// Zeroes the whole array first, so a short list leaves zeros rather than old values, and a long
// one is cut at count. With count 4, the list 7, 2 gives 7, 2, 0, 0.
void fillFrom(int* values, int count, const std::vector<int>& read)
{
    for (int i = 0; i < count; ++i)
        values[i] = 0;
    for (int i = 0; i < count && i < static_cast<int>(read.size()); ++i)
        values[i] = read[i];
}

// Ids outside 1 to 9999 give null before the manager is asked, so the -1 that idOf writes for an
// empty place comes back as an empty place.
CGeneral* storedGeneral(int id)
{
    return id > 0 && id < 10000 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
}

int idOf(const CGeneral* g)
{
    return g ? g->getId() : -1;
}

} // namespace

// The opening tag must be finished before any child is appended, and the last line of the method
// closes playerconfiginfo, so new attributes go before the bracket and new lists after it.
void CCampManager::savePlayerConfig(CTextBuffer& buffer) const
{
    const CCampaignCounters& c = counters;
    ConfigTag tag;
    static const char* const kOrder[5] = {"inheritorder0", "inheritorder1", "inheritorder2", "inheritorder3",
                                          "inheritorder4"};
    for (int i = 0; i < 5; ++i)
        tag.add(kOrder[i], inheritorder[i]);
    tag.add("lmnpcid", lmnpcid).add("lm", lm).add("lmbc", lmbc).add("lmc", lmc).add("lmy", lmy).add("lmm", lmm);
    tag.rate("lmr", lmr);
    tag.add("lfnpcid", lfnpcid).add("lf", lf).add("lfbc", lfbc).add("lfc", lfc).add("lfy", lfy).add("lfm", lfm);
    tag.rate("lfr", lfr);
    tag.add("unionmonth", unionmonth);
    // The settings are written in three runs, slots 0 to 8, 9 to 35 and 36 to the end, with
    // counters between them. Together the runs cover each slot once; moving a border constant
    // moves it for both neighbouring runs.
    for (int s = 0; s < kHeadSettings; ++s)
        tag.add(kGameSettingNames[s], m_settings[s]);
    tag.add("itemtype1", c.itemtype1).add("itemtype2", c.itemtype2).add("itemtype4", c.itemtype4);
    tag.add("itemtype5", c.itemtype5).add("contribute", c.contribute).add("iscontribute", c.iscontribute);
    tag.add("isprestige", c.isprestige).add("isnotoriety", c.isnotoriety).add("isrank", c.isrank);
    for (int s = kHeadSettings; s < kMiddleSettingsEnd; ++s)
        tag.add(kGameSettingNames[s], m_settings[s]);
    tag.add("haseveraskedabandonment", c.haseveraskedabandonment);
    for (int s = kMiddleSettingsEnd; s < kGameSettingCount; ++s)
        tag.add(kGameSettingNames[s], m_settings[s]);
    tag.spaced("pestilencetime", c.pestilencetime).add("isdealwithpestilence", c.isdealwithpestilence);
    tag.add("pestilencetimecityid", c.pestilencetimecityid).add("isopentournament", c.isopentournament);
    tag.add("isopenhorserace", c.isopenhorserace).add("pestilencecdtime", c.pestilencecdtime);
    tag.add("endmark", c.endmark).add("affairstokentime", c.affairstokentime).add("dlcinfo", dlcinfo);
    tag.add("yimingwinnum", c.yimingwinnum).add("marketnum", c.marketnum);
    tag.text() += ">\n";
    buffer.appendText(tag.text().c_str());

    // An offer is reduced to its item id; loadItemLists rebuilds the rest of the entry with fixed
    // values.
    std::vector<int> shop;
    for (const ShopOffer& offer : c.shopItems)
        shop.push_back(storeItemLinks().itemId(offer.item));
    appendList(buffer, "itemsshop", "item", shop);
    appendList(buffer, "tournamentitems", "item", c.tournamentitems);
    appendList(buffer, "anniversaryitems", "item", c.anniversaryitems);
    for (int kind = 0; kind < 4; ++kind)
        appendList(buffer, ("shenshouitemidlist" + std::to_string(kind)).c_str(), "item", c.shenshouitemidlist[kind]);
    appendList(buffer, "ymzitemidlist", "item", c.ymzitemidlist);
    appendList(buffer, "szitemidlist", "item", c.szitemidlist);
    appendList(buffer, "hpitemidlist", "item", c.hpitemidlist);
    appendList(buffer, "hritemidlist", "item", c.hritemidlist);
    std::vector<int> locked;
    COfficialManager::getInstance()->collectLockedOffices(locked);
    appendList(buffer, "lockoffices", "lockId", locked);

    // Stores the indexes of the tokens in state 1, not the array: with tokens 2 and 5 set, the
    // list holds 2 and 5.
    std::vector<int> tokens;
    for (int i = 0; i < kCallTokenCount; ++i)
        if (calltokenstate[i] == 1)
            tokens.push_back(i);
    std::string line = "       <calltokenstate>" + savetext::join(tokens) + "</calltokenstate>\n";
    line += "       <yimingzucof>" + savetext::join(yimingzucof, kSpecialCityFlags) + "</yimingzucof>\n";
    line +=
        "       <yimingzucofon_off>" + savetext::join(yimingzucofon_off, kSpecialCityFlags) + "</yimingzucofon_off>\n";
    buffer.appendText(line.c_str());

    char text[1024];
    buffer.appendText("       <troopstorageinfo>\n");
    // Every slot and army is written, even an empty one, under its own index, which is what the
    // loader places it by.
    for (int slot = 0; slot < CCampaignCounters::kStorageSlots; ++slot) {
        const TroopStorageSlot& s = c.troopStorage[slot];
        formatText(text, sizeof text, "          <troops index=\"%d\"money=\"%d\"food=\"%d\"cityid=\"%d\">\n", slot,
                   s.money, s.food, s.cityid);
        buffer.appendText(text);
        for (int army = 0; army < CCampaignCounters::kStoredArmies; ++army) {
            const StoredArmy& a = s.armies[army];
            formatText(text, sizeof text,
                       "              <army index=\"%d\"generalid0=\"%d\"generalid1=\"%d\"type=\"%d\"number=\"%d\""
                       "weapontype=\"%d\"boattype=\"%d\"used=\"%d\"/>\n",
                       army, idOf(a.general0), idOf(a.general1), a.type, a.number, a.weapontype, a.boattype, a.used);
            buffer.appendText(text);
        }
        buffer.appendText("\t\t  </troops>\n");
    }
    buffer.appendText("       </troopstorageinfo>\n");

    formatText(text, sizeof text, "<horsebreedinfo curexp=\"%d\">\n", c.curexp);
    buffer.appendText(text);
    // Horses carry no index: loadHorses fills its array in the order of these elements, so none
    // may be left out.
    for (const BreedingHorse& h : c.horses) {
        formatText(text, sizeof text,
                   "          <horseInfo namefrontid=\"%d\" texunindex=\"%d\" type=\"%d\" lvl=\"%d\" time=\"%d\" "
                   "modeid=\"%d\">\n",
                   h.namefrontid, h.texunindex, h.type, h.lvl, h.time, h.modeid);
        buffer.appendText(text);
        buffer.appendText("\t\t  </horseInfo>\n");
    }
    buffer.appendText("       </horsebreedinfo>\n");

    std::vector<int> enemies;
    for (const CCamp* camp : m_officialEnemies)
        if (camp)
            enemies.push_back(camp->id);
    appendList(buffer, "official_enemy", "campid", enemies);
    appendList(buffer, "calltype", "number", std::vector<int>(std::begin(calltype), std::end(calltype)));
    appendList(buffer, "assassinategeneral", "item", c.assassinategeneral);
    appendList(buffer, "extitemgetstate", "item",
               std::vector<int>(std::begin(c.extitemgetstate), std::end(c.extitemgetstate)));

    // The year's outbreaks raise later months' disaster rates until July: without them a restored game would
    // roll the rest of the year differently from the one it was taken from.
    std::vector<int> outbreaks;
    // Flattens area by area: with 4 kinds, say, area 1 and kind 2 stand at position 6, and
    // loadDisasterOutbreaks divides by the number of kinds to find them again.
    for (const auto& area : disasterOutbreaks().counts)
        outbreaks.insert(outbreaks.end(), std::begin(area), std::end(area));
    appendList(buffer, "disasteroutbreaks", "count", outbreaks);

    line = "       <functiondispatch>\n";
    line += "\t\t\t<dispatchrefreshtime>\t\t\t<time>" +
            savetext::join(c.dispatchrefreshtime, CCampaignCounters::kDispatchAreas) + "</time>\n";
    line += "       </dispatchrefreshtime>\n";
    line += "\t\t\t<dispatchtroopsstate>\t\t\t<state>" +
            savetext::join(c.dispatchtroopsstate, CCampaignCounters::kDispatchAreas) + "</state>\n";
    line += "       </dispatchtroopsstate>\n";
    for (int area = 0; area < CCampaignCounters::kDispatchAreas; ++area) {
        const std::string name = "dispatch_area" + std::to_string(area) + "task";
        line += "       <" + name + ">\n\t\t\t<task>" +
                savetext::join(c.dispatchAreaTasks[area], CCampaignCounters::kDispatchTasks) + "</task>\n       </" +
                name + ">\n";
    }
    line += "       </functiondispatch>\n</playerconfiginfo>\n";
    buffer.appendText(line.c_str());
}

// The shop list is appended to, so offers already in shopItems stay; the plain lists are replaced,
// and only when their element exists.
void CCampManager::loadItemLists(const CXMLNode& element)
{
    CCampaignCounters& c = counters;
    IStoreItemLinks& links = storeItemLinks();
    if (const CXMLNode shop = element.firstChild("itemsshop"))
        for (int id : readUntilNegative(shop, "item"))
            if (CGameItem* item = links.findItem(id)) // an id without an item offers nothing
                c.shopItems.push_back({item, 1, {0, 0}});
    // An absent element leaves the vector as it was, while an element with no numbers empties it.
    const auto list = [&element](const char* name, std::vector<int>& values) {
        if (const CXMLNode node = element.firstChild(name))
            values = readUntilNegative(node, "item");
    };
    list("tournamentitems", c.tournamentitems);
    list("anniversaryitems", c.anniversaryitems);
    for (int kind = 0; kind < 4; ++kind)
        list(("shenshouitemidlist" + std::to_string(kind)).c_str(), c.shenshouitemidlist[kind]);
    list("ymzitemidlist", c.ymzitemidlist);
    list("szitemidlist", c.szitemidlist);
    list("hpitemidlist", c.hpitemidlist);
    list("hritemidlist", c.hritemidlist);
    list("assassinategeneral", c.assassinategeneral);
    if (const CXMLNode states = element.firstChild("extitemgetstate"))
        fillFrom(c.extitemgetstate, CCampaignCounters::kExtItemStates, readUntilNegative(states, "item"));
}

// Without the functiondispatch element nothing changes; within it, an absent list keeps its
// present values, and a present one overwrites its whole array. A negative number ends its list,
// so the slots from there on become 0.
void CCampManager::loadFunctionDispatch(const CXMLNode& element)
{
    const CXMLNode dispatch = element.firstChild("functiondispatch");
    if (!dispatch)
        return;
    CCampaignCounters& c = counters;
    if (const CXMLNode node = dispatch.firstChild("dispatchrefreshtime"))
        fillFrom(c.dispatchrefreshtime, CCampaignCounters::kDispatchAreas, readUntilNegative(node, "time"));
    if (const CXMLNode node = dispatch.firstChild("dispatchtroopsstate"))
        fillFrom(c.dispatchtroopsstate, CCampaignCounters::kDispatchAreas, readUntilNegative(node, "state"));
    for (int area = 0; area < CCampaignCounters::kDispatchAreas; ++area) {
        const std::string name = "dispatch_area" + std::to_string(area) + "task";
        if (const CXMLNode node = dispatch.firstChild(name.c_str()))
            fillFrom(c.dispatchAreaTasks[area], CCampaignCounters::kDispatchTasks, readUntilNegative(node, "task"));
    }
}

// The order matters in three places: locked offices are cleared before any is set, calltype is
// zeroed before its list is read, and the difficulty preset runs between two passes over the
// settings.
void CCampManager::loadPlayerConfig(const CXMLNode& element)
{
    if (!element)
        return;
    CCampaignCounters& c = counters;
    const auto read = [&element](const char* name, int fallback) { return element.attributeInt(name, fallback); };
    static const char* const kOrder[5] = {"inheritorder0", "inheritorder1", "inheritorder2", "inheritorder3",
                                          "inheritorder4"};
    for (int i = 0; i < 5; ++i)
        inheritorder[i] = read(kOrder[i], 0);
    // A save without the loan keys has no loan running: its lenders read -1, not lender 0.
    lmnpcid = read("lmnpcid", -1), lm = read("lm", 0), lmbc = read("lmbc", 0), lmc = read("lmc", 0);
    lmy = read("lmy", 0), lmm = read("lmm", 0);
    lmr = textToRate(element.attribute("lmr"));
    lfnpcid = read("lfnpcid", -1), lf = read("lf", 0), lfbc = read("lfbc", 0), lfc = read("lfc", 0);
    lfy = read("lfy", 0), lfm = read("lfm", 0);
    lfr = textToRate(element.attribute("lfr"));

    // Only turns tokens on: an index outside the array is skipped, and a token not listed keeps
    // the state it had before the load.
    for (int n : savetext::splitInts(savetext::childText(element, "calltokenstate")))
        if (n >= 0 && n < kCallTokenCount)
            calltokenstate[n] = 1;
    loadItemLists(element);

    // The locks live in the office manager, not in this object, so those of the previous game have
    // to go before the saved ones are set.
    COfficialManager* offices = COfficialManager::getInstance();
    offices->clearLockedOffices();
    // An id must be in range and match the ID of the office found at that place; otherwise it is
    // passed over, so that no different office gets locked in its stead.
    if (const CXMLNode locks = element.firstChild("lockoffices"))
        for (int id : savetext::splitInts(savetext::childText(locks, "lockId")))
            if (id >= 0 && id < offices->count() && offices->getOfficial(id)->ID == id)
                offices->getOfficial(id)->locked = 1;
    loadFunctionDispatch(element);

    // Values the text does not reach keep the reset value.
    const auto readSeven = [&element](const char* name, int fallback, int* out) {
        // Starts from the fallback in a local array, because sscanf writes only the numbers it can
        // match and stops at the first gap. The text 1,0,1 with fallback 1 gives 1,0,1,1,1,1,1.
        // The pattern has seven places, so the array size and the pattern have to change together.
        int values[kSpecialCityFlags];
        std::fill(std::begin(values), std::end(values), fallback);
        const CXMLNode node = element.firstChild(name);
        if (node && node.text())
            std::sscanf(node.text(), "%d,%d,%d,%d,%d,%d,%d", &values[0], &values[1], &values[2], &values[3], &values[4],
                        &values[5], &values[6]);
        std::copy(std::begin(values), std::end(values), out);
    };
    readSeven("yimingzucof", 0, yimingzucof);
    readSeven("yimingzucofon_off", 1, yimingzucofon_off);

    unionmonth = read("unionmonth", -1);
    std::fill(std::begin(calltype), std::end(calltype), 0);
    // Unlike its neighbours, this counter keeps its present value when the attribute is absent, as
    // isdealwithpestilence does below.
    if (element.attribute("itemtype1"))
        c.itemtype1 = read("itemtype1", 0);
    c.itemtype2 = read("itemtype2", 0);
    c.itemtype4 = read("itemtype4", 0);
    c.itemtype5 = read("itemtype5", 0);
    c.contribute = read("contribute", 0);
    c.iscontribute = read("iscontribute", 0);
    c.isprestige = read("isprestige", 0);
    c.isnotoriety = read("isnotoriety", 0);
    c.isrank = read("isrank", 0);
    c.haseveraskedabandonment = read("haseveraskedabandonment", 0);
    // These three are called even when the element is missing: each resets its part first and then
    // returns on an empty node.
    loadTroopStorage(element.firstChild("troopstorageinfo"));
    loadHorses(element.firstChild("horsebreedinfo"));
    loadDisasterOutbreaks(element.firstChild("disasteroutbreaks"));

    if (const CXMLNode enemies = element.firstChild("official_enemy"))
        for (int id : readUntilNegative(enemies, "campid"))
            if (CCamp* camp = findCampById(id)) // an id without a camp names no enemy
                m_officialEnemies.push_back(camp);

    // The head settings: the saved value where present, then the preset of the difficulty, then the rest.
    for (int s = kGameIsCanModify; s <= kHaveChild; ++s)
        m_settings[s] = 1;
    // A setting missing from the save keeps what it holds, which for the range just above is 1.
    for (int s = 0; s < kHeadSettings; ++s)
        if (element.attribute(kGameSettingNames[s]))
            m_settings[s] = read(kGameSettingNames[s], 0);
    // Has to sit between the two passes: it takes the difficulty held after the first, and the
    // second then puts saved values over whatever the preset wrote there. A later setting missing
    // from the save keeps the preset's value.
    applyDifficultyPreset(m_settings[kGameDifficulty]);
    for (int s = kHeadSettings; s < kGameSettingCount; ++s)
        if (element.attribute(kGameSettingNames[s]))
            m_settings[s] = read(kGameSettingNames[s], 0);

    c.pestilencetime = read("pestilencetime", -1);
    if (element.attribute("isdealwithpestilence"))
        c.isdealwithpestilence = read("isdealwithpestilence", 0);
    c.pestilencetimecityid = read("pestilencetimecityid", 0);
    c.isopentournament = read("isopentournament", 0);
    c.isopenhorserace = read("isopenhorserace", 0);
    c.pestilencecdtime = read("pestilencecdtime", 0);
    c.endmark = read("endmark", 0);
    c.affairstokentime = read("affairstokentime", 0);
    dlcinfo = read("dlcinfo", -1);
    c.marketnum = read("marketnum", 0);
    c.yimingwinnum = read("yimingwinnum", 0);
    if (const CXMLNode types = element.firstChild("calltype")) {
        // Read in full instead of up to the first negative: a negative count becomes 0 and the
        // numbers after it keep their slots, so 2, -1, 3 gives 2, 0, 3 as long as the maximum is
        // at least 3.
        const std::vector<int> numbers = savetext::splitInts(savetext::childText(types, "number"));
        for (int i = 0; i < static_cast<int>(std::size(calltype)) && i < static_cast<int>(numbers.size()); ++i)
            calltype[i] = std::clamp(numbers[i], 0, kMaxCallCount);
    }
}

// A save without the list (an older one) starts the year with none; a count is never negative.
void CCampManager::loadDisasterOutbreaks(const CXMLNode& info)
{
    DisasterOutbreaks& outbreaks = disasterOutbreaks();
    outbreaks.reset();
    if (!info)
        return;
    const std::vector<int> read = savetext::splitInts(savetext::childText(info, "count"));
    const int kinds = DisasterOutbreaks::kKinds;
    for (int i = 0; i < static_cast<int>(read.size()) && i < DisasterOutbreaks::kAreas * kinds; ++i)
        outbreaks.counts[i / kinds][i % kinds] = std::max(read[i], 0);
}

// Empties the slots first, so what the save does not name is left without money, food and
// officers. Elements are placed by index; when an index occurs twice, the later element overwrites
// the slot's values, but armies named only in the earlier one remain.
void CCampManager::loadTroopStorage(const CXMLNode& info)
{
    for (TroopStorageSlot& slot : counters.troopStorage) {
        slot.money = slot.food = slot.cityid = 0;
        for (StoredArmy& army : slot.armies) {
            army.general0 = army.general1 = nullptr;
            army.type = army.number = army.weapontype = army.boattype = 0;
        }
    }
    if (!info)
        return;
    for (CXMLNode troops = info.firstChild("troops"); troops; troops = troops.nextSiblingNamed("troops")) {
        const int index = troops.attributeInt("index", -1);
        if (index < 0 || index >= CCampaignCounters::kStorageSlots)
            continue;
        TroopStorageSlot& slot = counters.troopStorage[index];
        // A stored force goes back into a city's stores and garrison: it keeps their limits.
        slot.money = std::clamp(troops.attributeInt("money", 0), CCity::kMinStore, CCity::kMaxStore);
        slot.food = std::clamp(troops.attributeInt("food", 0), CCity::kMinStore, CCity::kMaxStore);
        slot.cityid = troops.attributeInt("cityid", 0);
        for (CXMLNode node = troops.firstChild("army"); node; node = node.nextSiblingNamed("army")) {
            const int a = node.attributeInt("index", -1);
            if (a < 0 || a >= CCampaignCounters::kStoredArmies)
                continue;
            StoredArmy& army = slot.armies[a];
            army.general0 = storedGeneral(node.attributeInt("generalid0", -1));
            army.general1 = storedGeneral(node.attributeInt("generalid1", -1));
            army.type = node.attributeInt("type", 0);
            army.number = std::clamp(node.attributeInt("number", 0), 0, CArmyUnit::kMaxSoldiers);
            army.weapontype = node.attributeInt("weapontype", 0);
            army.boattype = node.attributeInt("boattype", 0);
            army.used = node.attributeInt("used", 0);
        }
    }
}

// Elements fill the records in order of appearance; surplus ones are ignored, and records without
// an element keep the default made by BreedingHorse{}. The curexp value is cleared along with
// them, so a save without the element leaves nothing from the previous game.
void CCampManager::loadHorses(const CXMLNode& info)
{
    counters.curexp = 0;
    for (BreedingHorse& horse : counters.horses)
        horse = BreedingHorse{};
    if (!info)
        return;
    counters.curexp = info.attributeInt("curexp", 0);
    int n = 0;
    for (CXMLNode node = info.firstChild("horseInfo"); node && n < CCampaignCounters::kHorseCount;
         node = node.nextSiblingNamed("horseInfo"), ++n) {
        BreedingHorse& horse = counters.horses[n];
        horse.namefrontid = node.attributeInt("namefrontid", -1);
        horse.texunindex = node.attributeInt("texunindex", 0);
        horse.type = node.attributeInt("type", 1);
        horse.lvl = node.attributeInt("lvl", 1);
        horse.time = node.attributeInt("time", 0);
        horse.modeid = node.attributeInt("modeid", 0);
    }
}
