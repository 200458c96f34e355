// The appointment page's satraps, official ranks and rewards: ranks change hands at once and are put back
// unless confirmed; a storehouse treasure goes to an officer with a free extra slot.
#include "../PageFixture.h"

#include "common/GameRandom.h"
#include "common/OfficialManager.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/ItemStoreLinks.h"
#include "gui/officers/CAppointmentUI.h"
#include "gui/officers/COfficialPositionSelectList.h"
#include "gui/elements/CGameElementList.h"
#include "ui/UICheckBox.h"
#include "gui/lists/CCityListVertical.h"
#include "common/ReportLog.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/ElementRecords.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageColumns.h"
#include "game/OfficerRatio.h"
#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/StoreItemLinks.h"

#include <algorithm>
#include <memory>

namespace {

// The elements come back as untyped pointers in list order, so they are compared by identity with
// cities, offices and officers.
std::vector<void*> shownItemsOf(const CGameListVertical2* list)
{
    std::vector<void*> out;
    list->getAllItems(out);
    return out;
}

std::vector<void*> markedOf(const CGameListVertical2* list)
{
    std::vector<void*> out;
    list->getMarkedItems(out);
    return out;
}

// Opens the appointment page on the capital with three able officers and a leader who holds office
// 90. The tests switch modes on that page and check both its lists and the campaign's records.
class AppointmentModes : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The links between items and the store are global. The set in use is kept here so that
        // TearDown() can put it back after the real one has served.
        previousLinks = setStoreItemLinks(nullptr);
        installItemStoreLinks();
        for (int id : {20, 21, 22}) {
            CGeneral* g = general(id);
            g->setExp(1000000);
            g->setAbilityTotal(10, 99);
            g->setAbilityTotal(11, 99);
            city(1)->addOfficer(g);
        }
        leader(0)->setOfficial(office(kRuler));
        page = CAppointmentUI::getInstance();
        ASSERT_NE(page, nullptr);
        // The page is registered before the frame menu opens on its row, and TearDown() withdraws
        // it before destroying it.
        CAppointmentUI::registerPage();
        openMapFrameMenu(kRow, city(1), 0);
    }
    void TearDown() override
    {
        // A test may end with the leave question unanswered, so the box is closed while the page
        // still exists.
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
        CAppointmentUI::unregisterPage();
        CAppointmentUI::destroyInstance();
        // Offices sit on the shared generals and outlive the page, so the officers the tests use
        // go back to office 0.
        for (int id : {1, 11, 20, 21, 22})
            byId(id)->setOfficial(office(0));
        setStoreItemLinks(previousLinks);
        PageTest::TearDown();
    }
    static CGeneral* byId(int id) { return CGeneralManager::getInstance()->getGeneral(id); }
    static COfficial* office(int id) { return COfficialManager::getInstance()->getOfficial(id); }
    // Gives the position to the officer through the position list's pick table.
    void give(int position, const CGeneral* g)
    {
        // Picking takes two steps: the first opens the table of officers for this position, the
        // second chooses the man in it.
        page->pickPositionHolder(office(position));
        pickInTable(g);
    }

    static constexpr int kRow = 19;
    // The leader's office in most of the tests. It sets the length of the position list, which
    // then runs from 90 down to 1, so kRuler - 1 is the first office that can be given away.
    static constexpr int kRuler = 90;
    CAppointmentUI* page = nullptr;
    IStoreItemLinks* previousLinks = nullptr;
};

