// The sub-camp page over the test world, the player's camp holding cities 1 (its capital), 2, 3, 4 and 6: forming
// a sub-camp from cities picked on a world screen double, editing and dissolving the sub-camps, and the policy
// tab's controls by kind; the page is built from the shipped screen file and texts.
#include "../RecruitPageSupport.h"

#include "city/MilitaryLinks.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/TabPages.h"
#include "gui/state/CSubCampUI.h"
#include "gui/widgets/MySlider.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CSubcamp.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using recruittest::talkWords;

// The world screen as the sub-camp picks drive it: the modes, the hint and its finish buttons, the close.
class SubcampPickWorld final : public militaryui::IWorldPicks {
public:
    // Only the mode is kept. The double never ends a pick by itself, so a test must call finish or
    // onCancel to do what the player would do.
    void open(int mode, int, std::function<void()>) override
    {
        modes.push_back(mode);
        shown = true;
    }
    void close() override
    {
        shown = false;
        // Dropping the handler here means that a non-empty finish later on was installed by the
        // page for a newer pick. pickNewCities relies on this.
        finish = nullptr;
        ++closes;
    }
    void setCancel(std::function<void()> cancel) override { onCancel = std::move(cancel); }
    void showSubcampHint(int number, int count) override { hint = {number, count}; }
    void setSubcampFinish(std::function<void(int)> onFinish) override { finish = std::move(onFinish); }

    // One entry for each open, in order. Tests read back() for the latest pick, or clear the list
    // first to show that no pick was opened.
    std::vector<int> modes;
    bool shown = false;
    int closes = 0;
    // The last hint only, as sub-camp number and count of selected cities: {2, 1} is sub-camp 2
    // with one city selected.
    std::pair<int, int> hint{0, 0};
    std::function<void(int)> finish;
    std::function<void()> onCancel;
};

// Returns the rows in the order of the table. Callers that don't care about the order sort both
// sides by pointer before comparing.
std::vector<void*> tableRows(CGameElementList* table)
{
    std::vector<void*> out;
    CGameListVertical3* rows = table->getInnerList();
    for (int i = 0; i < rows->getItemCount(); ++i)
        out.push_back(rows->getItem(i));
    return out;
}

// The selected rows, as opposed to the marked ones: a mark shows a general who already holds
// another post, a selection shows the present holder of the edited one.
std::vector<void*> tableSelection(CGameElementList* table)
{
    std::vector<void*> out;
    for (int i = 0; i < table->getSelectedCount(); ++i)
        out.push_back(table->getSelected(i));
    return out;
}

// Each test gets a fresh page with the pick double installed in place of the world screen. The
// derived fixtures add sub-camps or another screen on top, so their SetUp calls this one first and
// their TearDown calls it last.
class SubcampPage : public recruittest::CandidateWorld {
protected:
    void SetUp() override
    {
        // The base builds the camps, cities and officers that all the lines below change, so it
        // has to run first.
        CandidateWorld::SetUp();
        militaryui::setWorldPicks(&world);
        CSubCampUI::registerPage();
        // City 6 joins the camp too, but its officer gets no experience below. That is why he is
        // missing from the leader table and why a draft of city 6 alone has no candidate.
        for (int id : {3, 4, 6})
            takeCity(id);
        // Seasoned and idle: the officers of cities 3 and 4 may lead.
        for (int id : {3, 4})
            officer(id)->exp = getExpForLevel(11);
        page = CSubCampUI::getInstance();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests use
        // page without checking it again. TearDown still runs.
        ASSERT_NE(page, nullptr);
        page->showPage(0);
    }
    // The tables are closed while the page still exists, then the pool and the page go. The base
    // comes last because it takes down the world that all of them refer to.
    void TearDown() override
    {
        if (CGameElementList* table = CGameElementList::getCityList())
            table->closeList();
        if (CGameElementList* table = CGameElementList::getSubCampList())
            table->closeList();
        // The getters above make a table when none is pooled; let them go so none outlives the test.
        CGameElementList::destroyPool();
        CSubCampUI::destroyInstance();
        CSubCampUI::unregisterPage();
        // The double is a member of the fixture, so the global pointer to it has to be cleared
        // before the fixture is destroyed.
        militaryui::setWorldPicks(nullptr);
        CandidateWorld::TearDown();
    }

