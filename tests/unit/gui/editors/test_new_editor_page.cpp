// The new-general editor over the small world: its screen file's nodes, the count texts, participants and a
// place pick through its tables and a city click, a leader founding a camp in the free city, and the reset's
// question answered both ways.
#include "../PageFixture.h"
#include "../ScreenFilePaths.h"

#include "editor/CustomGenerals.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/editors/CNewEditorUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/flow/CCampSelectUI.h"
#include "ui/UIImageView.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include "base/CCDirector.h"

#include <string>
#include <vector>

namespace {

// With this start year the three people below are 30, 15 and already dead (170, 185 and 150 to
// 190), so one list gives an adult, a child and a locked row.
constexpr int kNewEditorStartYear = 200;

// The fixture stands in for the camp selection: the editor calls the lambdas set here, and they
// record what it asked for in the fields below. The start year, the achievements flag and the
// callbacks outlive a test, so TearDown puts each of them back.
class NewEditorPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        m_startYear = campaignInPlay().campaignStartYear;
        campaignInPlay().campaignStartYear = kNewEditorStartYear;
        setAchievementsOff(0);
        // City 6 leaves camp 2: the one free city below table id 59.
        camp(2)->removeCity(city(6));
        // The city's own pointer is cleared as well as the camp's list, so that both sides agree
        // that nobody owns the city.
        city(6)->setCamp(nullptr);
        CNewEditorUI::CampSelection selection;
        selection.takeReloadRequest = [] { return false; };
        // Each call is appended with its argument, so a test can check the order of the calls as
        // well as their number.
        selection.showForPick = [this](bool picking) { picks.push_back(picking); };
        selection.selectCamp = [this](CCamp* chosen) { selected = chosen; };
        selection.hideAfterPick = [this] { ++hiddenAfterPick; };
        // The callbacks capture this fixture, so they must not stay set once the test object is
        // gone.
        CNewEditorUI::setCampSelection(selection);
        const char* list = "<peopleinfo>"
                           "<people id=\"2000\" surname=\"Cor\" name=\"Vell\" birth=\"170\" deathyear=\"260\"/>"
                           "<people id=\"2001\" surname=\"Dun\" name=\"Ael\" birth=\"185\" deathyear=\"260\"/>"
                           "<people id=\"2002\" surname=\"Ost\" name=\"Ren\" birth=\"150\" deathyear=\"190\"/>"
                           "</peopleinfo>";
        // A fatal failure here skips the test body but not TearDown, which therefore goes through
        // static calls and does not use the editor pointer.
        ASSERT_EQ(custom_generals::loadCustomGeneralText(list, "test").loaded, 3);
        editor = CNewEditorUI::getInstance();
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override
    {
        // A test that stops between opening a table and confirming it leaves the table open, so it
        // is closed before the editor goes.
        if (CGameElementList* table = CGameElementList::getMain())
            table->closeList();
        CNewEditorUI::destroyInstance();
        // The empty selection drops the lambdas that point into this fixture.
        CNewEditorUI::setCampSelection({});
        setAchievementsOff(0);
        campaignInPlay().campaignStartYear = m_startYear;
        PageTest::TearDown();
    }
    static CGeneral* custom(int id) { return CGeneralManager::getInstance()->getGeneral(id); }
    std::string count(int row) const { return editor->countText(row)->getString(); }
    // The main table as the player leaves it: every row that takes a selection chosen, then confirm.
    void confirmAll()
    {
        CGameElementList* table = CGameElementList::getMain();
        // A failed ASSERT returns from this helper only. The calling test runs on and fails again
        // at its next expectation.
        ASSERT_TRUE(table && table->isOpen());
        // Locked rows stay unchosen, which is why three people in the participants table give two
        // participants.
        table->onSelectAll(true);
        table->confirm(false);
    }
    // The picked city's handling runs on the next frame, as after a click.
    void clickCity(CCity* picked)
    {
        editor->onPickedCity(picked);
        cocos2d::Director::getInstance()->mainLoop(1.0f / 60);
    }

    CNewEditorUI* editor = nullptr;
    std::vector<bool> picks;
    CCamp* selected = nullptr;
    int hiddenAfterPick = 0;

private:
    int m_startYear = 0;
};

