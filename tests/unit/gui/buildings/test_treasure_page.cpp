// The treasure page over the test world (camp 0 the player's, capital city 1, its leader general 1, officer
// general 11): what the confirm button leads to, the preview's maps, stacks and the number pad, the chosen item
// held across a gift that returns the old item to the storehouse, treatment mode, the automatic award without
// candidates, the page kinds and the screen file's tags; the storehouse table's "Item" header over the shipped items.
#include "../PageFixture.h"
#include "../ScreenFilePaths.h"

#include "common/LanguageManager.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItem.h"
#include "general/CItemManager.h"
#include "general/ItemTraits.h"
#include "gui/buildings/CTreasureRewardUI.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/dialogs/CQueryMissionUI2.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/elements/ElementRecords.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/pages/TabPages.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"
#include "general/RelationRules.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

// The row handed to attachPage or openMapFrameMenu decides how the one shared page behaves: on 33
// treatmentMode() is false, on 21 it is true.
constexpr int kRewardRow = 33;
constexpr int kTreatmentRow = 21;

// Works on singletons (the page, its dialogs, the world's camps), so what one test leaves in them
// is visible to the next. SetUp and TearDown bracket that state: pages registered and
// unregistered, item slots and storehouse emptied. The fixture owns only the items in its vector;
// page and clerk are borrowed pointers.
class TreasurePage : public pagetest::PageTest {
protected:
    // The base SetUp has to run first, since officer(1) reads the world it prepares. The clerk
    // starts at weapon type 5 and loyalty 60, well under the cap of 100, so a gift has room to
    // raise it.
    void SetUp() override
    {
        PageTest::SetUp();
        CTreasureRewardUI::registerPages(true);
        page = CTreasureRewardUI::getInstance();
        ASSERT_NE(page, nullptr);
        clerk = officer(1);
        ASSERT_NE(clerk, nullptr);
        clerk->itemmainweapontype = 5;
        clerk->setLoyalty(60);
    }
    void TearDown() override
    {
        // Officers' slots and storehouse lines hold raw pointers into the items vector, which is
        // freed with the fixture after TearDown. Clearing both here keeps the world from pointing
        // at freed items.
        for (CGeneral* g : {leader(0), clerk})
            for (CGameItem*& held : g->item)
                held = nullptr;
        camp(0)->getItemList().clear();
        CTreasureRewardUI::destroyInstance();
        CTreasureRewardUI::registerPages(false);
        PageTest::TearDown();
    }
    // Builds an item directly, without CGameItemManager, and returns a borrowed pointer. It stays
    // valid while more items are made, because a growing vector moves only the unique_ptrs, not
    // the items. Pass unique as false for items that are to be stacked.
    CGameItem* makeItem(int id, int itemClass, int type, int level = 1, bool unique = true)
    {
        auto item = std::make_unique<CGameItem>();
        item->id = id;
        item->isnew = 1;
        item->itemclass = itemClass;
        item->etype = type;
        item->level = level;
        item->unique = unique ? 1 : 0;
        items.push_back(std::move(item));
        return items.back().get();
    }
    // The ability array has two halves: the first kRows entries name the ability, the next kRows
    // hold its bonus for the same row. Row 1 with ability 4 and bonus 3 sets ability[1] to 4 and
    // ability[kRows + 1] to 3.
    void withAbility(CGameItem* item, int row, int ability, int bonus)
    {
        item->ability[row] = ability;
        item->ability[CGameItem::kRows + row] = bonus;
    }
    // Same two-half layout as the abilities: the kind at row, its value at kRows + row.
    void withEffect(CGameItem* item, int row, int kind, int value)
    {
        item->effect[row] = kind;
        item->effect[CGameItem::kRows + row] = value;
    }
    // The page shown in a row's frame, the officer chosen.
    void openOn(int row, CGeneral* general)
    {
        // The page is attached to its row and city before it is shown, and the officer is chosen
        // last, on the lists that showing has built. With a null general the page keeps whatever
        // selection it makes itself, which the preselection test relies on.
        page->attachPage(row, city(1), 0);
        page->showPage(0);
        if (general)
            page->onGeneralSelected(general);
    }
    // Selection works on storehouse records, not on items, so tests translate the item here. Look
    // the record up right before use instead of keeping it: a gift changes the storehouse lines.
    TItemHolderRecord* listed(const CGameItem* item) const { return page->listedRecordOf(item); }

