#include "FightWorkFixture.h"

#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CArmyUnit.h"
#include "game/CCampTurnController.h"
#include "game/CTurnBased.h"
#include "game/works/WorkSaveText.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <cstdio>

// A nonzero answer is given inside this call, so the caller's callback has run by the time it
// returns.
void InstantScreens::battleStatement(CWork*, CWork*, int side, int atCity, int outcome, int, bool,
                                     std::function<void(int)> onAnswer)
{
    ++statementsAsked;
    lastStatement.side = side;
    lastStatement.atCity = atCity;
    lastStatement.outcome = outcome;
    if (statement != 0)
        onAnswer(statement);
    else
        openStatement = std::move(onAnswer);
}

// The callback is moved out and the slot cleared before the call, because the answer may open
// another statement, which clearing afterwards would lose. With none open, nothing happens.
void InstantScreens::answerStatement(int code)
{
    auto answer = std::move(openStatement);
    openStatement = nullptr;
    if (answer)
        answer(code);
}

void ScriptedAutoFight::init(CWork* attacker, CWork* defender, int fightType)
{
    m_attacker = attacker;
    m_defender = defender;
    type = fightType;
}

void ScriptedAutoFight::start()
{
    for (CWork* w : {m_attacker, m_defender})
        if (w)
            w->engage();
    m_day = 1;
    m_current = 1;
}

// The result is told from the attacker's side, so 2 and 3 are swapped for the defender: a 3 for
// the attacker is a 2 for the defender. Other values, such as 1 for undecided, go to both.
void ScriptedAutoFight::finish()
{
    if (m_attacker)
        m_attacker->leaveFight(m_current);
    if (m_defender)
        m_defender->leaveFight(m_current == 3 ? 2 : m_current == 2 ? 3 : m_current);
}

void EndlessManualFight::start()
{
    for (CWork* w : m_works)
        if (w)
            w->engage();
}

// Each work is written as its general's id, or -1 when there is none, and load finds it again
// through that general. The set result and deciding day are not saved; they come from the
// constructor.
void ScriptedAutoFight::save(CTextBuffer& out) const
{
    worksave::appendf(out, "      <autofightwork type=\"%d\"attackwork=\"%d\"beattackwork=\"%d\"fightday=\"%d\"/>\n",
                      type, m_attacker ? m_attacker->getGeneralId() : -1, m_defender ? m_defender->getGeneralId() : -1,
                      m_day);
}

bool ScriptedAutoFight::load(const CXMLNode& element)
{
    type = worksave::intAttribute(element, "type");
    m_day = worksave::intAttribute(element, "fightday");
    // Pairs each attribute with the member it fills. A missing attribute reads as -1, and when no
    // general is found the slot becomes null.
    for (auto [name, slot] : {std::pair{"attackwork", &m_attacker}, std::pair{"beattackwork", &m_defender}}) {
        CGeneral* g = worksave::savedGeneral(worksave::intAttribute(element, name, -1), "a scripted fight");
        *slot = g ? g->getWork() : nullptr;
    }
    return true;
}

// The result and day are copied into the fight here, so changing the fields later affects only
// fights made afterwards.
std::unique_ptr<IFightAutoRun> ScriptedFightServices::newAutoFight(bool)
{
    ++autoFights;
    return std::make_unique<ScriptedAutoFight>(autoResult, autoDecidingDay);
}

void ScriptedFightServices::unopposedCapture(CWork* attacker, CWork*, int)
{
    // A march without fight data is recorded as -1, -1, so each call still leaves an entry.
    const TFightData* d = CFightWork::data(*attacker);
    captures.emplace_back(d ? d->notifyresult : -1, d ? d->fightresult : -1);
}

void FightWorkFixture::SetUp()
{
    WorksFixture::SetUp();
    for (int index = 0; index < kCampCount; ++index)
        campTurnController(camp(index)).init(camp(index));
    turnservices::setScreens(&screens);
    fightworkservices::set(&services);
}

void FightWorkFixture::TearDown()
{
    // Both pointers lead to members of this fixture and must be cleared before it is destroyed.
    fightworkservices::set(nullptr);
    turnservices::setScreens(nullptr);
    for (int index = 0; index < kCampCount; ++index)
        campTurnController(camp(index)).releaseAffairs();
    campaignInPlay().works.clear();
    WorksFixture::TearDown();
}

// The general must have a city. Its stock is raised by the same amounts as the force carries, on
// top of what is there: two calls with 500 soldiers for one city add 1000 to the slot.
CTroops FightWorkFixture::forceOf(CGeneral* g, int soldiers, int food)
{
    CCity* home = g->getCity();
    home->getArmySlot(2).armyType = 2;
    home->getArmySlot(2).soldiers += soldiers;
    home->getFoodRef() += food;
    CTroops force;
    force.leader = g;
    CArmyUnit unit;
    unit.armyType = 2;
    unit.general = g;
    unit.soldiers = soldiers;
    unit.morale = 80;
    force.addArmy(unit);
    force.food = food;
    return force;
}

// Both ends count, so 1 to 3 is at most three days. It stops early once the work is no longer a
// fight, and returns 0 if no day ran.
int FightWorkFixture::runDays(CWork& work, int from, int to)
{
    int answer = 0;
    for (int day = from; day <= to && work.getType() == CFightWork::kType; ++day)
        answer = runDay(work, day);
    return answer;
}

void FightWorkFixture::runDayOf(const std::vector<CWork*>& works, int day)
{
    // The type is checked just before each work's day, because the day of an earlier work may have
    // ended the fight of a later one.
    for (CWork* w : works)
        if (w->getType() == CFightWork::kType)
            runDay(*w, day);
}

void FightWorkFixture::emptyCity(int id)
{
    CCity* c = city(id);
    // Walks a copy, since removing officers from the list being walked would upset the loop.
    std::vector<CGeneral*> officers = c->getOfficerList();
    for (CGeneral* g : officers)
        c->removeGeneral(g, true);
}
