// The handle page over the test world (camp 0 with cities 1 and 2, its leader general 1): dismissing officers,
// releasing and executing the captives of the camp's cities with every fame, relation and report effect, the
// page's count that the captive screen's execution reads, and the question and previews the page shows first.
#include "../RecruitPageSupport.h"
#include "../ScreenFilePaths.h"

#include "common/ReportLog.h"
#include "general/CWork.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/officers/CHandleUI.h"
#include "game/orders/Captives.h"
#include "gui/pages/PageColumns.h"
#include "general/CGameItem.h"
#include "gui/elements/ElementRecords.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/pages/TabPages.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using recruittest::clickItem;

// The cast back from void* suits the dismiss and captive lists, whose entries are generals. The
// item holder list has records as entries and is read by entryOf instead.
std::vector<CGeneral*> listedGenerals(CGameListVertical2* list)
{
    std::vector<CGeneral*> out;
    for (void* item : recruittest::itemsOf(list))
        out.push_back(static_cast<CGeneral*>(item));
    return out;
}

bool contains(const std::vector<CGeneral*>& list, const CGeneral* g)
{
    return std::find(list.begin(), list.end(), g) != list.end();
}

class HandlePage : public recruittest::CandidateWorld {
protected:
    void SetUp() override
    {
        CandidateWorld::SetUp();
        CHandleUI::registerPage();
        page = CHandleUI::getInstance();
        ASSERT_NE(page, nullptr);
        ruler = leader(0);
        // Fixed starting fames, far enough above zero for the largest falls tested in one step:
        // 150 of prestige and 30 of notoriety. The tests read the totals and compare differences.
        ruler->prestige = 1000;
        ruler->notoriety = 200;
    }
    void TearDown() override
    {
        CHandleUI::destroyInstance();
        CHandleUI::unregisterPage();
        CandidateWorld::TearDown();
    }
    CGeneral* addOfficer(int id, CCity* where)
    {
        CGeneral* g = general(id);
        g->setCamp(camp(0));
        where->addOfficer(g);
        return g;
    }
    // A captive of camp 1 held in the capital.
    CGeneral* addCaptive(int id)
    {
        // Three things must agree for a captive: he still belongs to camp 1, the city of camp 0
        // has him in its captive list, and his personal state says so.
        CGeneral* g = general(id);
        g->setCamp(camp(1));
        city(1)->addCaptive(g);
        g->setPersonalState(CGeneral::kCaptiveInCity);
        return g;
    }
    void choose(CGeneralListVertical* list, std::initializer_list<CGeneral*> generals)
    {
        for (CGeneral* g : generals)
            ASSERT_TRUE(clickItem(list, g)) << g->getId();
    }
    int reportsOfKind2() const
    {
        // The log is a singleton and may already hold lines, so tests take this count before an
        // action and compare the difference.
        const CReportLog* log = CReportLog::getInstance();
        int n = 0;
        for (const auto& line : log->lines())
            n += line.kind == 2 ? 1 : 0;
        return n;
    }

    CHandleUI* page = nullptr;
    CGeneral* ruler = nullptr;
};

TEST_F(HandlePage, TheKindGivesThePageAndTheLeaderSatrapOfficesAndAwayOfficersAreNeverOffered)
{
    cocos2d::Node* made = nullptr;
    CComboProtocol* slots = nullptr;
    createTabPage(CHandleUI::kPageKind, made, slots);
    EXPECT_EQ(made, page);

    CGeneral* minister = addOfficer(50, city(1));
    camp(0)->setDs(minister);
    CGeneral* away = addOfficer(51, city(1));
    away->getWork()->setType(30);
    CGeneral* plain = addOfficer(52, city(1));
    // Officer 2 is made satrap of his city here, which gives the list a third reason, next to
    // office and work, to leave someone out.
    city(2)->setSatrap(officer(2));
    page->showPage(0);
    ASSERT_EQ(page->mode(), CHandleUI::kEquipmentMode) << "the page opens on its first mode";
    // The page opens on the equipment mode, so the dismiss mode must be entered before its list is
    // read.
    page->enterMode(CHandleUI::kDismissMode);
    const std::vector<CGeneral*> shown = listedGenerals(page->dismissList());
    EXPECT_TRUE(contains(shown, plain));
    EXPECT_FALSE(contains(shown, ruler));
    EXPECT_FALSE(contains(shown, minister)) << "an office holder";
    EXPECT_FALSE(contains(shown, officer(2))) << "a satrap";
    EXPECT_FALSE(contains(shown, away)) << "away on work";
    EXPECT_FALSE(page->confirmAllowed());
}

