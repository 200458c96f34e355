// The academy's book page over a small item world: the outcome chances, the roll against their truncated
// running sums, what a writing gives and uses up, and the category arrows.
#include "../PageFixture.h"

#include "../../general/test_item_fixture.h"

#include "common/LanguageManager.h"
#include "world/CampaignInPlay.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "gui/buildings/CWriteBookUI.h"
#include "gui/framework/PageMarkup.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <string>

namespace {

constexpr int kAcademyRow = 6;
constexpr int kBrush = 199;  // level 0
constexpr int kPaper = 201;  // level 3
constexpr int kKnown = 207;  // a known book of category 0 (type 20)
constexpr int kPending = 210; // the writer's own book of type 20
constexpr int kCommon = 582;

// The two materials differ in level, 0 and 3, to give different chances. Two books share type 20,
// so one can be known while the other is the writer's pending one, and the type 21 book stands for
// the common outcome.
constexpr const char* kDefinitions = R"({"items": [
  {"ID": 199, "Name": 77199, "Class": 10, "Type": 36, "Level": 0},
  {"ID": 201, "Name": 77201, "Class": 10, "Type": 36, "Level": 3},
  {"ID": 207, "Name": 77207, "Class": 6, "Type": 20, "Level": 3, "Unique": 1},
  {"ID": 210, "Name": 77210, "Class": 6, "Type": 20, "Level": 3, "Unique": 1},
  {"ID": 582, "Name": 77582, "Class": 6, "Type": 21, "Level": 1, "Unique": 1}
]})";

// The scholar, the writer and the campaign month are shared game state, so their old values are
// kept in members and written back by TearDown.
class WriteBookPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        CLanguageManager::getInstance()->mainTable().addRecords(
            "77199:Brush\n77201:Paper\n77207:Known\n77210:Own\n77582:Notes\n");
        items()->releaseAll();
        ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(kDefinitions, itemtest::kSets, itemtest::kCpEquip));
        for (int id : {kBrush, kPaper, kKnown, kPending, kCommon})
            items()->createItemFromDefinition(id);
        CWriteBookUI::registerPage();
        page = CWriteBookUI::getInstance();
        ASSERT_NE(page, nullptr);
        m_scholar = CNpcInfoManager::getInstance()->getNpc(7);
        m_saved = {m_scholar->generalId, m_scholar->city};
        m_scholar->generalId = general(47)->getId();
        // No scholar shows himself in a campaign's first month.
        m_month = campaignInPlay().month;
        campaignInPlay().month = 2;
        // The scholar is placed in the city whose academy is opened; with him in another city the
        // page stays hidden.
        m_scholar->city = city(1);
        // The fixture's general() makes the record anew: the writer is taken once.
        m_writer = general(5);
        // The writer gets the same camp and city as the page, since materials are taken from that
        // camp and finished books are put into it.
        m_writer->camp = camp(0);
        m_writer->city = city(1);
        m_books = writer()->book;
        m_health = writer()->health;
        writer()->health = 0;
        openBaseFrame2Menu(kAcademyRow, city(1), 0, 0);
    }
    void TearDown() override
    {
        writer()->book = m_books;
        writer()->health = m_health;
        m_scholar->generalId = m_saved.first;
        campaignInPlay().month = m_month;
        m_scholar->city = m_saved.second;
        CWriteBookUI::destroyInstance();
        CWriteBookUI::unregisterPage();
        camp(0)->getItemList().clear();
        items()->releaseAll();
        PageTest::TearDown();
    }
    static CGameItemManager* items() { return CGameItemManager::getInstance(); }
    CGeneral* writer() { return m_writer; }
    void setWritingAbility(int value)
    {
        // The ability that is read can differ from the raw value that is set, so raw values are
        // tried upwards until the reading reaches the target. The check after the loop fails if
        // the target was skipped or not reached.
        for (int raw = 0; raw < 400; ++raw) {
            writer()->setAbilityTotal(28, raw);
            if (writer()->getAbility(28) >= value)
                break;
        }
        ASSERT_EQ(writer()->getAbility(28), value);
    }
    // The page shown with a writer of the ability and, when asked, his own pending book of category 0.
    void open(int ability, bool pending)
    {
        page->showPage(0);
        ASSERT_TRUE(page->isVisible()) << "no scholar at the academy";
        setWritingAbility(ability);
        // A negative id in the list marks a book still being written: -210 is pending, and
        // finishing it turns the entry into 210.
        writer()->book = pending ? std::vector<int>{-kPending} : std::vector<int>{};
        page->setWriter(writer());
    }

    CWriteBookUI* page = nullptr;
    CGeneral* m_writer = nullptr;
    CNpcInfo* m_scholar = nullptr;
    std::pair<int, CCity*> m_saved;
    std::vector<int> m_books;
    int m_health = 0;
    int m_month = 0;
};

TEST_F(WriteBookPage, TheRollMeetsTruncatedRunningSums)
{
    // Each sum is cut to a whole number before the next chance is added: 59.4 becomes 59, 59 +
    // 29.7 becomes 88, 88 + 1 is 89. Rolls 0 to 58 give outcome 0, 59 to 87 outcome 1, 88 outcome
    // 2, and from 89 on nothing. Adding first and cutting once would move the second limit to 89.
    const WriteBookChances c{59.4f, 29.7f, 1.0f, 90.1f};
    struct Case {
        int roll, outcome;
    };
    for (const Case& k : {Case{0, 0}, Case{58, 0}, Case{59, 1}, Case{87, 1}, Case{88, 2}, Case{89, -1}, Case{99, -1}})
        EXPECT_EQ(CWriteBookUI::outcomeFor(c, k.roll), k.outcome) << "roll " << k.roll;
}

