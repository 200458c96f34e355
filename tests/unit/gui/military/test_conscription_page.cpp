// The conscription page: shares handed out in selection order up to the reserve, the army types a city is
// offered, and technology columns outside the table read as none.
#include "../PageFixture.h"
#include "../ListTestSupport.h"

#include "game/CityFormulas.h"
#include "game/OfficerRatio.h"
#include "general/CWork.h"
#include "general/works/WorkTypeData.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/framework/PageMarkup.h"
#include "gui/military/CConscriptionUI.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

// The capital holds three possible recruiters: leader 0, officer 1 and general 20. The set-up
// attaches the page but leaves preparePage to the tests, because they still change people,
// reserve, technologies or attributes that the page reads when it is prepared.
class ConscriptionPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // Every officer counts in full: the capacity follows from the ability and the people alone.
        COfficeRatioTable::Row row;
        row.fill(1.0f);
        COfficeRatioTable::getInstance()->setRows(std::vector<COfficeRatioTable::Row>(300, row));
        third = general(20);
        home()->addOfficer(third);
        // The reserve of 1000 is chosen against capacities of 600: one officer cannot take it all,
        // two can with 200 to spare, and a third finds nothing left.
        home()->setSoldiers(1000);
        home()->money = 1000000;
        home()->food = 100000;
        page = CConscriptionUI::getInstance();
        ASSERT_NE(page, nullptr);
        page->attachPage(0, home(), 0);
    }
    void TearDown() override
    {
        // Confirming the page puts real orders on these generals, so their work is reset before
        // the world is taken down.
        for (CGeneral* g : {leader(0), officer(1), third})
            g->getWork()->reset();
        CConscriptionUI::destroyInstance();
        // The table is shared by the whole test program. Loading it again replaces the 300 rows of
        // 1.0, which would otherwise change results in tests that run later.
        COfficeRatioTable::getInstance()->load();
        PageTest::TearDown();
    }
    CCity* home() const { return city(1); }
    // Every officer of the capital given the same ability; the people then set for a capacity of 600.
    bool capacitiesOf600()
    {
        for (CGeneral* g : {leader(0), officer(1), third})
            g->ability[7] = 60;
        // The capacity formula is not inverted here; the people are raised in steps of 30 until
        // the leader's capacity is exactly 600. The other two, with the same ability, must then
        // agree.
        for (int people = 0; people <= 600000; people += 30) {
            home()->setPeople(people);
            if (getConscriptCapacity(leader(0)) == 600)
                return getConscriptCapacity(officer(1)) == 600 && getConscriptCapacity(third) == 600;
        }
        // No population up to 600000 gave exactly 600. Callers have to assert the result, since
        // the numbers they expect rest on it.
        return false;
    }
    // Does what a tap does: the list gets the node of the shown row together with its index.
    void click(int row) { page->list()->onItemClicked(shownRow(page->list(), row), row); }
    // Finds a general by pointer, so tests need not assume how the list is sorted. The answer is
    // -1 when the general is not listed.
    int rowOf(const CGeneral* g) const
    {
        for (int i = 0; i < page->list()->getItemCount(); ++i)
            if (page->list()->getItem(i) == g)
                return i;
        return -1;
    }

    CGeneral* third = nullptr;
    CConscriptionUI* page = nullptr;
};