TEST_F(HandlePage, DismissingThreeOfficersCostsThePrestigeAndTheirRelationAndLeavesThemFree)
{
    // Two stand in city 1 and the third in city 2, so that the check on city 2's free generals
    // proves that a dismissed officer stays where he was.
    std::vector<CGeneral*> three = {addOfficer(50, city(1)), addOfficer(51, city(1)), addOfficer(52, city(2))};
    for (CGeneral* g : three)
        g->setRelationWith(ruler, 100);
    page->showPage(0);
    page->enterMode(CHandleUI::kDismissMode);
    choose(page->dismissList(), {three[0], three[1], three[2]});
    ASSERT_TRUE(page->confirmAllowed());
    // The question names the first officer and its number includes him: three chosen gives "3 in
    // all".
    EXPECT_EQ(page->dismissQuestion(),
              "Dismiss " + pagetext::fullName(three[0]) + " and the others, 3 in all, from our service?");
    const int prestige = ruler->getTotalPrestige();
    const int reports = reportsOfKind2();
    // The answers are 0 for cancel and 1 for go ahead. The cancel runs first, so the same choice
    // must survive it and still be there for the second answer.
    page->onDismissAnswer(0);
    EXPECT_EQ(ruler->getTotalPrestige(), prestige) << "a cancel changes nothing";
    page->onDismissAnswer(1);
    // Three times 50 for the three officers.
    EXPECT_EQ(ruler->getTotalPrestige(), prestige - 150);
    EXPECT_EQ(reportsOfKind2(), reports + 3);
    for (CGeneral* g : three) {
        // Each of the three ends at -450. The 550 is taken in full from each relation and not
        // shared out among them.
        EXPECT_EQ(g->getRelation(ruler->getId()), 100 - 550) << g->getId();
        EXPECT_EQ(g->getCamp(), nullptr) << g->getId();
    }
    const auto& frees = city(2)->getFreeGeneralList();
    EXPECT_NE(std::find(frees.begin(), frees.end(), three[2]), frees.end()) << "he stays in his city";
    EXPECT_FALSE(contains(listedGenerals(page->dismissList()), three[0]));
    EXPECT_EQ(page->handledCount, 3);
    ASSERT_FALSE(illustrations.shown.empty());
    EXPECT_EQ(illustrations.shown.back(), CHandleUI::kDismissIllustration);
}

