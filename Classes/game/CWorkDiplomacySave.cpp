// The save lines of the raid on a city (36) and of the diplomacy envoy (34), write and read side by side.
#include "game/CWorkDestroyCity.h"
#include "game/CWorkDiplomacy.h"

#include "base/CCConsole.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "general/works/CWorkDiplomacyData.h"
#include "world/SettingFactor.h"
#include "game/works/WorkPathSave.h"
#include "game/works/WorkSaveText.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace worksave;

namespace {

// The longest wait a raid draws at its target.
constexpr int kMaxRaidWait = 4;

// At most the envoy's limit of pieces of a comma list, each a general in play; the rest is dropped.
void readCaptives(const char* text, DiplomacyResult& result)
{
    // Starts from an empty list, so reading twice does not add up. Each piece counts towards the
    // limit, even one that names no general.
    result.captiveIds.clear();
    std::size_t pieces = 0;
    for (const char* p = text ? text : ""; *p && pieces < CDiplomacyWork::kMaxCaptives; ++pieces) {
        const char* end = std::strchr(p, ',');
        const std::size_t length = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
        // A piece is cut at 32 characters before it is turned into a number, while the step to the
        // next piece still uses its full length.
        const std::string piece(p, std::min<std::size_t>(length, 32));
        p = end ? end + 1 : p + length;
        if (CGeneral* g = savedGeneral(textToInt(piece.c_str()), "a diplomacy envoy's captives"))
            result.captiveIds.push_back(g->getId());
    }
    // Counts the generals accepted, not the pieces: three ids of which one is unknown give 2.
    result.captiveCount = static_cast<int>(result.captiveIds.size());
}

} // namespace

void CDestoryCityWork::save(const CWork& work, CTextBuffer& out)
{
    const auto* d = work.data<TDestroyCityData>();
    if (!d)
        return;
    // load asks for these attributes by the same names, so a name must change on both sides at
    // once.
    appendf(
        out,
        "      <workdata cityx=\"%d\"cityy=\"%d\"targetcity=\"%d\"targetcamp=\"%d\"waitday=\"%d\"armytype=\"%d\"/>\n",
        d->cityx, d->cityy, cityId(d->targetCity), campId(d->targetCamp), d->waitday, d->armytype);
    savePaths(out, *d);
}

bool CDestoryCityWork::load(CWork& work, const CXMLNode& element)
{
    // Fresh data is put in place before anything is checked, so a failed load leaves default
    // values, not those of an earlier work.
    auto& d = work.typeData.emplace<TDestroyCityData>();
    const CXMLNode w = element.firstChild("workdata");
    if (!w) {
        cocos2d::log("work save: a raid on a city has no workdata; dropped");
        return false;
    }
    d.cityx = intAttribute(w, "cityx");
    d.cityy = intAttribute(w, "cityy");
    d.targetCity = savedCity(intAttribute(w, "targetcity"), "a raid on a city");
    // Defaults to -1, so a line without this attribute does not name camp 0. The camp may be
    // missing; the city may not.
    d.targetCamp = savedCamp(intAttribute(w, "targetcamp", -1));
    // A saved wait of 9 becomes 4, so an odd value cannot hold the raid longer than a drawn one.
    d.waitday = std::clamp(intAttribute(w, "waitday"), 0, kMaxRaidWait);
    const int armytype = intAttribute(w, "armytype");
    // Values outside 0 to 31 fall back to 0 instead of dropping the raid.
    d.armytype = armytype >= 0 && armytype < 32 ? armytype : 0;
    // Without a target city the paths are not even read, and the load fails.
    return d.targetCity && loadPaths(element, &work, d);
}

void CDiplomacyWork::save(const CWork& work, CTextBuffer& out)
{
    const auto* d = work.data<TDiplomacyData>();
    if (!d)
        return;
    const DiplomacyResult& r = d->result;
    appendf(out,
            "      <workdata cityx=\"%d\"cityy=\"%d\"targetcity=\"%d\"targetcamp=\"%d\"workresulttype=\"%d\""
            "waitday=\"%d\"diplomacymonth=\"%d\"diplomacytemptype=\"%d\"technoloid1=\"%d\"technoloid2=\"%d\"/>\n",
            d->cityx, d->cityy, cityId(d->targetCity), campId(d->targetCamp), d->workresulttype, d->waitday,
            r.diplomacymonth, r.kind, r.techGiven, r.techAsked);
    savePaths(out, *d);
    out.appendText("       <captives>");
    bool first = true;
    // Bounded by the stored count, the list's real length and the envoy's limit, so the loop never
    // reads past the list.
    const int count = std::min<int>({r.captiveCount, static_cast<int>(r.captiveIds.size()), kMaxCaptives});
    for (int i = 0; i < count; ++i) {
        const int id = r.captiveIds[static_cast<std::size_t>(i)];
        // The comma depends on the flag and not on the index, so a skipped id leaves no stray
        // comma: 0, 12, 7 is written as 12,7.
        if (id <= 0)
            continue;
        appendf(out, first ? "%d" : ",%d", id);
        first = false;
    }
    // The element is written even when no captive is listed; readCaptives takes an empty text as
    // an empty list.
    out.appendText("</captives>\n");
}

bool CDiplomacyWork::load(CWork& work, const CXMLNode& element)
{
    auto& d = work.typeData.emplace<TDiplomacyData>();
    const CXMLNode w = element.firstChild("workdata");
    if (!w) {
        cocos2d::log("work save: a diplomacy envoy has no workdata; dropped");
        return false;
    }
    d.cityx = intAttribute(w, "cityx");
    d.cityy = intAttribute(w, "cityy");
    d.targetCity = savedCity(intAttribute(w, "targetcity"), "a diplomacy envoy");
    d.targetCamp = savedCamp(intAttribute(w, "targetcamp", -1));
    d.workresulttype = intAttribute(w, "workresulttype");
    d.waitday = std::clamp(intAttribute(w, "waitday"), 0, 1);
    DiplomacyResult& r = d.result;
    // The answer is not saved. At -1 the offer counts as not agreed until a new answer is set.
    r.answer = -1;
    r.diplomacymonth = std::max(0, intAttribute(w, "diplomacymonth"));
    // Both tech ids hang on the first attribute; without it they keep the defaults of a fresh
    // result.
    if (w.attribute("technoloid1")) {
        r.techGiven = intAttribute(w, "technoloid1");
        r.techAsked = intAttribute(w, "technoloid2");
    }
    const int kind = intAttribute(w, "diplomacytemptype", -1);
    // A kind outside the known range becomes kOpen, so resolve's later switch never meets a stray
    // number from the file.
    r.kind = kind >= kOpen && kind <= kTechExchange ? kind : kOpen;
    // The line holds no money or food; they come from the work itself, whose own values must be
    // loaded before this runs.
    r.money = work.money;
    r.food = work.food;
    if (const CXMLNode captives = element.firstChild("captives"))
        readCaptives(captives.text(), r);
    // Not saved but worked out from the camps, so the target camp has to be read first.
    d.audience = playerInvolvement(work.getCamp(), d.targetCamp);
    return d.targetCity && loadPaths(element, &work, d);
}