    void takeCity(int id)
    {
        // Both other camps are told to give the city up, which spares the helper from looking up
        // its owner.
        for (CCamp* owner : {camp(1), camp(2)})
            owner->removeCity(city(id));
        camp(0)->addCity(city(id));
        // The officer's camp is set by hand, so that he belongs to the same camp as the city he
        // lives in.
        officer(id)->setCamp(camp(0));
    }

    // A new sub-camp's cities picked on the map and the pick finished.
    void pickNewCities(std::initializer_list<int> ids)
    {
        // A pick starts with the draft's cities selected and each click toggles a city. The result
        // is therefore exactly ids only when the draft is empty: with 3 and 4 in the draft,
        // picking 3 would leave just 4.
        page->onCreateClicked();
        // This assertion returns from the helper only. The calling test goes on, so it still has
        // to check its own results.
        ASSERT_TRUE(world.finish) << "the pick is on the world screen";
        for (int id : ids)
            page->onNewCityClicked(city(id));
        // 0 accepts the selection as the draft. 1 would empty the selection and leave the pick
        // running.
        world.finish(0);
    }

    // Sub-camp 2 from cities 3 and 4, seat 3, led by city 3's officer, through the page.
    CSubcamp* formSubcamp()
    {
        pickNewCities({3, 4});
        // Seat and leader are set directly, without opening a table. Both are needed, since
        // confirmation is refused while either is missing.
        page->setNewSeat(city(3));
        page->setNewPost(1, officer(3));
        page->confirmPage(0);
        // The new sub-camp gets id 2 only if the camp had nothing but its main sub-camp, id 1,
        // before. Callers check the result for null.
        return camp(0)->findSubcamp(2);
    }

    SubcampPickWorld world;
    // Not owned here: it is the page's shared instance, which TearDown destroys.
    CSubCampUI* page = nullptr;
};

// ---- the new sub-camp

TEST_F(SubcampPage, OpeningStartsOnTheNewTabWithAnEmptyDraftAndThePageOfKind3)
{
    EXPECT_EQ(page->currentTab(), 0);
    EXPECT_TRUE(page->newCities().empty());
    EXPECT_FALSE(page->confirmAllowed());
    EXPECT_EQ(page->textAt({0, 0, 1, 0}), "---");
    cocos2d::Node* made = nullptr;
    CComboProtocol* pageInterface = nullptr;
    createTabPage(CSubCampUI::kPageKind, made, pageInterface);
    EXPECT_EQ(made, page) << "the page factory gives the sub-camp page for kind 3";
    // With more than one base class, the interface can sit at another address inside the page than
    // the node does. The cast gives the address that has to match.
    EXPECT_EQ(pageInterface, static_cast<CComboProtocol*>(page));
}

TEST_F(SubcampPage, FormingSubcamp2FromThreeCitiesWithASeatAndALeader)
{
    const std::vector<CCity*> candidates = CSubCampUI::newSubcampCandidates();
    EXPECT_EQ(candidates, (std::vector<CCity*>{city(2), city(3), city(4), city(6)})) << "never the capital";
    // The cities are clicked out of order on purpose, so that the check of the draft below proves
    // the sorting.
    pickNewCities({6, 3, 4});
    EXPECT_EQ(world.modes, std::vector<int>{CSubCampUI::kNewPickMode});
    EXPECT_EQ(world.closes, 1) << "the pick's end closes the world screen once";
    EXPECT_EQ(page->newCities(), (std::vector<CCity*>{city(3), city(4), city(6)})) << "in order of city id";
    // Only the first two names are written out. The closing text is given the count of all the
    // cities, 3, and not the one left unnamed.
    EXPECT_EQ(page->textAt({0, 0, 1, 0}),
              std::string(city(3)->getName()) + ", " + city(4)->getName() + pagetext::formatTextPlain(25009, 3));
    EXPECT_EQ(page->newRowTexts().size(), 18u) << "six cells for each of three cities";
    EXPECT_FALSE(page->confirmAllowed()) << "no seat and no leader yet";

    // The leader table lists only the seasoned idle officers of the chosen cities.
    page->setNewSeat(city(3));
    page->onNewPostClicked(1);
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table->isOpen());
    // The test makes no claim about the order of the rows, so both lists are sorted by address.
    std::vector<void*> rows = tableRows(table);
    std::sort(rows.begin(), rows.end());
    std::vector<void*> leaders{officer(3), officer(4)};
    std::sort(leaders.begin(), leaders.end());
    EXPECT_EQ(rows, leaders);
    pickInTable(officer(3));
    EXPECT_EQ(page->newPost(1), officer(3));
    ASSERT_TRUE(page->confirmAllowed());
    // Nothing is written to the camp until this call. Up to here the cities, seat and post exist
    // only in the page's draft.
    page->confirmPage(0);

    CSubcamp* made = camp(0)->findSubcamp(2);
    ASSERT_NE(made, nullptr);
    for (int id : {3, 4, 6})
        EXPECT_EQ(city(id)->subcampid, 2) << id;
    EXPECT_EQ(made->getSeat(), city(3));
    // The draft counts its posts from 1 and the sub-camp from 0, so the leader set as post 1 is
    // read back as officer 0.
    EXPECT_EQ(made->getSubcampOfficer(0), officer(3));
    // A newly formed sub-camp starts with policy kind 0.
    EXPECT_EQ(made->getSubcampPolicy(), 0);
    EXPECT_TRUE(page->newCities().empty()) << "the draft is cleared";
    EXPECT_EQ(CSubCampUI::newSubcampCandidates(), std::vector<CCity*>{city(2)}) << "sub-camp 2's cities are no candidates";
}

