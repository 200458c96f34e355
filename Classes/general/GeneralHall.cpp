/*
 * Saves the hall generals, their tempered items and the handed-out skill variants to one text file
 * and reads them back for a new or a restored campaign. saveHall builds the whole text in memory
 * before it writes. Both loaders run readHallFile, whose flag decides whether records and items in
 * play are reused or new ones entered. Generals are read before equipment, because each item looks
 * up its holder. The handed-out variants also have a form of their own inside an lfg_skillinfo
 * section.
 */
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CSpecialSkillManager.h"

#include "platform/FileIO.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "world/CampaignInPlay.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

// The hall file carries the hall generals and their tempered items from one campaign to the next. It is plain
// text in the writable folder: three top-level elements, no root and no declaration.

namespace {

constexpr const char* kHallFileName = "longfenggeinfo.xml";
// A hall text is a dozen general elements and their items; anything far larger is not one of ours.
constexpr std::size_t kMaxHallFileBytes = std::size_t(8) << 20;
// Limits the length of the collected list, so repeated entries for one skill share the same
// allowance.
constexpr int kMaxSuccessorsPerSkill = 4096;
// The writer puts at most twelve generals and their 48 items into the file; the readers stop well beyond that.
constexpr int kMaxHallElements = 256;

// With an empty writable folder this is the bare file name, which is how saveHall recognises that
// there is nowhere to write.
std::string hallPath()
{
    return cocos2d::FileUtils::getInstance()->getWritablePath() + kHallFileName;
}

void appendNumberList(std::string& out, int value)
{
    out += std::to_string(value);
    out += ',';
}

void dropLastComma(std::string& list)
{
    if (!list.empty() && list.back() == ',')
        list.pop_back();
}

// The successors of one skill that a seated hall general holds, once per general holding it.
std::string seatedSuccessorList(const std::vector<int32_t>& successors, const std::array<CGeneral*, 12>& hall)
{
    // Variants that no seated general holds are left out, so in the next campaign they can be
    // drawn again. Two generals holding 12 give "12,12".
    std::string list;
    for (int32_t s : successors)
        for (const CGeneral* g : hall)
            if (g && g->specialskill == s)
                appendNumberList(list, s);
    dropLastComma(list);
    return list;
}

void appendSkillState(CTextBuffer& out, const std::array<CGeneral*, 12>& hall)
{
    std::string text = "<skillstate>\n";
    // A skill whose list comes out empty is still written, with an empty useskill element.
    for (const auto& [skill, successors] : CSpecialSkillManager::getInstance()->getUsedSuccessors()) {
        text += "   <skillinfo id=\"" + std::to_string(skill) + "\">\n";
        text += "\t\t\t<useskill>" + seatedSuccessorList(successors, hall) + "</useskill>\n";
        text += "   </skillinfo>\n";
    }
    text += "</skillstate>\n";
    out.append(text.data(), text.size());
}

void appendEquipment(CTextBuffer& out, const std::array<CGeneral*, 12>& hall)
{
    out.appendText("<equipinfo>\n");
    CGameItemManager* items = CGameItemManager::getInstance();
    for (const CGeneral* g : hall) {
        if (!g)
            continue;
        // Ids of 0 or below mark empty places, and an id the item map does not know is passed over
        // without a message.
        for (int itemId : g->lilianequipid)
            if (const CGameItem* held = itemId > 0 ? items->findItem(itemId) : nullptr)
                held->saveNewItem(out);
    }
    out.appendText("</equipinfo>\n");
}

// Splits "1,2,x" into numbers (0 for a token that is not one), at most kMaxSuccessorsPerSkill of them.
void readNumberList(const char* text, std::vector<int32_t>& out)
{
    if (!text)
        return;
    const char* p = text;
    // A trailing comma adds nothing: "1,2," ends at the terminator with 1 and 2. An empty token
    // before a comma does count, so ",5" gives 0 and 5.
    while (*p && static_cast<int>(out.size()) < kMaxSuccessorsPerSkill) {
        const char* end = p;
        while (*end && *end != ',')
            ++end;
        out.push_back(static_cast<int32_t>(std::strtol(std::string(p, end).c_str(), nullptr, 10)));
        if (!*end)
            break;
        p = end + 1;
    }
}

void readSkillState(const CXMLNode& section)
{
    auto& used = CSpecialSkillManager::getInstance()->getUsedSuccessors();
    // The file's state replaces what is in memory; without this, variants handed out in an earlier
    // campaign would stay blocked.
    used.clear();
    for (CXMLNode e = section.firstChild("skillinfo"); e; e = e.nextSiblingNamed("skillinfo")) {
        const int skill = e.attributeInt("id", 0);
        CXMLNode list = e.firstChild("useskill");
        if (list)
            readNumberList(list.text(), used[skill]);
    }
}

// Enters an instance in the item map through its own save form, the one public way in; returns the map's entry.
CGameItem* enterItem(CGameItemManager& items, const CGameItem& loaded)
{
    CTextBuffer text;
    text.appendText("<newgameiteminfo>\n");
    loaded.saveNewItem(text);
    text.appendText("</newgameiteminfo>\n");
    // Adds the terminating zero, since the document is parsed from a plain character pointer.
    text.append("", 1);
    CXMLDocment document(text.data());
    items.loadNewItems(document.firstElement("newgameiteminfo"));
    return items.findItem(loaded.id);
}

// Only the hall generals' own item lists are searched, so they must be seated before any item is
// read.
void pointHallEquipmentAt(int oldId, int newId)
{
    for (CGeneral* g : CGeneralManager::getInstance()->getLfgGenerals())
        if (g)
            for (int& held : g->lilianequipid)
                if (held == oldId)
                    held = newId;
}

void readItemForNewGame(const CXMLNode& element)
{
    CGameItemManager* items = CGameItemManager::getInstance();
    CGameItem loaded;
    loaded.loadNewItem(element);
    if (loaded.id <= 0) {
        cocos2d::log("hall file: item without a valid id skipped");
        return;
    }
    // The map keeps an instance it already has under this id; the hall's own item gets a fresh id so that it
    // is kept and saved, and its general's tempering record follows it.
    if (items->findItem(loaded.id)) {
        // The new id is set before the item is entered, so the map files it under that id and the
        // entry already there stays untouched.
        const int fresh = items->nextItemId();
        pointHallEquipmentAt(loaded.id, fresh);
        loaded.id = fresh;
    }
    CGameItem* entered = enterItem(*items, loaded);
    if (!entered)
        return;
    CGeneral* holder =
        entered->liliangeneral > 0 ? CGeneralManager::getInstance()->getGeneral(entered->liliangeneral) : nullptr;
    // The holder is found through the item's liliangeneral. If there is no such general the item
    // remains in the map without being handed to anyone.
    if (holder)
        holder->receiveItem(entered, true);
}

void readItemForSavedGame(const CXMLNode& element)
{
    CGameItemManager* items = CGameItemManager::getInstance();
    const int id = element.attributeInt("id", 0);
    CGameItem* entered = id > 0 ? items->findItem(id) : nullptr;
    if (entered) {
        // The item leaves its present camp before the hall text is loaded over it; the owner is
        // set again from the holder at the end.
        if (CCamp* owner = entered->getOwnerCamp())
            owner->removeItemById(id, 1);
        entered->loadNewItem(element);
    } else {
        CGameItem loaded;
        loaded.loadNewItem(element);
        if (loaded.id <= 0) {
            cocos2d::log("hall file: item without a valid id skipped");
            return;
        }
        entered = enterItem(*items, loaded);
    }
    if (!entered)
        return;
    CGeneral* holder =
        entered->liliangeneral > 0 ? CGeneralManager::getInstance()->getGeneral(entered->liliangeneral) : nullptr;
    // Only the owning camp is restored here; unlike the new-game path, the item is not handed to
    // the general through receiveItem.
    if (holder)
        entered->setOwnerCamp(holder->getCamp());
}

// Makes a hall general 17 at the start of the campaign, whatever dates were saved. A start in 200
// gives birth in 183 and death in 282.
void setHallDates(CGeneral* g, int startYear)
{
    g->birth = startYear - 17;
    g->setEntryYear(startYear);
    g->debutyear = startYear;
    g->deathyear = g->birth + 99;
}

} // namespace