TEST_F(WriteBookPage, ChancesFollowAbilityMaterialsAndThePendingBook)
{
    struct Case {
        const char* what;
        int ability;
        int levels;
        bool any, pending;
        WriteBookChances expected;
    };
    // The common chance is 0.6 and the known one 0.3 of the ability, so ability 50 gives 30 and
    // 15. F is a quarter of the levels, 0.75 for level 3. With a pending book F + 1 goes to the
    // own book, at most 10; without one, F is added to the known chance, giving 15.75.
    const Case cases[] = {
        {"ability above 100 counts as 100", 130, 3, true, true, {60, 30, 1.75f, 91.75f}},
        {"level 3: F = 0.75, with the pending book", 50, 3, true, true, {30, 15, 1.75f, 46.75f}},
        {"level 3 without a pending book", 50, 3, true, false, {30, 15.75f, 0, 45.75f}},
        {"no material: nothing", 50, 0, false, true, {0, 0, 0, 0}},
        {"the own book at most 10", 100, 60, true, true, {60, 30, 10, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setWritingAbility(c.ability);
        const WriteBookChances got = CWriteBookUI::computeChances(writer(), c.levels, c.any, c.pending);
        EXPECT_FLOAT_EQ(got.common, c.expected.common);
        EXPECT_FLOAT_EQ(got.known, c.expected.known);
        EXPECT_FLOAT_EQ(got.own, c.expected.own);
        EXPECT_FLOAT_EQ(got.total, c.expected.total);
    }
    // Without a writer the chances are zero rather than an error.
    EXPECT_FLOAT_EQ(CWriteBookUI::computeChances(nullptr, 3, true, true).total, 0);

    // On the page: the paper's level 3 and the pending book of the category.
    camp(0)->addItemById(kPaper, 2);
    open(50, true);
    page->setMaterialSlot(1, kPaper);
    // Setting the writer again makes the page recompute its chances after the slot was filled.
    page->setWriter(writer());
    EXPECT_EQ(page->chanceText(0), "30.00%");
    EXPECT_EQ(page->chanceText(2), "1.75%");
    EXPECT_EQ(page->totalText(), "46.75%");
}

TEST_F(WriteBookPage, AWritingGivesTheOutcomesBookAndUsesOneOfEachMaterial)
{
    camp(0)->addItemById(kBrush, 1);
    camp(0)->addItemById(kPaper, 2);
    open(99, true);
    // The brush is level 0, so the own book's chance is min(10, 0 + 1) = 1: 59.4, 29.7 and 1.0.
    page->setMaterialSlot(0, kBrush);
    page->setWriter(writer());
    ASSERT_EQ(page->chanceText(2), "1.00%");
    // The roll is passed in, so no random number is involved. The limits here are 59, 88 and 89,
    // and 88 is the single roll that finishes the own book.
    page->writeBook(88);
    ASSERT_EQ(page->logLines().size(), 1u);
    EXPECT_EQ(writer()->book, std::vector<int>{kPending}) << "the own book is finished";
    EXPECT_EQ(camp(0)->getItemCount(kPending), 1);
    EXPECT_EQ(camp(0)->getItemCount(kBrush), 0);
    EXPECT_EQ(page->slotItem(0), -1);
    EXPECT_EQ(page->slotPicture(0), CWriteBookUI::kEmptySlotPicture) << "the spent material's slot";
    EXPECT_FALSE(page->confirmAllowed());

    // Paper of level 3, no pending book any more: roll 89 against 59, 89 (59.4 + 29.7 + 0.75) is a known book,
    // roll 90 nothing.
    page->setMaterialSlot(1, kPaper);
    page->setWriter(writer());
    // With no pending book the known chance is 29.7 + 0.75 = 30.45 and the own one 0, so the last
    // limit is 59 + 30.45 cut to 89. Roll 90 lies beyond it. The failed writing still uses a
    // sheet, leaving one of two.
    page->writeBook(90);
    EXPECT_EQ(page->logLines().back(),
              pagetext::formatTextPlain(CWriteBookUI::kFailText, pagetext::fullName(writer())));
    EXPECT_EQ(camp(0)->getItemCount(kPaper), 1);
    EXPECT_EQ(page->slotItem(1), kPaper) << "a slot with stock left keeps its material";
    // Roll 60 lies between the limits 59 and 89, which means a known book.
    page->writeBook(60);
    // A known book of the category (both books of type 20 lie in the known books' ids).
    EXPECT_EQ(page->logLines().back().rfind(pagetext::fullName(writer()) + " wrote ", 0), 0u) << page->logLines().back();
    EXPECT_GE(camp(0)->getItemCount(kKnown) + camp(0)->getItemCount(kPending), 1);
    EXPECT_EQ(camp(0)->getItemCount(kPaper), 0);
    EXPECT_EQ(page->logLines().size(), 3u);
}

TEST_F(WriteBookPage, TheCategoryArrowsWrapAndAPageWithoutScholarStaysHidden)
{
    open(50, false);
    EXPECT_EQ(page->category(), 0);
    page->onCategoryButton(1);
    EXPECT_EQ(page->category(), 6);
    page->onCategoryButton(2);
    EXPECT_EQ(page->category(), 0);
    EXPECT_EQ(CWriteBookUI::categoryType(6), 55);

    page->setVisible(false);
    // The page was opened for city 1, so a scholar in city 2 does not count. It was hidden
    // beforehand, because otherwise it would still be visible from the first part of the test.
    m_scholar->city = city(2);
    page->showPage(0);
    EXPECT_FALSE(page->isVisible());
}

} // namespace
