// The corps of a campaign battle: built from a marching work's units, changed by the battle, written back into
// the units when it goes.
#include "WorldFixture.h"

#include "battlefield/CArmyCorps.h"
#include "battlefield/CManualCorps.h"
#include "game/CCombatStatistics.h"
#include "launch/BattleUnitServices.h"
#include "map/mapsprite/UnitWorld.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "map/ArmySetupFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds unit building to the test world, so that each test can fill a work's troops or a single
// member with known numbers.
class Corps : public WorldFixture {
protected:
    // A unit of army type 2 with the general (and vice general) and n soldiers.
    static CArmyUnit unitOf(CGeneral* main, CGeneral* vice, int n)
    {
        CArmyUnit unit;
        unit.armyType = 2;
        unit.general = main;
        unit.viceGeneral = vice;
        unit.soldiers = n;
        // The write-back checks count from these two values: 200 experience plus 50 gained gives
        // 250, and morale 80 is replaced by 95.
        unit.exp = 200;
        unit.morale = 80;
        return unit;
    }
};

TEST_F(Corps, MembersComeFromTheUnitsInActionWithGeneralsAndSoldiers)
{
    CWork& work = *officer(1)->getWork();
    // The troops start empty so that the indices below hold: the beaten unit is units[0], the
    // general without soldiers units[1], and the two that qualify are units[3] and units[4].
    work.troops.reset();
    CArmyUnit beaten = unitOf(officer(1), nullptr, 500);
    // This unit has a general and 500 soldiers, so its state alone keeps it out of the corps.
    beaten.state = 1;
    work.troops.addArmy(beaten);
    work.troops.addArmy(unitOf(officer(2), nullptr, 0)); // a general without soldiers
    work.troops.addArmy(unitOf(nullptr, nullptr, 300));  // soldiers without a general
    work.troops.addArmy(unitOf(officer(3), nullptr, 400));
    work.troops.addArmy(unitOf(officer(4), nullptr, 100));
    work.troops.money = 700;
    {
        // The corps lives in its own scope because its destruction writes the members back into
        // the work's units; the checks after the closing brace depend on that.
        CManualCorps corps;
        corps.buildFromWork(&work, nullptr);
        ASSERT_EQ(corps.members().size(), 2u);
        EXPECT_EQ(corps.getCommander(), officer(3)) << "the next unit in action commands";
        EXPECT_EQ(corps.member(0)->m_commander, 1);
        EXPECT_EQ(corps.member(1)->m_commander, 0);
        EXPECT_EQ(corps.money(), &work.troops.money);
        // The link runs both ways between the work's unit and the member's copy, and a unit that
        // was passed over gets none. The way back is what lets the battle's numbers find the right
        // unit later.
        EXPECT_EQ(work.troops.units[3].link, &corps.member(0)->unit());
        EXPECT_EQ(corps.member(0)->unit().link, &work.troops.units[3]);
        EXPECT_EQ(work.troops.units[1].link, nullptr);
        // The battle changes the copies only.
        CArmyCorpsMember& first = *corps.member(0);
        // Takes 400 soldiers down to 300; a share of 0.3 of the 100 lost makes 30 wounded.
        first.takeLosses(100, 0.3f);
        first.addExp(50);
        first.setMorale(95);
        first.setMorale(-4);
        // While the corps lives the work's unit still shows 400, though the member already stands
        // at 300.
        EXPECT_EQ(work.troops.units[3].soldiers, 400);
        EXPECT_EQ(first.getMorale(), 95) << "a negative morale is ignored";
    }
    // The corps goes: the units hold the battle's numbers and no link is left.
    EXPECT_EQ(work.troops.units[3].soldiers, 300);
    EXPECT_EQ(work.troops.units[3].wounded, 30);
    EXPECT_EQ(work.troops.units[3].exp, 250);
    EXPECT_EQ(work.troops.units[3].morale, 95);
    // A link left behind would point into a member that no longer exists.
    for (const CArmyUnit& unit : work.troops.units)
        EXPECT_EQ(unit.link, nullptr);
}

