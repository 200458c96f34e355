// The general details screen and its pop-up, loaded from the bundled screen files on the headless director
// over the small test world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessDirector.h"
#include "WorldFixture.h"
#include "gui/framework/CPublicLayer.h"
#include "common/LanguageManager.h"
#include "general/CGameItemManager.h"
#include "general/CItemManager.h"
#include "general/EquipmentTables.h"
#include "world/CampaignInPlay.h"
#include "game/DayEvents.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CSpecialSkillManager.h"
#include "general/GeneralSkillTable.h"
#include "gui/lists/CAbilityListVertical2.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/generals/CGeneralPopInfoUI.h"
#include "gui/generals/CGernalDetailsUI.h"
#include "gui/framework/CMouseEventManager.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/lists/CSkillListVertical2.h"
#include "gui/lists/CSkillListVertical.h"
#include "gui/lists/ListRowCells.h"
#include "../ListTestSupport.h"
#include "launch/CampaignWindowScreens.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

// Turns the headless director fixture into a plain member, since GeneralDetailsTest already
// derives from WorldFixture. The empty TestBody makes the class concrete, and start and stop
// expose the protected set-up and tear-down so the owner decides their order.
class Director final : public HeadlessDirectorTest {
public:
    void start() { SetUp(); }
    void stop() { TearDown(); }
    Scene* runningScene() const { return scene; }
    void TestBody() override {}
};

// Copies out the row numbers of a list whose items point to ints. Don't use it on the general
// list, whose items are CGeneral pointers and would be misread.
std::vector<int> rowsOf(CGameListVertical2* list)
{
    std::vector<int> out;
    for (int i = 0; i < list->getItemCount(); ++i)
        out.push_back(*static_cast<int*>(list->getItem(i)));
    return out;
}

// Puts the two singleton screens on a running scene over the test world. Because the screens,
// openers and settings outlive a test, whatever a test changes in them has to be put back, either
// in TearDown or at the end of the test itself.
class GeneralDetailsTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // The director has to run before the public layer can move to its scene, and both come
        // before the first getInstance of the screens.
        director.start();
        resetOpenScreenStack();
        CMouseEventManager::destroyInstance();
        StyleTables::get().clear();
        CPublicLayer::getInstance()->moveToScene(director.runningScene());
        // A copy by value, so tests may change the portrait switch and the variant map freely and
        // TearDown can write the old settings back.
        savedSettings = theSetInfo();
        screen = CGernalDetailsUI::getInstance();
        pop = CGeneralPopInfoUI::getInstance();
    }
    void TearDown() override
    {
        // The pop-up opens above the details screen, so it closes first. Both close while the
        // items and generals they show still exist.
        if (pop->isVisible())
            pop->onCloseButton(nullptr);
        if (screen->isVisible())
            screen->close();
        // The openers are static, and tests store lambdas that capture their locals by reference.
        // Left in place, they would refer to dead variables in the next test.
        CGernalDetailsUI::equipmentChangeOpener = nullptr;
        CGernalDetailsUI::familyTreeOpener = nullptr;
        for (CGameItem*& item : ownItems)
            delete item;
        // The slots still point at the items just deleted, so they are emptied for the two
        // generals the tests equip. A test that equips someone else must clear those slots itself.
        for (int slot = 0; slot < CGeneral::kEquipSlots; ++slot)
            leader(0)->item[slot] = officer(3)->item[slot] = nullptr;
        for (CGeneral* g : relatives)
            g->reset();
        leader(0)->wife.clear();
        leader(0)->child.clear();
        theSetInfo() = savedSettings;
        CCampManager::getInstance()->setDlcBit(4, false);
        resetOpenScreenStack();
        // Undone in reverse order of SetUp: the director stops before the world under it goes
        // away.
        director.stop();
        WorldFixture::TearDown();
    }
    // The item's id is 900 plus the slot, so slot 2 holds item 902; the equipment skill test
    // relies on this. ownItems keeps the ownership, so replacing an item in a slot neither leaks
    // nor deletes the old one early.
    CGameItem* equip(CGeneral* g, int slot, int level, bool unique)
    {
        auto* item = new CGameItem();
        item->id = 900 + slot;
        item->level = level;
        item->unique = unique ? 1 : 0;
        g->item[slot] = item;
        ownItems.push_back(item);
        return item;
    }
    // Takes a pooled general by id and remembers it for the reset in TearDown. Fields a test sets
    // beyond state and birth, such as ancestors or child links, are the test's own to fill in.
    CGeneral* relative(int id, int state, int birth)
    {
        CGeneral* g = general(id);
        g->reset();
        g->personalstate = state;
        g->birth = birth;
        relatives.push_back(g);
        return g;
    }

    Director director;
    CGernalDetailsUI* screen = nullptr;
    CGeneralPopInfoUI* pop = nullptr;
    SetInfo savedSettings;
    std::vector<CGameItem*> ownItems;
    std::vector<CGeneral*> relatives;
};