    CTreasureRewardUI* page = nullptr;
    CGeneral* clerk = nullptr;
    // Owner of the items from makeItem; items made through CGameItemManager do not belong here.
    std::vector<std::unique_ptr<CGameItem>> items;
};

// A weapon of type 5 (group 5) and one of type 10 (group 10), for an officer of weapon type 7 (group 5).
TEST_F(TreasurePage, TheConfirmButtonAsksRefusesOrGivesByTheSlotTheGroupTheCardAndTheRuler)
{
    using Step = CTreasureRewardUI::GiveStep;
    CGameItem* inGroup = makeItem(9001, 2, 5);
    CGameItem* outside = makeItem(9002, 2, 10);
    CGameItem* card = makeItem(92030, 7, 44);
    CGameItem* held = makeItem(9003, 2, 7);
    struct Case {
        bool occupied;
        CGameItem* item;
        bool ruler;
        Step expected;
    };
    // The order of the checks shows in the mixed rows: an occupied slot asks about replacing even
    // when the weapon is also outside the group, and the ruler is spared only the card's refusal,
    // not the two questions.
    const Case cases[] = {
        {false, inGroup, false, Step::Give},           {false, outside, false, Step::AskOutsideGroup},
        {true, inGroup, false, Step::AskReplace},      {true, outside, false, Step::AskReplace},
        {false, card, false, Step::RefuseCard},        {false, card, true, Step::Give},
        {false, outside, true, Step::AskOutsideGroup}, {true, inGroup, true, Step::AskReplace},
    };
    for (const Case& c : cases) {
        CGeneral* general = c.ruler ? leader(0) : clerk;
        // Set on each round because the officer switches between clerk and ruler. Slot 0 is
        // likewise rewritten, so an occupied case does not leak into the next one.
        general->itemmainweapontype = 7;
        general->item[0] = c.occupied ? held : nullptr;
        EXPECT_EQ(CTreasureRewardUI::confirmStep(general, c.item), c.expected)
            << "item " << c.item->id << " occupied " << c.occupied << " ruler " << c.ruler;
    }
    // With no officer or no item chosen the button leads nowhere.
    EXPECT_EQ(CTreasureRewardUI::confirmStep(nullptr, inGroup), Step::Nothing);
    EXPECT_EQ(CTreasureRewardUI::confirmStep(clerk, nullptr), Step::Nothing);
}

TEST_F(TreasurePage, AWeaponOutsideHisGroupIntoAFreeSlotIsAskedForAndGivenUnequipped)
{
    // The clerk keeps weapon type 5 from SetUp, so type 10 is outside his group while slot 0 is
    // free: the combination that leads to AskOutsideGroup.
    CGameItem* outside = makeItem(9002, 2, 10);
    camp(0)->addItem(outside, 1);
    openOn(kRewardRow, clerk);
    page->onItemSelected(listed(outside));
    ASSERT_EQ(page->selectedItem(), outside);
    // The confirm only opens the question; the gift itself happens when the box's OK button is
    // pressed below.
    page->confirmPage(0);
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_TRUE(box && box->isVisible());
    box->pressButton(CQueryMissionUI::kOkTag);
    EXPECT_EQ(clerk->getEquippedItem(0), nullptr) << "handed over, not worn";
    EXPECT_GT(clerk->getLoyalty(), 60) << "a gift all the same";
    // The line held a single piece, so it disappears instead of staying with a count of 0.
    EXPECT_TRUE(camp(0)->getItemList().empty());
}

