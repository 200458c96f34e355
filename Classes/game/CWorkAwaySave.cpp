// The save lines of the works away from home, their write and read side by side.
#include "game/AwayWorkSteps.h"

#include "base/CCConsole.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "game/works/AwayServices.h"
#include "game/works/WorkPathSave.h"
#include "game/works/WorkSaveText.h"
#include "general/CGeneral.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace worksave;

// Type 39 adds three attributes, which loadSearch() reads back under the same test. The attribute
// names are the only link between the two functions and must change together.
void AwayWorkSteps::saveSearch(const CWork& work, const TSearchData& d, CTextBuffer& out)
{
    if (work.type == 39)
        appendf(out,
                "      <workdata workarea=\"%d\"cityx=\"%d\"cityy=\"%d\"targetcity=\"%d\"m_bInTargetCity=\"%d\""
                "taskid=\"%d\"remaindtime=\"%d\"maingeneralid=\"%d\"/>\n",
                d.workarea, d.cityx, d.cityy, cityId(d.target), d.inTargetCity, d.taskid, d.remaindtime,
                d.maingeneralid);
    else
        appendf(out,
                "      <workdata workarea=\"%d\"cityx=\"%d\"cityy=\"%d\"targetcity=\"%d\"m_bInTargetCity=\"%d\"/>\n",
                d.workarea, d.cityx, d.cityy, cityId(d.target), d.inTargetCity);
    savePaths(out, d);
}

// The work's type must be restored before this call, as it decides which attributes are read. A
// false return means the record cannot be resumed.
bool AwayWorkSteps::loadSearch(CWork& work, const CXMLNode& element, const CXMLNode& w)
{
    auto& d = work.typeData.emplace<TSearchData>();
    d.workarea = intAttribute(w, "workarea");
    d.cityx = intAttribute(w, "cityx");
    d.cityy = intAttribute(w, "cityy");
    d.target = savedCity(intAttribute(w, "targetcity"), "a search");
    d.inTargetCity = intAttribute(w, "m_bInTargetCity") != 0 ? 1 : 0;
    if (work.type == 39) {
        d.taskid = intAttribute(w, "taskid");
        // A negative remaining time is raised to 0.
        d.remaindtime = std::max(0, intAttribute(w, "remaindtime"));
        d.maingeneralid = intAttribute(w, "maingeneralid");
    }
    // Valid areas run from 0 to kAreaCount - 1. The number is later handed to
    // CCity::formatOffsetText() for the target text, so a bad one is refused here.
    if (d.workarea < 0 || d.workarea >= CCityManager::kAreaCount) {
        cocos2d::log("work save: a search names area %d, which does not exist; dropped", d.workarea);
        return false;
    }
    // The paths are read only once the city is known to exist.
    return d.target && loadPaths(element, &work, d);
}

// General, city and camp are written as ids, because pointers mean nothing in the next session.
void AwayWorkSteps::saveEmploy(const CWork&, const TEmployData& d, CTextBuffer& out)
{
    appendf(out,
            "      <workdata cityx=\"%d\"cityy=\"%d\"targetgeneral=\"%d\"targetcity=\"%d\"targetcamp=\"%d\""
            "finddate=\"%d\"findday=\"%d\"/>\n",
            d.cityx, d.cityy, generalId(d.targetGeneral), cityId(d.targetCity), campId(d.targetCamp), d.finddate,
            d.findday);
    savePaths(out, d);
}

bool AwayWorkSteps::loadEmploy(CWork& work, const CXMLNode& element, const CXMLNode& w)
{
    auto& d = work.typeData.emplace<TEmployData>();
    d.cityx = intAttribute(w, "cityx");
    d.cityy = intAttribute(w, "cityy");
    d.targetGeneral = savedGeneral(intAttribute(w, "targetgeneral"), "a recruiting work");
    d.targetCity = savedCity(intAttribute(w, "targetcity"), "a recruiting work");
    // Saves written before -1 stood for no camp hold 0 for it; a captive's camp is checked again on the attempt.
    d.targetCamp = savedCamp(intAttribute(w, "targetcamp", -1));
    // Both day values are forced into 0 to kMaxWorkday: a saved -3 becomes 0, and one past the
    // limit becomes the limit.
    d.finddate = std::clamp(intAttribute(w, "finddate"), 0, CWork::kMaxWorkday);
    d.findday = std::clamp(intAttribute(w, "findday"), 0, CWork::kMaxWorkday);
    // A general cannot be sent to recruit himself, so a record naming its own owner is refused. A
    // missing camp is accepted and stays null.
    return d.targetGeneral && d.targetGeneral != work.general && d.targetCity && loadPaths(element, &work, d);
}