TEST_F(HandlePage, ReleasingThreeAndExecutingTwoMoveTheLeadersFameAsThePreviewShows)
{
    std::vector<CGeneral*> captives;
    for (int id = 60; id < 65; ++id)
        captives.push_back(addCaptive(id));
    page->showPage(0);
    page->enterMode(CHandleUI::kReleaseMode);
    choose(page->captiveList(), {captives[0], captives[1], captives[2]});
    const int prestige = ruler->getTotalPrestige();
    const int notoriety = ruler->getTotalNotoriety();
    // Read before the confirmation, because confirming clears the choice the figures depend on.
    // With a total of 1000 the text shows 1000 turning into 1075, that is 25 for each of three
    // captives.
    EXPECT_EQ(page->previewText(CHandleUI::kReleaseMode, 0),
              std::to_string(prestige) + "→" + std::to_string(prestige + 75));
    page->confirmPage(0);
    EXPECT_EQ(ruler->getTotalPrestige(), prestige + 75);
    // Ten less for each of the three released.
    EXPECT_EQ(ruler->getTotalNotoriety(), notoriety - 30);
    EXPECT_FALSE(page->confirmAllowed()) << "the list is refilled and nothing chosen";
    EXPECT_EQ(illustrations.shown.back(), CHandleUI::kReleaseIllustration);

    page->enterMode(CHandleUI::kExecuteMode);
    choose(page->captiveList(), {captives[3], captives[4]});
    // Counted after the release, so that its reports do not mix with the two expected from the
    // execution.
    const int reports = reportsOfKind2();
    page->confirmPage(0);
    // The totals run on from the release: 75 gained and two times 50 lost leave the prestige 25
    // below the start, and the notoriety below ends 70 above it.
    EXPECT_EQ(ruler->getTotalPrestige(), prestige + 75 - 100);
    EXPECT_EQ(ruler->getTotalNotoriety(), notoriety - 30 + 100);
    EXPECT_EQ(captives[3]->getPersonalState(), CGeneral::kDead);
    EXPECT_EQ(reportsOfKind2(), reports + 2);
    EXPECT_EQ(illustrations.shown.back(), CHandleUI::kExecuteIllustration);
    // The captions must not be empty before front() is read. The number in the caption counts both
    // executed captives, the named one included.
    ASSERT_FALSE(illustrations.captions.back().empty());
    EXPECT_EQ(illustrations.captions.back().front(),
              pagetext::fullName(captives[3]) + " and the others (2) went to the block.");
}

TEST_F(HandlePage, RelativesTurnByTheirClosenessAndASwornBrotherOfTheClanCountsTwice)
{
    CGeneral* captive = addCaptive(60);
    CGeneral* close = general(70);
    CGeneral* distant = general(71);
    CGeneral* brother = general(72);
    for (CGeneral* g : {captive, close, distant, brother}) {
        // A common ancestor makes the four one clan. The captive keeps the state addCaptive gave
        // him, while the other three get state 1.
        g->ancestors = leader(2);
        g->birth = campaignInPlay().year - 30;
        if (g != captive)
            g->setPersonalState(1);
    }
    // The brother is now related in two ways, through the clan and through this list, and
    // captiveRelatives must return him once for each.
    captive->brother.push_back(brother);
    // 200 and 199 lie on the two sides of the limit between close and distant, which the execution
    // below tells apart.
    captive->setRelationWith(close, 200);
    captive->setRelationWith(distant, 199);
    captive->setRelationWith(brother, 250);
    const std::vector<CGeneral*> relatives = orders::captiveRelatives(captive, ruler);
    EXPECT_EQ(std::count(relatives.begin(), relatives.end(), brother), 2);

    // Set to zero so that the relation after the release is the gain itself: 15 for each of his
    // two entries, 30 together.
    brother->setRelationWith(ruler, 0);
    page->releaseGenerals({captive}, 0);
    EXPECT_EQ(brother->getRelation(ruler->getId()), 30) << "two times 15";

    CGeneral* executed = addCaptive(61);
    for (CGeneral* g : {executed})
        g->ancestors = leader(2);
    executed->setRelationWith(close, 200);
    executed->setRelationWith(distant, 199);
    // Both relations start from zero again, because the release above may have moved them.
    close->setRelationWith(ruler, 0);
    distant->setRelationWith(ruler, 0);
    page->executeGenerals({executed}, 0);
    // The relative at 200 drops to the bottom value at once, the one at 199 loses 300. One point
    // of closeness makes the whole difference.
    EXPECT_EQ(close->getRelation(ruler->getId()), -9999);
    EXPECT_EQ(distant->getRelation(ruler->getId()), -300);
}

