/*
 * Follows one officer's work through a reinforcement: startReinforcement takes the force's men,
 * money and food out of city 3, endDay feeds it from the city, and update brings it home once its
 * state is 0. The save line has to carry the work and its target through a reload. The fixture
 * fills `force` first, so a test that wants a vice general or another morale must set it before
 * the start; afterwards the work's own troops are what is checked.
 */
#include "works/WorksFixture.h"

#include "general/CArmyUnit.h"
#include "general/CTroops.h"
#include "world/CCity.h"

namespace {

class ReinforceWork : public WorksFixture {
protected:
    void SetUp() override
    {
        WorksFixture::SetUp();
        // Slot 2 and the force's unit share army type 2, so the 400 soldiers come out of this
        // slot's 1000 and go back into it. Nothing is deducted until startReinforcement runs.
        CArmyUnit& slot = home()->getArmySlot(2);
        slot.armyType = 2;
        slot.soldiers = 1000;
        home()->getMoneyRef() = 5000;
        home()->getFoodRef() = 5000;
        force.leader = force.adviser = officer(3);
        CArmyUnit unit;
        unit.armyType = 2;
        unit.general = officer(3);
        unit.soldiers = 400;
        force.addArmy(unit);
        force.money = 100;
        force.food = 200;
    }
    CCity* home() const { return city(3); }
    CWork& work() { return workOf(officer(3)); }
    CTroops force;
};

TEST_F(ReinforceWork, TheForceLeavesItsCityAndComesBackAfterItsBattle)
{
    CWork* attacker = leader(0)->getWork();
    work().startReinforcement(attacker, force);
    EXPECT_EQ(work().getType(), 7);
    EXPECT_EQ(work().getClass(), 3);
    EXPECT_EQ(home()->getArmySlot(2).soldiers, 600);
    EXPECT_EQ(home()->getMoney(), 4900);
    EXPECT_EQ(home()->getFood(), 4800);
    EXPECT_EQ(work().cancel(), 0) << "a force is not called back by a cancel";
    char text[64];
    EXPECT_STREQ(work().getTargetText(text, sizeof text), "City3");

    // The state is set by hand. While it is 2, update returns 0 and the force stays out; at 0 the
    // next update returns 3 and gives back 400 soldiers, 100 money and 200 food.
    work().state = 2; // in its battle
    EXPECT_EQ(work().update(1, 0.f), 0);
    EXPECT_EQ(work().getType(), 7);

    work().state = 0;
    EXPECT_EQ(work().update(2, 0.f), 3);
    EXPECT_TRUE(work().isIdle());
    EXPECT_EQ(home()->getArmySlot(2).soldiers, 1000);
    EXPECT_EQ(home()->getMoney(), 5000);
    EXPECT_EQ(home()->getFood(), 5000);
}

TEST_F(ReinforceWork, ItsSaveLineNamesTheAttackersGeneral)
{
    work().startReinforcement(leader(0)->getWork(), force);
    const std::string text = saved(work());
    EXPECT_NE(text.find("      <workdata targetfightworkid=\"1\"/>\n"), std::string::npos) << text;
    CWork copy;
    copy.init(officer(3));
    loadInto(copy, text);
    ASSERT_EQ(copy.getType(), 7);
    EXPECT_EQ(copy.data<TReinforceData>()->targetFight, leader(0)->getWork());
    EXPECT_EQ(saved(copy), text);

    // The copy already holds a target from the first load, so the nullptr below also shows that
    // loading replaces the old one.
    loadInto(copy, "<work id=\"13\"type=\"7\"class=\"3\"state=\"0\"pt=\"1\"workday=\"0\"money=\"0\"food=\"0\">"
                   "<workdata targetfightworkid=\"9876\"/></work>");
    ASSERT_EQ(copy.getType(), 7);
    EXPECT_EQ(copy.data<TReinforceData>()->targetFight, nullptr) << "no such general: no target";
}

TEST_F(ReinforceWork, AForceEatsFromItsCityButNeverBelowNothing)
{
    work().startReinforcement(nullptr, force);
    // Emptied only after the start, because the start itself takes 200 food from the city.
    home()->getFoodRef() = 0;
    work().endDay(1);
    EXPECT_EQ(home()->getFood(), 0);
    // With 3 food left only the lower bound is checked, not the size of a day's ration.
    home()->getFoodRef() = 3;
    work().endDay(2);
    EXPECT_GE(home()->getFood(), 0);
}

TEST_F(ReinforceWork, ItsViceGeneralIsBoundToItUntilItComesHome)
{
    CGeneral* vice = general(700);
    force.units[0].viceGeneral = vice;
    work().startReinforcement(nullptr, force);
    EXPECT_EQ(work().getType(), 7) << "its own general still leads it";
    EXPECT_EQ(vice->getWork()->getType(), 21);
    EXPECT_EQ(vice->getWork()->getMasterWork(), &work());
    // The state was not touched after the start, so the first update ends the work and frees the
    // vice general with it.
    EXPECT_EQ(work().update(1, 0.f), 3);
    EXPECT_TRUE(vice->getWork()->isIdle());
}

TEST_F(ReinforceWork, AForceWhoseCityHasNoFoodLeftStarves)
{
    force.units[0].morale = 50;
    work().startReinforcement(nullptr, force);
    home()->getFoodRef() = 0;
    work().endDay(1);
    // One day without city food costs 20 morale, though the force set out with 200 food of its
    // own.
    EXPECT_EQ(work().troops.units[0].morale, 30);
    EXPECT_TRUE(work().troops.units[0].isNoSupply());
    EXPECT_EQ(home()->getFood(), 0);
}

} // namespace
