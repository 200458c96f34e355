// The orders a general is given: each starter hands its arguments to the work of its type.
#include "general/CGeneral.h"

#include "general/GeneralWorkOrders.h"

namespace {

// Null means no starter has been set, and workStarter then hands out the plain one. The pointer is
// borrowed and never deleted here, so a starter must outlive its time in this slot.
IWorkStarter* installed = nullptr;

TWorkOrder order(int type)
{
    TWorkOrder o;
    o.type = type;
    return o;
}

// All diplomacy orders share type 34 and differ by kind: -1 for the bare order, 0 gift, 1 ransom,
// 2 alliance, 3 break-off, 5 technology exchange. The meaning of values depends on the kind, so
// the two must be changed together.
TWorkOrder diplomacy(CCamp* target, int kind, std::vector<int> values)
{
    TWorkOrder o = order(34);
    o.camp = target;
    o.kind = kind;
    o.values = std::move(values);
    return o;
}

// Fills city with the start and otherCity with the destination, for the types 32 and 33.
TWorkOrder trip(int type, CCity* from, CCity* to, std::vector<int> values)
{
    TWorkOrder o = order(type);
    o.city = from;
    o.otherCity = to;
    o.values = std::move(values);
    return o;
}

// Takes the order by value and returns the changed copy, so it can wrap another builder, as in
// at(trip(32, from, to, {}), x, y). The flag marks the position as given, which lets 0, 0 count as
// a real position.
TWorkOrder at(TWorkOrder o, int x, int y)
{
    o.atPosition = true;
    o.x = x;
    o.y = y;
    return o;
}

} // namespace

// Uses nothing of the order but its type; cities, troops and values matter only to a starter that
// overrides this. The type is set before noteTypeChanged so that call sees the new one, and state
// and phase are zeroed last.
void IWorkStarter::start(CWork& work, const TWorkOrder& o)
{
    work.type = o.type;
    work.noteTypeChanged();
    work.state = 0;
    work.phase = 0;
}

// The plain starter is made on the first call and lives until the program ends, so the reference
// is valid even when nothing is installed.
IWorkStarter& workStarter()
{
    static IWorkStarter plain;
    return installed ? *installed : plain;
}

// Returns the starter that was in place so a caller can put it back afterwards. Passing null
// brings back the plain starter.
IWorkStarter* setWorkStarter(IWorkStarter* starter)
{
    IWorkStarter* previous = installed;
    installed = starter;
    return previous;
}

// The single way from the start and follow methods to the work. The order is a local or temporary
// of the caller, so a starter that needs it later has to copy it.
void CGeneral::startWork(const TWorkOrder& o)
{
    workStarter().start(work, o);
}

// Serves types 0 to 4, which differ in the type alone. For example startSafetyWork(50, 1) becomes
// type 3 with values {50, 1}; readers find these numbers by position, so their order is fixed.
void CGeneral::startDevelopWork(int type, int intensity, int persistent)
{
    TWorkOrder o = order(type);
    o.values = {intensity, persistent};
    startWork(o);
}

void CGeneral::startAgricultureWork(int intensity, int persistent)
{
    startDevelopWork(0, intensity, persistent);
}

void CGeneral::startBusinessWork(int intensity, int persistent)
{
    startDevelopWork(1, intensity, persistent);
}

void CGeneral::startIrrigationWork(int intensity, int persistent)
{
    startDevelopWork(2, intensity, persistent);
}

void CGeneral::startSafetyWork(int intensity, int persistent)
{
    startDevelopWork(3, intensity, persistent);
}

void CGeneral::startDefenceWork(int intensity, int persistent)
{
    startDevelopWork(4, intensity, persistent);
}

void CGeneral::startConscriptWork(int armyType, int soldiers, int money, int food, int recruitItem)
{
    TWorkOrder o = order(5);
    o.values = {armyType, soldiers, money, food, recruitItem};
    startWork(o);
}