TEST_F(TreasurePage, ThePreviewAddsTheNewPieceToWhatTheOldOneGaveAndLoses)
{
    CGameItem* old = makeItem(9010, 2, 5);
    withAbility(old, 0, 3, 5);  // shared ability
    withAbility(old, 1, 4, 3);  // only the old item
    withEffect(old, 0, 20, 4);  // shared effect kind
    withEffect(old, 1, 21, 2);  // only the old item
    old->skill[0] = 1;
    CGameItem* weapon = makeItem(9011, 2, 5);
    withAbility(weapon, 0, 3, 8);
    withAbility(weapon, 1, 6, 2);
    withEffect(weapon, 0, 20, 6);
    weapon->skill[0] = 1;
    weapon->skill[1] = 2;
    clerk->item[0] = old;
    const CTreasureRewardUI::Preview preview = CTreasureRewardUI::previewOf(clerk, weapon, 1);
    // Each entry is new minus old: ability 3 gives 8 - 5 = 3, ability 4 is lost with the old piece
    // for 0 - 3 = -3, and ability 6 is new for 2.
    EXPECT_EQ(preview.abilities, (std::map<int, int>{{3, 3}, {4, -3}, {6, 2}}));
    // Kind 20 gives 6 - 4 = 2, and kind 21, found only on the old item, gives -2.
    EXPECT_EQ(preview.effects, (std::map<int, int>{{20, 2}, {21, -2}})) << "the shared kind shows the change";
    // Skills are not subtracted: skill 1, on both items, maps to 2, while skill 2, only on the new
    // one, maps to 1.
    EXPECT_EQ(preview.skills, (std::map<int, int>{{1, 2}, {2, 1}}));
}

TEST_F(TreasurePage, LoyaltyPreviewsAreHeldAtAHundred)
{
    CGameItem* treasure = makeItem(9020, 10, 36, 5, false);
    for (auto& interest : clerk->interest)
        interest = 4;
    // Pins the gain that the table below is worked out from. If the gain rule changes, the test
    // stops here rather than failing with puzzling totals.
    ASSERT_EQ(itemLoyaltyGain(itemTraitsOf(treasure), clerk), 20);
    struct Case {
        int loyalty;
        int now;
        int after;
    };
    // With a gain of 20, 95 would reach 115 and is held at 100, while 50 reaches 70 unhindered. A
    // loyalty of 120 is already shown as 100 before the gift, so both ends of the preview are
    // capped.
    for (const Case c : {Case{95, 95, 100}, Case{120, 100, 100}, Case{50, 50, 70}}) {
        clerk->setLoyalty(c.loyalty);
        const CTreasureRewardUI::Preview preview = CTreasureRewardUI::previewOf(clerk, treasure, 1);
        EXPECT_EQ(preview.loyaltyNow, c.now) << c.loyalty;
        EXPECT_EQ(preview.loyaltyAfter, c.after) << c.loyalty;
    }
    camp(0)->addItem(treasure, 1);
    // The same numbers must reach the screen: row 1 carries the value before, 95, and the capped
    // value after, 100.
    clerk->setLoyalty(95);
    openOn(kRewardRow, clerk);
    page->onItemSelected(listed(treasure));
    EXPECT_NE(page->previewRowText(1).find("95"), std::string::npos) << page->previewRowText(1);
    EXPECT_NE(page->previewRowText(1).find("100"), std::string::npos) << page->previewRowText(1);
    EXPECT_FALSE(page->summaryText().empty());
    // The ruler's own rows say nothing of relation or loyalty, and he has no summary.
    page->onGeneralSelected(leader(0));
    page->onItemSelected(listed(treasure));
    EXPECT_EQ(page->previewRowText(0), "---");
    EXPECT_EQ(page->previewRowText(1), "---");
    EXPECT_EQ(page->summaryText(), "");
}

TEST_F(TreasurePage, AStackOfTenAsksHowManyAndAGiftOfFourLeavesSixUnchosen)
{
    // A non-unique item, so ten pieces share one storehouse line and choosing it raises the
    // question of how many.
    CGameItem* stack = makeItem(9030, 13, 51, 1, false);
    withEffect(stack, 0, 57, 1);
    camp(0)->addItem(stack, 10);
    openOn(kRewardRow, clerk);
    page->onItemSelected(listed(stack));
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    ASSERT_TRUE(pad && pad->isVisible());
    ASSERT_NE(pad->maximumCaption(), nullptr);
    EXPECT_NE(pad->maximumCaption()->getString().find("10"), std::string::npos) << pad->maximumCaption()->getString();
    // The number goes to the page directly through onCountEntered, so the pad is closed by hand;
    // left open, it would be seen by later tests.
    pad->hide();
    page->onCountEntered(4);
    EXPECT_EQ(page->giveCount(), 4);
    EXPECT_NE(page->countText().find("4"), std::string::npos);
    // Four of ten leave a line of 6. The line still exists, yet the selection is dropped, unlike
    // the weapon test further down, where the remaining pieces stay chosen.
    page->confirmPage(0);
    EXPECT_EQ(page->selectedCount(), 0) << "unchosen";
    EXPECT_EQ(page->selectedItem(), nullptr);
    ASSERT_EQ(camp(0)->getItemList().size(), 1u);
    EXPECT_EQ(camp(0)->getItemList()[0].count, 6);
}

