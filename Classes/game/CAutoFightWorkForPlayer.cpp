/*
 * Fights an automatic battle on an auto-battle field, either played frame by frame on the screen
 * or computed a day at a time. init puts up to six units of each side on formation cells and hands
 * the list to the field; the base class counts the days and finds reinforcements, which the
 * overrides here pass on to the field. Whether a fight is watched depends on a process-wide id,
 * which holds the general id of the attacker. A loaded fight must go through restoreAfterLoad,
 * which links the battle units to the army units again.
 */
#include "game/CAutoFightWorkForPlayer.h"

#include "common/GameRandom.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "game/CCombatStatistics.h"
#include "general/CWork.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "game/CAutoBattleUI.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <string_view>

namespace {

using kiwa::mebattle::CAutoBattleFiled;
using kiwa::mebattle::TAutoBattleUnit;

constexpr int kScreenMode = 0;

// Ten formations of 4 rows by 5 columns, a bit a cell, row 0 in the high bits.
constexpr unsigned kFormationRows[CAutoFightWorkForPlayer::kFormations][4] = {
    {0b11111, 0b00100, 0b00000, 0b00000}, {0b00100, 0b01110, 0b00100, 0b00100}, {0b00000, 0b00100, 0b01010, 0b10101},
    {0b00100, 0b01010, 0b00100, 0b01010}, {0b01010, 0b01110, 0b00100, 0b00000}, {0b10001, 0b01110, 0b00100, 0b00000},
    {0b01110, 0b10101, 0b00000, 0b00000}, {0b01110, 0b01110, 0b00000, 0b00000}, {0b10000, 0b01100, 0b00110, 0b00001},
    {0b00100, 0b01010, 0b01110, 0b00000},
};

// Index (in reading order) of the cell that leads each formation.
int leadCellIndex(int formation)
{
    // The index counts set cells, not grid positions. Formation 3 has its cells at (0,2), (1,1),
    // (1,3), (2,2), (3,1) and (3,3), so index 3 is (2,2).
    if (formation == 0 || formation == 4 || formation == 5)
        return 5;
    if (formation == 3 || formation == 8)
        return 3;
    return 4;
}

bool isPlayersHere(const CWork* work)
{
    if (!work)
        return false;
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const CCity* city = work->getCity();
    return player && work->getCamp() == player && city && city->subcampid == 1;
}

int soldiersOf(const CWork* work)
{
    return work ? work->troops.getSoldierTotal() : 0;
}

std::vector<CArmyUnit*> unitsOf(CWork* work)
{
    std::vector<CArmyUnit*> units;
    if (work)
        for (int i = 0; i < work->troops.usedCount(); ++i)
            units.push_back(&work->troops.units[i]);
    return units;
}

CArmyUnit* unitLedBy(CWork* work, int generalId)
{
    if (!work || generalId < 0)
        return nullptr;
    for (int i = 0; i < work->troops.usedCount(); ++i) {
        CArmyUnit& unit = work->troops.units[i];
        if (unit.getGeneral() && unit.getGeneral()->getId() == generalId)
            return &unit;
    }
    return nullptr;
}

bool isTaken(const std::vector<TAutoBattleUnit>& units, const CArmyUnit* unit)
{
    for (const TAutoBattleUnit& entry : units)
        if (entry.unit == unit)
            return true;
    return false;
}

CArmyUnit* nextUnitWithoutGeneral(CWork* work, const std::vector<TAutoBattleUnit>& units)
{
    // Units already linked are passed over, so repeated calls walk the army in order: the lines of
    // two leaderless units get the first and then the second one that has soldiers.
    for (int i = 0; work && i < work->troops.usedCount(); ++i) {
        CArmyUnit& unit = work->troops.units[i];
        if (unit.getGeneral() == nullptr && unit.soldiers > 0 && !isTaken(units, &unit))
            return &unit;
    }
    return nullptr;
}

} // namespace

// The save knows a unit by its general. A unit without one (or one whose id another line already took: older
// saves wrote 0 for "none", which is also a general's id) is the side's next unit without a general that still
// has soldiers: the lines follow the army's order and the fallen are not written, so the order matches. A line
// marked as a reinforcement's looks in the side's reinforcement; an unmarked one that its own force does not
// lead (a save that did not mark them) looks there too.
void CAutoFightWorkForPlayer::relinkUnits(std::vector<TAutoBattleUnit>& units, CWork* attacker, CWork* defender,
                                          CWork* attackerHelp, CWork* defenderHelp)
{
    auto own = [&](const TAutoBattleUnit& entry) { return entry.side == 0 ? attacker : defender; };
    auto help = [&](const TAutoBattleUnit& entry) { return entry.side == 0 ? attackerHelp : defenderHelp; };
    // Old links are cleared first, since isTaken would otherwise count them as units already
    // claimed.
    for (TAutoBattleUnit& entry : units)
        entry.unit = nullptr;
    for (TAutoBattleUnit& entry : units) {
        CArmyUnit* unit = unitLedBy(entry.reinforcement ? help(entry) : own(entry), entry.generalId);
        if (!unit && !entry.reinforcement && (unit = unitLedBy(help(entry), entry.generalId)) != nullptr)
            entry.reinforcement = 1;
        // On a doubled general id the first line keeps the unit; the later one stays empty for the
        // pass below.
        if (unit && !isTaken(units, unit))
            entry.unit = unit;
    }
    for (TAutoBattleUnit& entry : units)
        if (entry.unit == nullptr)
            entry.unit = nextUnitWithoutGeneral(entry.reinforcement ? help(entry) : own(entry), units);
}

