// The dispatch screen's armies: generals, army types and soldiers drawn from a working copy of the garrison,
// weapons and boats within their limits, food and money, the camp AI's composition and the confirm rule.
#include "MilitaryFixture.h"

#include "world/SettingFactor.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <functional>

using militarytest::MilitaryTest;

namespace {

// Soldiers are only moved between the garrison copy and the armies, never made or lost. The total
// is taken once the dispatch is open, and the cases compare against it after their steps.
class MilitaryComposition : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        openAttack(city(3));
        inPlay = soldiersInPlay();
    }
    // The row has to exist, as the pointer is followed without a test. Rows can change places when
    // a leader is picked, so look the army up again after each step rather than keeping the
    // reference.
    const CChosenArmy& armyAt(int row) { return *screen->composition().army(row); }
    int inPlay = 0;
};

// Each step keeps the soldiers of the garrison copy and the armies together.
struct CompositionCase {
    const char* name;
    std::function<void()> steps;
    std::function<void()> check;
};

TEST_F(MilitaryComposition, GeneralsAndSoldiersMoveBetweenTheGarrisonAndTheArmies)
{
    CArmyTypeManager::getInstance()->getArmyType(kArchers)->NeedItemId = 999; // nobody here holds it
    const CompositionCase cases[] = {
        {"the camp leader picked second becomes the main general and leads from the first row",
         [this] {
             // The camp leader is picked as the vice general of the second army. He changes places
             // with gen(21) and his army changes rows with the first, which is why the 2,000
             // soldiers are then found in row 0.
             army(0, gen(11), nullptr, kInfantry, 1000);
             army(1, gen(21), leader(0), kInfantry, 2000);
         },
         [this] {
             EXPECT_EQ(armyAt(0).general, leader(0));
             EXPECT_EQ(armyAt(0).viceGeneral, gen(21));
             EXPECT_EQ(armyAt(0).unit.soldiers, 2000);
             EXPECT_EQ(armyAt(1).general, gen(11));
             EXPECT_EQ(screen->leader(), leader(0));
         }},
        {"a main general of a lower limit gives the excess back",
         [this] {
             // The leader's army takes all 8,000 infantry. When gen(11) takes over, the army is
             // cut to his limit and the rest goes back to the garrison entry.
             army(0, leader(0), nullptr, kInfantry, 8000);
             screen->chooseGenerals(0, gen(11), nullptr);
         },
         [this] {
             EXPECT_EQ(armyAt(0).unit.soldiers, gen(11)->getMaxSoldiers());
             EXPECT_EQ(screen->composition().entry(kInfantry).soldiers, 8000 - gen(11)->getMaxSoldiers());
             EXPECT_EQ(screen->leader(), gen(11));
         }},
        {"generals who cannot lead the type empty the army",
         [this] {
             // The needed item is lifted just long enough to form the archers, then asked for
             // again, so that the change of generals is what meets the rule. The 1,500 archers go
             // back and the entry is at its full 3,000.
             CArmyTypeManager::getInstance()->getArmyType(kArchers)->NeedItemId = 0;
             army(0, gen(11), nullptr, kArchers, 1500);
             CArmyTypeManager::getInstance()->getArmyType(kArchers)->NeedItemId = 999;
             screen->chooseGenerals(0, gen(21), nullptr);
         },
         [this] {
             EXPECT_EQ(armyAt(0).unit.armyType, 0);
             EXPECT_EQ(armyAt(0).unit.soldiers, 0);
             EXPECT_EQ(screen->composition().entry(kArchers).soldiers, 3000);
             EXPECT_FALSE(screen->confirmButton()->isEnabled());
         }},
        {"the soldier input holds to what the garrison has",
         [this] {
             // Of 8,000 infantry the first army takes 5,000, so the second gets 3,000 of the 5,000
             // it asks for. Raising the first to 9,000 then finds nothing left and it stays at
             // 5,000.
             army(0, leader(0), nullptr, kInfantry, 5000);
             army(1, gen(11), nullptr, kInfantry, 5000);
             screen->changeSoldiers(0, 9000);
         },
         [this] {
             EXPECT_EQ(armyAt(1).unit.soldiers, 3000) << "only 3,000 were left";
             EXPECT_EQ(armyAt(0).unit.soldiers, 5000);
             EXPECT_EQ(screen->composition().entry(kInfantry).soldiers, 0);
         }},
        {"removing gives the soldiers back and drops the leader",
         [this] {
             // The garrison keeps 8,000 - 4,000 - 1,000 = 3,000 infantry, and removing the first
             // army brings it to 7,000. The army left behind supplies the new leader.
             army(0, leader(0), nullptr, kInfantry, 4000);
             army(1, gen(11), nullptr, kInfantry, 1000);
             screen->removeArmy(0);
         },
         [this] {
             EXPECT_EQ(screen->composition().count(), 1);
             EXPECT_EQ(screen->composition().entry(kInfantry).soldiers, 7000);
             EXPECT_EQ(screen->leader(), gen(11));
         }},
    };
    for (const CompositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening again gives each case a fresh garrison copy without armies; otherwise the
        // soldiers taken by the case before would be missing.
        openAttack(city(3));
        c.steps();
        c.check();
        EXPECT_EQ(soldiersInPlay(), inPlay);
    }
}

