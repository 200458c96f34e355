/*
 * Writes the type-specific data of a work into the save as text and reads it back, one save and
 * load pair for each work type handled here. The savers turn pointers to cities, generals and
 * fights into ids and append the walked path, if there is one. The loaders put a fresh data value
 * into the work's typeData, look the ids up again and return false when something the work cannot
 * do without is missing or out of range. Some of them read the work's general or his city, so
 * those must be set before the type data is loaded.
 */
#include "general/CWork.h"

#include "base/CCConsole.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "general/CArmyUnit.h"
#include "game/works/WorkSaveText.h"
#include "game/OwnWorkSave.h"
#include "general/CGeneral.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace worksave;

namespace {

// A null path writes nothing, which loadPath later accepts as a work without a path.
template <class Path> void savePath(CTextBuffer& out, const std::unique_ptr<Path>& path)
{
    if (path)
        path->save(out);
}

// A path child, when present, must load for the work; a walking phase without it ends the work later.
template <class Path>
bool loadPath(const CXMLNode& element, const char* name, CWork* work, std::unique_ptr<Path>& path)
{
    // Any old path goes first, so a missing child leaves the work with no path instead of a stale
    // one.
    path.reset();
    const CXMLNode child = element.firstChild(name);
    if (!child)
        return true;
    // Loaded into a local first: when the load fails, the work's path stays null and is never half
    // read.
    auto loaded = std::make_unique<Path>();
    if (!loaded->load(child, work))
        return false;
    path = std::move(loaded);
    return true;
}

// Reads the party ids of a relocation: at most the party's limit, each in play; the rest is dropped.
void readParty(const char* text, std::vector<int>& party, int owner)
{
    party.clear();
    if (!text)
        return;
    std::size_t dropped = 0;
    const char* p = text;
    // Splits at commas. "12,,15," gives "12", an empty piece and "15"; the trailing comma that
    // saveRelocation writes ends the loop without a further piece. Blank pieces are skipped and do
    // not count as dropped.
    while (*p) {
        const char* end = std::strchr(p, ',');
        const std::size_t length = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
        // Only the first 32 characters of a piece are converted, but p still moves past the whole
        // piece, so an overlong entry cannot spill into the next one.
        const std::string piece(p, std::min<std::size_t>(length, 32));
        p = end ? end + 1 : p + length;
        if (piece.find_first_not_of(" \t\r\n") == std::string::npos)
            continue;
        const int id = textToInt(piece.c_str());
        // The limit is tested first, so entries beyond kMaxParty are counted as dropped without a
        // lookup.
        if (static_cast<int>(party.size()) >= TRelocationData::kMaxParty || !savedGeneral(id, "a relocation party")) {
            ++dropped;
            continue;
        }
        party.push_back(id);
    }
    if (dropped)
        cocos2d::log("work save: relocation of general %d drops %zu party entries", owner, dropped);
}

// The data of a trip (T) with the point it set out from, as its start keeps it.
template <class T> T& readSetOutPoint(CWork& work, const CXMLNode& data)
{
    // The returned reference points into the work's typeData; putting another value there would
    // invalidate it, so callers fill the rest through it and emplace nothing more.
    auto& d = work.typeData.emplace<T>();
    d.cityx = intAttribute(data, "cityx");
    d.cityy = intAttribute(data, "cityy");
    return d;
}

// The intensity and persistence of a city work; intelligence keeps its points too.
TCityWorkData readCityWork(const CXMLNode& data, int intellpoint)
{
    // The points are passed in because only intelligence has that attribute; development passes 0.
    TCityWorkData d;
    d.workpos = intAttribute(data, "workpos");
    d.persistent = intAttribute(data, "persistent");
    d.intellpoint = intellpoint;
    return d;
}

// The attribute name is a parameter because relocation followers store their leader as
// "leadergeneral" and the others as "mastergeneral". A master who is not found stays null here;
// followsAnother makes the decision afterwards.
TFollowerData& readFollower(CWork& work, const CXMLNode& data, const char* masterName)
{
    auto& d = work.typeData.emplace<TFollowerData>();
    d.master = savedGeneral(intAttribute(data, masterName), "a follower");
    return d;
}

// A follower serves a general in play other than himself.
bool followsAnother(const CWork& work, const TFollowerData& d)
{
    // Compares with work.general, so the work must already know its general, or a follower of
    // himself would pass.
    return d.master != nullptr && d.master != work.general;
}

// Fills in both cities without judging them, so that loadRefugees can add its numbers before
// walksBetweenCities checks the whole.
TTripData& readTripCities(CWork& work, const CXMLNode& data)
{
    auto& d = work.typeData.emplace<TTripData>();
    d.startCity = savedCity(intAttribute(data, "startcity"), "a walk");
    d.target = savedCity(intAttribute(data, "targetcity"), "a walk");
    return d;
}

// A walk between two cities in play, its route loaded.
bool walksBetweenCities(CWork& work, const CXMLNode& element, TTripData& d)
{
    // The path is read only once both cities are found; a missing city fails the load before that.
    return d.startCity && d.target && loadPath(element, "walkdata", &work, d.path);
}

} // namespace