TEST_F(GeneralDetailsTest, OpensBrowsesKeepingThePageAndCloses)
{
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(pop, nullptr);
    screen->showGeneral({leader(0), officer(1)}, leader(0), true);
    EXPECT_TRUE(screen->isVisible());
    // Fatal, because the next line dereferences the top entry of the stack.
    ASSERT_GT(openScreenCount(), 0);
    EXPECT_EQ(topOpenScreen()->screen, screen);
    EXPECT_EQ(screen->shownPage(), 0);
    EXPECT_EQ(screen->generalList()->getItemCount(), 2);
    EXPECT_EQ(screen->generalList()->getSelectedItem(0), leader(0));
    EXPECT_FALSE(screen->nameText()->getString().empty());
    EXPECT_EQ(screen->attributeRows().size(), 12u);

    // Moves the page and both sub-tabs off their defaults, so that the switch to another general
    // shows what is kept and what is reset.
    screen->selectPage(4);
    screen->showAttributeGroup(3);
    screen->showSkillGroup(1);
    screen->onGeneralSelected(officer(1));
    EXPECT_EQ(screen->getGeneral(), officer(1));
    // The page survives the change of general, but the attribute and skill tabs go back to their
    // first group.
    EXPECT_EQ(screen->shownPage(), 4);
    EXPECT_TRUE(screen->attributeTab(0)->isSelected());
    EXPECT_FALSE(screen->attributeTab(3)->isSelected());
    EXPECT_TRUE(screen->skillTab(0)->isSelected());
    EXPECT_EQ(screen->skillRows(), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // Sub-tabs the general lacks list nothing but keep their caption.
    officer(1)->specialskill = 0;
    // Group 2 lists row 19 for a general with a special skill and nothing for specialskill 0.
    screen->showSkillGroup(2);
    EXPECT_TRUE(screen->skillRows().empty());
    officer(1)->specialskill = 1;
    screen->showSkillGroup(2);
    EXPECT_EQ(screen->skillRows(), std::vector<int>{19});
    screen->showSkillGroup(3);
    EXPECT_TRUE(screen->skillRows().empty()) << "no equipment skill without a whole set";
    officer(1)->specialskill = 0;

    screen->onCloseButton(nullptr);
    EXPECT_FALSE(screen->isVisible());
    // Closing also empties the general list, so the hidden singleton holds no generals until the
    // next showGeneral.
    EXPECT_EQ(screen->generalList()->getItemCount(), 0);
    for (int i = 0; i < openScreenCount(); ++i)
        EXPECT_NE(openScreenAt(i)->screen, screen);
}

TEST_F(GeneralDetailsTest, ClosingWithoutACapitalOpensNothing)
{
    screen->showGeneral({leader(0)}, leader(0), true);
    // Asks for a return to the treasure screen on closing, which is the path that needs the
    // player's capital.
    screen->setReturnToTreasure(true);
    int opened = 0;
    CGernalDetailsUI::equipmentChangeOpener = [&](CGeneral*, int, std::function<void()>) { ++opened; };
    // The opener receives the general, the slot and a callback. The test counts the call and never
    // runs the callback, as if the change window stayed open.
    screen->onChangeEquipment(screen->changeButton(0));
    EXPECT_EQ(opened, 1);
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = player->getCapital();
    player->capital = nullptr;
    // A right click closes the screen just like the close button, and here it must do so with no
    // capital to return to.
    screen->onMouseRightUp(nullptr, 0);
    EXPECT_FALSE(screen->isVisible());
    // The camp is shared world state, so the capital goes back by hand. The checks above are
    // non-fatal, so this line is reached even when one of them fails.
    player->capital = capital;
}

// The skills page is the list with a row per skill: the skill's description under its row, opened and closed
// by the row's own button, and the special skill's own description on its tab.
TEST_F(GeneralDetailsTest, TheSkillsPageShowsEachSkillWithItsDescription)
{
    CLanguageManager* language = CLanguageManager::getInstance();
    CGeneral* g = officer(1);
    // The officer's own special skill is kept for the end of the test, since officers belong to
    // the world and not to the relatives that TearDown resets.
    const int special = g->specialskill;
    g->specialskill = 1;
    screen->showGeneral({g}, g, true);
    screen->selectPage(1);
    screen->showSkillGroup(0);
    CSkillListVertical* list = screen->skillList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getUserData(), g);
    ASSERT_EQ(screen->skillRows().front(), 0);
    // Reads the first row afresh on each call, because switching the skill group changes what that
    // row shows. The "?" for a missing panel can't be mistaken for an empty description.
    auto description = [&] {
        Node* panel = shownCell(list, 0, CGameListVertical4::kDetailPanelTag);
        return panel ? getCellText(panel->getChildByTag(CSkillListVertical::kDescriptionChild)) : std::string("?");
    };
    const char* first = language->getText(std::uint32_t(generalskills::row(0).descriptionText));
    // Without this check, an empty text in the table would match an empty panel and the comparison
    // below would prove nothing.
    ASSERT_TRUE(first != nullptr && *first != 0);
    EXPECT_EQ(description(), first);
    auto* button = dynamic_cast<ui::Button*>(shownCell(list, 0, CGameListVertical4::kDetailButtonTag));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible()) << "each row has its description button";
    screen->showSkillGroup(2);
    EXPECT_EQ(screen->skillRows(), std::vector<int>{CSkillListVertical::kSpecialSkillRow});
    const char* own = CSpecialSkillManager::getInstance()->getSkillDescription(1);
    // A special skill without a description yields nullptr, for which the panel should show an
    // empty text.
    EXPECT_EQ(description(), own ? own : "");
    g->specialskill = special;
}