bool CGeneralManager::saveHall()
{
    const std::string path = hallPath();
    if (path == kHallFileName) // no writable folder
        return false;
    return writeHallFile(path);
}

bool CGeneralManager::writeHallFile(const std::string& path)
{
    CTextBuffer text;
    // The file is not opened until the text is complete, so an exception while building it leaves
    // the old hall file as it was.
    try {
        appendSkillState(text, m_hall);
        text.appendText("<childreninfo>\n");
        for (CGeneral* g : m_hall)
            if (g)
                g->save(text);
        text.appendText("</childreninfo>\n");
        appendEquipment(text, m_hall);
    } catch (const std::exception& e) {
        cocos2d::logWarning("hall file: the text could not be built (%s); %s not written", e.what(), path.c_str());
        return false;
    }
    if (text.writeToFile(path, false) != CTextBuffer::kWriteOk) {
        cocos2d::log("hall file: writing %s failed; the old file is kept", path.c_str());
        return false;
    }
    return true;
}

int CGeneralManager::loadHallForNewGame()
{
    return readHallFile(hallPath(), false);
}

int CGeneralManager::loadHallForSavedGame()
{
    return readHallFile(hallPath(), true);
}

int CGeneralManager::readHallFile(const std::string& path, bool restoredGame)
{
    std::string text;
    // A missing or unreadable file answers 1 like a full read, as having no hall yet is normal.
    // Only a file that is too large or does not parse answers 0.
    if (!fileExists(path) || readWholeFile(path, text) != 0)
        return 1;
    if (text.size() > kMaxHallFileBytes) {
        cocos2d::log("hall file: %s is too large to be a hall file; not read", path.c_str());
        return 0;
    }
    CXMLDocment document(text.c_str(), 0, path.c_str());
    if (!document.loaded()) {
        cocos2d::log("hall file: %s does not parse; nothing read", path.c_str());
        return 0;
    }
    // A restored game leaves the handed-out variants alone here; readLfgSkillInfo is the way they
    // are filled from a section of their own.
    if (!restoredGame)
        if (CXMLNode skills = document.firstElement("skillstate"))
            readSkillState(skills);
    // In a restored game the hall consists of just those the file seats. In a new game, seats the
    // file does not name keep their present general.
    if (restoredGame)
        m_hall.fill(nullptr);

    const int startYear = campaignInPlay().campaignStartYear;
    if (CXMLNode children = document.firstElement("childreninfo")) {
        int read = 0;
        for (CXMLNode e = children.firstChild("general"); e; e = e.nextSiblingNamed("general")) {
            // Skipped elements count too, so a long run of bad entries also ends at the limit.
            if (++read > kMaxHallElements) {
                cocos2d::log("hall file: more than %d generals; the rest is not read", kMaxHallElements);
                break;
            }
            const int id = e.attributeInt("id", 0);
            if (id < 1 || id >= kPoolSize) {
                cocos2d::log("hall file: general id %d outside 1..9999 skipped", id);
                continue;
            }
            // A restored game loads over the record already in the slot, so pointers to that
            // general held elsewhere stay valid. A new game asks makeRecord for the id in every
            // case.
            CGeneral* g = restoredGame && m_slots[id] ? m_slots[id] : makeRecord(id);
            m_slots[id] = g;
            // Done before the load, while the record still names the city whose list it stands in.
            if (g->getCity())
                g->getCity()->removeGeneral(g, true);
            g->load(e);
            // Read after the load, because the seat comes from the general's own data. Seats run
            // from 1 to 12 and the array from 0. If two generals share a seat, the later one takes
            // it.
            const int seat = g->getAnimalSign();
            if (seat < 1 || seat > kHallSeats) {
                cocos2d::log("hall file: general %d has no hall seat (%d); not seated", id, seat);
                // The general stays loaded in its slot; only the seat, the new dates and the
                // new-game reset are passed over.
                continue;
            }
            m_hall[seat - 1] = g;
            setHallDates(g, startYear);
            // Progress from the last campaign is reset only for a new one; a restored game keeps
            // the values just loaded.
            if (!restoredGame) {
                g->setLoyalty(100);
                g->setTotalPrestige(0);
                g->setExp(0);
                g->setTotalNotoriety(0);
                g->worsenHealth(0);
            }
        }
    }
    if (CXMLNode equipment = document.firstElement("equipinfo")) {
        int read = 0;
        for (CXMLNode e = equipment.firstChild("gameitem"); e; e = e.nextSiblingNamed("gameitem")) {
            if (++read > kMaxHallElements) {
                cocos2d::log("hall file: more than %d items; the rest is not read", kMaxHallElements);
                break;
            }
            if (restoredGame)
                readItemForSavedGame(e);
            else
                readItemForNewGame(e);
        }
    }
    return 1;
}

// Writes every variant handed out, held by a seated general or not, in contrast to the hall file.
// A restored campaign can therefore go on refusing the ones already used.
void CGeneralManager::writeLfgSkillInfo(CTextBuffer& out)
{
    std::string text = "<lfg_skillinfo>\n";
    for (const auto& [skill, successors] : CSpecialSkillManager::getInstance()->getUsedSuccessors()) {
        std::string list;
        for (int32_t s : successors)
            appendNumberList(list, s);
        dropLastComma(list);
        text += "   <skillinfo id=\"" + std::to_string(skill) + "\"> ";
        text += "\t\t\t<useskill>" + list + "</useskill>";
        text += "</skillinfo>\n";
    }
    text += "</lfg_skillinfo>\n";
    out.append(text.data(), text.size());
}

void CGeneralManager::readLfgSkillInfo(const CXMLNode& section)
{
    // Without the section the lists are cleared, so nothing from a campaign played earlier in the
    // same run carries over.
    if (section)
        readSkillState(section);
    else
        CSpecialSkillManager::getInstance()->getUsedSuccessors().clear();
}
