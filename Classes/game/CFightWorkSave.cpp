/*
 * Writes a march's fight state into the save text and builds it again from the saved element.
 * Pointers to other works and cities are stored as ids, with -1 for none, and looked up again on
 * load. Of the fights, only an automatic one is written; a march caught in a notice, a statement
 * or a battle map falls back through savedPhase to looking at its surroundings again. load fills
 * the record first, then the march, the automatic fight, the phase and the walk back, and
 * restoreAfterLoad is a second pass for links between works.
 */
#include "game/CFightWork.h"

#include "base/CCConsole.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "game/CFightWorkPending.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "game/FightCodes.h"
#include "game/works/WorkSaveText.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

using namespace fightwork;
using namespace worksave;

namespace {

// A missing defender, a defender without a camp and a camp without a capital all give false. What
// counts is the capital of the defender's camp, not the city under attack.
bool defenderServesSacredCity(const CWork* defender)
{
    const CCamp* camp = defender ? defender->getCamp() : nullptr;
    const CCity* capital = camp ? camp->getCapital() : nullptr;
    return capital && capital->getId() >= 127 && capital->getId() <= 130;
}

// Phases that wait on an object save() does not write. The two automatic fight days are here for a
// march that has no fight object; savedPhase catches those that have one before it asks this.
bool waitsForNotice(int phase)
{
    switch (phase) {
    case CFightWork::kDispatchNotice:
    case CFightWork::kSiegeNotice:
    case CFightWork::kMeetingNotice:
    case CFightWork::kDefenderMeeting:
    case CFightWork::kStatement:
    case CFightWork::kAutoFightDayStart:
    case CFightWork::kAutoFightDayRunning:
    // The battle map is not saved: the march meets its enemy again and asks anew.
    case CFightWork::kBattleMapLoading:
    case CFightWork::kBattleMapRunning:
    case CFightWork::kBattleMapDayOver:
    case CFightWork::kBattleMapSettle:
        return true;
    default:
        return false;
    }
}

// The march stands at a city it besieges with a fight that is not saved (the defender's meeting, the battle
// map, the statement): restored, it would wait at the walls of a city besieged by itself for good.
bool hidesFightAtCity(const CWork& w, const TFightData& d)
{
    // A mark that came from an earlier save and is still set is written again, whatever the phase
    // is now.
    if (d.reopenSiege)
        return true;
    // The automatic fight is saved itself and goes on after loading, so the siege need not be
    // opened anew.
    if (d.pending && d.pending->autoFight)
        return false;
    switch (w.phase) {
    case CFightWork::kDefenderMeeting:
    case CFightWork::kStatement:
    case CFightWork::kBattleMapLoading:
    case CFightWork::kBattleMapRunning:
    case CFightWork::kBattleMapDayOver:
    case CFightWork::kBattleMapSettle:
        break;
    default:
        return false;
    }
    const CCity* city = collision(d) == CTroopsWalkAndCheck::kEnemyCity ? metCity(d) : nullptr;
    return city && city->getSiege() != 0;
}

// Returns false only when a fight was made and its element is rejected. No element, or no fight to
// be had, still lets the march load. When both elements exist, the player's is taken.
bool loadAutoFight(TFightData& d, const CXMLNode& element)
{
    CXMLNode node = element.firstChild("autofightworkplayer");
    const bool player = static_cast<bool>(node);
    if (!player)
        node = element.firstChild("autofightwork");
    if (!node)
        return true;
    auto fight = fightworkservices::get()->newAutoFight(player);
    if (!fight) {
        cocos2d::log("work save: an automatic fight is saved but none can be made; the march fights again");
        return true;
    }
    if (!fight->load(node))
        return false;
    // Stored only once it has loaded, because savedPhase takes the mere presence of autoFight as a
    // fight to continue.
    pending(d).autoFight = std::move(fight);
    return true;
}

} // namespace

// A march with an automatic fight restarts at the beginning of a fight day: kAutoFightDayRunning
// becomes kAutoFightDayStart. The same phase without a fight object becomes
// kResumeAfterSiegedCity.
int CFightWork::savedPhase(const CWork& w)
{
    const TFightData* d = data(w);
    if (d && d->pending && d->pending->autoFight)
        return kAutoFightDayStart;
    // Notices are not saved: the march looks again and asks anew on its next step.
    if (waitsForNotice(w.phase))
        return kResumeAfterSiegedCity;
    return w.phase;
}