// Shares type 6 with startAttackTroopsWork. The target tells them apart: city is filled here,
// targetWork there.
void CGeneral::startAttackCityWork(CCity* target, const CTroops& troops)
{
    TWorkOrder o = order(6);
    o.city = target;
    // The order keeps the address of the caller's troops, not a copy, so it is good only while
    // that object lives.
    o.troops = &troops;
    startWork(o);
}

void CGeneral::startAttackTroopsWork(CWork* target, const CTroops& troops)
{
    TWorkOrder o = order(6);
    o.targetWork = target;
    o.troops = &troops;
    startWork(o);
}

void CGeneral::startReinforceWork(CWork* fight, const CTroops& troops)
{
    TWorkOrder o = order(7);
    o.targetWork = fight;
    o.troops = &troops;
    startWork(o);
}

void CGeneral::startConvoyWork(int money, int food)
{
    TWorkOrder o = order(8);
    o.values = {money, food};
    startWork(o);
}

// A null assistant means the general researches alone. Otherwise this general's work is started
// first, then the assistant gets a type 23 order pointing back at this one.
void CGeneral::startResearchWork(CGeneral* assistant, int technology, int value)
{
    TWorkOrder o = order(9);
    o.general = assistant;
    o.values = {technology, value};
    startWork(o);
    if (assistant)
        assistant->startResearchAssistantWork(this);
}

void CGeneral::startIntelligenceWork(int level, int value)
{
    TWorkOrder o = order(10);
    o.values = {level, value};
    startWork(o);
}

// Captives are marked as being in the field before the work starts, so the starter already finds
// them in that state. Null entries are passed over when marking but stay in the copied list.
void CGeneral::startTransportWork(CCity* target, const CTroops& troops, const std::vector<CGeneral*>& captives,
                                  int first, int second)
{
    TWorkOrder o = order(11);
    o.city = target;
    o.troops = &troops;
    o.generals = captives;
    o.values = {first, second};
    for (CGeneral* captive : captives)
        if (captive)
            captive->setPersonalState(kCaptiveInField);
    startWork(o);
}

void CGeneral::startWalkBackWork(int x, int y)
{
    startWork(at(order(12), x, y));
}

// Uses type 12 like startWalkBackWork but gives no position, so atPosition is not set by this
// order.
void CGeneral::restartWalkBackWork()
{
    startWork(order(12));
}

void CGeneral::startPersonnelSearchWork(int value)
{
    TWorkOrder o = order(13);
    o.values = {value};
    startWork(o);
}

void CGeneral::startEmployWork(CGeneral* target, int value)
{
    TWorkOrder o = order(14);
    o.general = target;
    o.values = {value};
    startWork(o);
}

void CGeneral::startMissionWork(const TMissionInfo* mission)
{
    TWorkOrder o = order(15);
    o.mission = mission;
    startWork(o);
}

void CGeneral::startTrainWork(CArmyUnit* unit, int value)
{
    TWorkOrder o = order(16);
    o.unit = unit;
    o.values = {value};
    startWork(o);
}

// For a camp leader this does nothing: no order is made, the current work goes on, and the caller
// gets no sign of it.
void CGeneral::startGoToCityWork(CCity* target)
{
    if (isCampLeader())
        return;
    TWorkOrder o = order(17);
    o.city = target;
    startWork(o);
}

void CGeneral::startRelocateWork(CCity* target, const std::vector<CGeneral*>& generals, int first, int second)
{
    TWorkOrder o = order(18);
    o.city = target;
    o.generals = generals;
    o.values = {first, second};
    startWork(o);
}

void CGeneral::startSeekGeneralWork(CGeneral* target, int value)
{
    TWorkOrder o = order(19);
    o.general = target;
    o.values = {value};
    startWork(o);
}

void CGeneral::startPresentWork()
{
    startWork(order(20));
}

// Starts work on this follower only; the leader's own work is left as it is.
void CGeneral::followFightWork(CGeneral* leader, int value)
{
    TWorkOrder o = order(21);
    o.general = leader;
    o.values = {value};
    startWork(o);
}

void CGeneral::followRelocationWork(CGeneral* leader)
{
    TWorkOrder o = order(22);
    o.general = leader;
    startWork(o);
}