TEST_F(TreasurePage, AStackOfTrainingItemsGivesOneAtATime)
{
    CGameItem* training = makeItem(9031, 13, 51, 1, false);
    // Effect kind 124 is the only difference in kind from the stack in the test above, and it is
    // what suppresses the pad.
    withEffect(training, 0, 124, 1);
    camp(0)->addItem(training, 5);
    openOn(kRewardRow, clerk);
    // The pad is shared: one an earlier test left open would hide whether this gift asks.
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (pad != nullptr)
        pad->hide();
    page->onItemSelected(listed(training));
    EXPECT_FALSE(pad && pad->isVisible()) << "no count to ask: the training comes once";
    EXPECT_EQ(page->giveCount(), 1);
    // One piece goes out of five although no count was entered, so 4 remain.
    page->confirmPage(0);
    ASSERT_EQ(camp(0)->getItemList().size(), 1u);
    EXPECT_EQ(camp(0)->getItemList()[0].count, 4);
}

// The random ability and skill books: the page stores its draw where the receiver reads it, from 1 up, so the
// ability or skill the message names is the one trained, and the amount stays the item's.
TEST_F(TreasurePage, ARandomBookTrainsTheAbilityOrSkillItNames)
{
    // Abilities grow at the plain rate (the test world's setting stops their growth).
    CCampManager* camps = CCampManager::getInstance();
    // The setting lives in the shared camp manager, so the old value is kept and put back at the
    // end of the test.
    const int growth = camps->getSetting(kGameGeneralGrown);
    camps->setSetting(kGameGeneralGrown, 2);
    std::vector<CGameItem*> books;
    for (int n = 0; n < 6; ++n) {
        books.push_back(makeItem(9080 + n, 13, 51, 1, false));
        // Odd n makes a skill book (107), even n an ability book (87), so six books give three of
        // each. The amount 40 lands in the second half of the effect array.
        withEffect(books.back(), 0, n % 2 == 1 ? 107 : 87, 40);
        camp(0)->addItem(books.back(), 1);
    }
    openOn(kRewardRow, clerk);
    for (CGameItem* book : books) {
        const bool skillBook = book->effect[0] == 107;
        // Copies taken before the gift, to find afterwards which entries moved. They are taken
        // anew for each book, so earlier training does not count as a change.
        const std::vector<int> skills(std::begin(clerk->skill), std::end(clerk->skill));
        const std::vector<int> exp(std::begin(clerk->abilityexp), std::end(clerk->abilityexp));
        const std::vector<int> grown(std::begin(clerk->dynamicability), std::end(clerk->dynamicability));
        // The officer is chosen again for each book, and the record is looked up only after that,
        // from the lists as they stand after the previous gift.
        page->onGeneralSelected(clerk);
        ASSERT_NE(listed(book), nullptr) << book->id;
        page->onItemSelected(listed(book));
        page->confirmPage(0);
        // The draw belongs in skill[0] or ability[0]; writing it over the effect's value half
        // would change how much is trained.
        EXPECT_EQ(book->effect[CGameItem::kRows], 40) << "the amount is kept";
        std::vector<int> changed;
        if (skillBook) {
            // The drawn number indexes the officer's skill array directly below, so the range is
            // asserted before it is used: 1 to 18, with 0 not a valid draw.
            ASSERT_GE(book->skill[0], 1);
            ASSERT_LE(book->skill[0], 18);
            for (std::size_t i = 0; i < skills.size(); ++i)
                if (clerk->skill[i] != skills[i])
                    changed.push_back(int(i));
            // A skill he already had at that level changes nothing; any change is the named one.
            EXPECT_LE(changed.size(), 1u);
            EXPECT_EQ(clerk->skill[book->skill[0]], 51);
        } else {
            ASSERT_GE(book->ability[0], 1);
            ASSERT_LE(book->ability[0], 29);
            // An entry counts as trained if either its experience or its grown ability moved, so
            // growth that shows in just one of the two arrays is still caught.
            for (std::size_t i = 0; i < exp.size(); ++i)
                if (clerk->abilityexp[i] != exp[i] || clerk->dynamicability[i] != grown[i])
                    changed.push_back(int(i));
            // Exactly one index must have moved, and it must be the drawn one. An off-by-one
            // between the draw and the receiver would show up here as a neighbouring index.
            EXPECT_EQ(changed, std::vector<int>{book->ability[0]});
        }
    }
    camps->setSetting(kGameGeneralGrown, growth);
}

