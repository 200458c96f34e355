#include "general/CWork.h"

#include "base/CCConsole.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "general/CArmyUnit.h"
#include "game/works/WorkSaveText.h"
#include "game/WorkTypeTable.h"
#include "general/CGeneral.h"
#include "world/CCity.h"

#include <cstring>
#include <string>

using namespace worksave;

namespace {

template <class Path> void savePath(CTextBuffer& out, const std::unique_ptr<Path>& path)
{
    if (path)
        path->save(out);
}

// A path child, when present, must load for the work; a walking phase without it ends the work later.
template <class Path>
bool loadPath(const CXMLNode& element, const char* name, CWork* work, std::unique_ptr<Path>& path)
{
    path.reset();
    const CXMLNode child = element.firstChild(name);
    if (!child)
        return true;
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
    while (*p) {
        const char* end = std::strchr(p, ',');
        const std::size_t length = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
        const std::string piece(p, std::min<std::size_t>(length, 32));
        p = end ? end + 1 : p + length;
        if (piece.find_first_not_of(" \t\r\n") == std::string::npos)
            continue;
        const int id = textToInt(piece.c_str());
        if (static_cast<int>(party.size()) >= TRelocationData::kMaxParty || !savedGeneral(id, "a relocation party")) {
            ++dropped;
            continue;
        }
        party.push_back(id);
    }
    if (dropped)
        cocos2d::log("work save: relocation of general %d drops %zu party entries", owner, dropped);
}

} // namespace

void CWork::saveTypeData(CTextBuffer& out) const
{
    if (const TWorkTypeRow* row = workTypeRow(type)) {
        row->save(*this, out);
        return;
    }
    if (const auto* d = data<TCityWorkData>()) {
        if (type == 10)
            appendf(out, "      <workdata workpos=\"%d\"persistent=\"%d\"intellpoint=\"%d\"/>\n", d->workpos,
                    d->persistent, d->intellpoint);
        else
            appendf(out, "      <workdata workpos=\"%d\"persistent=\"%d\"/>\n", d->workpos, d->persistent);
    } else if (const auto* d = data<TConvoyData>()) {
        appendf(out, "      <workdata targetcity=\"%d\"/>\n", cityId(d->target));
        savePath(out, d->path);
    } else if (const auto* d = data<TResearchData>()) {
        appendf(out, "      <workdata techid=\"%d\"neceday=\"%d\"subgeneralid=\"%d\"/>\n", d->techid, d->neceday,
                worksave::generalId(d->assistant));
    } else if (const auto* d = data<TTrainingData>()) {
        // No line break: the closing line of the work follows on the same line.
        appendf(out, "      <workdata armytype=\"%d\"persistent=\"%d\"/>", d->armytype, d->persistent);
    } else if (const auto* d = data<TGoToCityData>()) {
        appendf(out, "      <workdata cityx=\"%d\"cityy=\"%d\"targetcity=\"%d\"/>\n", d->cityx, d->cityy,
                cityId(d->target));
        savePath(out, d->backPath);
    } else if (const auto* d = data<TRelocationData>()) {
        appendf(out, "      <workdata cityx=\"%d\"cityy=\"%d\"oldcity=\"%d\"targetcity=\"%d\"generalcount=\"%d\"/>\n",
                d->cityx, d->cityy, cityId(d->oldCity), cityId(d->target), static_cast<int>(d->party.size()));
        out.appendText("      <generalinfo>");
        for (int id : d->party)
            appendf(out, "%d,", id);
        out.appendText("</generalinfo>\n");
        savePath(out, d->backPath);
    } else if (const auto* d = data<TIdleHappeningData>()) {
        appendf(out, "      <workdata itempresenttype=\"%d\"/>\n", d->itempresenttype);
    } else if (const auto* d = data<TFollowerData>()) {
        if (type == 21)
            appendf(out, "      <workdata mastergeneral=\"%d\"armyindex=\"%d\"/>\n", worksave::generalId(d->master),
                    d->armyindex);
        else if (type == 22)
            appendf(out, "      <workdata leadergeneral=\"%d\"/>\n", worksave::generalId(d->master));
        else
            appendf(out, "      <workdata mastergeneral=\"%d\"/>\n", worksave::generalId(d->master));
    } else if (const auto* d = data<TConscriptData>()) {
        appendf(out, "      <workdata armytype=\"%d\"soldiers=\"%d\"isusedliteitem=\"%d\"/>\n", d->armytype,
                d->soldiers, d->isusedliteitem);
    } else if (const auto* d = data<TWalkBackData>()) {
        savePath(out, d->path);
    } else if (const auto* d = data<TReinforceData>()) {
        appendf(out, "      <workdata targetfightworkid=\"%d\"/>\n",
                d->targetFight ? d->targetFight->getGeneralId() : -1);
    } else if (const auto* d = data<TTripData>()) {
        if (type == 33)
            appendf(out, "      <workdata startcity=\"%d\"targetcity=\"%d\"people=\"%d\"safety=\"%d\"support=\"%d\"/>\n",
                    cityId(d->startCity), cityId(d->target), d->people, d->safety, d->support);
        else
            appendf(out, "      <workdata startcity=\"%d\"targetcity=\"%d\"/>\n", cityId(d->startCity),
                    cityId(d->target));
        savePath(out, d->path);
    }
}