// Shows the pop-up twice over the details screen, once for each page. A single right click then
// brings the details screen back to the top, so the second show must not leave an extra entry on
// the stack.
TEST_F(GeneralDetailsTest, PopUpListsEveryRowInOrderAndRightClickClosesIt)
{
    screen->showGeneral({leader(0)}, leader(0), true);
    pop->show(leader(0), 0);
    EXPECT_TRUE(pop->isVisible());
    std::vector<int> abilities(30);
    for (int i = 0; i < 30; ++i)
        abilities[std::size_t(i)] = i;
    EXPECT_EQ(rowsOf(pop->abilityList()), abilities);
    EXPECT_TRUE(pop->page(0)->isVisible());
    EXPECT_FALSE(pop->page(1)->isVisible());

    leader(0)->specialskill = 0;
    pop->show(leader(0), 1);
    // Without a special skill the list ends at row 18, giving 19 rows; row 19 is the special skill
    // itself and its box is hidden as well.
    EXPECT_EQ(rowsOf(pop->skillList()).size(), 19u);
    EXPECT_EQ(rowsOf(pop->skillList()).back(), 18);
    EXPECT_FALSE(pop->page(0)->isVisible());
    EXPECT_FALSE(pop->specialSkillBox()->isVisible());
    EXPECT_EQ(topOpenScreen()->screen, pop);

    pop->onMouseRightUp(nullptr, 0);
    EXPECT_FALSE(pop->isVisible());
    // Closing lets go of the general and empties both lists, so nothing in the hidden pop-up
    // refers to him afterwards.
    EXPECT_EQ(pop->getGeneral(), nullptr);
    EXPECT_EQ(pop->abilityList()->getItemCount(), 0);
    EXPECT_EQ(pop->skillList()->getItemCount(), 0);
    EXPECT_EQ(topOpenScreen()->screen, screen);
}