// Three identical items in one storehouse line: the old weapon comes back as a new line behind it, and the
// page keeps the same item chosen for a second gift.
TEST_F(TreasurePage, OneOfThreeWeaponsGivenOverAnEquippedOneKeepsTheLineChosenForTheNext)
{
    CGameItem* worn = makeItem(9040, 2, 5);
    // Not unique, so three pieces can share one line; the worn weapon is a separate item and
    // therefore needs its own line when it comes back.
    CGameItem* three = makeItem(9041, 2, 5, 1, false);
    clerk->item[0] = worn;
    clerk->setCamp(camp(0));
    camp(0)->addItem(three, 3);
    openOn(kRewardRow, clerk);
    page->onItemSelected(listed(three));
    page->confirmPage(0);
    // Replacing asks through CQueryMissionUI2, a different box from the one used for a weapon
    // outside the group. Answer 1 goes through with the exchange.
    CQueryMissionUI2* box = CQueryMissionUI2::getInstance();
    ASSERT_TRUE(box && box->isVisible());
    box->pressAnswer(1);
    EXPECT_EQ(clerk->getEquippedItem(0), three);
    // The returned weapon changes the item list while a line is chosen. The page must still point
    // at the same item, now with 3 - 1 = 2 pieces, and be ready to give one more.
    EXPECT_EQ(page->selectedItem(), three);
    EXPECT_EQ(page->selectedCount(), 2);
    EXPECT_EQ(page->giveCount(), 1);
    EXPECT_TRUE(page->confirmAllowed());
    // The second gift from the same line, to the ruler's free hand.
    leader(0)->itemmainweapontype = 5;
    page->onGeneralSelected(leader(0));
    page->onItemSelected(listed(three));
    page->confirmPage(0);
    EXPECT_EQ(leader(0)->getEquippedItem(0), three);
    EXPECT_EQ(page->selectedCount(), 1);
}

TEST_F(TreasurePage, TreatmentListsTheIllAndTheMedicinesThatCureThem)
{
    CGameItem* light = makeItem(9050, 9, 32, 1, false);
    withEffect(light, 0, 11, 100); // health states 1..3
    CGameItem* plague = makeItem(9051, 9, 30, 1, false);
    withEffect(plague, 0, 7, 100); // health state 14 only
    CGameItem* sword = makeItem(9052, 2, 5);
    camp(0)->addItem(light, 2);
    camp(0)->addItem(plague, 1);
    camp(0)->addItem(sword, 1);
    // Puts the clerk in a state that the first medicine covers and the plague medicine does not,
    // so the item list has something to filter out.
    clerk->worsenHealth(2);
    openOn(kTreatmentRow, nullptr);
    EXPECT_TRUE(page->treatmentMode());
    EXPECT_EQ(page->listedGenerals(), std::vector<CGeneral*>{clerk}) << "the healthy ruler is not listed";
    EXPECT_TRUE(page->listedItems().empty()) << "no medicine before an officer is chosen";
    page->onGeneralSelected(clerk);
    // Of three storehouse lines one remains: the sword is no medicine, and the plague medicine
    // does not match his state.
    ASSERT_EQ(page->listedItems().size(), 1u);
    EXPECT_EQ(page->listedItems()[0]->item, light);
    page->onItemSelected(listed(light));
    page->confirmPage(0);
    // The cure brings him back to state 0, which also takes him off the list of the ill; with
    // nobody left to treat, the automatic button is disabled.
    EXPECT_EQ(clerk->getHealthState(), 0);
    EXPECT_TRUE(page->listedGenerals().empty()) << "the last ill officer was cured";
    EXPECT_FALSE(page->autoAwardButton()->isEnabled());
}