TEST_F(HandlePage, ASoughtCaptiveIsNotOfferedAndAnExecutionCostsFiftyForEachExecuted)
{
    CGeneral* sought = addCaptive(60);
    CGeneral* held = addCaptive(61);
    // Both captives share city, camp and state, so the search started on this one is the sole
    // difference between them.
    officer(1)->getWork()->startSeekGeneral(sought);
    page->showPage(0);
    page->enterMode(CHandleUI::kExecuteMode);
    const std::vector<CGeneral*> shown = listedGenerals(page->captiveList());
    EXPECT_FALSE(contains(shown, sought));
    EXPECT_TRUE(contains(shown, held));

    // Three officers handled on the page before: a single execution still costs 50, for the one executed.
    std::vector<CGeneral*> three = {addOfficer(50, city(1)), addOfficer(51, city(1)), addOfficer(52, city(1))};
    page->dismiss(three);
    // Read after the dismissal, so its own cost stays out of the comparison. The page's count
    // already stands at three, and a cost taken from that count would be more than 50.
    const int prestige = ruler->getTotalPrestige();
    page->executeGenerals({held}, 0);
    EXPECT_EQ(ruler->getTotalPrestige(), prestige - 50);
}

// ---- the extra item mode

class HandleExtraItems : public HandlePage {
protected:
    void TearDown() override
    {
        // The fixture owns the items while the generals hold plain pointers to them. They are
        // taken off their owners before the base class takes the world down and before the items
        // are freed. An item without an owner is skipped.
        for (auto& item : items)
            if (CGeneral* owner = item->getOwner())
                owner->removeItem(item.get());
        HandlePage::TearDown();
    }
    // A keepsake of the class and type in the officer's first extra slot.
    CGameItem* keepsake(CGeneral* holder, int itemClass, int type)
    {
        auto item = std::make_unique<CGameItem>();
        // The list of items only grows during a test, so its size gives distinct ids: 4000, 4001
        // and so on.
        item->id = 4000 + static_cast<int>(items.size());
        item->isnew = 1;
        item->itemclass = itemClass;
        item->etype = type;
        item->level = 2;
        item->namestr = "Keepsake " + std::to_string(items.size());
        // The general gets the plain pointer before the ownership moves into the list. That is
        // sound because moving a unique_ptr, or growing the vector, does not move the item itself.
        holder->giveExtItem(item.get());
        items.push_back(std::move(item));
        return items.back().get();
    }
    void openExtraMode()
    {
        page->showPage(0);
        page->enterMode(CHandleUI::kExtraItemMode);
        ASSERT_EQ(page->mode(), CHandleUI::kExtraItemMode);
    }
    // The record belongs to the page's list, so tests look it up again after the list has been
    // filled anew. Null means that the general is not listed.
    const TItemHolderRecord* entryOf(const CGeneral* holder) const
    {
        for (void* element : recruittest::itemsOf(page->holderList()))
            if (static_cast<TItemHolderRecord*>(element)->holder == holder)
                return static_cast<TItemHolderRecord*>(element);
        return nullptr;
    }
    int stored(const CGameItem* item) const
    {
        // Entries are matched by pointer, so another item with equal values does not count. An
        // item that is not in the storehouse gives 0.
        for (const CampItemEntry& entry : camp(0)->getItemList())
            if (entry.item == item)
                return entry.count;
        return 0;
    }

    std::vector<std::unique_ptr<CGameItem>> items;
};