// Heads 0 to 2 are the spouse slots and the children begin at head 3. The slots follow the order
// by state, not the order of the wife list.
TEST_F(GeneralDetailsTest, FamilySlotsShowThreeSpousesTheDeadLastAndNoUnborn)
{
    campaignInPlay().year = 200;
    CGeneral* dead = relative(9700, CGeneral::kDead, 170);
    CGeneral* serving = relative(9701, CGeneral::kServing, 175);
    CGeneral* young = relative(9702, CGeneral::kChild, 190);
    CGeneral* removed = relative(9703, CGeneral::kNotInPlay, 175);
    CGeneral* free = relative(9704, CGeneral::kFree, 176);
    CGeneral* unborn = relative(9705, CGeneral::kChild, 230);
    // In year 200 the removed wife is left out, so the dead one moves up to the third slot. The
    // child born in 230 is skipped, and young takes the first child slot.
    leader(0)->wife = {dead, removed, serving, young};
    leader(0)->child = {unborn, young};
    screen->showGeneral({leader(0)}, leader(0), true);
    EXPECT_EQ(screen->familyHead(0)->getUserData(), serving);
    EXPECT_EQ(screen->familyHead(1)->getUserData(), young);
    EXPECT_EQ(screen->familyHead(2)->getUserData(), dead);
    EXPECT_TRUE(screen->familyHead(2)->getOverlay()->isVisible());
    EXPECT_FALSE(screen->familyHead(0)->getOverlay()->isVisible());
    EXPECT_EQ(screen->familyHead(3)->getUserData(), young);
    // A slot with nobody to show has no user data and dashes for a name, which also clears whoever
    // stood there before.
    EXPECT_EQ(screen->familyHead(4)->getUserData(), nullptr);
    EXPECT_EQ(screen->familyName(4)->getString(), "---");

    // Four shown spouses show three, the dead last of them left out.
    leader(0)->wife = {dead, serving, young, free};
    screen->refreshPages();
    EXPECT_EQ(screen->familyHead(0)->getUserData(), serving);
    EXPECT_EQ(screen->familyHead(1)->getUserData(), free);
    EXPECT_EQ(screen->familyHead(2)->getUserData(), young);
}

// The button needs both the allow argument and a general of the player's camp. It belongs to the
// selected slot, so at most one of the two checked buttons shows at a time.
TEST_F(GeneralDetailsTest, ChangeButtonsOnlyForThePlayersGeneralsWhenAllowed)
{
    equip(leader(0), 0, 12, true);
    equip(leader(0), 2, 11, true);
    equip(officer(3), 0, 5, false);
    struct Case {
        CGeneral* general;
        bool allow;
        bool shown;
    };
    // Officer 3 serves camp 1, not the player's.
    for (Case c : {Case{leader(0), true, true}, Case{leader(0), false, false}, Case{officer(3), true, false}}) {
        screen->showGeneral({c.general}, c.general, c.allow);
        // No slot has been clicked yet: showGeneral selects slot 0 by itself.
        EXPECT_EQ(screen->changeButton(0)->isVisible(), c.shown);
        // Selecting slot 2 moves the button there, so button 0 has to disappear even for the
        // player's own general.
        screen->onEquipSlotClicked(screen->slotIcon(2));
        EXPECT_EQ(screen->changeButton(2)->isVisible(), c.shown);
        EXPECT_FALSE(screen->changeButton(0)->isVisible());
    }
    screen->showGeneral({leader(0)}, leader(0), true);
    // Markers show for the unique items in slots 0 and 2 whichever slot is selected; slot 1 is
    // empty and has none.
    EXPECT_TRUE(screen->slotMarker(0)->isVisible());
    EXPECT_TRUE(screen->slotMarker(2)->isVisible());
    EXPECT_FALSE(screen->slotMarker(1)->isVisible());
    // An empty slot shows dashes and no set or equipment skill block.
    screen->onEquipSlotClicked(screen->slotIcon(1));
    EXPECT_EQ(screen->itemName()->getString(), "---");
    EXPECT_FALSE(screen->setBlock()->isVisible());
    EXPECT_FALSE(screen->equipSkillBlock()->isVisible());
    // Another camp's general never gets a change, even when a click reaches the handler.
    int opened = 0;
    CGernalDetailsUI::equipmentChangeOpener = [&](CGeneral*, int, std::function<void()>) { ++opened; };
    screen->showGeneral({officer(3)}, officer(3), true);
    // Calls the handler directly although the button is hidden. The handler checks the camp
    // itself, so the allow argument of true is not enough.
    screen->onChangeEquipment(screen->changeButton(0));
    EXPECT_EQ(opened, 0);
}