TEST_F(AppointmentModes, SatrapsListTheCampsCitiesAndNeverACampOfficer)
{
    // This post alone must keep officer 20 out of the candidates; 22 has no post and serves as the
    // contrast.
    camp(0)->setDs(byId(20));
    page->open(CAppointmentUI::kSatrapMode);
    const std::vector<void*> cities = shownItemsOf(page->satrapCities());
    EXPECT_EQ(cities, (std::vector<void*>{city(1), city(2)}));
    EXPECT_EQ(markedOf(page->satrapCities()), std::vector<void*>{city(1)}) << "the capital is marked";
    EXPECT_TRUE(shownItemsOf(page->satrapGenerals()).empty()) << "no city chosen yet";

    // Set straight on the city, so that the general list has a satrap to mark once this city is
    // chosen.
    city(1)->setSatrap(byId(21));
    page->onSatrapCityChosen(city(1));
    const std::vector<void*> officers = shownItemsOf(page->satrapGenerals());
    EXPECT_EQ(std::count(officers.begin(), officers.end(), byId(20)), 0) << "he holds ds";
    EXPECT_EQ(std::count(officers.begin(), officers.end(), byId(22)), 1);
    EXPECT_EQ(markedOf(page->satrapGenerals()), std::vector<void*>{byId(21)}) << "the satrap is marked";

    // The choice of city comes first, since it fills the list the general is chosen from.
    page->onSatrapCityChosen(city(2));
    page->onSatrapGeneralChosen(officer(2));
    const std::string expected =
        pagetext::formatTextMarkup(CAppointmentUI::kCaptionText, pagetext::fullName(officer(2)), city(2)->getName());
    page->confirmPage(0);
    EXPECT_EQ(city(2)->getSatrap(), officer(2));
    ASSERT_EQ(illustrations.shown, std::vector<int>{CAppointmentUI::kAnnouncement});
    // The caption may stand anywhere among the lines of the first illustration, so it is searched
    // for instead of being expected at a fixed place.
    EXPECT_NE(std::find(illustrations.captions[0].begin(), illustrations.captions[0].end(), expected),
              illustrations.captions[0].end());
    EXPECT_EQ(page->mode(), CAppointmentUI::kSatrapMode);
    EXPECT_EQ(shownItemsOf(page->satrapCities()).size(), 2u) << "the city list is built again";
}

TEST_F(AppointmentModes, PositionsStopAtTheRulersOwnOfficeWhichIsMarkedWithTheLockedOnes)
{
    // Locked before the page opens, so that the list is first filled with the mark already due.
    office(12)->locked = 1;
    page->open(CAppointmentUI::kRankMode);
    const std::vector<void*> listed = shownItemsOf(page->positionList());
    // Offices 90 down to 1 make 90 rows, and office 0, which stands for no rank, is left out.
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(kRuler));
    EXPECT_EQ(listed.front(), office(kRuler)) << "from the last record to the first";
    EXPECT_EQ(listed.back(), office(1));
    // The marks come in list order, so 90 stands before 12.
    EXPECT_EQ(markedOf(page->positionList()), (std::vector<void*>{office(kRuler), office(12)}));
    office(12)->locked = 0;

    page->resetPage(); // drops the record, which would put his office back on entry
    leader(0)->setOfficial(office(0));
    page->open(CAppointmentUI::kRankMode);
    EXPECT_TRUE(shownItemsOf(page->positionList()).empty()) << "a leader without office lists none";
}

// Covers the whole life of an unconfirmed change: it takes effect at once, holds up the change of
// mode, survives a no and is undone by a yes.
TEST_F(AppointmentModes, UnconfirmedRankChangesAreAskedAboutAndPutBack)
{
    byId(20)->setOfficial(office(5));
    byId(21)->setOfficial(office(20));
    // Taken after the starting ranks are set but before the page opens, as these are the values
    // that must come back.
    const int loyalty20 = byId(20)->getLoyalty();
    bool found = false;
    const int relation21 = byId(21)->findRelation(leader(0)->id, found);
    page->open(CAppointmentUI::kRankMode);

    // The two swap their ranks, and a third takes a new one: each rank has one holder at a time.
    give(20, byId(20));
    EXPECT_EQ(byId(21)->getOfficial(), office(0)) << "the position leaves its holder first";
    // Rank 5 is vacant by now, because its holder moved to 20 in the step before. The swap
    // therefore works out as 20 to rank 20 and 21 to rank 5.
    give(5, byId(21));
    give(3, byId(22));
    EXPECT_TRUE(page->changesPending());
    EXPECT_EQ(byId(20)->getOfficial(), office(20)) << "a rank changes at once";

    // With changes pending the new mode is not entered; the call just puts the question.
    page->selectMode(CAppointmentUI::kCampOfficerMode, true);
    EXPECT_EQ(page->mode(), CAppointmentUI::kRankMode) << "the question is open";
    page->onLeaveAnswer(0);
    EXPECT_EQ(page->mode(), CAppointmentUI::kRankMode);
    EXPECT_EQ(byId(20)->getOfficial(), office(20)) << "no keeps the changes";

    page->selectMode(CAppointmentUI::kCampOfficerMode, true);
    // The yes undoes the swap and then goes on to the mode asked for. Officer 20 returns to rank 5
    // and 21 to rank 20, although each rank was in the other's hands.
    page->onLeaveAnswer(1);
    EXPECT_EQ(page->mode(), CAppointmentUI::kCampOfficerMode);
    EXPECT_EQ(byId(20)->getOfficial(), office(5));
    EXPECT_EQ(byId(21)->getOfficial(), office(20));
    EXPECT_EQ(byId(22)->getOfficial(), office(3)) << "only officers who held a rank at entry are put back";
    EXPECT_EQ(byId(20)->getLoyalty(), loyalty20) << "loyalty as it was, the rank's share counted once";
    // The relation, too, must show no trace of a rank taken and given back.
    EXPECT_EQ(byId(21)->findRelation(leader(0)->id, found), relation21);
}

