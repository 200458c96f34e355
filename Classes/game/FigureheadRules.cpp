/*
 * Settles what becomes of the ruler office and the figurehead general: three ways for the player's
 * leader to take the office, and the move of a camp's capital to the figurehead's city. The three
 * ways first fill a Ruler through playerRuler() and stop before any change if that fails. They
 * then combine the same helpers differently: only a throne handed over leaves the other camps'
 * relations alone.
 */
#include "game/FigureheadRules.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

constexpr int kRulerOffice = 337;
constexpr int kReportClass = 6;
constexpr int kTakenText = 9972;
constexpr int kSeizedText = 9971;
constexpr int kReceivedText = 9976;
constexpr int kReceivedPrestigeText = 9977;
constexpr int kProclaimedText = 9970;
constexpr int kProclaimedAloneText = 71731;
constexpr int kSeizedNotoriety = 10000;
constexpr int kReceivedPrestige = 5000;
constexpr int kProclaimedNotoriety = 7000;
constexpr int kSealItemId = 426;

CGeneral* figurehead()
{
    return CGeneralManager::getInstance()->getFigureheadGeneral();
}

// He is listed among the officers of the city he sits in; leaving the city takes him off that list too.
void clearFigureheadCity()
{
    // Without a figurehead, or with one who sits in no city, nothing happens, so a repeated call
    // does no harm.
    CGeneral* f = figurehead();
    if (!f || !f->getCity())
        return;
    // The list entry has to go first, while getCity() still leads to the city that holds it.
    std::erase(f->getCity()->officers, f);
    f->setCity(nullptr);
}

// Callers cast their name arrays to const char* so that Args is deduced as a pointer; a bare array
// would be deduced as char[256].
template <class... Args> void report(int textId, const Args&... args)
{
    char line[kFormatBufferSize];
    formatText(line, sizeof line, CLanguageManager::getInstance()->getText(textId), args...);
    CReportLog::getInstance()->addReport(nullptr, kReportClass, line, false);
}

struct Ruler {
    CCamp* camp = nullptr;
    CGeneral* leader = nullptr;
    char name[256] = {};
};

// On false the camp may be set while leader is null and the name empty, so a Ruler is only fit for
// use after true.
bool playerRuler(Ruler& ruler)
{
    ruler.camp = CCampManager::getInstance()->getPlayerCamp();
    ruler.leader = ruler.camp ? ruler.camp->getLeader() : nullptr;
    if (!ruler.leader)
        return false;
    ruler.leader->getFullName(ruler.name, sizeof ruler.name);
    return true;
}

void takeRulerOffice(const Ruler& ruler)
{
    ruler.leader->setOfficial(COfficialManager::getInstance()->getOfficial(kRulerOffice));
    // Read back from the leader, so the camp records the office he holds after the call above.
    ruler.camp->leaderOffice = ruler.leader->getOfficial();
}

void turnOtherCampsAgainst(const CCamp* player, int relation)
{
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    for (const CCamp* other : CCampManager::getInstance()->getCampsInPlay()) {
        if (other == player || !CCamp::isValid(other))
            continue;
        // The relation is handed over as the value itself, not as a change to the old one: -50
        // after a seizure, -100 after a proclamation.
        relations->setRelationValue(other, player, relation);
        relations->setAllianceMonths(other, player, 0);
    }
}

bool figureheadInValidCity()
{
    const CGeneral* f = figurehead();
    const CCity* city = f ? f->getCity() : nullptr;
    // A city whose id is 0 or below does not count, whatever isValid() says of it.
    return city && city->id > 0 && CCity::isValid(city);
}

} // namespace

void takeGeneral8007(CCamp& camp)
{
    const CGeneral* f = figurehead();
    if (!f || !f->getCity())
        return;
    // Ownership is not checked here: the caller must already have given the camp this city.
    camp.setCapital(f->getCity());
    CCampManager::getInstance()->counters.haseveraskedabandonment = 0;
    char name[256] = {};
    // A camp without a leader still gets its report, with an empty name.
    if (camp.leader)
        camp.leader->getFullName(name, sizeof name);
    report(kTakenText, static_cast<const char*>(name));
}

void seizeThroneByForce()
{
    Ruler ruler;
    if (!playerRuler(ruler))
        return;
    clearFigureheadCity();
    takeRulerOffice(ruler);
    turnOtherCampsAgainst(ruler.camp, -50);
    ruler.leader->adjustNotoriety(kSeizedNotoriety);
    report(kSeizedText, static_cast<const char*>(ruler.name), kSeizedNotoriety);
}

void receiveThrone()
{
    Ruler ruler;
    if (!playerRuler(ruler))
        return;
    clearFigureheadCity();
    takeRulerOffice(ruler);
    CGameItem* seal = CGameItemManager::getInstance()->findItem(kSealItemId);
    // The seal moves only while neither a camp nor a general owns it; if it is held or not found,
    // the office and the prestige are granted all the same.
    if (seal && !seal->getOwnerCamp() && !seal->getOwner())
        ruler.camp->addItem(seal, 1);
    ruler.leader->addPrestige(kReceivedPrestige);
    report(kReceivedText, static_cast<const char*>(ruler.name));
    report(kReceivedPrestigeText, static_cast<const char*>(ruler.name), kReceivedPrestige);
}

void proclaimThrone()
{
    Ruler ruler;
    if (!playerRuler(ruler))
        return;
    takeRulerOffice(ruler);
    turnOtherCampsAgainst(ruler.camp, -100);
    // Has to be asked before clearFigureheadCity() below: afterwards the figurehead has no city,
    // and the notoriety would never be paid.
    if (figureheadInValidCity()) {
        ruler.leader->adjustNotoriety(kProclaimedNotoriety);
        report(kProclaimedText, static_cast<const char*>(ruler.name), kProclaimedNotoriety);
    } else {
        report(kProclaimedAloneText);
    }
    clearFigureheadCity();
}
