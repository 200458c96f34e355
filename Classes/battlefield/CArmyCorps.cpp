/*
 * Builds a corps from a work's troops or from scripted entries and hands the results back when it
 * is destroyed. Both ways of building end in append, which names the commander and takes ownership
 * of the member. The units of a work are held by pointer, as is the purse, so both must outlive
 * the corps.
 */
#include "battlefield/CArmyCorps.h"

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/ArmySetupFile.h"

CArmyCorps::CArmyCorps() = default;

CArmyCorps::~CArmyCorps()
{
    // Set-up units are still alive here, as data members are destroyed after this body. Each
    // write-back runs while the copy's link still names its source; the links are cut afterwards.
    for (const auto& member : m_owned) {
        CArmyUnit& copy = member->unit();
        CArmyUnit* source = copy.link;
        copy.writeBack();
        if (source)
            source->link = nullptr;
        copy.link = nullptr;
    }
    // These are raw pointers into m_owned, so they go before the members they point to.
    m_members.clear();
    m_owned.clear();
}

void CArmyCorps::setPurse(int* money, int* food)
{
    m_moneyOf = money;
    m_foodOf = food;
    // A snapshot of the purse at this moment; later changes show only through the pointers.
    m_money = money ? *money : 0;
}

void CArmyCorps::append(std::unique_ptr<CArmyCorpsMember> member)
{
    if (m_members.empty())
        m_commander = member->getGeneral(0);
    // The raw pointer must be taken before the move empties member.
    m_members.push_back(member.get());
    m_owned.push_back(std::move(member));
}

void CArmyCorps::buildFromWork(CWork* work, CWork* enemyWork)
{
    m_work = work;
    m_enemyWork = enemyWork;
    if (work == nullptr)
        return;
    setPurse(&work->troops.money, &work->troops.food);
    m_camp = work->getCamp();
    m_homeCity = work->getCity();
    m_workCity = work->getCity();
    const int used = work->troops.usedCount();
    for (int i = 0; i < used; ++i) {
        CArmyUnit& unit = work->troops.units[i];
        if (unit.state != 0 || unit.general == nullptr || unit.soldiers == 0)
            continue;
        auto member = std::make_unique<CArmyCorpsMember>();
        // Still empty until a unit passes the test above: if unit 0 has no soldiers, unit 1
        // becomes the commander.
        member->initFromUnit(&unit, m_owned.empty());
        unit.link = &member->unit();
        append(std::move(member));
    }
}

void CArmyCorps::addSetupUnit(const battleArmy& entry)
{
    auto unit = std::make_unique<CArmyUnit>();
    unit->setupId = entry.id;
    unit->weaponType = entry.weaponType;
    unit->boatType = entry.boatType;
    unit->exp = 100;
    unit->armyType = entry.armyType;
    CGeneralManager* generals = CGeneralManager::getInstance();
    unit->general = entry.general1 > 0 ? generals->getGeneral(entry.general1) : nullptr;
    if (unit->general && entry.general1 == kRandomEventGeneral)
        unit->general->specialskill = kRandomEventSkill;
    else if (unit->general && entry.general1 == kSecondEventGeneral)
        unit->general->specialskill = kSecondEventSkill;
    unit->viceGeneral = entry.general2 > 0 ? generals->getGeneral(entry.general2) : nullptr;
    unit->soldiers = entry.number;
    unit->startSoldiers = entry.number;
    auto member = std::make_unique<CArmyCorpsMember>();
    member->initFromUnit(unit.get(), m_owned.empty());
    // Set on the member, as the copy has already been taken and later changes to the unit would
    // not reach it.
    member->setMorale(100);
    member->unit().energy = 100;
    m_setupUnits.push_back(std::move(unit));
    append(std::move(member));
}