TEST_F(AppointmentModes, ConfirmedPromotionsAreAnnouncedAndKeptAndDismissAllSparesTheLocked)
{
    // The three start on offices 1, 2 and 3 and move to 60, 61 and 62, so each change counts as a
    // promotion.
    for (int k = 0; k < 3; ++k)
        byId(20 + k)->setOfficial(office(1 + k));
    page->open(CAppointmentUI::kRankMode);
    // Level 1 to level 3: all three rose.
    for (int k = 0; k < 3; ++k)
        give(60 + k, byId(20 + k));
    page->confirmPage(0);
    ASSERT_EQ(illustrations.shown, std::vector<int>{CAppointmentUI::kPromotion});
    // Three officers rose, but the phrase spells out just the first two names.
    const std::string phrase =
        pagetext::fullName(byId(20)) + ", " + pagetext::fullName(byId(21)) + pagetext::formatTextPlain(8472, 3);
    EXPECT_EQ(illustrations.captions[0][0], pagetext::formatTextMarkup(8471, phrase));
    EXPECT_FALSE(page->changesPending());
    // This time the mode changes without a question, since confirming left nothing pending.
    page->selectMode(CAppointmentUI::kCampOfficerMode, true);
    EXPECT_EQ(byId(20)->getOfficial(), office(60)) << "confirmed ranks stay";

    // Officer 21 holds this office, so the lock has to keep him in it when the rest are dismissed.
    office(61)->locked = 1;
    page->selectMode(CAppointmentUI::kRankMode, true);
    page->onDismissAllClicked();
    EXPECT_EQ(byId(21)->getOfficial(), office(61)) << "a locked office is kept";
    EXPECT_EQ(leader(0)->getOfficial(), office(kRuler)) << "the leader keeps his";
    EXPECT_TRUE(page->changesPending());
    // Office records are shared between tests, so the lock is taken off again.
    office(61)->locked = 0;
}

// The lock box of the office's row among the rows the list has built.
cocos2d::ui::CheckBox* lockBoxOf(const CGameListVertical2* list, const COfficial* position)
{
    // Only rows that have been built can be found, and hidden ones are passed over; an office
    // without such a row gives null. The box carries its office as user data, which ties it to the
    // right row.
    for (cocos2d::Node* row : list->getRowsNode()->getChildren()) {
        auto* box = dynamic_cast<cocos2d::ui::CheckBox*>(row->getChildByTag(COfficialPositionSelectList::kLockTag));
        if (box != nullptr && box->getUserData() == position && row->isVisible())
            return box;
    }
    return nullptr;
}

int indexOf(const CGameListVertical2* list, const void* element)
{
    for (int i = 0; i < list->getItemCount(); ++i)
        if (list->getItem(i) == element)
            return i;
    // An absent element gives -1, which the callers rule out before they use the index.
    return -1;
}