TEST_F(NewEditorPage, TheScreenFileHoldsEveryNodeTheEditorNeeds)
{
    std::vector<std::vector<int>> paths = {{1000}, {921, 3, 2}, {921, 4}, {921, 5}, {921, 300, 0, 1}, {921, 300, 1, 1}};
    for (int tag = 0; tag < 4; ++tag)
        paths.push_back({921, 100, tag});
    // Four slots with eight children each give 32 paths, which with the six fixed ones and the
    // four under 100 makes 42. Child tag 5 is not asked for.
    for (int slot = 0; slot < 4; ++slot)
        for (int child : {0, 1, 2, 3, 4, 6, 7, 8})
            paths.push_back({921, 400, slot, child});
    // Comparing with an empty list, not just a size of zero, makes a failure print the paths that
    // are absent.
    EXPECT_EQ(pagetest::missingScreenPaths(CNewEditorUI::kScreenFile, paths), std::vector<std::string>{});
}

// The editor's picture is a picture of its own filling its corner, not the camp selection's difficulty star, which
// would rate nothing here.
TEST_F(NewEditorPage, ThePictureIsTheEditorsOwnAndNotADifficultyStar)
{
    cocos2d::Node* holder = editor->getPanel()->getChildByTag(3);
    ASSERT_NE(holder, nullptr);
    auto* picture = dynamic_cast<cocos2d::ui::ImageView*>(holder->getChildByTag(2));
    ASSERT_NE(picture, nullptr);
    for (const char* star : {CCampSelectUI::kFilledStar, CCampSelectUI::kEmptyStar})
        EXPECT_NE(picture->getTextureFile(), star);
    // The picture must fill at least three quarters of its holder and not stick out: in a holder
    // 100 wide, a width from 75 to 100 passes.
    EXPECT_GE(picture->getContentSize().width, holder->getContentSize().width * 0.75f);
    EXPECT_GE(picture->getContentSize().height, holder->getContentSize().height * 0.75f);
    EXPECT_LE(picture->getContentSize().width, holder->getContentSize().width);
    EXPECT_LE(picture->getContentSize().height, holder->getContentSize().height);
}

TEST_F(NewEditorPage, ParticipantsAndAPlacePickThroughTheTablesAndACityClick)
{
    editor->open();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(count(0), "0/3");
    EXPECT_FALSE(editor->commandButton(CNewEditorUI::kPlaceTag)->isEnabled()) << "nobody takes part yet";

    editor->onCommandButton(CNewEditorUI::kParticipantsTag);
    confirmAll();
    EXPECT_EQ(count(0), "2/3") << "the dead one is locked out";
    // The second figure of this row is the number of participants, not of people loaded: two take
    // part, so it reads 0/2 and not 0/3.
    EXPECT_EQ(count(1), "0/2");
    EXPECT_TRUE(editor->commandButton(CNewEditorUI::kPlaceTag)->isEnabled());

    editor->onCommandButton(CNewEditorUI::kPlaceTag);
    // Both participants are chosen for placing, so the one city click that follows has to settle
    // the adult and the child together.
    confirmAll();
    EXPECT_EQ(editor->pick(), CNewEditorUI::Pick::kPlace);
    EXPECT_FALSE(editor->isVisible()) << "the editor waits for a city";
    EXPECT_EQ(picks, std::vector<bool>{true});
    // City 3 belongs to camp 1, so the click decides the adult's camp as well as the place.
    clickCity(city(3));
    EXPECT_EQ(editor->pick(), CNewEditorUI::Pick::kNone);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(hiddenAfterPick, 1) << "the selection makes way for the editor again";
    EXPECT_EQ(count(1), "2/2");
    CGeneral* adult = custom(2000);
    CGeneral* child = custom(2001);
    EXPECT_EQ(adult->getPersonalState(), CGeneral::kServing);
    EXPECT_EQ(adult->getCamp(), camp(1));
    EXPECT_EQ(child->getPersonalState(), CGeneral::kChild) << "aged 15";
    EXPECT_EQ(child->getCity(), city(3));
    EXPECT_EQ(selected, camp(1)) << "the camp the adult joined becomes the choice";

    editor->onCommandButton(CNewEditorUI::kRemoveTag);
    confirmAll();
    EXPECT_EQ(count(1), "0/2");
    // Taking someone off the map leaves him a participant: he becomes free, and the count keeps
    // its 2. Only the reset in the next test sends him back to kNotInPlay.
    EXPECT_EQ(adult->getPersonalState(), CGeneral::kFree);

    editor->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(picks, (std::vector<bool>{true, false}));
}