TEST_F(GeneralDetailsTest, ChosenPortraitVariantSurvivesTheSettingsFile)
{
    // Upgraded portraits need this content bit as well as the DLCportrait setting; the end of the
    // test switches the setting off alone.
    CCampManager::getInstance()->setDlcBit(4, true);
    theSetInfo().DLCportrait = 1;
    // A reference to the manager's own map, while saved is a copy of it. The record is written
    // straight into shared data, so the copy has to go back at the end.
    auto& table = CGeneralManager::getInstance()->getPortraitUpgradeMap();
    const auto saved = table;
    TPortraitUpgrade record;
    // Variants 1 and 2 have no picture and their boxes stay hidden. Variant 3 has picture 7 and an
    // offset, which makes the choice visible in the picture's position.
    record.variants[0] = {leader(0)->getId(), -1, 0.f, 0.f};
    record.variants[1] = {-1, -1, 0.f, 0.f};
    record.variants[2] = {-1, -1, 0.f, 0.f};
    record.variants[3] = {7, -1, 30.f, 45.f};
    table[leader(0)->getId()] = record;
    screen->showGeneral({leader(0)}, leader(0), true);
    screen->selectPage(4);
    EXPECT_TRUE(screen->upgradedPanel()->isVisible());
    EXPECT_FALSE(screen->standardPortrait()->isVisible());
    EXPECT_FALSE(screen->variantBox(1)->isVisible());
    EXPECT_FALSE(screen->variantBox(2)->isVisible());
    EXPECT_TRUE(screen->variantBox(3)->isVisible());

    screen->onPortraitVariant(3);
    EXPECT_EQ(screen->upgradedPicture()->getPosition(), Vec2(30.f, 45.f));
    EXPECT_TRUE(screen->enlargeButton()->isVisible());
    // Emptying the map in memory first means the 3 found below can have come only from the
    // settings file, so choosing a variant must save it at once.
    theSetInfo().dlcPortraitIndexMap.clear();
    CSetSystemUI::readConfig();
    EXPECT_EQ(theSetInfo().dlcPortraitIndexMap[leader(0)->getId()], 3);
    // Selecting the same general again rebuilds the page from the settings, which must restore
    // both the variant and its offset.
    screen->onGeneralSelected(leader(0));
    EXPECT_EQ(screen->chosenVariant(), 3);
    EXPECT_EQ(screen->upgradedPicture()->getPosition(), Vec2(30.f, 45.f));

    // Upgraded portraits off: the standard portrait alone.
    theSetInfo().DLCportrait = 0;
    screen->refreshPages();
    EXPECT_FALSE(screen->upgradedPanel()->isVisible());
    EXPECT_TRUE(screen->standardPortrait()->isVisible());
    table = saved;
}

// Checks two ways into the details screen that installCampaignWindowScreens connects: the
// portraits of a general list and the details button of a proposal.
TEST_F(GeneralDetailsTest, ListPortraitsAndProposalDetailsOpenTheInspector)
{
    installCampaignWindowScreens();
    ASSERT_TRUE(CGeneralListVertical::detailsOpener);
    // From a list the screen opens for viewing alone: it shows the general that was passed as
    // selected, and changes are not allowed.
    CGeneralListVertical::detailsOpener({officer(1), officer(2)}, officer(2), 0);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->getGeneral(), officer(2));
    EXPECT_FALSE(screen->changeAllowed());
    screen->close();

    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    int details = 0;
    // The third argument handles the answer and the fourth the details request; passing the latter
    // is what gives the box its extra button.
    dayevents::proposalScreen().ask(
        officer(4), "Will you take him in?", [](int) {},
        [&] {
            ++details;
            dayevents::proposalScreen().showGeneralDetails(officer(4));
        });
    ASSERT_NE(box->button(CQueryMissionUI::kExtraTag), nullptr);
    EXPECT_TRUE(box->button(CQueryMissionUI::kExtraTag)->isVisible());
    // The press must reach the callback exactly once, and the callback then opens the screen for
    // the general of the proposal.
    box->pressButton(CQueryMissionUI::kExtraTag);
    EXPECT_EQ(details, 1);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->getGeneral(), officer(4));
    box->closeQuery();
    // Removing the screens must also empty the static opener, or lists in later tests would still
    // open this screen.
    removeCampaignWindowScreens();
    EXPECT_FALSE(CGeneralListVertical::detailsOpener);
}

} // namespace