TEST_F(SubcampPage, TheShortListByNumberOfCities)
{
    const std::string a = city(3)->getName();
    const std::string b = city(4)->getName();
    EXPECT_EQ(CSubCampUI::formatCityList({city(3)}), a);
    EXPECT_EQ(CSubCampUI::formatCityList({city(3), city(4)}), a + ", " + b);
    // With four cities the text still names just two and is given the total, 4. One or two cities
    // get no closing text at all.
    EXPECT_EQ(CSubCampUI::formatCityList({city(3), city(4), city(6), city(2)}), a + ", " + b + pagetext::formatTextPlain(25009, 4));
}

TEST_F(SubcampPage, ADifferentCitySetClearsSeatAndPostsTheSameSetKeepsThem)
{
    pickNewCities({3, 4});
    page->setNewSeat(city(3));
    page->setNewPost(1, officer(3));
    page->setNewPost(2, officer(4));
    // The same two cities in reverse order: the page has to compare them as a set, because a
    // comparison in order would wipe the seat and the posts.
    page->setNewCities({city(4), city(3)});
    EXPECT_EQ(page->newSeat(), city(3)) << "the same set keeps the seat";
    EXPECT_EQ(page->newPost(2), officer(4));
    // Adding one city is enough to clear everything, even though the old seat and both officers
    // still belong to the chosen cities.
    page->setNewCities({city(3), city(4), city(6)});
    EXPECT_EQ(page->newSeat(), nullptr);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(page->newPost(k), nullptr) << k;
}

TEST_F(SubcampPage, TheNewLeaderTableMarksTheHoldersOfTheOtherPosts)
{
    pickNewCities({3, 4});
    page->setNewSeat(city(3));
    // Post 2 is filled before post 1, so the leader table opens with a general who is already
    // taken and has something to mark.
    page->setNewPost(2, officer(4));
    page->onNewPostClicked(1);
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table->isOpen());
    std::vector<void*> marked;
    table->getInnerList()->getMarkedItems(marked);
    EXPECT_EQ(marked, std::vector<void*>{officer(4)}) << "one general cannot lead and hold post 2";
}

TEST_F(SubcampPage, APickCancelledOrStartedOverLeavesTheDraft)
{
    pickNewCities({3, 4});
    page->onCreateClicked();
    EXPECT_EQ(page->selection().size(), 2u) << "a new pick starts with the draft's cities selected";
    page->onNewCityClicked(city(3));
    EXPECT_EQ(page->selection().size(), 1u) << "a second click unselects";
    // The camp has only sub-camp 1, so the one being drafted is number 2. One city is left after
    // unselecting city 3.
    EXPECT_EQ(world.hint, std::make_pair(2, 1));
    world.finish(1);
    EXPECT_TRUE(page->selection().empty()) << "start over empties the selection";
    // Starting over does not end the pick: city 6 can still be clicked. It is in the selection
    // when the pick is cancelled and must not reach the draft.
    page->onNewCityClicked(city(6));
    ASSERT_TRUE(world.onCancel);
    world.onCancel();
    EXPECT_FALSE(world.shown);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->newCities(), (std::vector<CCity*>{city(3), city(4)}));
    EXPECT_FALSE(page->session().running());
}