namespace {

CAutoFightWorkForPlayer::Placement& placementSlot()
{
    // There is one slot for the whole process. It keeps the last placement until setPlacement
    // replaces it, so the fight that reads a placement does not use it up.
    static CAutoFightWorkForPlayer::Placement set;
    return set;
}

} // namespace

CAutoFightWorkForPlayer::CAutoFightWorkForPlayer()
{
    m_playerKind = 1;
}

CAutoFightWorkForPlayer::~CAutoFightWorkForPlayer() = default;

CAutoFightWorkForPlayer::FormationCells CAutoFightWorkForPlayer::getFormationCells(int formation)
{
    if (formation < 0 || formation >= kFormations)
        formation = 0;
    FormationCells cells{};
    int n = 0;
    // Column 0 is bit 4: row 0b01110 shifted right by 3 for column 1 ends in 1, and columns 1, 2
    // and 3 are taken. Each pattern has exactly six set bits, which fills the array; fewer would
    // leave (0,0) cells at its end.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            if (n < 6 && (kFormationRows[formation][row] >> (4 - column) & 1u) != 0)
                cells[static_cast<std::size_t>(n++)] = {row, column};
    // The swap puts the lead cell first, where the first unit with soldiers is placed; the cell it
    // replaces moves to the lead's old position.
    std::swap(cells[0], cells[static_cast<std::size_t>(leadCellIndex(formation))]);
    return cells;
}

void CAutoFightWorkForPlayer::init(CWork* attacker, CWork* defender, int type)
{
    // The base call comes first because claiming the watched fight and building the statistics
    // read the works and the type it stores.
    CAutoFightWorkInterface::init(attacker, defender, type);
    claimWatchedFight();
    m_field = kiwa::mebattle::createAutoBattleFiled();
    const Placement& set = placementSlot();
    const bool prepared = attacker && set.attacker == attacker && set.defender == defender;
    // Without the formation screen's placement for these works each side stands in a formation drawn at random.
    m_attackerFormation = prepared ? set.attackerFormation : randomBelow(kFormations);
    m_defenderFormation = prepared ? set.defenderFormation : randomBelow(kFormations);
    setUpStatistics();
    m_units.clear();
    placeSide(attacker, 0, m_attackerFormation, prepared ? &set.attackerCells : nullptr);
    placeSide(defender, 1, m_defenderFormation, prepared ? &set.defenderCells : nullptr);
    // The field takes the finished unit list and a pointer to the statistics, so both are built
    // before this.
    setUpField(1);
}

void CAutoFightWorkForPlayer::setPlacement(const Placement& placement)
{
    placementSlot() = placement;
}

const CAutoFightWorkForPlayer::Placement& CAutoFightWorkForPlayer::placement()
{
    return placementSlot();
}

void CAutoFightWorkForPlayer::placeSide(CWork* work, int side, int formation, const std::vector<Cell>* placed)
{
    if (!work)
        return;
    FormationCells cells = getFormationCells(formation);
    // The cells the player moved his units to; the units past them keep the format's.
    if (placed)
        for (std::size_t i = 0; i < placed->size() && i < cells.size(); ++i)
            cells[i] = (*placed)[i];
    std::size_t next = 0;
    // Only units with soldiers take a cell: with 500, 0 and 300 soldiers the first and third unit
    // stand on cells 0 and 1. A seventh unit with soldiers is left out.
    for (int i = 0; i < work->troops.usedCount() && next < cells.size(); ++i) {
        CArmyUnit& unit = work->troops.units[i];
        if (unit.soldiers <= 0)
            continue;
        TAutoBattleUnit entry;
        entry.unit = &unit;
        entry.generalId = unit.getGeneral() ? unit.getGeneral()->getId() : -1;
        entry.row = cells[next].first;
        entry.column = cells[next].second;
        entry.side = side;
        const CArmyType* type = unit.getArmyType();
        entry.armyClass = type ? type->Class : 0;
        entry.weaponKind = unit.weaponType;
        entry.formation = formation;
        m_units.push_back(entry);
        ++next;
    }
}

void CAutoFightWorkForPlayer::setUpField(int fresh)
{
    if (!m_field)
        m_field = kiwa::mebattle::createAutoBattleFiled();
    const CCity* city = getBesiegedCity();
    // The defence is -1 when no city is besieged. fresh is 1 for a new fight and 0 for a loaded
    // one.
    m_field->setUpUnits(m_units, 1, city ? city->getEffectiveDefence() : -1, fresh);
    m_field->linkStatistics(m_statistics.get());
}

void CAutoFightWorkForPlayer::start()
{
    CAutoFightWorkInterface::start();
}

