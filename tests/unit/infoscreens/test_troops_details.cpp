// The troops details of a force: the detail buttons by what the leader's city reveals, the rows of the units
// in use, and a leader without a camp or a city, whose units keep the ids they carry.
#include "../gui/PageFixture.h"

#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/military/CTroopsDetailinfoUI.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// Shows the details of a force built by hand, with two units under officers 3 and 4, and reads
// back its rows, labels and buttons. The intelligence of the leader's city decides which detail
// buttons work, so tests set it before showTroops. Pressing the units button also writes the
// leader's camp and city ids into the force's units and opens the shared unit list. That list lies
// outside the screen, so TearDown closes it separately.
class TroopsDetails : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        screen = CTroopsDetailinfoUI::getInstance();
        ASSERT_NE(screen, nullptr);
        troops.leader = leader(1);
        for (int i = 0; i < 2; ++i) {
            CArmyUnit unit;
            unit.general = officer(3 + i);
            unit.armyType = 1 + i;
            troops.addArmy(unit);
        }
    }
    void TearDown() override
    {
        // Closed before the screen and the force go away. The list may not exist when no test has
        // opened it, hence the null check.
        if (CGameElementList* table = CGameElementList::getUnitList())
            table->closeList();
        CTroopsDetailinfoUI::destroyInstance();
        PageTest::TearDown();
    }
    bool enabled(int tag) const { return screen->button(tag)->isEnabled(); }

    CTroopsDetailinfoUI* screen = nullptr;
    CTroops troops;
};

TEST_F(TroopsDetails, TheLeadersCityDecidesWhichTablesOpen)
{
    struct Case {
        int intelligence;
        bool units, generals;
    };
    // The units table is open by 1500, but the generals table is still shut at 2500 and opens by
    // 3000. The two buttons therefore have separate thresholds.
    for (const Case& c : {Case{0, false, false}, Case{1500, true, false}, Case{2500, true, false},
                          Case{3000, true, true}}) {
        SCOPED_TRACE(c.intelligence);
        troops.leader->getCity()->intellige = c.intelligence;
        screen->showTroops({&troops}, &troops);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(enabled(CTroopsDetailinfoUI::kUnitsButtonTag), c.units);
        EXPECT_EQ(enabled(CTroopsDetailinfoUI::kGeneralsButtonTag), c.generals);
        screen->close();
    }
}

TEST_F(TroopsDetails, OnlyTheUnitsInUseWithAGeneralHaveARow)
{
    // This third unit has a type but no general, so it counts as an army and still gets no row.
    CArmyUnit withoutGeneral;
    withoutGeneral.armyType = 3;
    troops.addArmy(withoutGeneral);
    screen->showTroops({&troops}, &troops);
    EXPECT_EQ(screen->currentTroops(), &troops);
    for (int i = 0; i < CTroopsDetailinfoUI::kUnitRows; ++i)
        EXPECT_EQ(screen->unitRow(i)->isVisible(), i < 2) << "row " << i;
    char buffer[128];
    // Row 1 is the second unit, whose general SetUp took as officer 3 + 1.
    EXPECT_EQ(screen->unitText(1, 0)->getString(), officer(4)->getFullName(buffer, sizeof buffer));
    EXPECT_NE(screen->unitText(0, 3)->getString().find(':'), std::string::npos) << "caption:value";
    EXPECT_EQ(screen->unitText(2, 2)->getString(), "---") << "an empty row's second text";
    EXPECT_EQ(screen->infoLabel(2)->getString(), troops.leader->getCity()->getName());
    // Either a number of days or dashes will do; the length itself is not fixed here.
    EXPECT_EQ(screen->totalLabel(3)->getString().find(" days") != std::string::npos ||
                  screen->totalLabel(3)->getString().find("---") != std::string::npos,
              true)
        << screen->totalLabel(3)->getString();
    EXPECT_EQ(openScreenCount(), 0) << "it stays off the open-screen stack";
    screen->close();
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(TroopsDetails, ALeaderWithoutACampOrACityShowsEmptyNamesAndLeavesTheUnitsIds)
{
    CGeneral* stray = general(90);
    troops.leader = stray;
    // Marker ids, so that any stamping by the units button would show as a change.
    troops.units[0].campId = 7;
    troops.units[0].cityId = 8;
    stray->setCity(city(3));
    // High enough to reveal both tables, which leaves the missing camp as the reason the ids stay.
    city(3)->intellige = 3000;
    screen->showTroops({&troops}, &troops);
    EXPECT_EQ(screen->infoLabel(0)->getString(), "") << "no camp";
    EXPECT_EQ(screen->infoLabel(2)->getString(), city(3)->getName());
    screen->onDetailButton(CTroopsDetailinfoUI::kUnitsButtonTag);
    EXPECT_EQ(troops.units[0].campId, 7) << "no camp: the ids stay";
    EXPECT_EQ(troops.units[0].cityId, 8);
    // Now the city is missing as well, and with no city to read intelligence from, both buttons
    // must be off.
    stray->setCity(nullptr);
    screen->showDetails(&troops);
    EXPECT_EQ(screen->infoLabel(2)->getString(), "") << "no city";
    EXPECT_FALSE(enabled(CTroopsDetailinfoUI::kUnitsButtonTag));
    EXPECT_FALSE(enabled(CTroopsDetailinfoUI::kGeneralsButtonTag));
    // Calling the handler directly bypasses the disabled button, so the handler itself must cope
    // with a leader who has neither camp nor city.
    screen->onDetailButton(CTroopsDetailinfoUI::kUnitsButtonTag);
    EXPECT_EQ(troops.units[0].campId, 7);
    screen->close();
}

TEST_F(TroopsDetails, TheUnitsButtonStampsTheLeadersCampAndCity)
{
    troops.leader->getCity()->intellige = 3000;
    screen->showTroops({&troops}, &troops);
    screen->onDetailButton(CTroopsDetailinfoUI::kUnitsButtonTag);
    // The ids are read from the test's own force: the button changes the units it was given, not a
    // copy.
    for (int i = 0; i < troops.getCount(); ++i) {
        EXPECT_EQ(troops.units[i].campId, troops.leader->getCamp()->id) << i;
        EXPECT_EQ(troops.units[i].cityId, troops.leader->getCity()->id) << i;
    }
    ASSERT_TRUE(CGameElementList::getUnitList()->isOpen());
    // One entry for each of the two units SetUp added.
    EXPECT_EQ(CGameElementList::getUnitList()->getInnerList()->getItemCount(), 2);
    screen->close();
}

} // namespace