TEST_F(ConscriptionPage, TheThirdOfficerIsRefusedAndTheReserveIsSharedInSelectionOrder)
{
    ASSERT_TRUE(capacitiesOf600());
    page->preparePage();
    ASSERT_EQ(page->list()->getItemCount(), 3);
    ASSERT_TRUE(page->entry(0).recruitable);
    // The rows are looked up by person because the order of clicks decides the shares, not the
    // order of the list.
    const int first = rowOf(officer(1));
    const int second = rowOf(third);
    const int refused = rowOf(leader(0));
    click(first);
    click(second);
    // After the first click 600 of the 1000 men are covered, so the second officer is still
    // accepted and the sum may pass the reserve: 600 + 600 = 1200.
    EXPECT_EQ(page->selectedCapacity(), 1200);
    EXPECT_EQ(page->lastPrompt(), 0);
    click(refused);
    EXPECT_EQ(page->list()->getSelectedCount(), 2) << "the capacities cover the reserve";
    EXPECT_EQ(page->lastPrompt(), CConscriptionUI::kNoMoreMenText);
    // The count is limited by the reserve and not by the capacity: 1000 of a possible 1200, which
    // leaves 0.
    EXPECT_EQ(page->countText(), "1000");
    EXPECT_EQ(page->reserveLeftText(), "0");
    EXPECT_EQ(page->reserveLeftStyle(), 21);

    const int type = page->entry(0).armyType;
    const int moneyBefore = home()->money;
    // Both costs are worked out before confirming, because the formula takes the city and the
    // confirmation changes it. The first officer fills his 600, and the second gets the remaining
    // 1000 - 600 = 400.
    const int costFirst = conscriptionCost(home(), 600, type);
    const int costSecond = conscriptionCost(home(), 400, type);
    page->confirmPage(0);
    for (const auto& [g, men, cost] : {std::tuple{officer(1), 600, costFirst}, std::tuple{third, 400, costSecond}}) {
        SCOPED_TRACE(g->id);
        EXPECT_EQ(g->getWork()->type, 5);
        ASSERT_NE(g->getWork()->data<TConscriptData>(), nullptr);
        EXPECT_EQ(g->getWork()->data<TConscriptData>()->soldiers, men);
        EXPECT_EQ(g->getWork()->money, cost);
    }
    EXPECT_TRUE(leader(0)->isIdle());
    EXPECT_EQ(home()->getSoldiers(), 0);
    // The treasury pays the two orders separately, so the expected sum is that of two costs, not
    // the cost of one order for 1000 men.
    EXPECT_EQ(home()->money, moneyBefore - costFirst - costSecond);
    ASSERT_EQ(illustrations.shown, std::vector<int>{CConscriptionUI::kIllustration});
    EXPECT_EQ(page->illustrationText(),
              pagetext::formatTextPlain(590, pagetext::fullName(officer(1)), pagetext::fullName(third),
                                        CArmyTypeManager::getInstance()->getArmyType(type)->getName()));
    EXPECT_EQ(page->list()->getItemCount(), 1) << "the ordered officers left the list";
}

TEST_F(ConscriptionPage, AnEmptyReserveAndAShortTreasuryRefuse)
{
    // With no reserve the refusal already comes from preparePage, before anyone is clicked.
    home()->setSoldiers(0);
    page->preparePage();
    EXPECT_EQ(page->lastPrompt(), CConscriptionUI::kNoMoreMenText);
    EXPECT_EQ(page->countText(), "0");
    EXPECT_NE(page->moneyLineText().find("0/"), std::string::npos);

    home()->setSoldiers(1000);
    // Men and people are plentiful here while money is 0 and food below zero, so the treasury is
    // the ground for the refusal.
    home()->money = 0;
    home()->food = -1;
    home()->setPeople(100000);
    page->preparePage();
    click(0);
    page->confirmPage(0);
    EXPECT_EQ(page->lastPrompt(), CConscriptionUI::kTreasuryShortText);
    EXPECT_TRUE(officer(1)->isIdle() && leader(0)->isIdle());
    // The refusal comes before anything is taken: the reserve is still 1000.
    EXPECT_EQ(home()->getSoldiers(), 1000);
}