TEST_F(SubcampPage, NoLeaderCandidateAndSixSubcampsAreRefused)
{
    // City 6 is the one whose officer was given no experience, so the draft has no possible
    // leader.
    pickNewCities({6});
    page->setNewSeat(city(6));
    page->onNewPostClicked(1);
    EXPECT_FALSE(CGameElementList::getMain()->isOpen());
    EXPECT_EQ(talkWords(), pagetext::text(25008));

    CGeneral* const none[4] = {};
    // Five new sub-camps and the main one make six, the number at which the page refuses to start
    // another pick.
    for (int n = 0; n < 5; ++n)
        ASSERT_NE(camp(0)->createSubcamp(none, {}), nullptr);
    // The pick at the start of the test left an entry here. Without clearing it the check below
    // could not show that no new pick was opened.
    world.modes.clear();
    page->onCreateClicked();
    EXPECT_TRUE(world.modes.empty()) << "no pick with six sub-camps";
    EXPECT_EQ(talkWords(), pagetext::text(25005));
}

// ---- the sub-camps tab

TEST_F(SubcampPage, TabsOfSubcampsRefusedWhileTheCampHasOnlyItsMainSubcamp)
{
    // Each of the two tabs has its own refusal: 25006 for tab 1 and 25007 for tab 2. The page
    // stays on tab 0 both times.
    for (int tab : {1, 2}) {
        page->selectTab(tab);
        EXPECT_EQ(page->currentTab(), 0) << tab;
        EXPECT_EQ(talkWords(), pagetext::text(tab == 1 ? 25006 : 25007));
    }
}

// A camp with three sub-camps. Slots count from 0 and sub-camp ids from 1: slot 0 is the main
// sub-camp, slot 1 is sub-camp 2 (cities 3 and 4) and slot 2 is sub-camp 3 (city 6).
class SubcampSlots : public SubcampPage {
protected:
    void SetUp() override
    {
        SubcampPage::SetUp();
        second = formSubcamp();
        ASSERT_NE(second, nullptr);
        // Sub-camp 3: city 6, its seat, led by its officer.
        officer(6)->exp = getExpForLevel(11);
        CGeneral* const holders[4] = {officer(6), nullptr, nullptr, nullptr};
        third = camp(0)->createSubcamp(holders, {city(6)});
        ASSERT_NE(third, nullptr);
        // The seat is set apart from the creation, which takes only the officers and the cities.
        camp(0)->assignSeatToSubcamp(third, city(6));
        // An extra general living in city 2, which is still in the main sub-camp. Moving that city
        // between slots shows what becomes of his post.
        resident = general(50);
        resident->setCamp(camp(0));
        city(2)->addOfficer(resident);
        // This has to follow the creation of the sub-camps, because the tab is refused while the
        // camp has only its main one.
        page->selectTab(1);
    }

    CSubcamp* second = nullptr;
    CSubcamp* third = nullptr;
    CGeneral* resident = nullptr;
};

TEST_F(SubcampSlots, ACityTakenFromSubcamp3RemovesItsOfficersLivingThereWithTalk25026)
{
    // The test addresses this sub-camp as slot 2, which is right only if its id is 3.
    ASSERT_EQ(third->getId(), 3);
    // City 2 joins sub-camp 3 with an officer of it on post 1; then sub-camp 2 takes city 2.
    page->slot(2).cities.push_back(city(2));
    // The slot is the page's working copy. It is changed directly here, and the camp itself still
    // has city 2 in its main sub-camp.
    page->slot(2).officers[1] = resident;
    page->onSlotCitiesClicked(1);
    // The list already holds the pick that formed sub-camp 2, so only its last entry belongs to
    // this one.
    EXPECT_EQ(world.modes.back(), CSubCampUI::kSlotPickMode);
    page->onSlotCityClicked(city(2));
    world.finish(0);
    // The resident lives in city 2. Once the city leaves slot 2 he may not keep a post there, and
    // the page tells the player so.
    EXPECT_EQ(page->slot(2).officers[1], nullptr);
    EXPECT_EQ(talkWords(), pagetext::text(25026));
    EXPECT_TRUE(std::find(page->slot(1).cities.begin(), page->slot(1).cities.end(), city(2)) != page->slot(1).cities.end());
}

TEST_F(SubcampSlots, DissolvingSlot2AndConfirmingReturnsItsCitiesToTheMainSubcamp)
{
    page->onDissolveClicked(2);
    // Dissolving a slot changes only the working copy, but that difference is enough to allow
    // confirmation. The camp changes with the call that follows.
    EXPECT_TRUE(page->confirmAllowed());
    page->confirmPage(0);
    EXPECT_EQ(camp(0)->findSubcamp(3), nullptr);
    EXPECT_EQ(city(6)->subcampid, 1);
    EXPECT_EQ(city(3)->subcampid, 2) << "the other sub-camp stays";
    EXPECT_EQ(page->slot(2).seat, nullptr);
}