namespace {

TEST_F(GeneralDetailsTest, LanguageSixShowsOneSpouseSlotAndNoTable)
{
    screen->showGeneral({leader(0)}, leader(0), true);
    screen->selectPage(5);
    // Applied after the page is shown, so it works on the slots and buttons already laid out
    // there.
    screen->applyPlatformLanguage(6);
    EXPECT_TRUE(screen->familySlot(0)->isVisible());
    EXPECT_FALSE(screen->familySlot(1)->isVisible());
    EXPECT_FALSE(screen->familySlot(2)->isVisible());
    EXPECT_FALSE(screen->familyButton(50)->isVisible());
    EXPECT_TRUE(screen->familyButton(51)->isVisible());
    // The nodes belong to the singleton screen and would stay hidden for later tests, so they are
    // shown again by hand.
    for (Node* n : {screen->familySlot(1), screen->familySlot(2), screen->familyButton(50)})
        n->setVisible(true);
}

// The tree opens only for a general with a founder. The second press also runs the clan numbering
// over a parent and child who name each other as children, and it has to end.
TEST_F(GeneralDetailsTest, TheFamilyTreeButtonNumbersTheClanOnlyWithAFounder)
{
    std::vector<CGeneral*> opened;
    CGernalDetailsUI::familyTreeOpener = [&](CGeneral* g) { opened.push_back(g); };
    CGeneral* son = relative(9720, CGeneral::kServing, 180);
    leader(0)->ancestors = nullptr;
    screen->showGeneral({leader(0)}, leader(0), true);
    screen->onFamilyButton(screen->familyButton(52));
    EXPECT_TRUE(opened.empty());
    leader(0)->ancestors = leader(0);
    son->ancestors = leader(0);
    leader(0)->child = {son};
    son->child = {leader(0)}; // a cycle the stage data may hold
    screen->onFamilyButton(screen->familyButton(52));
    EXPECT_EQ(opened, std::vector<CGeneral*>{leader(0)});
    // TearDown clears the leader's child list but not his founder, so that is undone here,
    // together with the son's link back.
    leader(0)->ancestors = nullptr;
    son->child.clear();
}

TEST_F(GeneralDetailsTest, ACreatedGeneralWithAFatherShowsTheParentLine)
{
    CGeneral* father = leader(1);
    // The parent line is expected for this id, 3100, once a father is set. With sex 1 it uses text
    // 5302, the son's form.
    CGeneral* made = relative(3100, CGeneral::kServing, 180);
    made->father = father;
    made->sex = 1;
    CLanguageManager* language = CLanguageManager::getInstance();
    // Copies the shipped texts into a string before they are overridden, in the same "id:text"
    // record form that addRecords reads, so they can be put back at the end.
    const std::string shipped =
        std::string("5301:") + language->getText(5301) + "\n5302:" + language->getText(5302) + "\n";
    language->mainTable().addRecords("5301:Daughter of %s.\n5302:Son of %s.\n");
    screen->showGeneral({made}, made, true);
    screen->selectPage(7);
    char name[256] = "";
    const std::string expected = std::string("Son of ") + father->getFullName(name, sizeof name) + ".";
    // The line is a label built in code, found by tag 99 under child 2 of page 7. The cast gives
    // nullptr if the node is missing or of another type.
    auto* label = dynamic_cast<Label*>(screen->pageNode(7)->getChildByTag(2)->getChildByTag(99));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), expected);
    // A format with more conversions than arguments stays bounded and never reads past them.
    CLanguageManager::getInstance()->mainTable().addRecords("5302:%s %s %s %d %n\n");
    screen->refreshPages();
    // Read through the same pointer as before, so refreshPages must reuse the label and not
    // replace it.
    EXPECT_LT(label->getString().size(), 512u);
    // Adding records under ids already in the table replaces their texts, so this restores both
    // lines for later tests.
    language->mainTable().addRecords(shipped);
    made->father = nullptr;
}

} // namespace