TEST_F(HandleExtraItems, TheHolderPanelShowsTheChangesTheReclaimMakes)
{
    struct Case {
        const char* what;
        int itemClass;
        int loyalty;
        std::string relationLine, loyaltyLine;
    };
    const std::string to = " " + std::string("\xE2\x86\x92") + " ";
    const std::string loyalty = pagetext::columnCaption(12);
    // Class 8 costs 50 of relation (100 to 50) and class 11 costs 120 (100 to -20). Both cost 30
    // of loyalty (90 to 60), but a loyalty of 20 stops at 0 and does not turn negative.
    const Case cases[] = {
        {"a keepsake", 8, 90, "Relation:  100" + to + "50", loyalty + ":  90" + to + "60"},
        {"a prized item", 11, 90, "Relation:  100" + to + "-20", loyalty + ":  90" + to + "60"},
        {"a disloyal holder", 8, 20, "Relation:  100" + to + "50", loyalty + ":  20" + to + "0"},
    };
    int id = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new officer for each case, 50 to 52, so that no figure carries over from the case
        // before.
        CGeneral* holder = addOfficer(id++, city(1));
        // Given first: the gift itself raises his loyalty and relation.
        keepsake(holder, c.itemClass, 46);
        holder->setRelationWith(ruler, 100);
        holder->loyalty = c.loyalty;
        openExtraMode();
        page->selectHolder(entryOf(holder));
        ASSERT_TRUE(page->confirmAllowed());
        EXPECT_EQ(page->holderName(), pagetext::cellText(holder, 1));
        EXPECT_EQ(page->holderLine(0), c.relationLine);
        EXPECT_EQ(page->holderLine(1), c.loyaltyLine);
        // His extra slot is emptied before the next case begins, which leaves that case's own
        // holder with a keepsake.
        holder->returnExtItem();
    }
    // The leader gives his back at no cost: no figures.
    keepsake(ruler, 8, 46);
    openExtraMode();
    page->selectHolder(entryOf(ruler));
    EXPECT_EQ(page->holderLine(0), "Relation: ---");
}

TEST_F(HandleExtraItems, AReclaimTakesTheItemIntoTheStorehouseAndReportsTheRealLoss)
{
    CGeneral* holder = addOfficer(50, city(2));
    CGameItem* prized = keepsake(holder, 11, 46);
    // Set after the gift, which changes both figures itself. The reclaim must then bring 300 to
    // 180 and the loyalty of 80 to 50.
    holder->setRelationWith(ruler, 300);
    holder->loyalty = 80;
    CGeneral* other = addOfficer(51, city(1));
    keepsake(other, 8, 47);
    openExtraMode();
    ASSERT_NE(entryOf(holder), nullptr);
    ASSERT_NE(entryOf(other), nullptr);
    EXPECT_EQ(entryOf(ruler), nullptr) << "nothing in his extra slot";
    const int reports = reportsOfKind2();
    page->selectHolder(entryOf(holder));
    page->confirmPage(0);
    EXPECT_EQ(holder->getExtItem(0), nullptr);
    EXPECT_EQ(stored(prized), 1);
    EXPECT_EQ(holder->getRelation(ruler->getId()), 300 - 120);
    EXPECT_EQ(holder->getLoyalty(), 50);
    ASSERT_EQ(reportsOfKind2(), reports + 1);
    // The report must carry the loss that was really applied, 120 for this class, in brackets
    // behind the text.
    EXPECT_NE(CReportLog::getInstance()->lines().back().text.find("(-120)"), std::string::npos)
        << CReportLog::getInstance()->lines().back().text;
    ASSERT_FALSE(illustrations.shown.empty());
    EXPECT_EQ(illustrations.shown.back(), CHandleUI::kReclaimIllustration);
    EXPECT_EQ(entryOf(holder), nullptr) << "the list is filled anew";
    EXPECT_EQ(page->selectedHolder(), nullptr);
    EXPECT_FALSE(page->confirmAllowed());
}

TEST_F(HandleExtraItems, TheTypeFilterKeepsOneTypeAndAnEffectShowsItsNote)
{
    CGeneral* a = addOfficer(50, city(1));
    CGeneral* b = addOfficer(51, city(2));
    keepsake(a, 8, 46);
    keepsake(b, 8, 47);
    // The candidates are worked out without the mode being open. A filter of 0 takes all types,
    // another number takes the items whose etype equals it.
    EXPECT_EQ(page->holderCandidates(0).size(), 2u);
    EXPECT_EQ(page->holderCandidates(47), std::vector<CGeneral*>{b});
    openExtraMode();
    page->selectHolder(entryOf(a));
    EXPECT_FALSE(page->effectNoteShown()) << "a custom keepsake has no effect row";
}

// ---- the equipment mode