TEST_F(TreasurePage, TheAutomaticAwardWithoutADisloyalOfficerOnlyTalks)
{
    // Full loyalty for both officers of the camp, so nobody is left whom an award could help.
    for (CGeneral* g : {leader(0), clerk})
        g->setLoyalty(100);
    camp(0)->addItem(makeItem(9060, 10, 36, 2, false), 3);
    openOn(kRewardRow, nullptr);
    EXPECT_FALSE(page->hasAutoAwardCandidates());
    page->onAutoAwardClicked();
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    // The box is a shared instance that may not exist yet, so both a null and a hidden one count
    // as not asked.
    EXPECT_FALSE(box && box->isVisible()) << "nothing to ask";
    EXPECT_EQ(talkShown(), "shown");
    EXPECT_EQ(camp(0)->getItemList()[0].count, 3);
}

TEST_F(TreasurePage, APreselectedOfficerAndSlotNarrowBothLists)
{
    CGameItem* weapon = makeItem(9070, 2, 5);
    CGameItem* treasure = makeItem(9071, 10, 36, 1, false);
    camp(0)->addItem(weapon, 1);
    camp(0)->addItem(treasure, 1);
    // Set before the page opens, because the lists are narrowed as it is shown. Slot 0 takes the
    // weapon and leaves the treasure out.
    page->setPreselection(clerk, 0);
    openOn(32, nullptr);
    EXPECT_EQ(page->listedGenerals(), std::vector<CGeneral*>{clerk});
    EXPECT_EQ(page->selectedGeneral(), clerk);
    ASSERT_EQ(page->listedItems().size(), 1u);
    EXPECT_EQ(page->listedItems()[0]->item, weapon);
    CGeneral* told = nullptr;
    // The callback writes to a local by reference, so it may only fire while this test body runs;
    // the page is destroyed in TearDown.
    page->setOnGiven([&told](CGeneral* g) { told = g; });
    page->onItemSelected(listed(weapon));
    page->confirmPage(0);
    EXPECT_EQ(told, clerk) << "the details screen is told once";
    // Resetting does what closing the frame does. Without it the next opening would still list the
    // clerk alone.
    page->resetPage();
    openOn(kRewardRow, nullptr);
    EXPECT_GT(page->listedGenerals().size(), 1u) << "the frame's close drops the preselection";
}

// The events panel's item opens the treatment row: its title says it lists the ill and injured, while the
// reward rows keep their captions.
TEST_F(TreasurePage, TheFramesTitleNamesTreatmentOnlyOnTheTreatmentRow)
{
    CLanguageManager* texts = CLanguageManager::getInstance();
    const struct {
        int row;
        int title;
        // Treatment comes first and last, around the reward row, so the title is seen to change in
        // both directions and not just to keep its first value.
        bool treatment;
    } cases[] = {{kTreatmentRow, 71561, true}, {kRewardRow, 71558, false}, {kTreatmentRow, 71561, true}};
    for (const auto& c : cases) {
        // Opens the whole frame instead of attaching the page alone, since the title belongs to
        // the frame. It is closed at the end of each round so the next row starts from a fresh
        // opening.
        openMapFrameMenu(c.row, city(1), 0);
        CBaseLayerMapUI* frame = CBaseLayerMapUI::getInstance();
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->title(), nullptr);
        EXPECT_EQ(page->treatmentMode(), c.treatment) << "row " << c.row;
        EXPECT_EQ(frame->title()->getString(), texts->getText(c.title)) << "row " << c.row;
        frame->closeFrame(nullptr);
    }
    // Compared as strings, so the texts themselves must differ and not merely their addresses.
    EXPECT_NE(std::string(texts->getText(71561)), std::string(texts->getText(15)));
}

TEST_F(TreasurePage, BothPageKindsGiveThePage)
{
    // Two page kinds lead to the same instance; the row, not the kind, is what sets the mode in
    // these tests.
    EXPECT_EQ(pagetest::framePageOfKind(22), page);
    EXPECT_EQ(pagetest::framePageOfKind(23), page);
}