namespace ownworksave {

void saveDevelopment(const CWork&, const TCityWorkData& d, CTextBuffer& out)
{
    appendf(out, "      <workdata workpos=\"%d\"persistent=\"%d\"/>\n", d.workpos, d.persistent);
}

bool loadDevelopment(CWork& work, const CXMLNode&, const CXMLNode& data)
{
    // The value is stored before the check, so after a false return typeData still holds the
    // refused intensity and the caller must not run the work.
    const TCityWorkData& d = work.typeData.emplace<TCityWorkData>(readCityWork(data, 0));
    // The intensity picks prices and factors by number: only the three a page can order are read.
    if (d.workpos < 0 || d.workpos > 2) {
        cocos2d::log("work save: development of general %d has intensity %d; dropped", work.generalId, d.workpos);
        return false;
    }
    return true;
}

void saveIntelligence(const CWork&, const TCityWorkData& d, CTextBuffer& out)
{
    appendf(out, "      <workdata workpos=\"%d\"persistent=\"%d\"intellpoint=\"%d\"/>\n", d.workpos, d.persistent,
            d.intellpoint);
}

bool loadIntelligence(CWork& work, const CXMLNode&, const CXMLNode& data)
{
    work.typeData = readCityWork(data, intAttribute(data, "intellpoint"));
    return true;
}

void saveConscription(const CWork&, const TConscriptData& d, CTextBuffer& out)
{
    appendf(out, "      <workdata armytype=\"%d\"soldiers=\"%d\"isusedliteitem=\"%d\"/>\n", d.armytype, d.soldiers,
            d.isusedliteitem);
}

bool loadConscription(CWork& work, const CXMLNode&, const CXMLNode& data)
{
    auto& d = work.typeData.emplace<TConscriptData>();
    d.armytype = intAttribute(data, "armytype");
    d.soldiers = intAttribute(data, "soldiers");
    d.isusedliteitem = intAttribute(data, "isusedliteitem");
    // The army type names a garrison slot and a name text; soldiers are added to that slot.
    if (d.armytype < 0 || d.armytype > 31 || d.soldiers < 0) {
        cocos2d::log("work save: conscription of general %d names army type %d with %d soldiers; dropped",
                     work.generalId, d.armytype, d.soldiers);
        return false;
    }
    return true;
}

void saveReinforcement(const CWork&, const TReinforceData& d, CTextBuffer& out)
{
    // The target is a pointer to another work, so the id of that work's general stands for it; -1
    // means no target.
    appendf(out, "      <workdata targetfightworkid=\"%d\"/>\n", d.targetFight ? d.targetFight->getGeneralId() : -1);
}

bool loadReinforcement(CWork& work, const CXMLNode&, const CXMLNode& data)
{
    // A target naming no general in play loads as no target; the force still goes home.
    const int target = intAttribute(data, "targetfightworkid", -1);
    // The fight is found again through its general. A missing attribute reads as -1 and skips the
    // lookup.
    CGeneral* g = target < 0 ? nullptr : savedGeneral(target, "a defending force");
    work.typeData = TReinforceData{g ? g->getWork() : nullptr};
    return true;
}

void saveConvoy(const CWork&, const TConvoyData& d, CTextBuffer& out)
{
    appendf(out, "      <workdata targetcity=\"%d\"/>\n", cityId(d.target));
    savePath(out, d.path);
}

bool loadConvoy(CWork& work, const CXMLNode& element, const CXMLNode& data)
{
    auto& d = work.typeData.emplace<TConvoyData>();
    d.target = savedCity(intAttribute(data, "targetcity"), "a convoy");
    // The target city is required, the path is not: a convoy saved without one still loads.
    return d.target && loadPath(element, "walkdata", &work, d.path);
}

void saveResearch(const CWork&, const TResearchData& d, CTextBuffer& out)
{
    appendf(out, "      <workdata techid=\"%d\"neceday=\"%d\"subgeneralid=\"%d\"/>\n", d.techid, d.neceday,
            worksave::generalId(d.assistant));
}

bool loadResearch(CWork& work, const CXMLNode&, const CXMLNode& data)
{
    auto& d = work.typeData.emplace<TResearchData>();
    d.techid = intAttribute(data, "techid");
    // A day count outside the range is pulled to its nearest end, so -3 becomes 0, and the
    // research is kept.
    d.neceday = std::clamp(intAttribute(data, "neceday"), 0, CWork::kMaxWorkday);
    d.assistant = savedGeneral(intAttribute(data, "subgeneralid"), "a research");
    // Research needs its assistant: without him the work is refused, even if the technology and
    // days were read.
    return d.assistant != nullptr;
}

void saveWalkBack(const CWork&, const TWalkBackData& d, CTextBuffer& out)
{
    // The path is all this work stores; no workdata line is written, and the loader leaves its
    // data argument unused.
    savePath(out, d.path);
}

bool loadWalkBack(CWork& work, const CXMLNode& element, const CXMLNode&)
{
    auto& d = work.typeData.emplace<TWalkBackData>();
    // Ways home are stored under "backwalkdata", ways out under "walkdata"; the name must fit the
    // path class being loaded.
    return loadPath(element, "backwalkdata", &work, d.path);
}

void saveTraining(const CWork&, const TTrainingData& d, CTextBuffer& out)
{
    // No line break: the closing line of the work follows on the same line.
    appendf(out, "      <workdata armytype=\"%d\"persistent=\"%d\"/>", d.armytype, d.persistent);
}

bool loadTraining(CWork& work, const CXMLNode&, const CXMLNode& data)
{
    auto& d = work.typeData.emplace<TTrainingData>();
    d.armytype = intAttribute(data, "armytype");
    d.persistent = intAttribute(data, "persistent");
    CCity* city = work.getCity();
    // The range must be checked before the slot is taken below, because the type is the slot's
    // number.
    if (d.armytype < 1 || d.armytype > 31 || !CCity::isValid(city))
        return false;
    // The unit is not saved: it is a pointer into the city's own slots, found again from the army
    // type. It is valid only as long as that city keeps the slot.
    d.unit = &city->getArmySlot(d.armytype);
    return true;
}

void saveGoToCity(const CWork&, const TGoToCityData& d, CTextBuffer& out)
{
    appendf(out, "      <workdata cityx=\"%d\"cityy=\"%d\"targetcity=\"%d\"/>\n", d.cityx, d.cityy, cityId(d.target));
    savePath(out, d.backPath);
}

bool loadGoToCity(CWork& work, const CXMLNode& element, const CXMLNode& data)
{
    // updateGoToCity puts the general back on this point in phase 0, so it has to survive a save
    // made before the first step.
    auto& d = readSetOutPoint<TGoToCityData>(work, data);
    d.target = savedCity(intAttribute(data, "targetcity"), "a trip to a city");
    return d.target && loadPath(element, "backwalkdata", &work, d.backPath);
}

void saveRelocation(const CWork&, const TRelocationData& d, CTextBuffer& out)
{
    // The general count is written, but loadRelocation does not read it; the party's size comes
    // from the id list that follows.
    appendf(out, "      <workdata cityx=\"%d\"cityy=\"%d\"oldcity=\"%d\"targetcity=\"%d\"generalcount=\"%d\"/>\n",
            d.cityx, d.cityy, cityId(d.oldCity), cityId(d.target), static_cast<int>(d.party.size()));
    out.appendText("      <generalinfo>");
    for (int id : d.party)
        appendf(out, "%d,", id);
    out.appendText("</generalinfo>\n");
    savePath(out, d.backPath);
}

bool loadRelocation(CWork& work, const CXMLNode& element, const CXMLNode& data)
{
    auto& d = readSetOutPoint<TRelocationData>(work, data);
    d.oldCity = savedCity(intAttribute(data, "oldcity"), "a relocation");
    d.target = savedCity(intAttribute(data, "targetcity"), "a relocation");
    const CXMLNode info = element.firstChild("generalinfo");
    // A missing or empty list gives an empty party and does not fail the load; only the two cities
    // and a broken path do.
    readParty(info ? info.text() : nullptr, d.party, work.generalId);
    return d.oldCity && d.target && loadPath(element, "backwalkdata", &work, d.backPath);
}

void saveIdleHappening(const CWork&, const TIdleHappeningData& d, CTextBuffer& out)
{
    appendf(out, "      <workdata itempresenttype=\"%d\"/>\n", d.itempresenttype);
}

bool loadIdleHappening(CWork& work, const CXMLNode&, const CXMLNode& data)
{
    work.typeData = TIdleHappeningData{intAttribute(data, "itempresenttype")};
    return true;
}

void saveFightFollower(const CWork&, const TFollowerData& d, CTextBuffer& out)
{
    appendf(out, "      <workdata mastergeneral=\"%d\"armyindex=\"%d\"/>\n", worksave::generalId(d.master),
            d.armyindex);
}

bool loadFightFollower(CWork& work, const CXMLNode&, const CXMLNode& data)
{
    auto& d = readFollower(work, data, "mastergeneral");
    // Set before the master is checked, which is harmless because a false return refuses the whole
    // work.
    d.armyindex = intAttribute(data, "armyindex");
    return followsAnother(work, d);
}

void saveRelocationFollower(const CWork&, const TFollowerData& d, CTextBuffer& out)
{
    // Unlike a fight follower, this one has no army index in the save, so loading leaves that
    // field at its initial value.
    appendf(out, "      <workdata leadergeneral=\"%d\"/>\n", worksave::generalId(d.master));
}

bool loadRelocationFollower(CWork& work, const CXMLNode&, const CXMLNode& data)
{
    return followsAnother(work, readFollower(work, data, "leadergeneral"));
}

void saveResearchAssistant(const CWork&, const TFollowerData& d, CTextBuffer& out)
{
    appendf(out, "      <workdata mastergeneral=\"%d\"/>\n", worksave::generalId(d.master));
}

bool loadResearchAssistant(CWork& work, const CXMLNode&, const CXMLNode& data)
{
    return followsAnother(work, readFollower(work, data, "mastergeneral"));
}

void saveVisitorWalk(const CWork&, const TTripData& d, CTextBuffer& out)
{
    appendf(out, "      <workdata startcity=\"%d\"targetcity=\"%d\"/>\n", cityId(d.startCity), cityId(d.target));
    savePath(out, d.path);
}

bool loadVisitorWalk(CWork& work, const CXMLNode& element, const CXMLNode& data)
{
    // The inner call runs first and stores the trip in the work, so the path is then loaded into
    // the stored trip and not into a copy.
    return walksBetweenCities(work, element, readTripCities(work, data));
}

void saveRefugees(const CWork&, const TTripData& d, CTextBuffer& out)
{
    appendf(out, "      <workdata startcity=\"%d\"targetcity=\"%d\"people=\"%d\"safety=\"%d\"support=\"%d\"/>\n",
            cityId(d.startCity), cityId(d.target), d.people, d.safety, d.support);
    savePath(out, d.path);
}

bool loadRefugees(CWork& work, const CXMLNode& element, const CXMLNode& data)
{
    TTripData& d = readTripCities(work, data);
    // A save without the attribute counts as 1000 people.
    d.people = intAttribute(data, "people", 1000);
    // Safety and support are amounts to take away: applyRefugeeArrival subtracts them from the
    // target city, so a stored 5 lowers it by 5.
    d.safety = intAttribute(data, "safety");
    d.support = intAttribute(data, "support");
    return walksBetweenCities(work, element, d);
}

} // namespace ownworksave