TEST_F(NewEditorPage, ALeaderFoundsACampInTheFreeCityAndAResetAnsweredOkTakesItBack)
{
    // The flag is raised before the editor opens, because the value found at opening is the one
    // the reset has to bring back.
    setAchievementsOff(1);
    editor->open();
    editor->onCommandButton(CNewEditorUI::kParticipantsTag);
    confirmAll();
    editor->onCardButton(0, CNewEditorUI::kCardLeaderTag);
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen());
    table->onSelectAll(true);
    table->confirm(false);
    CCamp* founded = editor->choices().slots[0].camp;
    ASSERT_NE(founded, nullptr) << "the adult leads a camp";
    EXPECT_EQ(founded->getLeader(), custom(2000));
    // City 6 is the free city made in SetUp, so the founding has no other to take.
    EXPECT_EQ(founded->getCapital(), city(6));
    auto* leaderText = dynamic_cast<cocos2d::ui::Text*>(editor->card(0)->getChildByTag(CNewEditorUI::kCardLeaderTextTag));
    ASSERT_NE(leaderText, nullptr);
    EXPECT_NE(leaderText->getString(), "---");
    EXPECT_TRUE(dynamic_cast<cocos2d::ui::Button*>(editor->card(0)->getChildByTag(CNewEditorUI::kCardCapitalTag))
                    ->isEnabled());

    // The answer is 0 for cancel and 1 for OK. Cancel is tried first, while there is still a camp
    // to lose.
    editor->onResetAnswer(0);
    EXPECT_EQ(editor->choices().slots[0].camp, founded) << "cancel changes nothing";
    // Lowering the flag here gives the reset something to undo. Without this line the final 1
    // could simply be the value set at the start.
    setAchievementsOff(0);
    editor->onResetAnswer(1);
    EXPECT_EQ(editor->choices().slots[0].camp, nullptr);
    EXPECT_EQ(city(6)->getCityOwner(), nullptr) << "a later leader can found his camp there again";
    EXPECT_EQ(custom(2000)->getPersonalState(), CGeneral::kNotInPlay);
    EXPECT_EQ(achievementsOff(), 1) << "the flag as the editor first found it";
    // The text node was fetched before the reset and is read again here, so the reset must refill
    // the card and not replace its nodes.
    EXPECT_EQ(leaderText->getString(), "---");
}

TEST_F(NewEditorPage, TheCapitalPickWaitsOverAnOwnedCityAndTheColourPickTintsTheCamp)
{
    // A second free city is needed, since the capital can only move to a city that is free.
    // Together with city 6 there are now two.
    camp(1)->removeCity(city(4));
    city(4)->setCamp(nullptr);
    editor->open();
    editor->onCommandButton(CNewEditorUI::kParticipantsTag);
    confirmAll();
    editor->onCardButton(0, CNewEditorUI::kCardLeaderTag);
    confirmAll();
    CCamp* founded = editor->choices().slots[0].camp;
    ASSERT_NE(founded, nullptr);
    CCity* first = founded->getCapital();
    // Either free city may become the first capital. The test takes whichever it was and moves the
    // capital to the other.
    ASSERT_TRUE(first == city(4) || first == city(6));
    CCity* second = first == city(4) ? city(6) : city(4);

    editor->onCardButton(0, CNewEditorUI::kCardCapitalTag);
    EXPECT_EQ(editor->pick(), CNewEditorUI::Pick::kCapital);
    clickCity(city(3));
    EXPECT_EQ(editor->pick(), CNewEditorUI::Pick::kCapital) << "a city of another camp leaves the pick waiting";
    EXPECT_FALSE(editor->isVisible());
    clickCity(second);
    EXPECT_EQ(editor->pick(), CNewEditorUI::Pick::kNone);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(founded->getCapital(), second);
    // The old capital is given up and not kept as a second city of the camp.
    EXPECT_EQ(first->getCityOwner(), nullptr);
    EXPECT_EQ(custom(2000)->getCity(), second) << "the leader moves with his capital";

    const int taken = camp(1)->color;
    editor->onCardButton(0, CNewEditorUI::kCardColourTag);
    // The colours open in the editor list and not in the main table, so confirmAll cannot be used
    // here.
    CGameElementList* colours = CGameElementList::getEditorList();
    ASSERT_TRUE(colours && colours->isOpen());
    colours->onSelectAll(true);
    colours->confirm(false);
    EXPECT_NE(founded->color, taken) << "another camp's colour is locked";
    EXPECT_GE(founded->color, 1);
    EXPECT_LE(founded->color, 79);
}

} // namespace