TEST_F(TreasurePage, EveryTagPathOfTheScreenFileResolves)
{
    // Each path is a chain of child tags from the root down: {329, 10, 1, 0} is child 329, its
    // child 10, then 1, then 0. Paths that do not resolve come back as strings, so a failure names
    // the missing ones.
    const std::vector<std::vector<int>> paths = {
        {326}, {327}, {329}, {2781}, {1000}, {329, 217},
        {329, 0}, {329, 1}, {329, 2}, {329, 3}, {329, 4}, {329, 5}, {329, 6}, {329, 7},
        {329, 10, 0, 0}, {329, 10, 1, 0}, {329, 11, 0, 0}, {329, 11, 1, 0},
        {329, 12, 0, 0}, {329, 12, 1, 0}, {329, 13, 0, 0}, {329, 13, 1, 0},
        {329, 20, 0}, {329, 21, 0}, {329, 22, 0}, {329, 23, 0},
    };
    EXPECT_EQ(pagetest::missingScreenPaths(CTreasureRewardUI::kScreenFile, paths), std::vector<std::string>{});
    cocos2d::Node* holder = cocos2d::Node::create();
    cocos2d::Node* root = loadScreenLayout(holder, CTreasureRewardUI::kScreenFile);
    ASSERT_NE(root, nullptr);
    // These two nodes are looked up by name rather than by tag, and must be direct children of the
    // root, as getChildByName does not search deeper.
    EXPECT_NE(root->getChildByName("auto_depute"), nullptr);
    EXPECT_NE(root->getChildByName("auto_YLdepute"), nullptr);
}

TEST_F(TreasurePage, TheStorehouseTablesItemHeaderOrdersTheItemsByName)
{
    // The shipped items, whose sort numbers the "Item" header orders by.
    CItemManager::getInstance()->loadItems();
    std::vector<CGameItem*> made;
    // Takes the first 16 definitions marked unique that yield an item; one that yields none is
    // skipped. These items belong to CGameItemManager, not to the fixture's vector, so the test
    // deletes them itself.
    for (const auto& [id, definition] : CItemManager::getInstance()->getDefinitions())
        if (made.size() < 16 && definition->unique != 0)
            if (CGameItem* item = CGameItemManager::getInstance()->createItemFromDefinition(id)) {
                made.push_back(item);
                camp(0)->addItem(item, 1);
            }
    ASSERT_EQ(made.size(), 16u);
    openOn(kRewardRow, nullptr);
    page->itemList()->openElementTable();
    CGameElementList* table = CGameElementList::getItemList();
    ASSERT_TRUE(table && table->isVisible());

    // Reads the names in the order the table shows its rows. They are lowercased to compare
    // without regard to case, and the unsigned char parameter matters because tolower is undefined
    // for negative values.
    auto shownNames = [table] {
        std::vector<void*> rows;
        table->getInnerList()->getAllItems(rows);
        std::vector<std::string> names;
        for (void* row : rows) {
            char name[128] = "";
            std::string shown = static_cast<TItemHolderRecord*>(row)->item->getName(name, sizeof name);
            std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) { return std::tolower(c); });
            names.push_back(shown);
        }
        return names;
    };
    const std::vector<std::string> before = shownNames();
    ASSERT_EQ(before.size(), 16u);
    // If the rows already stood in order, the ascending check could pass without the header doing
    // anything.
    ASSERT_FALSE(std::is_sorted(before.begin(), before.end())) << "the first items already stand in name order";
    // The first click orders from the top down, the second from the bottom up, as every header does.
    table->onHeaderClicked(508);
    const std::vector<std::string> descending = shownNames();
    // Checked through reverse iterators: ascending from the back means descending from the front.
    // Equal names next to each other are accepted.
    EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend())) << ::testing::PrintToString(descending);
    table->onHeaderClicked(508);
    const std::vector<std::string> ascending = shownNames();
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end())) << ::testing::PrintToString(ascending);
    // The order matters: the table's rows lead to storehouse records and those to the items, so
    // the table closes first, the storehouse is emptied next, and only then are the items deleted.
    table->closeList();
    camp(0)->getItemList().clear();
    for (CGameItem* item : made)
        CGameItemManager::getInstance()->deleteItem(item);
}

} // namespace
