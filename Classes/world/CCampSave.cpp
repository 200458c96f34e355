#include "world/CCamp.h"

#include "common/FormatText.h"
#include "common/SaveBounds.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/SaveText.h"
#include "world/StoreItemLinks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr int kGeneralIdLimit = 10000;
constexpr int kFirstSubcampId = 2;
constexpr int kLastSubcampId = 6;

int idOf(const CGeneral* g)
{
    return g ? g->getId() : 0;
}

// The general of a saved id; ids outside the general table name nobody.
CGeneral* savedGeneral(int id)
{
    if (id <= 0 || id >= kGeneralIdLimit)
        return nullptr;
    return CGeneralManager::getInstance()->getPooledGeneral(id);
}

// The city of a saved id, or null when no city has that id.
CCity* savedCity(int id)
{
    CCity* city = id > 0 ? CCityManager::getInstance()->findCity(id) : nullptr;
    return city && city->getId() == id ? city : nullptr;
}

void appendLine(CTextBuffer& buffer, const char* open, const std::string& text, const char* close)
{
    buffer.appendText(open);
    buffer.appendText(text.c_str());
    buffer.appendText(close);
}

void markTechs(int* techs, const std::string& text)
{
    for (int index : savetext::splitInts(text))
        if (index >= 0 && index < CCamp::kTechCount)
            techs[index] = 1;
}

} // namespace