TEST_F(MilitaryComposition, EntriesTooSmallForAnArmyAreNotOffered)
{
    // The slot is filled before the screen opens because the composition works on a copy of the
    // garrison made at that time.
    fillSlot(3, 40);
    openAttack(city(3));
    const std::vector<CArmyUnit*> offered = screen->composition().offeredEntries();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0]->armyType, kInfantry);
    EXPECT_EQ(offered[1]->armyType, kArchers);
    // A row asked for an entry it was not offered cannot make soldiers out of nothing.
    army(0, gen(11), nullptr, 3, 100);
    // The army gets the 40 soldiers that are there instead of the 100 asked for, and the entry
    // ends at 0, not below.
    EXPECT_EQ(armyAt(0).unit.soldiers, 40);
    EXPECT_EQ(screen->composition().entry(3).soldiers, 0);
}

TEST_F(MilitaryComposition, AWeaponOrBoatCarriedTwiceOrNotResearchedIsOfferedDisabled)
{
    home()->addOfficer(general(31));
    army(0, leader(0), nullptr, kInfantry, 2000);
    army(1, gen(11), nullptr, kInfantry, 2000);
    army(2, gen(21), nullptr, kArchers, 2000);
    std::vector<TTypeSelectEntry> weapons, boats;
    // The options are built for row 2, which carries nothing itself, so what the other two rows
    // carry decides. Entry 0 is the choice of none.
    ASSERT_TRUE(screen->buildEquipmentOptions(2, weapons, boats));
    ASSERT_EQ(weapons.size(), 4u);
    ASSERT_EQ(boats.size(), 4u);
    EXPECT_TRUE(weapons[1].enabled && boats[1].enabled);
    for (int row : {0, 1})
        equip(row, 1, 1);
    EXPECT_EQ(armyAt(0).weaponType, 38);
    EXPECT_EQ(armyAt(1).boatType, 33);
    // The same vectors are passed again, so the call has to replace the old entries. If it added
    // to them, index 1 would still show the first answer.
    screen->buildEquipmentOptions(2, weapons, boats);
    EXPECT_FALSE(weapons[1].enabled) << "two armies carry it";
    EXPECT_FALSE(boats[1].enabled) << "two armies carry it";
    EXPECT_TRUE(weapons[2].enabled);
    EXPECT_TRUE(weapons[0].enabled && boats[0].enabled) << "none is always offered";
    camp(0)->setTech(39, 0);
    camp(0)->setTech(41, 0);
    screen->buildEquipmentOptions(2, weapons, boats);
    EXPECT_FALSE(weapons[2].enabled) << "its technology is missing";
    // Weapon 1 was already disabled for being carried twice. Taking it off both armies leaves the
    // missing technology 39 as the only reason, and giving that back enables it again.
    screen->composition().army(0)->weaponType = 0;
    screen->composition().army(1)->weaponType = 0;
    screen->buildEquipmentOptions(2, weapons, boats);
    EXPECT_FALSE(weapons[1].enabled) << "without technology 39 the first weapon is disabled";
    EXPECT_TRUE(weapons[3].enabled);
    camp(0)->setTech(39, 1);
    screen->buildEquipmentOptions(2, weapons, boats);
    EXPECT_TRUE(weapons[1].enabled);
    EXPECT_EQ(screen->getEquipmentCost(), 2 * 500) << "the two boats are left";
    EXPECT_EQ(screen->rowText(0, "9/1"), CArmyTypeManager::getInstance()->getArmyType(38)->getName());
}