// The battle map's blows are counted in the fight's statistics by the work's unit behind the member (so are
// its captures); a unit the battle raised has none and counts nowhere.
TEST_F(Corps, AMembersKillsCountToTheWorksUnitItCameFrom)
{
    CWork& work = *officer(1)->getWork();
    work.troops.reset();
    work.troops.addArmy(unitOf(officer(1), nullptr, 500));
    CCombatStatistics statistics(&work, nullptr, nullptr);
    // The unit world has to be installed before battleUnitWorld() is used below, and it is removed
    // again so that later tests do not find it.
    installBattleUnits();
    {
        CManualCorps corps;
        corps.buildFromWork(&work, nullptr);
        ASSERT_EQ(corps.members().size(), 1u);
        const CArmyCorpsMember& member = *corps.member(0);
        // The member leads back to the work's own unit rather than to its copy; this is the unit
        // the kills are booked on.
        EXPECT_EQ(member.armyUnit(), &work.troops.units[0]);
        battleUnitWorld()->RecordKills(&statistics, member, 120);
        battleUnitWorld()->RecordKills(&statistics, member, 30);
    }
    removeBattleUnits();
    CCombatStatistics::TArmyInfo sum;
    // Summed after the corps has gone, so the counts must not depend on the member: 120 and 30 add
    // up to 150 kills against the 500 soldiers the unit began with.
    statistics.sumArmyInfo(&work, sum);
    EXPECT_EQ(sum.origin, 500);
    EXPECT_EQ(sum.kill, 150);
    CArmyCorpsMember raised;
    raised.initNewUnit(officer(2), 300, 2);
    EXPECT_EQ(raised.armyUnit(), nullptr);
}

TEST_F(Corps, LossesWoundAShareButNeverTheOnlyOne)
{
    // One man lost at 0.3 wounds nobody, as 0.3 of a man comes to 0. A loss of 80 from 50 soldiers
    // is cut to 50 before the share is taken, so 25 are wounded and not 40. A negative loss
    // changes nothing.
    struct Case {
        int soldiers, lost;
        float share;
        int left, wounded;
    } cases[] = {{500, 1, 0.3f, 499, 0}, {500, 100, 0.3f, 400, 30}, {50, 80, 0.5f, 0, 25}, {50, -3, 0.5f, 50, 0}};
    for (const Case& c : cases) {
        // Each row gets a new member, so wounded men do not add up from row to row.
        CArmyCorpsMember member;
        member.initNewUnit(officer(1), c.soldiers, 2);
        member.takeLosses(c.lost, c.share);
        EXPECT_EQ(member.getSoldiers(), c.left) << c.lost;
        EXPECT_EQ(member.getWounded(), c.wounded) << c.lost;
    }
}

TEST_F(Corps, TheViceGeneralLeadsByAbilityUnlessTheMainGeneralIsBetter)
{
    CGeneral* main = officer(1);
    CGeneral* vice = officer(2);
    CArmyUnit unit = unitOf(main, vice, 100);
    CArmyCorpsMember member;
    member.initFromUnit(&unit, true);
    // The abilities are set after the member was built, and changed again between the checks, so
    // the leader has to be worked out from the generals at each call and not kept from
    // initFromUnit.
    main->setAbilityTotal(0, 70);
    vice->setAbilityTotal(0, 70);
    EXPECT_EQ(member.getAbilityLeader(0), vice) << "ties go to the vice general";
    main->setAbilityTotal(0, 71);
    EXPECT_EQ(member.getAbilityLeader(0), main);
    EXPECT_EQ(member.getBestAbility(0), main->getAbility(0));
    CArmyUnit alone = unitOf(main, nullptr, 100);
    CArmyCorpsMember single;
    single.initFromUnit(&alone, false);
    EXPECT_EQ(single.getAbilityLeaderOrMain(0), main);
    // At ability 0 the two lookups part: getAbilityLeader answers null, which callers must expect,
    // while getAbilityLeaderOrMain falls back to the main general.
    main->setAbilityTotal(0, 0);
    EXPECT_EQ(single.getAbilityLeader(0), nullptr) << "no leader of an ability he lacks";
    EXPECT_EQ(single.getAbilityLeaderOrMain(0), main);
}