TEST_F(SubcampSlots, TheOfficerTablesPreselectThePostAndMarkTheOtherHolders)
{
    CSubCampUI::Slot& edited = page->slot(1);
    // In a slot, officer 1 is the first post after the leader, whereas in the new draft post 1 is
    // the leader himself.
    edited.officers[1] = officer(4);
    page->onSlotOfficerClicked(1, 3);
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table->isOpen());
    EXPECT_EQ(table->getTag(), 10);
    EXPECT_TRUE(tableSelection(table).empty()) << "post 3 is empty";
    std::vector<void*> marked;
    table->getInnerList()->getMarkedItems(marked);
    std::sort(marked.begin(), marked.end());
    std::vector<void*> holders{officer(3), officer(4)};
    std::sort(holders.begin(), holders.end());
    EXPECT_EQ(marked, holders) << "the leader and officer 1";
    // A mark does not block the choice: officer 4 is marked as the holder of post 1 and can still
    // be picked for post 3.
    pickInTable(officer(4));
    EXPECT_EQ(edited.officers[3], officer(4));

    // The leader table marks the holders of the other posts.
    page->onSlotLeaderClicked(1);
    // The second opening uses the same main table, so the pointer fetched earlier is still the
    // right one.
    ASSERT_TRUE(table->isOpen());
    EXPECT_EQ(tableSelection(table), std::vector<void*>{officer(3)});
    std::vector<void*> leaderMarks;
    table->getInnerList()->getMarkedItems(leaderMarks);
    EXPECT_EQ(leaderMarks, std::vector<void*>{officer(4)});
    table->closeList();

    // The main sub-camp's officer 1 comes from the capital only.
    page->onSlotOfficerClicked(0, 1);
    for (void* g : tableRows(table))
        EXPECT_EQ(static_cast<CGeneral*>(g)->getCity(), city(1));
}

// ---- the policy tab

class SubcampPolicy : public SubcampSlots {
protected:
    // Each policy test starts on the policy tab with sub-camp 2 chosen. The clicks change the
    // page's working policy, and the sub-camp's own policy changes only on confirmation.
    void SetUp() override
    {
        SubcampSlots::SetUp();
        page->selectTab(2);
        page->choosePolicySubcamp(second);
    }
    // A box that is not there counts as not editable.
    bool editable(int section, int tag) const
    {
        cocos2d::ui::CheckBox* box = page->policyBox(section, tag);
        return box && box->isEnabled();
    }
};

TEST_F(SubcampPolicy, ControlsEditableByKind)
{
    // For one policy kind, which groups of controls the player may change.
    struct Case {
        int kind;
        bool attack, develop, arms, transport, employ;
    };
    // Kind 0 opens no group, kinds 1 to 3 open one each (attack, develop, arms), and kind 4 opens
    // all five. Transport and employ are thus editable in kind 4 only.
    const Case cases[] = {{0, false, false, false, false, false}, {1, true, false, false, false, false},
                          {2, false, true, false, false, false}, {3, false, false, true, false, false},
                          {4, true, true, true, true, true}};
    for (const Case& c : cases) {
        page->onPolicyKindClicked(c.kind);
        // The boxes for the kinds carry the tag 200 plus the kind, so kind 3 is box 203 of section
        // 101.
        EXPECT_TRUE(page->policyBox(101, 200 + c.kind)->isSelected()) << c.kind;
        EXPECT_EQ(editable(0, 200), c.attack) << c.kind;
        EXPECT_EQ(page->policySlider(1, 0)->isEnabled(), c.develop) << c.kind;
        EXPECT_EQ(editable(1, 200), c.develop) << c.kind;
        EXPECT_EQ(page->policySlider(2, 0)->isEnabled(), c.arms) << c.kind;
        EXPECT_EQ(editable(3, 200), c.transport) << c.kind;
        EXPECT_EQ(editable(4, 200), c.employ) << c.kind;
        // The presets show their own employ setting.
        CSubcampPolicy preset;
        CSubcamp::applyPolicyPreset(preset, c.kind);
        // Kind 4 is left out because choosing it keeps the settings already there instead of
        // loading defaults.
        if (c.kind < 4) {
            EXPECT_EQ(page->policyBox(4, 200)->isSelected(), preset.isopenemploy != 0) << c.kind;
        }
    }
}