bool CAutoFightWorkForPlayer::isWatchedHere() const
{
    // dayStep uses the screen unchecked after this, so the test for an installed one must stay.
    return m_attacker && CAutoBattleUI::getWatchedFightId() == m_attacker->getGeneralId() &&
           CAutoBattleUI::getInstance() && (isPlayersHere(m_attacker) || isPlayersHere(m_defender));
}

void CAutoFightWorkForPlayer::showBattle()
{
    // The callback keeps this, so the screen must not call it once the fight has been destroyed.
    if (CAutoBattleUI* screen = CAutoBattleUI::getInstance())
        screen->show(m_attacker, m_defender, soldiersOf(m_attacker), soldiersOf(m_defender), kScreenMode, m_field.get(),
                     [this](unsigned answer) { setGoToBattleMap(static_cast<int>(answer)); });
}

int CAutoFightWorkForPlayer::dayStep(float frameSeconds)
{
    if (!m_field)
        return kDayOver;
    // The works are handed over on each call, because reinforcements come and go and a work
    // without soldiers drops out of the list.
    m_field->setFightWorks(fightingWorks(kAttackerSide), fightingWorks(kDefenderSide), m_attackerPosition,
                           m_defenderPosition, m_bfMap);
    if (isWatchedHere()) {
        if (!CAutoBattleUI::getInstance()->isShowing())
            showBattle();
        // kDayGoesOn is returned until the animation reports the day's end, whereas an unwatched
        // day is computed whole in one call.
        return m_field->animate(frameSeconds) == CAutoBattleFiled::kDayFinished ? kDayOver : kDayGoesOn;
    }
    m_field->computeDayWithoutDisplay();
    return kDayOver;
}

void CAutoFightWorkForPlayer::beginDay()
{
    // The base call goes through the virtual gatherReinforcements and dropReinforcements below, so
    // the field knows the day's units before the new day starts on it.
    CAutoFightWorkInterface::beginDay();
    if (m_field)
        m_field->startNewDay();
}

void CAutoFightWorkForPlayer::endDay()
{
    // A switch to the battle map ends the automatic fight undecided: the siege damage and the
    // judgement in the base class are skipped for this day.
    if (m_goToBattleMap) {
        m_fightResult = kGoToBattleMap;
        return;
    }
    CAutoFightWorkInterface::endDay();
}

void CAutoFightWorkForPlayer::closeScreenIfWatched()
{
    if (!m_attacker || CAutoBattleUI::getWatchedFightId() != m_attacker->getGeneralId())
        return;
    if (CAutoBattleUI* screen = CAutoBattleUI::getInstance())
        screen->close();
}

void CAutoFightWorkForPlayer::finish()
{
    if (m_attacker && m_defender)
        m_attacker->capturePrisoners(m_defender, m_fightResult, m_statistics.get());
    closeScreenIfWatched();
    settle(m_fightResult);
}

void CAutoFightWorkForPlayer::abort()
{
    CAutoFightWorkInterface::abort();
    m_field.reset();
}

int CAutoFightWorkForPlayer::gatherReinforcements()
{
    const int joined = CAutoFightWorkInterface::gatherReinforcements();
    // joined is a bit mask of the sides that gained a work just now; the field numbers the sides 0
    // and 1.
    if (m_field && (joined & kAttackerSide))
        m_field->addReinforcement(unitsOf(m_attackerReinforcement), 0);
    if (m_field && (joined & kDefenderSide))
        m_field->addReinforcement(unitsOf(m_defenderReinforcement), 1);
    return joined;
}

int CAutoFightWorkForPlayer::dropReinforcements()
{
    // The units are listed beforehand because the base call sets the pointer of a departing work
    // to null.
    std::vector<CArmyUnit*> before[2] = {unitsOf(m_attackerReinforcement), unitsOf(m_defenderReinforcement)};
    const int left = CAutoFightWorkInterface::dropReinforcements();
    if (m_field && (left & kAttackerSide))
        m_field->removeReinforcement(before[0], 0);
    if (m_field && (left & kDefenderSide))
        m_field->removeReinforcement(before[1], 1);
    return left;
}

void CAutoFightWorkForPlayer::save(CTextBuffer& out) const
{
    CTextBuffer field;
    if (m_field)
        m_field->save(field, m_units);
    saveFight(out, kElementName, &field);
}

bool CAutoFightWorkForPlayer::load(const CXMLNode& element)
{
    CXMLNode own = element;
    if (!element.name() || std::string_view(element.name()) != kElementName)
        own = element.firstChild(kElementName);
    if (!loadFight(own))
        return false;
    m_field = kiwa::mebattle::createAutoBattleFiled();
    m_field->load(own, m_units);
    return true;
}

void CAutoFightWorkForPlayer::restoreAfterLoad()
{
    CAutoFightWorkInterface::restoreAfterLoad();
    // Matching looks through the works and reinforcements held by this object, so the base class's
    // restore runs first.
    relinkUnits(m_units, m_attacker, m_defender, m_attackerReinforcement, m_defenderReinforcement);
    // The list stays (linked again), so that saving the loaded fight keeps its units.
    setUpField(0);
}