TEST_F(AppointmentModes, LockingTheSelectedOfficeUnselectsAndMarksItAndUnlockingFreesItAgain)
{
    page->open(CAppointmentUI::kRankMode);
    auto* list = static_cast<COfficialPositionSelectList*>(page->positionList());
    // The list runs downward from 90 at index 0, so office 89 stands at index 1.
    const int index = indexOf(list, office(kRuler - 1));
    ASSERT_GE(index, 0);
    // The click goes through the list's own handler with a row obtained for that index, so it
    // selects as a player's click would.
    list->onItemClicked(list->obtainRow(index), index);
    // Selecting a position can open the table of officers, which this test does not need.
    if (CGameElementList* table = CGameElementList::getMain())
        table->closeList();
    ASSERT_TRUE(list->isIndexSelected(index));
    cocos2d::ui::CheckBox* box = lockBoxOf(list, office(kRuler - 1));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(box->isEnabled());

    // One toggle has to change three things together: the office's lock, the selection, which is
    // dropped, and the mark, which keeps the row from being chosen.
    list->onLockToggled(office(kRuler - 1));
    EXPECT_EQ(office(kRuler - 1)->locked, 1);
    EXPECT_FALSE(list->isIndexSelected(index));
    EXPECT_EQ(list->getSelectedCount(), 0);
    EXPECT_TRUE(list->isIndexMarked(index));
    // Looked up again because the toggle fills the row anew, and the box found before need not be
    // the one now shown.
    box = lockBoxOf(list, office(kRuler - 1));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isSelected()) << "the row is filled again with its lock";

    list->onLockToggled(office(kRuler - 1));
    EXPECT_EQ(office(kRuler - 1)->locked, 0);
    // The mark must be worked out again from the office and not just left standing from the lock.
    EXPECT_FALSE(list->isIndexMarked(index)) << "an office that is neither the leader's nor a ruler's is free";
    EXPECT_FALSE(lockBoxOf(list, office(kRuler - 1))->isSelected());
}

TEST_F(AppointmentModes, TheLeadersOfficeShowsATickedDisabledBoxAndARulerOfficeStaysMarkedWhenUnlocked)
{
    // A high office for the leader, so that the list reaches far enough to include 335, another
    // ruler office that no one holds.
    constexpr int kKing = 336;
    leader(0)->setOfficial(office(kKing));
    page->open(CAppointmentUI::kRankMode);
    auto* list = static_cast<COfficialPositionSelectList*>(page->positionList());
    cocos2d::ui::CheckBox* own = lockBoxOf(list, office(kKing));
    ASSERT_NE(own, nullptr);
    // The record itself is not locked, so the tick and the disabled state come from the leader
    // holding the office.
    EXPECT_EQ(office(kKing)->locked, 0);
    EXPECT_TRUE(own->isSelected()) << "the leader's office shows held whatever its lock";
    EXPECT_FALSE(own->isEnabled());

    // A ruler office nobody holds: locked and unlocked again, it is still not offered.
    const int index = indexOf(list, office(335));
    ASSERT_GE(index, 0);
    // Marked from the start without any lock, which is why a toggle there and back must not free
    // it.
    ASSERT_TRUE(list->isIndexMarked(index));
    list->onLockToggled(office(335));
    list->onLockToggled(office(335));
    EXPECT_EQ(office(335)->locked, 0);
    EXPECT_TRUE(list->isIndexMarked(index));
    // Clicking a marked row selects nothing.
    list->onItemClicked(list->obtainRow(index), index);
    EXPECT_FALSE(list->isIndexSelected(index));
    leader(0)->setOfficial(office(kRuler));
}