// The assistant's half of the pair made by startResearchWork. Called alone, it does not start any
// research on the researcher.
void CGeneral::startResearchAssistantWork(CGeneral* researcher)
{
    TWorkOrder o = order(23);
    o.general = researcher;
    startWork(o);
}

void CGeneral::startAlienateWork(CCamp* target, CCamp* from, int money, int recruitItem)
{
    TWorkOrder o = order(29);
    o.camp = target;
    o.otherCamp = from;
    o.values = {money, recruitItem};
    startWork(o);
}

void CGeneral::startRumourWork(CCity* target, int money, int value)
{
    TWorkOrder o = order(30);
    o.city = target;
    o.values = {money, value};
    startWork(o);
}

void CGeneral::startCajoleWork(CGeneral* target, int money, int itemId, int recruitItem)
{
    TWorkOrder o = order(31);
    o.general = target;
    o.values = {money, itemId, recruitItem};
    startWork(o);
}

void CGeneral::startVisitorWork(CCity* from, CCity* to)
{
    startWork(trip(32, from, to, {}));
}

void CGeneral::startVisitorWorkAt(int x, int y, CCity* from, CCity* to)
{
    startWork(at(trip(32, from, to, {}), x, y));
}

void CGeneral::startEventTripWork(CCity* from, CCity* to, int a, int b, int c)
{
    startWork(trip(33, from, to, {a, b, c}));
}

void CGeneral::startEventTripWorkAt(int x, int y, CCity* from, CCity* to, int a, int b, int c)
{
    startWork(at(trip(33, from, to, {a, b, c}), x, y));
}

// Kind -1 with no values is the order without a particular offer.
void CGeneral::startDiplomacyWork(CCamp* target)
{
    startWork(diplomacy(target, -1, {}));
}

void CGeneral::startGiftDiplomacyWork(CCamp* target, int money, int food)
{
    startWork(diplomacy(target, 0, {money, food}));
}

// The captives travel in generals, beside the money and food in values, because the shared builder
// has no place for them.
void CGeneral::startRansomDiplomacyWork(CCamp* target, int money, int food, const std::vector<CGeneral*>& captives)
{
    TWorkOrder o = diplomacy(target, 1, {money, food});
    o.generals = captives;
    startWork(o);
}

void CGeneral::startAllianceDiplomacyWork(CCamp* target, int money, int food, int months)
{
    startWork(diplomacy(target, 2, {money, food, months}));
}

void CGeneral::startBreakOffDiplomacyWork(CCamp* target)
{
    startWork(diplomacy(target, 3, {}));
}

// Money and food sit at positions 2 and 3 here, after the two technologies, while a gift has them
// at 0 and 1. Kind 4 is not used by these starters.
void CGeneral::startTechExchangeDiplomacyWork(CCamp* target, int given, int asked, int money, int food)
{
    startWork(diplomacy(target, 5, {given, asked, money, food}));
}

void CGeneral::startDestroyCityWork(CCity* target, CArmyUnit* garrison)
{
    TWorkOrder o = order(36);
    o.city = target;
    o.unit = garrison;
    startWork(o);
}

void CGeneral::startInciteSatrapWork(CGeneral* target, int money, int first, int second)
{
    TWorkOrder o = order(37);
    o.general = target;
    o.values = {money, first, second};
    startWork(o);
}

// The generals are passed as ids in their own list, so values keeps exactly two numbers however
// many generals are sent.
void CGeneral::startDispatchTaskWork(int area, int taskId, const std::vector<int>& generalIds)
{
    TWorkOrder o = order(38);
    o.values = {area, taskId};
    o.ids = generalIds;
    startWork(o);
}

void CGeneral::startDispatchFollowerWork(int a, int b, int c)
{
    TWorkOrder o = order(39);
    o.values = {a, b, c};
    startWork(o);
}

// Resetting, cancelling and loading act on the work directly and bypass the installed starter.
void CGeneral::resetWork()
{
    work.reset();
}

int CGeneral::cancelWork()
{
    return work.cancel();
}

int CGeneral::loadWork(const CXMLNode& element)
{
    return work.load(element);
}