bool CWork::loadTypeData(const CXMLNode& element)
{
    if (const TWorkTypeRow* row = workTypeRow(type))
        return row->load(*this, element);
    const CXMLNode w = element.firstChild("workdata");
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 10: {
        TCityWorkData d;
        d.workpos = intAttribute(w, "workpos");
        d.persistent = intAttribute(w, "persistent");
        d.intellpoint = type == 10 ? intAttribute(w, "intellpoint") : 0;
        typeData = d;
        // The intensity picks prices and factors by number: only the three a page can order are read.
        if (type != 10 && (d.workpos < 0 || d.workpos > 2)) {
            cocos2d::log("work save: development of general %d has intensity %d; dropped", generalId, d.workpos);
            return false;
        }
        return true;
    }
    case 5: {
        auto& d = typeData.emplace<TConscriptData>();
        d.armytype = intAttribute(w, "armytype");
        d.soldiers = intAttribute(w, "soldiers");
        d.isusedliteitem = intAttribute(w, "isusedliteitem");
        // The army type names a garrison slot and a name text; soldiers are added to that slot.
        if (d.armytype < 0 || d.armytype > 31 || d.soldiers < 0) {
            cocos2d::log("work save: conscription of general %d names army type %d with %d soldiers; dropped",
                         generalId, d.armytype, d.soldiers);
            return false;
        }
        return true;
    }
    case 7: {
        // A target naming no general in play loads as no target; the force still goes home.
        const int target = intAttribute(w, "targetfightworkid", -1);
        CGeneral* g = target < 0 ? nullptr : savedGeneral(target, "a defending force");
        typeData = TReinforceData{g ? g->getWork() : nullptr};
        return true;
    }
    case 12: {
        auto& d = typeData.emplace<TWalkBackData>();
        return loadPath(element, "backwalkdata", this, d.path);
    }
    case 8: {
        auto& d = typeData.emplace<TConvoyData>();
        d.target = savedCity(intAttribute(w, "targetcity"), "a convoy");
        return d.target && loadPath(element, "walkdata", this, d.path);
    }
    case 9: {
        auto& d = typeData.emplace<TResearchData>();
        d.techid = intAttribute(w, "techid");
        d.neceday = intAttribute(w, "neceday");
        d.assistant = savedGeneral(intAttribute(w, "subgeneralid"), "a research");
        return d.assistant != nullptr;
    }
    case 16: {
        auto& d = typeData.emplace<TTrainingData>();
        d.armytype = intAttribute(w, "armytype");
        d.persistent = intAttribute(w, "persistent");
        CCity* city = getCity();
        if (d.armytype < 1 || d.armytype > 31 || !CCity::isValid(city))
            return false;
        d.unit = &city->getArmySlot(d.armytype);
        return true;
    }
    case 17: {
        auto& d = typeData.emplace<TGoToCityData>();
        d.cityx = intAttribute(w, "cityx");
        d.cityy = intAttribute(w, "cityy");
        d.target = savedCity(intAttribute(w, "targetcity"), "a trip to a city");
        return d.target && loadPath(element, "backwalkdata", this, d.backPath);
    }
    case 18: {
        auto& d = typeData.emplace<TRelocationData>();
        d.cityx = intAttribute(w, "cityx");
        d.cityy = intAttribute(w, "cityy");
        d.oldCity = savedCity(intAttribute(w, "oldcity"), "a relocation");
        d.target = savedCity(intAttribute(w, "targetcity"), "a relocation");
        const CXMLNode info = element.firstChild("generalinfo");
        readParty(info ? info.text() : nullptr, d.party, generalId);
        return d.oldCity && d.target && loadPath(element, "backwalkdata", this, d.backPath);
    }
    case 20:
        typeData = TIdleHappeningData{intAttribute(w, "itempresenttype")};
        return true;
    case 21:
    case 22:
    case 23: {
        auto& d = typeData.emplace<TFollowerData>();
        d.master = savedGeneral(intAttribute(w, type == 22 ? "leadergeneral" : "mastergeneral"), "a follower");
        d.armyindex = type == 21 ? intAttribute(w, "armyindex") : 0;
        return d.master != nullptr && d.master != general;
    }
    case 32:
    case 33: {
        auto& d = typeData.emplace<TTripData>();
        d.startCity = savedCity(intAttribute(w, "startcity"), "a walk");
        d.target = savedCity(intAttribute(w, "targetcity"), "a walk");
        if (type == 33) {
            d.people = intAttribute(w, "people", 1000);
            d.safety = intAttribute(w, "safety");
            d.support = intAttribute(w, "support");
        }
        return d.startCity && d.target && loadPath(element, "walkdata", this, d.path);
    }
    default:
        return true;
    }
}