TEST_F(AppointmentModes, ARowsCellsComeFromItsTemplateAndItsOwnLockBoxLocksItsOffice)
{
    page->open(CAppointmentUI::kRankMode);
    auto* list = static_cast<COfficialPositionSelectList*>(page->positionList());
    COfficial* position = office(kRuler - 1);
    cocos2d::ui::CheckBox* box = lockBoxOf(list, position);
    ASSERT_NE(box, nullptr);
    cocos2d::Node* row = box->getParent();
    struct Cell {
        int tag;
        int column;
    };
    // The columns do not follow the order of the tags: tag 1 shows column 547 and tag 2 shows 542.
    // The pairs therefore stand written out.
    for (const Cell& c : {Cell{0, 540}, Cell{1, 547}, Cell{2, 542}, Cell{3, 545}, Cell{4, 546}}) {
        auto* text = dynamic_cast<cocos2d::ui::Text*>(row->getChildByTag(c.tag));
        ASSERT_NE(text, nullptr) << c.tag;
        EXPECT_EQ(text->getString(), pagetext::cellText(position, c.column)) << c.tag;
    }
    const CGeneral* holder = camp(0)->findOfficerByOffice(position);
    auto* holderText = dynamic_cast<cocos2d::ui::Text*>(row->getChildByTag(COfficialPositionSelectList::kHolderTag));
    ASSERT_NE(holderText, nullptr);
    // A vacant office shows an empty text.
    EXPECT_EQ(holderText->getString(), holder ? pagetext::fullName(holder) : "");

    // The box each row copies from the template answers for its own office.
    tap(box);
    EXPECT_EQ(position->locked, 1);
    EXPECT_TRUE(list->isIndexMarked(indexOf(list, position)));
    // The box is looked up afresh, as locking has filled the row again.
    tap(lockBoxOf(list, position));
    EXPECT_EQ(position->locked, 0);
}

// Adds two treasures to the officers of the base fixture: three pieces of the first lie in the
// store, and the second is already in the hands of officer 22.
class AppointmentRewards : public AppointmentModes {
protected:
    void SetUp() override
    {
        AppointmentModes::SetUp();
        for (int k = 0; k < 2; ++k) {
            auto item = std::make_unique<CGameItem>();
            item->id = 990 + k;
            item->isnew = 1;
            item->itemclass = 11;
            item->etype = 44 + k;
            item->effect[0] = k == 0 ? 26 : 99;
            items.push_back(std::move(item));
        }
        camp(0)->addItem(items[0].get(), 3);
        byId(22)->giveExtItem(items[1].get());
        // Cleared last, so that the tests count just the reports their own steps make.
        CReportLog::getInstance()->clear();
    }
    void TearDown() override
    {
        // The slots point at items this fixture owns, so they are emptied before those items are
        // freed.
        for (int id : {20, 21, 22})
            std::fill(std::begin(byId(id)->extitem), std::end(byId(id)->extitem), nullptr);
        camp(0)->getItemList().clear();
        AppointmentModes::TearDown();
    }
    std::vector<std::unique_ptr<CGameItem>> items;
};

TEST_F(AppointmentRewards, EachPieceIsARowAndAHeldTreasureIsListedMarkedAndGivesNothing)
{
    page->open(CAppointmentUI::kRewardMode);
    const std::vector<void*> rows = shownItemsOf(page->rewardItems());
    // A stack is not one row: three pieces in store take three rows, and the held treasure makes
    // the fourth.
    ASSERT_EQ(rows.size(), 4u) << "three pieces in store and the one an officer holds";
    EXPECT_EQ(static_cast<TItemHolderRecord*>(rows[2])->item, items[0].get());
    const std::vector<void*> marked = markedOf(page->rewardItems());
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(static_cast<TItemHolderRecord*>(marked[0])->holder, byId(22));
    const std::vector<void*> receivers = shownItemsOf(page->rewardGenerals());
    EXPECT_EQ(std::count(receivers.begin(), receivers.end(), byId(22)), 0) << "his extra slot is taken";

    // A held treasure changes no hands, so no speech, relation or report comes of it.
    page->onRewardItemChosen(marked[0]);
    page->onRewardGeneralChosen(byId(20));
    page->confirmPage(0);
    EXPECT_EQ(byId(20)->getExtItem(0), nullptr);
    EXPECT_TRUE(CReportLog::getInstance()->lines().empty());
}