void CFightWork::save(const CWork& w, CTextBuffer& out)
{
    const TFightData* d = data(w);
    if (!d)
        return;
    w.saveBattleData(out);
    appendf(out,
            "      <workdata beginposx=\"%d\"beginposy=\"%d\"targetcity=\"%d\"targetposx=\"%d\"targetposy=\"%d\""
            "fightresult=\"%d\"notifyresult=\"%d\"battlestatementnotifyresult=\"%d\"manualfightret=\"%d\""
            "defendworkid=\"%d\"notifyresult0=\"%d\"notifyresult1=\"%d\"resetedposition=\"%d\""
            "finalnotifyresult=\"%d\"fightvectorywaitday=\"%d\"notifyed=\"%d\"%s/>\n",
            d->beginposx, d->beginposy, CCity::isValid(w.targetCity) ? w.targetCity->getId() : -1, d->targetposx,
            d->targetposy, d->fightresult, d->notifyresult, d->statementResult, d->manualfightret,
            d->defendWork ? d->defendWork->getGeneralId() : -1, d->notifyresult0, d->notifyresult1, d->resetedposition,
            d->finalnotifyresult, d->victoryWaitDays, d->notifyed,
            // Only where it applies: every other march's record stays as it always was.
            hidesFightAtCity(w, *d) ? "reopensiege=\"1\"" : "");
    if (d->march)
        d->march->save(out);
    if (d->pending && d->pending->autoFight)
        d->pending->autoFight->save(out);
    if (d->walkBack)
        d->walkBack->save(out);
}

bool CFightWork::load(CWork& w, const CXMLNode& element)
{
    if (!w.loadBattleData(element))
        return false;
    TFightData& d = w.typeData.emplace<TFightData>();
    const CXMLNode n = element.firstChild("workdata");
    d.beginposx = intAttribute(n, "beginposx");
    d.beginposy = intAttribute(n, "beginposy");
    const int city = intAttribute(n, "targetcity", -1);
    w.targetCity = city < 0 ? nullptr : savedCity(city, "a march");
    d.targetposx = intAttribute(n, "targetposx");
    d.targetposy = intAttribute(n, "targetposy");
    d.fightresult = intAttribute(n, "fightresult");
    d.notifyresult = intAttribute(n, "notifyresult");
    d.statementResult = intAttribute(n, "battlestatementnotifyresult");
    d.manualfightret = intAttribute(n, "manualfightret");
    const int defender = intAttribute(n, "defendworkid", -1);
    CGeneral* g = defender < 0 ? nullptr : savedGeneral(defender, "a march's defending force");
    // A general may by now lead this very march; that link is dropped, so a march never becomes
    // its own defender.
    d.defendWork = g && g->getWork() != &w ? g->getWork() : nullptr;
    d.notifyresult0 = intAttribute(n, "notifyresult0");
    d.notifyresult1 = intAttribute(n, "notifyresult1");
    d.resetedposition = intAttribute(n, "resetedposition");
    d.finalnotifyresult = intAttribute(n, "finalnotifyresult");
    d.victoryWaitDays = intAttribute(n, "fightvectorywaitday");
    d.notifyed = intAttribute(n, "notifyed");
    d.reopenSiege = intAttribute(n, "reopensiege") != 0 ? 1 : 0;
    if (const CXMLNode march = element.firstChild("troopswalkandcheck")) {
        d.march = std::make_unique<CTroopsWalkAndCheck>();
        if (!d.march->load(march, &w))
            return false;
    }
    // Overrides the result just read, so it has to follow both fightresult and defendWork. For
    // example, a saved win over a force whose capital has id 128 is loaded as a loss.
    if (defenderServesSacredCity(d.defendWork))
        d.fightresult = FR_ATTACKER_LOST;
    if (!loadAutoFight(d, element))
        return false;
    // Must come after loadAutoFight, since the answer depends on whether a fight is there. If none
    // could be made, kAutoFightDayStart turns into kResumeAfterSiegedCity and the march does not
    // wait for a fight it lacks.
    w.phase = savedPhase(w);
    if (const CXMLNode back = element.firstChild("troopswalkback")) {
        d.walkBack = std::make_unique<CTroopsWalkBack>();
        if (!d.walkBack->load(back, &w))
            return false;
    }
    // Reached only when every part has loaded, so a rejected march is not listed here. A work
    // already in the list is not added twice.
    CTurnBased::getInstance()->addFightAlert(&w);
    return true;
}

void CFightWork::restoreAfterLoad(CWork& w)
{
    TFightData* d = data(w);
    if (d && d->pending && d->pending->autoFight)
        d->pending->autoFight->restoreAfterLoad();
}