// Writes no paths, and loadMission() accordingly reads none. A missing mission or opponent is
// written as -1, which is also what the loader assumes when the attribute is absent.
void AwayWorkSteps::saveMission(const CWork&, const TMissionData& d, CTextBuffer& out)
{
    appendf(out,
            "      <workdata city=\"%d\"day=\"%d\"missioninfo=\"%d\"solo=\"%d\"soloenemygeneral=\"%d\"soloday=\"%d\""
            "soloresult = \"%d\"solocallback = \"%d\"/>\n",
            cityId(d.city), d.day, d.mission ? d.mission->id : -1, d.solo, d.opponent ? generalId(d.opponent) : -1,
            d.soloday, d.soloresult, d.solocallback);
}

bool AwayWorkSteps::loadMission(CWork& work, const CXMLNode&, const CXMLNode& w)
{
    auto& d = work.typeData.emplace<TMissionData>();
    d.city = savedCity(intAttribute(w, "city"), "a mission");
    d.day = std::clamp(intAttribute(w, "day"), 0, CWork::kMaxWorkday);
    const int missionId = intAttribute(w, "missioninfo", -1);
    d.mission = awayservices::rules()->findMission(missionId);
    d.solo = intAttribute(w, "solo") != 0 ? 1 : 0;
    const int opponent = intAttribute(w, "soloenemygeneral", -1);
    // A negative id means there was no duel, so no general is looked up for it.
    d.opponent = opponent < 0 ? nullptr : savedGeneral(opponent, "a mission's duel");
    d.soloday = std::clamp(intAttribute(w, "soloday"), 0, CWork::kMaxWorkday);
    d.soloresult = intAttribute(w, "soloresult");
    d.solocallback = intAttribute(w, "solocallback", -1);
    // A duel cannot go on without its opponent. If he was not saved or is not found again, the
    // flag is cleared even when the save held 1, and the mission itself goes on.
    if (!d.opponent)
        d.solo = 0;
    // The mission is an object of its own that points back to the general carrying it out. That
    // link is restored here from work.general, so the work must be bound to its general before
    // loading.
    if (!d.mission)
        cocos2d::log("work save: a mission work names mission %d, which does not exist; dropped", missionId);
    else
        d.mission->general = work.general;
    // A lost opponent does not fail the load, but a lost city or mission does.
    return d.city && d.mission;
}

// Type 30 aims at a city and camp only, so it leaves out the general, the item and the person's
// state that the other form carries.
void AwayWorkSteps::saveIntrigue(const CWork& work, const TIntrigueData& d, CTextBuffer& out)
{
    if (work.type == 30)
        appendf(out,
                "      <workdata "
                "cityx=\"%d\"cityy=\"%d\"targetcity=\"%d\"targetcamp=\"%d\"waitday=\"%d\"outcome=\"%d\"/>\n",
                d.cityx, d.cityy, cityId(d.targetCity), campId(d.targetCamp), d.waitday, d.outcome);
    else
        appendf(
            out,
            "      <workdata cityx=\"%d\"cityy=\"%d\"targetcity=\"%d\"targetgeneral=\"%d\"waitday=\"%d\"itemid=\"%d\""
            "targetpersonstate=\"%d\"targetcamp=\"%d\"outcome=\"%d\"/>\n",
            d.cityx, d.cityy, cityId(d.targetCity), generalId(d.targetGeneral), d.waitday, d.itemid,
            d.targetpersonstate, campId(d.targetCamp), d.outcome);
    savePaths(out, d);
}

bool AwayWorkSteps::loadIntrigue(CWork& work, const CXMLNode& element, const CXMLNode& w)
{
    auto& d = work.typeData.emplace<TIntrigueData>();
    d.cityx = intAttribute(w, "cityx");
    d.cityy = intAttribute(w, "cityy");
    d.targetCity = savedCity(intAttribute(w, "targetcity"), "an intrigue");
    // Read with -1 as the default, so a save without the attribute gives no camp rather than the
    // one with id 0.
    d.targetCamp = savedCamp(intAttribute(w, "targetcamp", -1));
    d.waitday = intAttribute(w, "waitday");
    // Saves from before the outcome was kept read as a failure, as they always did.
    d.outcome = intAttribute(w, "outcome") == 1 ? 1 : 0;
    // For other types the general stays null and the item and state keep their initial values.
    if (work.type == 37) {
        d.targetGeneral = savedGeneral(intAttribute(w, "targetgeneral"), "an incitement");
        d.itemid = intAttribute(w, "itemid");
        // The default here is 3, while loadCajole() takes 2 for the same attribute; the two must
        // not be merged into one shared reader without keeping that difference.
        d.targetpersonstate = intAttribute(w, "targetpersonstate", 3);
        // An incitement is nothing without its general, so it fails before any path is read.
        if (!d.targetGeneral)
            return false;
    }
    // The camp is left out of this test: an intrigue whose camp is gone still loads as long as its
    // city exists.
    return d.targetCity && loadPaths(element, &work, d);
}

