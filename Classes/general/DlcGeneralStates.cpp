#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/StoryFolderName.h"

#include "common/FileIO.h"
#include "common/XMLDocment.h"
#include "game/CTurnBased.h"
#include "world/CCampManager.h"

#include "base/CCConsole.h"

#include <string>

namespace {
constexpr int kDlcStatesSwitch = 3;
}

void CGeneralManager::loadDlcGeneralStates()
{
    if (!CCampManager::getInstance()->isDlcEnabled(kDlcStatesSwitch))
        return;
    const std::string& story = CTurnBased::getInstance()->storyname;
    if (!isSingleFolderName(story)) {
        cocos2d::log("content general states: story folder name refused");
        return;
    }
    const std::string path = "dlc/oshmere/" + story + "/generalstate.xml";
    if (!resourceFileExists(path.c_str()))
        return;
    const std::string text = readResourceText(path.c_str());
    CXMLDocment document(text.c_str(), 0, path.c_str());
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