TEST_F(SubcampPolicy, ASliderInKind2MakesKind4ChoosingAKindLoadsItsDefaults)
{
    page->onPolicyKindClicked(2);
    CSubcampPolicy preset;
    CSubcamp::applyPolicyPreset(preset, 2);
    EXPECT_EQ(page->workingPolicy().affirsvalue0, preset.affirsvalue0);
    // The new value must differ from the preset, or nothing would have changed: a preset of 4
    // becomes 3, any other value becomes 4.
    page->onDevelopSliderChanged(0, preset.affirsvalue0 == 4 ? 3 : 4);
    EXPECT_EQ(page->workingPolicy().subcamppolicytype, 4);
    EXPECT_TRUE(editable(3, 200)) << "every control is editable in kind 4";
    // A copy, so that the later clicks on the page cannot change the values compared against.
    const CSubcampPolicy custom = page->workingPolicy();
    page->onPolicyKindClicked(4);
    EXPECT_EQ(page->workingPolicy().affirsvalue0, custom.affirsvalue0) << "kind 4 keeps the settings";
    EXPECT_TRUE(page->confirmAllowed());
    page->confirmPage(0);
    EXPECT_EQ(second->getSubcampPolicy(), 4);
    EXPECT_EQ(second->policy.affirsvalue0, custom.affirsvalue0);
    EXPECT_FALSE(page->confirmAllowed()) << "applied: nothing differs any more";
}

TEST_F(SubcampPolicy, UncheckingTransportSetsTarget0AndKeepsTheKind)
{
    page->onPolicyKindClicked(4);
    page->onTransportBoxClicked(200);
    page->onTransportSubcampPicked(third);
    EXPECT_EQ(page->workingPolicy().transportsubcampId, 3);
    // The same box works both ways: with no target set it begins the choice of one, and with a
    // target set it clears it to 0.
    page->onTransportBoxClicked(200);
    EXPECT_EQ(page->workingPolicy().transportsubcampId, 0);
    EXPECT_EQ(page->workingPolicy().subcamppolicytype, 4);
    page->onPolicyKindClicked(1);
    page->onTransportBoxClicked(200);
    EXPECT_EQ(page->workingPolicy().subcamppolicytype, 1) << "transport never changes the kind";
    const std::vector<CSubcamp*> targets = page->transportTargets();
    EXPECT_EQ(std::count(targets.begin(), targets.end(), second), 0) << "never its own target";
    // The camp has three sub-camps, and leaving out the one being edited gives two.
    EXPECT_EQ(targets.size(), 2u) << "the main sub-camp and sub-camp 3";
}

TEST_F(SubcampPolicy, ViewingAndLeavingWithoutConfirmChangesNothing)
{
    // Values that no preset click put there, one on a city and one on the stored policy. If
    // viewing, switching or leaving wrote anything back, they would be the ones to change.
    city(3)->subcampBegin[0] = 7;
    second->policy.subcamphavetransportfood = 40;
    page->choosePolicySubcamp(third);
    page->choosePolicySubcamp(second);
    page->onPolicyKindClicked(3);
    page->selectTab(0);
    EXPECT_EQ(city(3)->subcampBegin[0], 7);
    EXPECT_EQ(second->policy.subcamphavetransportfood, 40);
    EXPECT_EQ(second->getSubcampPolicy(), 0);
}

TEST_F(SubcampPolicy, TogglingOnlyEmployOrAutoUpgradeEnablesConfirm)
{
    page->onPolicyKindClicked(4);
    // Confirming makes the stored policy equal to the working one, so that each later difference
    // comes from a single toggle.
    page->confirmPage(0);
    ASSERT_FALSE(page->confirmAllowed());
    page->onEmployClicked();
    EXPECT_TRUE(page->confirmAllowed());
    // Toggling back closes confirmation again, so the page compares values and does not merely
    // remember that something was clicked.
    page->onEmployClicked();
    EXPECT_FALSE(page->confirmAllowed());
    page->onAutoUpgradeClicked();
    EXPECT_TRUE(page->confirmAllowed());
}