// The discord result is written as an optional attribute: older saves without it read as a failure.
void AwayWorkSteps::saveAlienate(const CWork&, const TAlienateData& d, CTextBuffer& out)
{
    // The result is written along with the waiting days because the attempt is settled on arrival
    // but shown only later. A game saved in between must show the same outcome.
    appendf(out,
            "      <workdata cityx=\"%d\"cityy=\"%d\"targetcity=\"%d\"targetcamp=\"%d\"alienacamp=\"%d\""
            "waitday=\"%d\"isusedliteitem=\"%d\"result=\"%d\"/>\n",
            d.cityx, d.cityy, cityId(d.targetCity), d.targetCamp ? d.targetCamp->id : -1,
            d.alienaCamp ? d.alienaCamp->id : -1, d.waitday, d.isusedliteitem, d.result);
    savePaths(out, d);
}

// Lost camps do not fail the load. If the attempt is still to come, resolve() checks both camps
// and ends it as a failure.
bool AwayWorkSteps::loadAlienate(CWork& work, const CXMLNode& element, const CXMLNode& w)
{
    auto& d = work.typeData.emplace<TAlienateData>();
    d.cityx = intAttribute(w, "cityx");
    d.cityy = intAttribute(w, "cityy");
    d.targetCity = savedCity(intAttribute(w, "targetcity"), "a discord work");
    d.targetCamp = savedCamp(intAttribute(w, "targetcamp", -1));
    d.alienaCamp = savedCamp(intAttribute(w, "alienacamp", -1));
    d.waitday = intAttribute(w, "waitday");
    d.isusedliteitem = intAttribute(w, "isusedliteitem") != 0 ? 1 : 0;
    // Only an exact 1 counts as success; 0, a missing attribute or another number all become 0,
    // matching the test in showResult().
    d.result = intAttribute(w, "result") == 1 ? 1 : 0;
    return d.targetCity && loadPaths(element, &work, d);
}

// Keeps both the general and the state and camp recorded for him, so the resumed work still has
// what it noted about him and need not take his present standing for it.
void AwayWorkSteps::saveCajole(const CWork&, const TCajoleData& d, CTextBuffer& out)
{
    appendf(out,
            "      <workdata cityx=\"%d\"cityy=\"%d\"targetcity=\"%d\"targetgeneral=\"%d\"waitday=\"%d\"itemid=\"%d\""
            "targetpersonstate=\"%d\"targetcamp=\"%d\"isusedliteitem=\"%d\"result=\"%d\"/>\n",
            d.cityx, d.cityy, cityId(d.targetCity), generalId(d.targetGeneral), d.waitday, d.itemid,
            d.targetpersonstate, campId(d.targetCamp), d.isusedliteitem, d.result);
    savePaths(out, d);
}

bool AwayWorkSteps::loadCajole(CWork& work, const CXMLNode& element, const CXMLNode& w)
{
    auto& d = work.typeData.emplace<TCajoleData>();
    d.cityx = intAttribute(w, "cityx");
    d.cityy = intAttribute(w, "cityy");
    d.targetCity = savedCity(intAttribute(w, "targetcity"), "a cajoling work");
    d.targetGeneral = savedGeneral(intAttribute(w, "targetgeneral"), "a cajoling work");
    d.waitday = intAttribute(w, "waitday");
    d.itemid = intAttribute(w, "itemid");
    d.targetpersonstate = intAttribute(w, "targetpersonstate", 2);
    d.targetCamp = savedCamp(intAttribute(w, "targetcamp", -1));
    // Flags are brought back to 0 or 1, so a saved 5 becomes 1. The result below is stricter and
    // takes only 1 as success.
    d.isusedliteitem = intAttribute(w, "isusedliteitem") != 0 ? 1 : 0;
    d.result = intAttribute(w, "result") == 1 ? 1 : 0;
    // The challenge's screens are not saved: the resumed work settles it as declined.
    d.resumedInChallenge = work.phase == 10 ? 1 : 0;
    // Refuses a work aimed at its own general, as loadEmploy() does, as well as one whose general
    // or city is gone.
    return d.targetGeneral && d.targetGeneral != work.general && d.targetCity && loadPaths(element, &work, d);
}