TEST_F(ConscriptionPage, AttributesAddTheirArmyTypesAfterTheSevenFixedOnes)
{
    struct Case {
        std::vector<int> attributes;
        std::vector<int> types;
    };
    // The order matters and is not ascending: an entry's index is its place in this list, so type
    // 31 is entry 3.
    const std::vector<int> fixed = {1, 13, 25, 31, 2, 14, 26};
    // Attribute 180 alone adds type 17. With 179, 180 and 181 together just 9 and 17 are added, so
    // the list ends at nine types, as it does for 193 and 181 with 7 and 28.
    const Case cases[] = {
        {{}, fixed},
        {{180}, {1, 13, 25, 31, 2, 14, 26, 17}},
        {{179, 180, 181}, {1, 13, 25, 31, 2, 14, 26, 9, 17}},
        {{193, 181}, {1, 13, 25, 31, 2, 14, 26, 7, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes.size());
        // Ids and switches are cleared in all slots, or an attribute from the case before would
        // still add its type.
        for (int slot = 0; slot < CCity::kSpecialAttributeSlots; ++slot) {
            home()->staticSpecialAttributes[slot] = 0;
            home()->specialattributes[slot] = 0;
        }
        for (std::size_t i = 0; i < c.attributes.size(); ++i) {
            // An id alone is not the whole setting: the matching element of specialattributes is
            // set to 1 to switch the slot on.
            home()->staticSpecialAttributes[i] = c.attributes[i];
            home()->specialattributes[i] = 1;
        }
        int types[CConscriptionUI::kEntries] = {};
        bool recruitable[CConscriptionUI::kEntries] = {};
        const int n = CConscriptionUI::collectArmyTypes(home(), types, recruitable);
        EXPECT_EQ(std::vector<int>(types, types + n), c.types);
        page->preparePage();
        // Entries past the collected types must read 0, so a page prepared for a shorter list
        // keeps nothing of a longer one.
        for (int i = 0; i < CConscriptionUI::kEntries; ++i)
            EXPECT_EQ(page->entry(i).armyType, i < n ? c.types[static_cast<std::size_t>(i)] : 0);
    }
}

TEST_F(ConscriptionPage, TypeThirtyOneWithoutItsTechnologyIsGreyAndRefused)
{
    // Type 31 depends on technology 29. Without it the type stays in the list, but not
    // recruitable.
    camp(0)->setTech(29, 0);
    page->preparePage();
    ASSERT_EQ(page->entry(3).armyType, 31);
    EXPECT_FALSE(page->entry(3).recruitable);
    EXPECT_EQ(page->entry(3).name->getTextColor(), cocos2d::Color4B(190, 190, 190, 255));
    page->chooseEntry(3);
    EXPECT_EQ(page->lastPrompt(), CConscriptionUI::kCannotRaiseText);
    // An officer is clicked as well, so it is not a missing selection that keeps the three
    // generals idle after confirming.
    click(0);
    page->confirmPage(0);
    EXPECT_TRUE(leader(0)->isIdle() && officer(1)->isIdle() && third->isIdle());
}

TEST_F(ConscriptionPage, TechnologyColumnsOutsideTheTableShowNoRequirement)
{
    CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(1);
    ASSERT_NE(type, nullptr);
    // The army type belongs to the shared manager, so its two columns are saved and put back at
    // the end. The loop uses EXPECT and not ASSERT, so a failure inside it still reaches the
    // restoring lines.
    const int saved[2] = {type->MustTech1, type->MustTech2};
    // The values 200, -3 and 82 have to read just like the plain 0: dashes in the first place and
    // the two requirement labels hidden.
    for (const auto& [tech1, tech2] : {std::pair{200, 0}, {-3, 82}, {0, 0}}) {
        SCOPED_TRACE(tech1);
        type->MustTech1 = tech1;
        type->MustTech2 = tech2;
        page->preparePage();
        EXPECT_NE(page->requirementText(10, 0).find("---"), std::string::npos);
        EXPECT_FALSE(page->requirementShown(10, 1));
        EXPECT_FALSE(page->requirementShown(10, 2));
    }
    type->MustTech1 = saved[0];
    type->MustTech2 = saved[1];
}

} // namespace