TEST_F(SubcampPolicy, TheAttackBoxesAndTheChosenCamp)
{
    page->onPolicyKindClicked(1);
    page->onAttackBoxClicked(201);
    EXPECT_EQ(page->workingPolicy().subcamppolicytype, 1) << "no target to clear: the kind stays";
    page->onAttackCampPicked(camp(1));
    EXPECT_EQ(page->workingPolicy().selectattackcampid, camp(1)->id);
    EXPECT_EQ(page->workingPolicy().subcamppolicytype, 4) << "another camp makes the orders the player's own";
    // A sub-camp of kind 1 already set against camp 1: the same camp again keeps the preset.
    second->policy.subcamppolicytype = 1;
    second->policy.selectattackcampid = camp(1)->id;
    // Choosing the sub-camp again reloads the working policy from the stored one, which was just
    // changed behind the page's back.
    page->choosePolicySubcamp(second);
    page->onAttackCampPicked(camp(1));
    EXPECT_EQ(page->workingPolicy().subcamppolicytype, 1);
    EXPECT_NE(page->policyText({0, 203, 0}), "---") << "the chosen camp is named";
    page->onAttackBoxClicked(200);
    EXPECT_EQ(page->workingPolicy().isopenattack, 0);
    // For the attack target -1 means none, while for the transport target it is 0.
    EXPECT_EQ(page->workingPolicy().selectattackcampid, -1) << "no attack, no target";
    EXPECT_EQ(page->policyText({0, 203, 0}), "---");
}

TEST_F(SubcampPolicy, AnAttackTargetNoCampHasShowsNoNameAndPreselectsNothing)
{
    // An id that matches no camp, as opposed to -1 for no target. The page must look the camp up
    // and cope with finding nothing.
    second->policy.selectattackcampid = 77;
    page->choosePolicySubcamp(second);
    EXPECT_EQ(page->policyText({0, 203, 0}), "---");
    page->onPolicyKindClicked(4);
    page->onAttackBoxClicked(202);
    CGameElementList* table = CGameElementList::getCampList();
    ASSERT_TRUE(table->isOpen());
    EXPECT_TRUE(tableSelection(table).empty());
    const std::vector<void*> camps = tableRows(table);
    EXPECT_EQ(std::count(camps.begin(), camps.end(), camp(0)), 0) << "never the player's camp";
    table->closeList();
}

} // namespace

// ---- the detail screen

#include "gui/state/CCityDetailInfoUI.h"
#include "gui/state/CSubCampDetailUI.h"

namespace {

// The detail screen reads the camps directly, but the tests form sub-camps through the page, so
// this fixture builds on the page's.
class SubcampDetail : public SubcampPage {
protected:
    void SetUp() override
    {
        SubcampPage::SetUp();
        screen = CSubCampDetailUI::getInstance();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        // Both screens show cities and camps of the test world, so they go before the base takes
        // that world down.
        CSubCampDetailUI::destroyInstance();
        CCityDetailInfoUI::destroyInstance();
        SubcampPage::TearDown();
    }
    // Counts the visible tabs among a fixed set of kTabs. The screen hides the spare ones, so the
    // count equals the number of sub-camps shown.
    int shownTabs() const
    {
        int n = 0;
        for (int k = 0; k < CSubCampDetailUI::kTabs; ++k)
            n += screen->tab(k)->isVisible() ? 1 : 0;
        return n;
    }
    CSubCampDetailUI* screen = nullptr;
};

TEST_F(SubcampDetail, ThePlayersMainSubcampShowsTenRowsOfDashes)
{
    screen->showCamps({camp(0), camp(1)}, camp(0));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->currentSubcamp(), camp(0)->findSubcamp(1));
    const std::vector<std::string> cells = screen->drawnPlanCells();
    // Ten rows of five cells each.
    ASSERT_EQ(cells.size(), 50u);
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c == "---"; }));
    EXPECT_EQ(screen->textAt({2, 7, 666}), "---") << "no policy name for the player's own main sub-camp";
    screen->close();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(screen->campList()->getItemCount(), 0) << "the camp list is emptied";
}

TEST_F(SubcampDetail, APlanWithNothingPlannedShowsZeroAndAFullShare)
{
    CSubcamp* made = formSubcamp();
    ASSERT_NE(made, nullptr);
    // Every step at 0 plans nothing.
    CSubcampPolicy nothing;
    for (int n = 3; n <= 15; ++n)
        nothing.field(n) = 0;
    made->applyPolicy(nothing);
    const auto rows = CSubCampDetailUI::collectPlanRows(made);
    ASSERT_EQ(rows.size(), 10u);
    for (const auto& row : rows) {
        EXPECT_EQ(row[2], "0");
        EXPECT_EQ(row[3], "0");
        // Nothing done out of nothing planned is shown as a full share, so the zero plan needs its
        // own case and not a plain division.
        EXPECT_EQ(row[4], "100.00%");
    }
}