class HandleEquipment : public HandlePage {
protected:
    void TearDown() override
    {
        // The slots hold plain pointers to items the fixture owns, so they are cleared before the
        // world is taken down. A general who wears two items appears twice in the list, and
        // clearing him again does no harm.
        for (CGeneral* g : worn)
            for (CGameItem*& slot : g->item)
                slot = nullptr;
        HandlePage::TearDown();
    }
    // An item of the type (5 a weapon in slot 0, 1 armour in slot 2, 34 gear in slot 5) worn by the general.
    CGameItem* wear(CGeneral* g, int type, int ability, int bonus, int effect = 0)
    {
        auto item = std::make_unique<CGameItem>();
        // Numbered from 4100, apart from the keepsakes that start at 4000.
        item->id = 4100 + static_cast<int>(items.size());
        item->isnew = 1;
        item->itemclass = 2;
        item->etype = type;
        item->level = 3;
        item->namestr = "Gear " + std::to_string(items.size());
        item->ability[0] = ability;
        // The array has two halves: the first holds the ability's number, the entry kRows further
        // on holds its bonus. The effect array below is filled in the same way.
        item->ability[CGameItem::kRows] = bonus;
        if (effect > 0) {
            item->effect[0] = effect;
            item->effect[CGameItem::kRows] = 7;
        }
        // The slot is derived from the item's type, so etype must be set before this line. The
        // item is written straight into the slot.
        g->item[item->getEquipSlot()] = item.get();
        worn.push_back(g);
        items.push_back(std::move(item));
        return items.back().get();
    }
    void openEquipmentMode()
    {
        page->showPage(0);
        ASSERT_EQ(page->mode(), CHandleUI::kEquipmentMode);
    }
    int stored(const CGameItem* item) const
    {
        for (const CampItemEntry& entry : camp(0)->getItemList())
            if (entry.item == item)
                return entry.count;
        return 0;
    }
    // Counts the lines that contain the text. A line that contains it twice still counts once.
    int lines(const std::string& part) const
    {
        int n = 0;
        for (const std::string& line : page->effectLines())
            n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    std::vector<std::unique_ptr<CGameItem>> items;
    std::vector<CGeneral*> worn;
};

TEST_F(HandleEquipment, TheListHoldsOfficersAndCaptivesWhoWearSomethingByTheFilter)
{
    CGeneral* armed = addOfficer(50, city(1));
    addOfficer(51, city(1)); // wears nothing
    CGeneral* held = addCaptive(60);
    CGeneral* bare = addCaptive(61);
    wear(armed, 5, 3, 4);
    wear(held, 1, 3, 4);
    // The filter is 0 for both kinds, 1 for officers and 2 for captives. The comparison includes
    // the order, officers before captives.
    EXPECT_EQ(page->equipmentCandidates(0), (std::vector<CGeneral*>{armed, held}));
    EXPECT_EQ(page->equipmentCandidates(1), std::vector<CGeneral*>{armed});
    EXPECT_EQ(page->equipmentCandidates(2), std::vector<CGeneral*>{held}) << "a captive with nothing on is not listed";
    EXPECT_FALSE(contains(page->equipmentCandidates(0), bare));
}

TEST_F(HandleEquipment, TwoItemsOfOneAbilityGiveOneSummedLineAndTwoEffectsTwoLines)
{
    CGeneral* officer = addOfficer(50, city(1));
    // Both items raise ability 3 and carry effect 30, in slots 0 and 2, so one pair shows that
    // abilities are merged and effects are not.
    wear(officer, 5, 3, 4, 30);
    wear(officer, 1, 3, 6, 30);
    openEquipmentMode();
    page->chooseGeneral(officer);
    EXPECT_FALSE(page->confirmAllowed()) << "nothing marked";
    page->onEquipmentSlot(4); // empty: only the click
    EXPECT_FALSE(page->slotMarked(4));
    page->markAllSlots();
    EXPECT_TRUE(page->slotMarked(0));
    EXPECT_TRUE(page->slotMarked(2));
    ASSERT_TRUE(page->confirmAllowed());
    int abilityLines = 0;
    int effectLines = 0;
    for (const CHandleUI::EffectRecord& r : page->equipmentEffects()) {
        // An ability's record has the ability's own number, and its amount is 4 + 6 = 10. An
        // effect's record has 1000 added to its number, so effect 30 appears as 1030, once for
        // each item.
        if (r.id == 3) {
            ++abilityLines;
            EXPECT_EQ(r.amount, 10) << "the two bonuses summed";
        }
        effectLines += r.id == 1030 ? 1 : 0;
    }
    EXPECT_EQ(abilityLines, 1);
    EXPECT_EQ(effectLines, 2);
    EXPECT_EQ(page->effectLines().size(), page->equipmentEffects().size());
    page->onEquipmentSlot(2);
    EXPECT_FALSE(page->slotMarked(2)) << "a second click takes the mark off";
}

TEST_F(HandleEquipment, TheLeaderShowsNoFiguresAndAnswersWithHisOwnWords)
{
    wear(ruler, 5, 3, 4);
    openEquipmentMode();
    page->chooseGeneral(ruler);
    page->markAllSlots();
    EXPECT_EQ(lines("---"), 2) << "relation and loyalty";
    // Taken before the confirmation, which empties the slot; the pointer is needed afterwards to
    // find the weapon in the storehouse.
    CGameItem* weapon = ruler->getEquippedItem(0);
    page->confirmPage(0);
    EXPECT_EQ(ruler->getEquippedItem(0), nullptr);
    EXPECT_EQ(stored(weapon), 1);
    EXPECT_EQ(talkShown(), "shown");
    EXPECT_EQ(page->chosenGeneral(), nullptr) << "the mode starts again";
}

TEST_F(HandleEquipment, ACaptiveKeepsHisLoyaltyButThinksLessOfTheLeader)
{
    CGeneral* held = addCaptive(60);
    CGameItem* armour = wear(held, 1, 3, 4);
    held->loyalty = 70;
    held->setRelationWith(ruler, 500);
    openEquipmentMode();
    page->chooseGeneral(held);
    page->onEquipmentSlot(2);
    ASSERT_TRUE(page->slotMarked(2));
    // The first record is the relation's. Its amount is positive although the relation falls, so
    // it is subtracted below. It must be read before the confirmation, after which the marks it
    // rests on are gone.
    const int gain = page->equipmentEffects().front().amount;
    const int reports = reportsOfKind2();
    page->confirmPage(0);
    EXPECT_EQ(held->getEquippedItem(2), nullptr);
    EXPECT_EQ(stored(armour), 1);
    EXPECT_EQ(held->getLoyalty(), 70);
    EXPECT_EQ(held->getRelation(ruler->getId()), 500 - gain);
    EXPECT_EQ(reportsOfKind2(), reports + 1) << "his camp's report of the loss";
}

// Every node the equipment mode (panel 77) and the extra item mode (panel 79) bind: the list holders, the
// holder panels' portrait, flag, name, info and figure lines and six item slots, the effect view's holder, the
// "Take all" button and the extra item's effect note with its text.
TEST_F(HandlePage, EveryNodeTheItemModesReadIsInTheScreenFile)
{
    // The paths run from the root downwards, and the first tag is the panel of the mode. The loops
    // below add the nodes under each holder panel, child 2 of its mode's panel.
    std::vector<std::vector<int>> paths = {{77, 1}, {77, 1587}, {77, 2, 1000}, {79, 1}, {79, 2, 319, 0}};
    for (int tag : {0, 1, 2, 4, 5})
        paths.push_back({77, 2, tag});
    for (int tag : {0, 1, 2, 4, 5, 6, 7})
        paths.push_back({79, 2, tag});
    // Six slots per panel, with the tags 6000 to 6005.
    for (int k = 0; k < 6; ++k) {
        paths.push_back({77, 2, 6000 + k});
        paths.push_back({79, 2, 6000 + k});
    }
    EXPECT_EQ(pagetest::missingScreenPaths(CHandleUI::kScreenFile, paths), std::vector<std::string>{});
}

} // namespace