TEST_F(MilitaryComposition, AWeaponTheCityCannotPayIsDisabledAndANegativeRestBlocksTheConfirm)
{
    // The money is set before the screen opens. Of 2,500, 1,000 is carried by default, and the
    // weapon of 1,000 leaves 500, too little for the next one.
    home()->setMoney(2500);
    openAttack(city(3));
    army(0, leader(0), nullptr, kInfantry, 2000);
    std::vector<TTypeSelectEntry> weapons, boats;
    screen->buildEquipmentOptions(0, weapons, boats);
    EXPECT_TRUE(weapons[1].enabled) << "2,500 - 1,000 carried leaves 1,500";
    equip(0, 1, 0);
    EXPECT_TRUE(screen->confirmButton()->isEnabled());
    screen->buildEquipmentOptions(0, weapons, boats);
    EXPECT_FALSE(weapons[2].enabled) << "500 left";
    // An amount too high is accepted and shown as a negative rest, 2,500 - 1,000 - 2,000 = -500,
    // and only the confirm is blocked. With 1,500 the rest is exactly 0, which is allowed.
    screen->onMoneyEntered(nullptr, 2000);
    EXPECT_EQ(screen->textAt("2000/102/11"), "-500");
    EXPECT_FALSE(screen->confirmButton()->isEnabled());
    screen->onMoneyEntered(nullptr, 1500);
    EXPECT_TRUE(screen->confirmButton()->isEnabled());
}

TEST_F(MilitaryComposition, FoodNotChosenIsHalfAYearOrTheCityFoodAndShortFoodIsRed)
{
    army(0, leader(0), nullptr, kInfantry, 5000);
    const float daily = screen->getDailyFood();
    EXPECT_FLOAT_EQ(daily, 5000 * 0.01f * getSettingFactor(31, 1));
    // If the setting factor were 1, 5,000 soldiers would eat 50 a day and half a year would take
    // 9,000. The city's food caps this when it has less.
    EXPECT_EQ(screen->defaultFood(), std::min(static_cast<int>(180 * daily), home()->getEffectiveFood()));
    EXPECT_EQ(screen->foodCarried(), screen->defaultFood());
    auto* days = dynamic_cast<cocos2d::ui::Text*>(screen->nodeAt("2000/102/5"));
    EXPECT_NE(days->getTextColor(), cocos2d::Color4B(255, 0, 0, 255));
    // Twenty days of food is far below the 180 wanted, so the default falls to all the city has.
    // The rows are refreshed before the colour of the same text node is read again.
    home()->setFood(static_cast<int>(daily * 20));
    screen->refreshRows();
    EXPECT_EQ(screen->foodCarried(), static_cast<int>(daily * 20));
    EXPECT_EQ(days->getTextColor(), cocos2d::Color4B(255, 0, 0, 255)) << "twenty days of food";
    // An amount entered by the player replaces the default, even below it.
    screen->onFoodEntered(nullptr, 700);
    EXPECT_EQ(screen->foodCarried(), 700);
}

TEST_F(MilitaryComposition, TheCampAiComposesUntilTheGarrisonRunsShort)
{
    const auto choice = [](CGeneral* g, int type, int soldiers) {
        TArmyChoice c;
        c.general = g;
        c.armyType = type;
        c.soldiers = soldiers;
        c.weaponType = 39;
        return c;
    };
    // This army is formed by hand first to show that composing starts over: 3,000 archers less the
    // 2,500 chosen leaves 500, so its 1,000 went back.
    army(0, gen(21), nullptr, kArchers, 1000);
    // The first choice leaves 5,000 infantry, so the third, asking 6,000, ends the composition
    // instead of getting a smaller army. The leader's army, chosen second, moves to row 0.
    ai.choices = {choice(gen(11), kInfantry, 3000), choice(leader(0), kArchers, 2500),
                  choice(gen(21), kInfantry, 6000)};
    screen->onAutoCompose(nullptr);
    ASSERT_EQ(screen->composition().count(), 2) << "the third asks more than is left";
    EXPECT_EQ(armyAt(0).general, leader(0)) << "the camp leader leads";
    EXPECT_EQ(armyAt(0).unit.soldiers, 2500);
    EXPECT_EQ(armyAt(1).weaponType, 39);
    EXPECT_EQ(screen->composition().entry(kInfantry).soldiers, 5000);
    EXPECT_EQ(screen->composition().entry(kArchers).soldiers, 500);
    EXPECT_EQ(soldiersInPlay(), inPlay);
    EXPECT_EQ(ai.asked.back(), city(3));
}

} // namespace
