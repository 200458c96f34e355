// The training page: which units can be chosen, the gains of current and chosen trainers summed, and a unit
// that reached three trainers after it was chosen refused without a number in the words.
#include "../PageFixture.h"
#include "../ListTestSupport.h"

#include "general/CArmyUnit.h"
#include "game/CityFormulas.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CArmyListVertical.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/military/CTrainUI.h"
#include "world/CCity.h"

#include <string>

namespace {

// Slots 1 to 31 of city 1 are emptied before and after each test, so a test finds soldiers only in
// the units it fills through setUnit. The page is attached to the city in SetUp, before any unit
// is set, which is why tests call reload() once their units are ready.
class TrainPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        for (int id : {20, 21, 22, 23})
            home()->addOfficer(general(id));
        for (int type = 1; type <= 31; ++type)
            home()->getArmySlots()[type].soldiers = 0;
        page = CTrainUI::getInstance();
        ASSERT_NE(page, nullptr);
        page->attachPage(0, home(), 0);
    }
    void TearDown() override
    {
        // Works begun by a test point at the city's unit slots. They are reset here so that no
        // officer is still training a unit when the slots are emptied and the page goes.
        for (CGeneral* g : home()->getOfficerList())
            g->getWork()->reset();
        for (int type = 1; type <= 31; ++type)
            home()->getArmySlots()[type].soldiers = 0;
        CTrainUI::destroyInstance();
        PageTest::TearDown();
    }
    CCity* home() const { return city(1); }
    CArmyUnit& unit(int type) const { return home()->getArmySlots()[type]; }
    void setUnit(int type, int exp, int morale)
    {
        unit(type).soldiers = 1000;
        unit(type).exp = exp;
        unit(type).morale = morale;
    }
    // Matches by address, not by content, so the caller must pass the very object the list was
    // filled with. Returns -1 when it is absent, which callers check before they use the index.
    int indexOf(CGameListVertical2* list, const void* element) const
    {
        for (int i = 0; i < list->getItemCount(); ++i)
            if (list->getItem(i) == element)
                return i;
        return -1;
    }
    // The list takes two values for a click: the row as shown and the index of the item. A failed
    // assertion here leaves only this helper, and the calling test runs on.
    void clickOfficer(const CGeneral* g)
    {
        const int row = indexOf(page->generalList(), g);
        ASSERT_GE(row, 0);
        page->generalList()->onItemClicked(shownRow(page->generalList(), row), row);
    }

    CTrainUI* page = nullptr;
};

// Two ways to be marked: experience and morale both at 100 (unit 1), or three trainers at work,
// however raw the unit (unit 4 at 10 and 10). Unit 2 misses by one point of morale, and unit 3
// shows that experience of 1000 does not make up for morale of 20.
TEST_F(TrainPage, FullyTrainedAndFullyStaffedUnitsAreMarked)
{
    setUnit(1, 100, 100);
    setUnit(2, 100, 99);
    setUnit(3, 1000, 20);
    setUnit(4, 10, 10);
    for (int id : {20, 21, 22})
        general(id)->startTrainWork(&unit(4), 1);
    page->reload();
    struct Row {
        int type;
        bool marked;
    };
    for (const Row& row : {Row{1, true}, Row{2, false}, Row{3, false}, Row{4, true}}) {
        SCOPED_TRACE(row.type);
        const int index = indexOf(page->unitList(), &unit(row.type));
        ASSERT_GE(index, 0);
        EXPECT_EQ(page->unitList()->isIndexMarked(index), row.marked);
    }
}

TEST_F(TrainPage, TheGainsSumTheCurrentAndTheChosenTrainers)
{
    setUnit(5, 10, 10);
    page->reload();
    EXPECT_NE(page->gainsText().find("---"), std::string::npos) << "no unit chosen";
    general(20)->startTrainWork(&unit(5), 1);
    page->reload();
    page->chooseUnit(&unit(5));
    EXPECT_EQ(page->generalList()->getMaxSelected(), 2) << "one trainer already: two more may come";
    clickOfficer(officer(1));
    // The expected sums are taken from the game's own formulas before the confirm starts officer
    // 11's work, so the test follows a change of the formulas without new numbers.
    const int morale = getTrainingMoraleGain(general(20), &unit(5)) + getTrainingMoraleGain(officer(1), &unit(5));
    const int exp = getTrainingExpGain(general(20), &unit(5)) + getTrainingExpGain(officer(1), &unit(5));
    const std::string gains = page->gainsText();
    EXPECT_NE(gains.find("+" + std::to_string(morale)), std::string::npos) << gains;
    EXPECT_NE(gains.find("+" + std::to_string(exp)), std::string::npos) << gains;
    page->confirmPage(0);
    EXPECT_EQ(officer(1)->getWork()->type, 16);
    EXPECT_EQ(illustrations.shown, std::vector<int>{CTrainUI::kIllustration});
    EXPECT_NE(page->illustrationText().find(pagetext::fullName(officer(1))), std::string::npos);
}

// The unit is chosen while it has no trainer, then gains three without a reload. The page
// therefore still holds a choice that was valid when made, and confirmPage has to count the
// trainers again.
TEST_F(TrainPage, AUnitThatReachedThreeTrainersMeanwhileIsRefused)
{
    setUnit(6, 10, 10);
    page->reload();
    page->chooseUnit(&unit(6));
    clickOfficer(officer(1));
    for (int id : {20, 21, 22})
        general(id)->startTrainWork(&unit(6), 1);
    page->confirmPage(0);
    EXPECT_EQ(page->lastPrompt(), CTrainUI::kFullTrainersText);
    EXPECT_TRUE(officer(1)->isIdle());
    EXPECT_TRUE(illustrations.shown.empty());
    // The refusal counts nothing: its words hold no number.
    const std::string words = pagetext::formatTextPlain(CTrainUI::kFullTrainersText);
    EXPECT_EQ(words.find('0'), std::string::npos) << words;
    EXPECT_EQ(words.find("????"), std::string::npos) << words;
}

} // namespace