TEST_F(AppointmentRewards, AGivenTreasureLeavesTheStoreAndRaisesTheRelation)
{
    // Fixes the draws, so that the run gives the same gain each time; the check below still asks
    // just for a least gain of 50.
    seedRandom(5);
    page->open(CAppointmentUI::kRewardMode);
    page->onRewardItemChosen(shownItemsOf(page->rewardItems())[0]);
    page->onRewardGeneralChosen(byId(21));
    bool found = false;
    const int before = byId(21)->findRelation(leader(0)->id, found);
    page->confirmPage(0);
    // The officer gets the very item from the store and not a copy, while the store's count falls
    // from 3 to 2.
    EXPECT_EQ(byId(21)->getExtItem(0), items[0].get());
    EXPECT_EQ(camp(0)->getItemList().front().count, 2);
    EXPECT_GE(byId(21)->findRelation(leader(0)->id, found) - before, 50) << "the treasure's worth may add more";
    ASSERT_EQ(CReportLog::getInstance()->lines().size(), 1u);
    EXPECT_EQ(shownItemsOf(page->rewardItems()).size(), 4u) << "two pieces left in store and two held";
    // Officer 21 now holds a treasure beside officer 22, so the marked rows go from one to two
    // while the total stays at four.
    EXPECT_EQ(markedOf(page->rewardItems()).size(), 2u);
}

// Checks the order by itself, on three generals made here, without a page or a camp.
TEST(RewardCandidateOrder, TheSpecialAttributeLiftsAboveAbilityAndEqualKeysGoByHigherId)
{
    EXPECT_EQ(rewardSpecialAttribute(26), 284);
    EXPECT_EQ(rewardSpecialAttribute(27), 377);
    EXPECT_EQ(rewardSpecialAttribute(99), 0) << "an effect outside the table orders by ability alone";
    // The ids matter, because they settle a tie: 7001 and 7003 both get ability 50.
    CGeneral a(7001), b(7002), c(7003);
    a.setAbilityTotal(0, 50);
    b.setAbilityTotal(0, 80);
    c.setAbilityTotal(0, 50);
    std::vector<CGeneral*> order = {&a, &b, &c};
    // Sorted in place with no special attribute in play: 7002 leads with 80, then 7003 comes
    // before 7001 because the higher id wins between equals.
    rewardCandidateOrder(order, 0, 0);
    EXPECT_EQ(order, (std::vector<CGeneral*>{&b, &c, &a}));
}

} // namespace

namespace {

std::string richWords(MyRichText* rich)
{
    std::string words;
    // The runs are joined without a gap, so a figure is found even when its digits and its percent
    // sign lie in different runs.
    for (const cocos2d::Label* run : rich->getRunLabels())
        words += run->getString();
    return words;
}

TEST_F(AppointmentModes, TheBonusLinesShowTheHoldersRatioTruncatedToWholePercent)
{
    COfficeRatioTable* ratios = COfficeRatioTable::getInstance();
    // The table is shared and setRows() replaces it whole, so its values are copied out first and
    // put back at the end.
    std::vector<COfficeRatioTable::Row> saved(static_cast<std::size_t>(ratios->rowCount()));
    for (int r = 0; r < ratios->rowCount(); ++r)
        for (int n = 0; n < COfficeRatioTable::kColumns; ++n)
            saved[std::size_t(r)][std::size_t(n)] = ratios->value(r, n);
    COfficeRatioTable::Row row{};
    row.fill(0.257f);
    // With the same ratio in each of 300 rows, the holder's office does not matter. The value is
    // chosen to tell cutting from rounding: 0.257 is 25.7 percent, which shows as 25, where
    // rounding would show 26.
    ratios->setRows(std::vector<COfficeRatioTable::Row>(300, row));
    // The first line needs a holder to have a ratio at all; the second post is left vacant and
    // must show dashes.
    camp(0)->setDs(byId(20));
    page->open(CAppointmentUI::kCampOfficerMode);
    EXPECT_NE(richWords(page->bonusLine(0, 0)).find("25%"), std::string::npos) << richWords(page->bonusLine(0, 0));
    EXPECT_NE(richWords(page->bonusLine(1, 0)).find("---%"), std::string::npos) << "im is vacant";
    ratios->setRows(saved);
}

} // namespace