TEST_F(SubcampDetail, ALowInformationLevelHidesTheEconomy)
{
    screen->showCamps({camp(2)}, camp(2));
    // The stage's city record has no information value: the test sets the capital's knowledge low.
    camp(2)->getCapital()->intellige = 1500;
    ASSERT_EQ(camp(2)->getCapital()->getIntelLevel(), 1);
    // The screen does not follow changes to the city by itself, so it has to be refreshed after
    // each new value.
    screen->refreshCamp();
    for (int tag = 6; tag <= 11; ++tag)
        EXPECT_EQ(screen->textAt({2, 6, tag}), "***") << tag;
    EXPECT_EQ(screen->textAt({2, 7, 666}), "***") << "the policy needs level 3";
    EXPECT_TRUE(screen->tableButton(1002)->isEnabled()) << "level 1 knows the officers";
    EXPECT_FALSE(screen->tableButton(1001)->isEnabled());
    EXPECT_TRUE(screen->tableButton(1000)->isEnabled()) << "the city button always works";
    // With no knowledge at all even the officers are hidden, which level 1 still allowed.
    camp(2)->getCapital()->intellige = 0;
    screen->refreshCamp();
    EXPECT_FALSE(screen->tableButton(1002)->isEnabled());
}

TEST_F(SubcampDetail, ThreeSubcampsGiveThreeTabsAndTab0AfterACampSwitch)
{
    formSubcamp();
    CGeneral* const holders[4] = {officer(6), nullptr, nullptr, nullptr};
    CSubcamp* third = camp(0)->createSubcamp(holders, {city(6)});
    camp(0)->assignSeatToSubcamp(third, city(6));
    screen->showCamps({camp(0), camp(1)}, camp(0));
    EXPECT_EQ(shownTabs(), 3);
    screen->onTabClicked(2);
    EXPECT_EQ(screen->currentSubcamp(), third);
    screen->onTabClicked(1);
    // The tabs exclude one another: selecting tab 1 has to release tab 2.
    EXPECT_FALSE(screen->tab(2)->isSelected());
    EXPECT_TRUE(screen->tab(1)->isSelected());
    screen->onCampClicked(camp(1));
    EXPECT_EQ(shownTabs(), 1);
    screen->onCampClicked(camp(0));
    // Tab 1 was chosen before the switch. The screen does not remember it and starts again at the
    // main sub-camp.
    EXPECT_TRUE(screen->tab(0)->isSelected());
    EXPECT_FALSE(screen->tab(1)->isSelected());
}

TEST_F(SubcampDetail, AGapInTheIdsShowsTheSubcampsThereAreAndNoMissingOne)
{
    CGeneral* const none[4] = {};
    CSubcamp* two = camp(0)->createSubcamp(none, {city(3)});
    CSubcamp* three = camp(0)->createSubcamp(none, {city(4)});
    ASSERT_EQ(three->getId(), 3);
    // Ids 1 and 3 are left. Tab 1 must now show sub-camp 3, so a tab stands for a position among
    // the existing sub-camps and not for an id.
    camp(0)->removeSubcamp(two->getId());
    screen->showCamps({camp(0)}, camp(0));
    EXPECT_EQ(shownTabs(), 2);
    screen->onTabClicked(1);
    EXPECT_EQ(screen->currentSubcamp(), three);
    EXPECT_EQ(screen->textAt({0, 999, 0}), "---") << "an empty leader post";
}

TEST_F(SubcampDetail, ACityOfTheTableOpensItsDetailsAndTheTableStaysOpen)
{
    formSubcamp();
    screen->showCamps({camp(0)}, camp(0));
    // Tab 1 is sub-camp 2 with cities 3 and 4, so city 4 is in the table opened next.
    screen->onTabClicked(1);
    screen->onListButtonClicked(1000);
    CGameElementList* table = CGameElementList::getCityList();
    ASSERT_TRUE(table->isOpen());
    pickInTable(table, city(4));
    EXPECT_TRUE(table->isOpen());
    // The pick opens the city's details but does not stay behind as a selected row.
    EXPECT_EQ(table->getSelectedCount(), 0);
    CCityDetailInfoUI* details = CCityDetailInfoUI::getInstance();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(details->currentCity(), city(4));
}

} // namespace
