/*
 * Puts the generals of the stage in play into CGeneralManager's slots from one XML file under
 * dlc/oshmere. Both methods get the path from the same helper and walk the same "generalinfo"
 * list, but one works on generals found for the stage and runs only while its switch is on,
 * whereas the other takes generals from the pool and accepts roster ids only. In both, a general's
 * id is its index in m_slots.
 */
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/StoryFolderName.h"

#include "platform/FileIO.h"
#include "common/XMLDocment.h"
#include "world/CampaignInPlay.h"
#include "world/CCampManager.h"

#include "base/CCConsole.h"

#include <string>

namespace {
constexpr int kDlcStatesSwitch = 3;

// The file of the stage in play, or empty when the stage's name is not one plain folder name (it comes from the
// stage list or a save) or the stage has none.
std::string contentGeneralFile()
{
    const std::string& story = stageInPlay().name;
    if (!isSingleFolderName(story)) {
        cocos2d::log("content general states: story folder name refused");
        return std::string();
    }
    const std::string path = "dlc/oshmere/" + story + "/generalstate.xml";
    return resourceFileExists(path.c_str()) ? path : std::string();
}
} // namespace

void CGeneralManager::loadDlcGeneralStates()
{
    if (!CCampManager::getInstance()->isDlcEnabled(kDlcStatesSwitch))
        return;
    const std::string path = contentGeneralFile();
    if (path.empty())
        return;
    const std::string text = readResourceText(path.c_str());
    CXMLDocment document(text.c_str(), 0, path.c_str());
    // The lookup is chained before the parse result is looked at, so a failed parse and an absent
    // list end in the one test below.
    CXMLNode info = document.firstElement("kestrumgqeltstage").firstChild("generalinfo");
    if (!document.loaded() || !info) {
        cocos2d::log("content general states: %s has no general list; ignored", path.c_str());
        return;
    }
    for (CXMLNode e = info.firstChild("general"); e; e = e.nextSiblingNamed("general")) {
        CGeneral* g = findStageGeneral(e); // logs and refuses an id outside 1..9,999
        if (!g)
            continue;
        g->readStageStaticRecordKeepOffice(e);
        m_slots[static_cast<std::size_t>(g->getId())] = g;
    }
}

// Returns 0 only when a file exists but gives no list. A stage without a file returns 1, as having
// nothing to read is no failure.
int CGeneralManager::loadContentGenerals()
{
    const std::string path = contentGeneralFile();
    if (path.empty())
        return 1;
    const std::string text = readResourceText(path.c_str());
    CXMLDocment document(text.c_str(), 0, path.c_str());
    CXMLNode info = document.firstElement("kestrumgqeltstage").firstChild("generalinfo");
    if (!document.loaded() || !info) {
        cocos2d::log("content generals: %s does not parse or has no general list; nothing read", path.c_str());
        return 0;
    }
    for (CXMLNode e = info.firstChild("general"); e; e = e.nextSiblingNamed("general")) {
        const int id = e.attributeInt("a0", 0);
        // The id is bounded before the pool is asked, because it also indexes m_slots below. A bad
        // entry is skipped and the rest of the list is still read.
        if (id < kFirstRosterId || id > kLastRosterId) {
            cocos2d::log("content generals: id %d is not an oshmere general; skipped", id);
            continue;
        }
        CGeneral* general = getPooledGeneral(id);
        if (!general)
            continue;
        general->readStageRecord(e);
        general->worsenHealth(0);
        m_slots[static_cast<std::size_t>(id)] = general;
    }
    return 1;
}