namespace {

// Two conditions gate the block: content bit 5 and a set whose ids match the worn items. The items
// never change between the two checks, so the bit alone makes the difference.
TEST_F(GeneralDetailsTest, TheEquipmentSkillShowsOnlyWithContentFiveAndAWholeSet)
{
    TEquipmentTables& tables = CGameItemManager::getInstance()->getEquipmentTables();
    const TEquipmentTables saved = tables;
    TEquipSkillInfo skill;
    skill.id = 7;
    // These ids are what equip creates for slots 0, 2, 3 and 5. A change to its 900 plus slot rule
    // would break the match here.
    skill.setItems = {900, 902, 903, 905};
    tables.equipSkills[7] = skill;
    for (int slot : {0, 2, 3, 5})
        equip(leader(0), slot, 5, false)->equiplevel = 1;
    CCampManager* camps = CCampManager::getInstance();
    camps->setDlcBit(5, false);
    screen->showGeneral({leader(0)}, leader(0), true);
    EXPECT_FALSE(screen->equipSkillBlock()->isVisible());
    camps->setDlcBit(5, true);
    screen->refreshPages();
    EXPECT_TRUE(screen->equipSkillBlock()->isVisible());
    // Level 1 rows light with all four set pieces at level 1 or above; levels 2 and 3 stay dim.
    EXPECT_EQ(screen->equipLevelRow(0)->getOpacity(), 255);
    // The four pieces have equiplevel 1, so none counts towards level 2 and the second row stays
    // dim.
    EXPECT_LT(screen->equipLevelRow(1)->getOpacity(), 255);
    // An empty slot's panel hides the block.
    screen->onEquipSlotClicked(screen->slotIcon(1));
    EXPECT_FALSE(screen->equipSkillBlock()->isVisible());
    // TearDown switches off bit 4 but not bit 5, so this test does it, and it restores the shared
    // tables too.
    camps->setDlcBit(5, false);
    tables = saved;
}

} // namespace

namespace {

TEST_F(GeneralDetailsTest, SetPiecesLightTheSetBonusRows)
{
    CItemManager* definitions = CItemManager::getInstance();
    definitions->loadItems();
    // The sample world's set 1: the weapon 4, the armour 26, the horse 34 and the gear 43.
    const TItemSetInfo* set = definitions->findItemSet(1);
    // Fatal, because without the set definition the opacity checks below would fail for a reason
    // that has nothing to do with the screen.
    ASSERT_NE(set, nullptr);
    const int pieces[] = {4, 26, 34, 43};
    const int slots[] = {0, 2, 3, 5};
    // Puts the first n pieces on the leader, each in the slot of the same index. The lambda must
    // return void, since ASSERT_NE leaves it with a plain return.
    auto wear = [&](int n) {
        for (int k = 0; k < n; ++k) {
            const CItem* d = definitions->findItem(pieces[k]);
            ASSERT_NE(d, nullptr) << pieces[k];
            auto* item = new CGameItem(*d);
            ownItems.push_back(item);
            leader(0)->item[slots[k]] = item;
        }
    };
    wear(2);
    screen->showGeneral({leader(0)}, leader(0), true);
    ASSERT_TRUE(screen->setBlock()->isVisible());
    // Two pieces reach the first bonus but not the second, which needs four.
    EXPECT_EQ(screen->setBonusRow(0)->getOpacity(), 255);
    EXPECT_LT(screen->setBonusRow(1)->getOpacity(), 255);
    // Makes four new items, replacing the two already worn. The old ones stay alive in ownItems
    // until TearDown, so the screen may still refer to them until refreshPages runs.
    wear(4);
    screen->refreshPages();
    EXPECT_EQ(screen->setBonusRow(0)->getOpacity(), 255);
    EXPECT_EQ(screen->setBonusRow(1)->getOpacity(), 255);
    EXPECT_NE(screen->itemName()->getString(), "---");
}

} // namespace