std::string CCamp::buildPolicyText() const
{
    std::string text;
    for (const std::vector<int>& group : camppolicyinfo) {
        for (int id : group)
            text += std::to_string(id) + ",";
        text += "-";
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

void CCamp::parsePolicyInfo(const char* text)
{
    camppolicyinfo.clear();
    if (!text)
        return;
    std::string_view rest(text);
    while (true) {
        const std::size_t dash = rest.find('-');
        const std::string_view group = rest.substr(0, dash);
        std::vector<int> ids;
        for (int id : savetext::splitInts(group))
            if (id > 0)
                ids.push_back(id);
        if (!ids.empty())
            camppolicyinfo.push_back(std::move(ids));
        if (dash == std::string_view::npos)
            break;
        rest.remove_prefix(dash + 1);
    }
}

void CCamp::save(CTextBuffer& buffer) const
{
    char line[1024];
    formatText(line, sizeof line,
               "   <camp id=\"%d\"active=\"%d\"color=\"%d\"leader=\"%d\"ds=\"%d\"im=\"%d\"gov=\"%d\"capital=\"%d\""
               "intel=\"%d\"techschedule=\"%d\"camppolicy=\"%d\"technologyorderType=\"%d\"uniontargetid=\"%d\""
               "contryid=\"%d\"campStart = \"%d\"strengthensize=\"%d\"protectunioncount=\"%d\">\n",
               id, active, color, leader ? leader->getId() : leaderId, idOf(ds), idOf(im), idOf(gov),
               capital ? capital->getId() : 0, intel, techschedule, camppolicy, technologyorderType, uniontargetid,
               contryid, campStart, strengthensize, protectunioncount);
    buffer.appendText(line);

    std::vector<int> ids;
    for (const CCity* city : citys)
        ids.push_back(city ? city->getId() : 0);
    appendLine(buffer, "       <citys>", savetext::join(ids), "</citys>\n");
    ids.clear();
    for (int index = 0; index < kTechCount; ++index)
        if (techs[index])
            ids.push_back(index);
    appendLine(buffer, "       <techs>", savetext::join(ids), "</techs>\n");

    buffer.appendText("       <items>\n");
    IStoreItemLinks& links = storeItemLinks();
    for (const CampItemEntry& entry : items) {
        const int itemId = links.itemId(entry.item);
        formatText(line, sizeof line, "           <item id=\"%d\"count=\"%d\"/>\n", itemId,
                   itemId >= CGameItemManager::kCreatedIdBase ? 1 : entry.count);
        buffer.appendText(line);
    }
    buffer.appendText("       </items>\n");

    const int order[5] = {inheritorder[0], inheritorder[1], inheritorder[2], inheritorder[3], 0};
    appendLine(buffer, "       <inheritorder>", savetext::join(order, 5), "</inheritorder>\n");
    int teachers[kTeacherSlots];
    for (int slot = 0; slot < kTeacherSlots; ++slot)
        teachers[slot] = idOf(teacher[slot]);
    appendLine(buffer, "       <teacher>", savetext::join(teachers, kTeacherSlots), "</teacher>\n");
    appendLine(buffer, "       <extitem>", savetext::join(extitem, 15), "</extitem>\n");
    appendLine(buffer, "       <camppolicyinfo>", buildPolicyText(), "</camppolicyinfo>\n");
    formatText(line, sizeof line, "       <campbuff>%f,%f,%f,%f,%f,%f,%f,%f</campbuff>\n", campbuff[0], campbuff[1],
               campbuff[2], campbuff[3], campbuff[4], campbuff[5], campbuff[6], campbuff[7]);
    buffer.appendText(line);

    // The camp AI's marks go with the camp, so a restored game recruits and incites as the game it came from.
    formatText(line, sizeof line, "       <aimarks recruited=\"%d\"lured=\"%d\"incited=\"%d\">\n",
               aiMarks.recruited ? 1 : 0, aiMarks.lured ? 1 : 0, aiMarks.incited ? 1 : 0);
    buffer.appendText(line);
    appendLine(buffer, "           <tried>", savetext::join(aiMarks.triedGenerals), "</tried>\n");
    appendLine(buffer, "           <incitedgenerals>", savetext::join(aiMarks.incitedGenerals), "</incitedgenerals>\n");
    buffer.appendText("       </aimarks>\n");

    // The camp's own sub-camp is not written; only a camp in play made since its last month's check (its own
    // sub-camp not yet applied to its cities) marks it, so the restored game applies it at the next check as the
    // running one does. The player's own sub-camp, a special camp's and a camp out of play have no month's
    // check: no mark.
    const bool ownAwaitsPolicy = active && !isPlayerCamp() && !isSpecialCamp() && mainSubcamp.updated == 0;
    formatText(line, sizeof line, "       <subcampinfo  subcampcount=\"%d\"%s>\n", static_cast<int>(subcamps.size()),
               ownAwaitsPolicy ? " ownupdated=\"0\"" : "");
    buffer.appendText(line);
    for (const std::unique_ptr<CSubcamp>& subcamp : subcamps)
        subcamp->save(buffer);
    buffer.appendText("       </subcampinfo>\n");
    buffer.appendText("   </camp>\n");
}

void CCamp::load(const CXMLNode& element)
{
    if (!element)
        return;
    id = element.attributeInt("id", 0);
    active = element.attributeInt("active", 0);
    const int savedColour = element.attributeInt("color", 0);
    color = savedColour >= 0 && savedColour < kColourCount ? savedColour : 0;
    contryid = element.attributeInt("contryid", 0);
    campStart = element.attributeInt("campStart", 1);
    protectunioncount = element.attributeInt("protectunioncount", 0);
    intel = element.attributeInt("intel", 0);
    uniontargetid = element.attributeInt("uniontargetid", -1);
    strengthensize = heldCount(element.attributeInt("strengthensize", 0));
    // The months a computer camp has spent on its research: without it a restored camp would start its
    // current technology again, and a restored game would no longer play as the saved one.
    techschedule = element.attributeInt("techschedule", 0);
    boundSaved("camp", id, "techschedule", techschedule, 0, kMaxResearchMonths);

    leader = savedGeneral(element.attributeInt("leader", 0));
    if (leader)
        leaderId = leader->getId();
    if (const int n = element.attributeInt("ds", 0))
        ds = savedGeneral(n);
    if (const int n = element.attributeInt("im", 0))
        im = savedGeneral(n);
    if (const int n = element.attributeInt("gov", 0))
        gov = savedGeneral(n);
    capital = savedCity(element.attributeInt("capital", 0));
    if (element.attribute("technologyorderType"))
        technologyorderType = element.attributeInt("technologyorderType", 0);

    for (int cityId : savetext::splitInts(savetext::childText(element, "citys"))) {
        CCity* city = savedCity(cityId);
        if (!city)
            continue;
        city->setCamp(this);
        citys.push_back(city);
    }
    markTechs(techs, savetext::childText(element, "techs"));
    loadItems(element.firstChild("items"));

    if (const CXMLNode order = element.firstChild("inheritorder"); order && order.text())
        std::sscanf(order.text(), "%d,%d,%d,%d,%d", &inheritorder[0], &inheritorder[1], &inheritorder[2],
                    &inheritorder[3], &inheritorder[4]);
    inheritorder[4] = 0;

    clearTeachers();
    const std::vector<int> teacherIds = savetext::splitInts(savetext::childText(element, "teacher"));
    for (int slot = 0; slot < kTeacherSlots && slot < static_cast<int>(teacherIds.size()); ++slot)
        teacher[slot] = savedGeneral(teacherIds[slot]);

    std::fill(std::begin(extitem), std::end(extitem), 0);
    const std::vector<int> extra = savetext::splitInts(savetext::childText(element, "extitem"));
    for (int i = 0; i < 15 && i < static_cast<int>(extra.size()); ++i)
        extitem[i] = heldCount(extra[i]);

    if (const CXMLNode policy = element.firstChild("camppolicyinfo"))
        parsePolicyInfo(policy.text() ? policy.text() : "");
    if (const CXMLNode buff = element.firstChild("campbuff")) {
        std::fill(std::begin(campbuff), std::end(campbuff), 0.0f);
        const std::string text = buff.text() ? buff.text() : "";
        std::size_t start = 0;
        for (int i = 0; i < 8 && start <= text.size(); ++i) {
            const std::size_t comma = text.find(',', start);
            campbuff[i] = std::strtof(text.substr(start, comma - start).c_str(), nullptr);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    loadAiMarks(element.firstChild("aimarks"));
    const CXMLNode subcampInfo = element.firstChild("subcampinfo");
    loadSubcamps(subcampInfo);
    // The save holds no record of the camp's own sub-camp: its policy is the kind 0 the month's check leaves
    // it at, already written into the cities' saved targets, so a restored game does not apply it once more.
    // A camp marked as made since its last check (saves before the mark read as applied) holds the new
    // record's policy until that check applies it.
    if (subcampInfo && subcampInfo.attributeInt("ownupdated", 1) == 0) {
        mainSubcamp.policy = CSubcampPolicy{};
        mainSubcamp.updated = 0;
    } else {
        CSubcamp::applyPolicyPreset(mainSubcamp.policy, 0);
        mainSubcamp.updated = 1;
    }
}

void CCamp::loadAiMarks(const CXMLNode& marks)
{
    // A save from before the marks were kept leaves them as a new camp has them.
    aiMarks = AiMarks{};
    if (!marks)
        return;
    aiMarks.recruited = marks.attributeInt("recruited", 0) != 0;
    aiMarks.lured = marks.attributeInt("lured", 0) != 0;
    aiMarks.incited = marks.attributeInt("incited", 0) != 0;
    aiMarks.triedGenerals = savetext::splitInts(savetext::childText(marks, "tried"));
    aiMarks.incitedGenerals = savetext::splitInts(savetext::childText(marks, "incitedgenerals"));
}

void CCamp::loadItems(const CXMLNode& list)
{
    if (!list)
        return;
    IStoreItemLinks& links = storeItemLinks();
    for (CXMLNode node = list.firstChildAny(); node; node = node.nextSibling()) {
        const int itemId = node.attributeInt("id", 0);
        CGameItem* item = links.findItem(itemId);
        if (!item)
            continue;
        if (links.isUnique(item))
            links.setOwnerCamp(item, this);
        items.push_back(
            {item, itemId >= CGameItemManager::kCreatedIdBase ? 1 : heldCount(node.attributeInt("count", 0))});
    }
}

void CCamp::loadSubcamps(const CXMLNode& info)
{
    for (const std::unique_ptr<CSubcamp>& subcamp : subcamps)
        freeSubcamp(subcamp.get());
    subcamps.clear();
    if (!info)
        return;
    for (CXMLNode node = info.firstChildAny(); node; node = node.nextSibling()) {
        const int subcampId = node.attributeInt("id", 0);
        // Only the ids 2..6 exist, each once.
        if (subcampId < kFirstSubcampId || subcampId > kLastSubcampId || findSubcamp(subcampId))
            continue;
        auto subcamp = std::make_unique<CSubcamp>(subcampId);
        subcamp->load(node);
        subcamp->setOwner(this);
        subcamps.push_back(std::move(subcamp));
    }
}

void CCamp::loadFromStage(const CXMLNode& element)
{
    if (!element)
        return;
    CGeneralManager* generals = CGeneralManager::getInstance();
    active = 1;
    strengthensize = 0;
    uniontargetid = -1;
    clearInheritOrder();
    std::fill(std::begin(extitem), std::end(extitem), 0);
    clearTeachers();
    campStart = element.attributeInt("a2", 0);
    const int stageColour = element.attributeInt("a3", 0);
    color = stageColour >= 0 && stageColour < kColourCount ? stageColour : 0;
    contryid = element.attributeInt("a4", 0);
    leader = generals->getPooledGeneral(element.attributeInt("a5", 0));
    if (leader)
        leaderId = leader->getId();
    ds = generals->getPooledGeneral(element.attributeInt("a6", 0));
    im = generals->getPooledGeneral(element.attributeInt("a7", 0));
    gov = generals->getPooledGeneral(element.attributeInt("a8", 0));
    technologyorderType = element.attributeInt("a9", 0);
    techschedule = element.attributeInt("a10", 0);
    boundSaved("camp", id, "a10", techschedule, 0, kMaxResearchMonths);
    // What a new game gives the player who leads this camp: the visitor summons of each kind and the banquet
    // counter; a stage without them gives none.
    startVisitorCount = std::max(0, element.attributeInt("a13", 0));
    startItemType = std::max(0, element.attributeInt("a14", 0));
    if (const char* list = element.attribute("a11"))
        markTechs(techs, list);
    if (const char* list = element.attribute("a12")) {
        inheritorder[4] = 0;
        int slot = 0;
        std::string_view rest(list);
        while (slot < 5) {
            const std::size_t comma = rest.find(',');
            const std::string piece(rest.substr(0, comma));
            if (piece == "0")
                break;
            inheritorder[slot++] = savetext::toInt(piece.c_str());
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
}