// Besides the usual line and paths, the envoy writes the captives in his proposal as an element of
// their own. The proposal's money and food are not written here, since loadEnvoy() takes them from
// the work.
void AwayWorkSteps::saveEnvoy(const CWork&, const TEnvoyData& d, CTextBuffer& out)
{
    appendf(out,
            "      <workdata cityx=\"%d\"cityy=\"%d\"targetcity=\"%d\"targetcamp=\"%d\"workresulttype=\"%d\""
            "waitday=\"%d\"diplomacymonth=\"%d\"/>\n",
            d.cityx, d.cityy, cityId(d.targetCity), campId(d.targetCamp), d.workresulttype, d.waitday,
            d.proposal.diplomacymonth);
    savePaths(out, d);
    out.appendText("       <captives>");
    bool first = true;
    // The count and the list of ids are separate fields, so the loop stops at the shortest of the
    // count, the maximum and the real length of the list.
    const int count = std::min<int>(d.proposal.captiveCount, TEnvoyData::kMaxCaptives);
    for (int i = 0; i < count && i < static_cast<int>(d.proposal.captiveIds.size()); ++i) {
        // Empty places are skipped, so the comma depends on whether an id has been written and not
        // on the index. The ids 0, 12, 7 give "12,7" with no leading comma.
        if (d.proposal.captiveIds[i] <= 0)
            continue;
        appendf(out, first ? "%d" : ",%d", d.proposal.captiveIds[i]);
        first = false;
    }
    out.appendText("</captives>\n");
}

namespace {

// At most kMaxCaptives pieces of a comma list, each a general in play; the rest is dropped.
void readCaptives(const char* text, DiplomacyResult& proposal)
{
    // Walks the text piece by piece. For "12,7" the comma ends the first piece and p moves on to
    // the 7; no comma follows, so strlen measures the rest and p lands on the closing zero, which
    // ends the loop.
    proposal.captiveIds.clear();
    for (const char* p = text ? text : ""; *p && proposal.captiveIds.size() < TEnvoyData::kMaxCaptives;) {
        const char* end = std::strchr(p, ',');
        const std::size_t length = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
        // A piece is cut to 32 characters, but p still moves past its full length, so the tail of
        // an overlong piece is dropped and not read as another id.
        const std::string piece(p, std::min<std::size_t>(length, 32));
        p = end ? end + 1 : p + length;
        // An id that finds no general is left out and does not use up one of the kMaxCaptives
        // places.
        if (CGeneral* g = savedGeneral(textToInt(piece.c_str()), "an envoy's captives"))
            proposal.captiveIds.push_back(g->getId());
    }
    // Counted from the ids that were kept and not from the text, so count and list agree for the
    // next save.
    proposal.captiveCount = static_cast<int>(proposal.captiveIds.size());
}

} // namespace

// The work's money and food must be loaded before this call, because the proposal copies them. The
// answer is not saved and starts again at -1.
bool AwayWorkSteps::loadEnvoy(CWork& work, const CXMLNode& element, const CXMLNode& w)
{
    auto& d = work.typeData.emplace<TEnvoyData>();
    d.cityx = intAttribute(w, "cityx");
    d.cityy = intAttribute(w, "cityy");
    d.targetCity = savedCity(intAttribute(w, "targetcity"), "an envoy");
    d.targetCamp = savedCamp(intAttribute(w, "targetcamp", -1));
    d.workresulttype = intAttribute(w, "workresulttype");
    d.waitday = intAttribute(w, "waitday");
    d.proposal.diplomacymonth = intAttribute(w, "diplomacymonth");
    d.proposal.answer = -1;
    d.proposal.money = work.money;
    d.proposal.food = work.food;
    // A save without this element gives a null text, which readCaptives() treats as an empty list.
    const CXMLNode captives = element.firstChild("captives");
    readCaptives(captives ? captives.text() : nullptr, d.proposal);
    // Neither a lost camp nor lost captives fail the load; only the city and the paths decide.
    return d.targetCity && loadPaths(element, &work, d);
}