TEST_F(Corps, DismountedMembersFightOnFoot)
{
    // Each row is a mounted type and the type it fights as on foot. Several types share one
    // result: 13, 16 and 17 become 46, and both 5 and 2 become 47.
    const int table[][2] = {{13, 46}, {16, 46}, {17, 46}, {19, 11}, {5, 47}, {2, 47}};
    for (const auto& row : table)
        EXPECT_EQ(CCorpsMember::DismountedType(row[0]), row[1]) << row[0];
}

TEST_F(Corps, SetUpEntriesBecomeFreshMembersAndFixTheEventGeneralsSkills)
{
    CGeneral* first = general(CArmyCorps::kRandomEventGeneral);
    CGeneral* second = general(CArmyCorps::kSecondEventGeneral);
    // Both generals start from a skill of 3, so that the values checked at the end must have come
    // from the corps.
    first->specialskill = 3;
    second->specialskill = 3;
    {
        CArmyCorps corps;
        int money = 900;
        int food = 800;
        corps.setPurse(&money, &food);
        // The checks below tie the entry's values to the member: 1 is the set-up id, 1200 the
        // soldiers, 38 the weapon type and 33 the boat type.
        corps.addSetupUnit(battleArmy{1, CArmyCorps::kRandomEventGeneral, 0, 4, 1200, 38, 33});
        corps.addSetupUnit(battleArmy{2, CArmyCorps::kSecondEventGeneral, 0, 4, 800, 0, 32});
        ASSERT_EQ(corps.members().size(), 2u);
        const CArmyCorpsMember& lead = *corps.member(0);
        // The entry added first commands, as the first qualifying unit does when a corps is built
        // from a work.
        EXPECT_EQ(lead.m_commander, 1);
        EXPECT_EQ(lead.getSoldiers(), 1200);
        EXPECT_EQ(lead.unit().startSoldiers, 1200);
        // The entry carries no 100: morale, energy and experience are the starting values of a
        // fresh member.
        EXPECT_EQ(lead.getMorale(), 100);
        EXPECT_EQ(lead.getEnergy(), 100);
        EXPECT_EQ(lead.getExperience(), 100);
        EXPECT_EQ(lead.getWeaponType(), 38);
        EXPECT_EQ(lead.getBoatType(), 33);
        EXPECT_EQ(lead.unit().setupId, 1);
        EXPECT_EQ(corps.m_money, 900);
    }
    // Checked after the corps has gone: unlike a skill set through SetMainSpecialSkill, this
    // change is made to the general himself and stays.
    EXPECT_EQ(first->specialskill, CArmyCorps::kRandomEventSkill);
    EXPECT_EQ(second->specialskill, CArmyCorps::kSecondEventSkill);
}

TEST_F(Corps, TheBattleChangesAMembersSkillForTheBattleOnly)
{
    CGeneral* main = officer(1);
    main->specialskill = 12;
    CArmyUnit unit = unitOf(main, nullptr, 100);
    CArmyCorpsMember member;
    member.initFromUnit(&unit, true);
    EXPECT_EQ(member.MainSpecialSkill(), 12);
    // The new skill is held by the member, so reads through the member give 75 while the general
    // keeps his 12.
    member.SetMainSpecialSkill(75);
    EXPECT_EQ(member.MainSpecialSkill(), 75);
    EXPECT_EQ(main->specialskill, 12);
}

} // namespace
