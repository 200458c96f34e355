// The troop dispatch screen: its modes and panels, the rows it draws, and a mission's battles.
#include "MilitaryFixture.h"

#include "common/LanguageManager.h"
#include "common/TextById.h"
#include "general/CWork.h"
#include "math/CCAffineTransform.h"
#include "gui/dialogs/MissionWindowScreens.h"
#include "story/CMission.h"
#include "story/MissionScreens.h"
#include "story/MissionScriptReader.h"
#include "story/TMissionInfo.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCampManager.h"

#include <memory>

using militarytest::MilitaryTest;
namespace {

// Opens the dispatch screen, chooses generals and units on it and reads back its texts, visible
// nodes and composition. The plain tests open it with openAttack; the mission tests run a one-step
// script, so that the mission opens the screen itself. Choices fill the composition, and the
// confirm button depends on what stands there. For a mission, the confirm hands the armies to the
// recorded battle calls, whose order is part of what is checked.
class MilitaryScreen : public MilitaryTest {};

TEST_F(MilitaryScreen, AnAttackWithoutATargetShowsItsPlaceholdersAndCannotBeConfirmed)
{
    openAttack(nullptr);
    EXPECT_EQ(screen->mode(), CMilitaryUI::kAttackCity);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->textAt("2000/100/1/10/2/0"), textById(134));
    for (const char* path :
         {"2000/100/1/10/4", "2000/100/1/10/6", "2000/100/1/10/8", "2000/100/1/10/10", "2000/100/1/10/12"})
        EXPECT_EQ(screen->textAt(path), "---") << path;
    // Node 10 belongs to the attack on a city and node 11 to the alert modes, so the pair shows
    // which panel is up.
    EXPECT_TRUE(screen->nodeAt("2000/100/1/10")->isVisible());
    EXPECT_FALSE(screen->nodeAt("2000/100/1/11")->isVisible());
    // Without a target no general can be added, and the confirm stays off.
    screen->chooseGenerals(0, leader(0), nullptr);
    // chooseGenerals fills the row directly, while this press goes through the row's own head
    // node, the first child under tag 1. Both ways have to be refused, and the general list must
    // stay shut.
    screen->onChooseGenerals(screen->rowNode(0)->getChildByTag(1)->getChildren().front());
    EXPECT_FALSE(screen->confirmButton()->isEnabled());
    EXPECT_FALSE(CGameElementList::getMain()->isOpen());
}

TEST_F(MilitaryScreen, ATargetShowsItsCampAndMarchAndItsSeatDecidesTheJointButtons)
{
    openAttack(city(3));
    EXPECT_EQ(screen->textAt("2000/100/1/10/2/0"), city(3)->getName());
    // Only the disappearance of the dashes is checked; the value itself is not pinned down.
    EXPECT_NE(screen->textAt("2000/100/1/10/12"), "---");
    EXPECT_TRUE(screen->jointChooseButton(0)->isEnabled());
    // A camp seated in one of the last special cities cannot be attacked jointly.
    CCity* seat = addExtraCity(128, 2, 2);
    // Both links are set, the city's camp and the camp's capital, so that the two sides agree on
    // where the seat is.
    seat->setCamp(camp(1));
    camp(1)->setCapital(seat);
    // The screen is opened again so that the joint buttons are judged with the new seat.
    openAttack(city(3));
    EXPECT_FALSE(screen->jointChooseButton(0)->isEnabled());
    EXPECT_FALSE(screen->jointChooseButton(1)->isEnabled());
}

TEST_F(MilitaryScreen, OpeningAgainResetsTheMoneyAndEmptiesTheRows)
{
    // The default is 1000, held down to what the city has: 20000 gives 1000 carried, and 600 gives
    // 600.
    for (const auto& [money, carried] : {std::pair{20000, 1000}, {600, 600}}) {
        SCOPED_TRACE(money);
        home()->setMoney(money);
        openAttack(city(3));
        // This takes 1000 soldiers out of the garrison copy, so the second opening has something
        // to undo. Without it the checks below would pass on a screen that resets nothing.
        army(0, gen(11), nullptr, 1, 1000);
        ASSERT_EQ(screen->composition().count(), 1);
        openAttack(city(3));
        EXPECT_EQ(screen->moneyCarried(), carried);
        EXPECT_EQ(screen->composition().count(), 0);
        EXPECT_EQ(screen->composition().garrisonSoldiers(), 11000) << "the garrison copy is whole again";
        EXPECT_EQ(screen->leader(), nullptr);
    }
}

TEST_F(MilitaryScreen, TheAlertModesForgetTheEarlierTarget)
{
    openAttack(city(3));
    // A march of camp 1 against the capital.
    CWork* alert = leader(1)->getWork();
    alert->setType(6);
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        // Each pass first sets a real target again. Otherwise the second kind would start from the
        // null left by the first and prove nothing.
        screen->prepareAttack(home(), city(3));
        screen->prepareCounterAttack(home(), alert, kind);
        screen->show();
        EXPECT_EQ(screen->targetCity(), nullptr);
        EXPECT_EQ(screen->textAt("2000/103/0/2/1"), "---") << "the summary names no city";
        EXPECT_TRUE(screen->nodeAt("2000/100/1/11")->isVisible());
        // Kind 0 leaves the food button usable, kind 1 turns it off.
        EXPECT_EQ(screen->foodButton()->isEnabled(), kind == 0);
        screen->onAutoCompose(nullptr);
        // Has to hold before back() is read, which is undefined on an empty list. The loop does
        // not clear the list, so the last entry is the one to look at.
        ASSERT_FALSE(ai.asked.empty());
        EXPECT_EQ(ai.asked.back(), nullptr) << "the camp AI is not handed the old target";
    }
    // The work belongs to a general and not to this test, so it is put back after being dressed up
    // as a march.
    alert->reset();
}

TEST_F(MilitaryScreen, RowsShowTheNextEmptyRowUntilSixAreChosen)
{
    openAttack(city(3));
    const auto shownRows = [this] {
        int shown = 0;
        for (int i = 0; i < CMilitaryUI::kRowCount; ++i)
            shown += screen->rowNode(i)->isVisible();
        return shown;
    };
    // With nothing chosen, row 0 alone is shown, as the empty one to fill.
    EXPECT_EQ(shownRows(), 1);
    EXPECT_EQ(screen->rowText(0, "4/0"), textById(71587));
    // Five officers join although only 31, 32 and 33 are used below. 34 and 35 stay free, so a
    // missing seventh row comes from the limit of six and not from a lack of generals.
    for (int id : {31, 32, 33, 34, 35})
        home()->addOfficer(general(id));
    const int ids[] = {1, 11, 21, 31, 32, 33};
    for (int row = 0; row < 6; ++row)
        army(row, gen(ids[row]), nullptr, 1, 1000);
    EXPECT_EQ(screen->composition().count(), 6);
    // Below the limit one more row shows than there are armies, as one army shows two rows. At six
    // there is no next row to offer.
    EXPECT_EQ(shownRows(), 6) << "six armies and no empty row";
    EXPECT_EQ(screen->textAt("2000/101/1"), "6 / 6");
    EXPECT_EQ(screen->summaryTableCount(), 36);
}

TEST_F(MilitaryScreen, AnArmyWithoutSoldiersKeepsItsGeneralsAndShowsDashes)
{
    openAttack(city(3));
    screen->chooseGenerals(0, gen(11), gen(21));
    EXPECT_TRUE(screen->rowNode(0)->isVisible());
    // getFullName writes into the caller's buffer. One buffer does for both names because each
    // comparison is finished before the next call overwrites it.
    char name[64];
    EXPECT_EQ(screen->rowText(0, "898"), gen(11)->getFullName(name, sizeof name));
    EXPECT_EQ(screen->rowText(0, "899"), gen(21)->getFullName(name, sizeof name));
    EXPECT_EQ(screen->rowText(0, "4/0"), textById(71587));
    EXPECT_EQ(screen->rowRichText(0, 0), "------");
    EXPECT_EQ(screen->rowRichText(0, 1), "---");
    EXPECT_TRUE(screen->rowNode(1)->isVisible()) << "the row to fill next";
    // Generals alone do not make an army that can leave.
    EXPECT_FALSE(screen->confirmButton()->isEnabled());
    // The unit is the only thing that changes between the two checks of the confirm button, so the
    // soldiers are what it was waiting for.
    screen->chooseUnit(0, 1, 1200);
    EXPECT_EQ(screen->rowRichText(0, 0), "1200/5500");
    EXPECT_TRUE(screen->confirmButton()->isEnabled());
}

TEST_F(MilitaryScreen, TheBannerKeepsAWholeFirstCharacter)
{
    // The bytes C5 81 are one letter in UTF-8, and cutting after the first would leave a broken
    // character. The escape ends at 81 because "u" is no hex digit; a letter from a to f there
    // would be read as part of it.
    gen(11)->strsurname = "\xC5\x81ukas"; // a two-byte first letter
    openAttack(city(3));
    army(0, gen(11), nullptr, 1, 1000);
    EXPECT_EQ(screen->rowText(0, "0"), "\xC5\x81");
    // The letter stands beside the general's portrait, not under it.
    cocos2d::Node* row = screen->rowNode(0);
    cocos2d::Node* banner = row->getChildByTag(0);
    cocos2d::Node* holder = row->getChildByTag(1);
    // The nodes are dereferenced below and front() needs a child, so the test stops here if the
    // row is built differently.
    ASSERT_TRUE(banner && holder && !holder->getChildren().empty());
    // The portrait's place, and the picture itself where it is drawn larger than its place.
    const cocos2d::Node* head = holder->getChildren().front();
    // Boxes can be compared only in one coordinate space. The holder's box is already in the row's
    // space, like the banner's, but the head's is in the holder's, so it is carried up by one
    // transform before the two are joined.
    const cocos2d::Rect headBox = holder->getBoundingBox().unionWithRect(
        cocos2d::RectApplyTransform(head->getBoundingBox(), holder->getNodeToParentTransform()));
    EXPECT_FALSE(banner->getBoundingBox().intersectsRect(headBox))
        << "banner " << banner->getBoundingBox().origin.x << ".." << banner->getBoundingBox().getMaxX() << ", portrait "
        << headBox.origin.x << ".." << headBox.getMaxX();
}

TEST_F(MilitaryScreen, EveryClassSkillsCaptionFitsItsBox)
{
    openAttack(city(3));
    // The class skills' texts: TEXTID(80) TEXTID(81) TEXTID(82) TEXTID(83) TEXTID(84) TEXTID(85).
    for (int slot : {2, 3}) {
        cocos2d::Node* skill = screen->rowNode(0)->getChildByTag(7)->getChildByTag(slot);
        // The cast gives null both when the child is missing and when it is some other widget, so
        // the one check below covers both.
        auto* caption = dynamic_cast<cocos2d::ui::Text*>(skill->getChildByTag(0));
        ASSERT_NE(caption, nullptr);
        for (int id = 80; id <= 85; ++id) {
            // The words are put straight into the caption, so all six can be measured without
            // finding generals who have each skill.
            caption->setString(CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id)));
            // The first width is that of the drawn words, the second that of the widget's box.
            EXPECT_LE(caption->getVirtualRendererSize().width, caption->getContentSize().width)
                << "\"" << caption->getString() << "\" runs out of its box";
        }
    }
}

TEST_F(MilitaryScreen, TheArmiesTabsButtonsStandInARowInsideTheFrame)
{
    openAttack(city(3));
    cocos2d::Node* panel = screen->nodeAt("2000");
    ASSERT_NE(panel, nullptr);
    // The frame's border: the slices of its picture.
    const float border = 16.f;
    // The walk goes from right to left, starting at the inner edge of the frame, so the paths
    // below must be listed in that order. A button from 300 to 380 moves the limit to 300, and the
    // next one must end there or before.
    float left = panel->getContentSize().width - border;
    for (const char* path : {"2000/101/6", "2000/101/9", "2000/101/300"}) {
        cocos2d::Node* button = screen->nodeAt(path);
        ASSERT_NE(button, nullptr) << path;
        // A bounding box is in the space of the node's parent. The buttons stand two levels below
        // the panel, so one transform by the parent brings them into the panel's space, where the
        // border is measured.
        const cocos2d::Rect box = cocos2d::RectApplyTransform(button->getBoundingBox(),
                                                              button->getParent()->getNodeToParentTransform());
        EXPECT_LE(box.getMaxX(), left) << path << " runs over the frame or the button to its right";
        EXPECT_GE(box.getMinX(), border) << path;
        left = box.getMinX();
    }
}

// Lets a real mission open the dispatch screen through the two global hooks that the story code
// calls, the screen set and the dispatch opener.
class MilitaryMission : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        missionscreens::setScreens(&windowMissionScreens());
        // The opener passes the mission's values on unchanged. Without it the script's step would
        // not reach this screen.
        setMissionDispatchOpener(
            [](CCity* capital, int mode, int extra) { CMilitaryUI::openForMission(capital, mode, extra); });
    }
    void TearDown() override
    {
        // The hooks outlive a test, so they are taken out before the base fixture is torn down.
        setMissionDispatchOpener(nullptr);
        missionscreens::setScreens(nullptr);
        MilitaryTest::TearDown();
    }
    // A mission of the type whose one step opens the dispatch screen.
    void runMission(int type)
    {
        // Definition and mission are members and not locals, because the mission is built from a
        // raw pointer to the definition and is still needed after this call.
        definition = std::make_unique<TMissionInfo>(1);
        // A failed assertion leaves only this helper, not the test that called it, so the tests
        // check the screen's state for themselves afterwards.
        ASSERT_TRUE(
            readMissionScriptText(*definition,
                                  "<task type=\"" + std::to_string(type) +
                                      "\" time=\"1\" live=\"1\" successrate=\"1\" important=\"0\"><desc>0</desc>"
                                      "<vardefine><var name=\"r\" value=\"unset\"/></vardefine>"
                                      "<run><militaryui nianshouid=\"0\"/></run></task>",
                                  "military.xml"));
        mission = std::make_unique<CMission>();
        mission->build(definition.get());
        // This single update runs the script's step, so the screen is already open when the helper
        // returns.
        mission->update(0);
    }
    // Declared before the mission, so it is destroyed after it: members go in reverse order.
    std::unique_ptr<TMissionInfo> definition;
    std::unique_ptr<CMission> mission;
};

TEST_F(MilitaryMission, TheCustomBattleTakesTheChosenArmiesToTheBattleSection)
{
    int saves = 0;
    // The writer only counts and returns 0, which lets the test see that the confirm saves exactly
    // once.
    CGameSaveTask::setWriter([&saves] {
        ++saves;
        return 0;
    });
    runMission(99);
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->mode(), CMilitaryUI::kCustomBattle);
    EXPECT_EQ(battles.calls, std::vector<std::string>{"load mode 3"});
    for (const char* path : {"2000/100/1/13/246/0", "2000/100/1/13/250", "2000/100/1/13/248"})
        EXPECT_EQ(screen->textAt(path), "???") << path;
    EXPECT_TRUE(screen->nodeAt("2000/100/1/13")->isVisible());
    // The camp leader is deliberately put in the second row, so that his place at the front of the
    // battle list has to come from a reordering and not from the order of choice.
    army(0, gen(11), gen(21), 1, 2000);
    army(1, leader(0), nullptr, 2, 1500);
    ASSERT_TRUE(screen->confirmButton()->isEnabled());
    // Read before the confirm, to compare with the amount left after it.
    const int money = home()->getEffectiveMoney();
    screen->onConfirm(nullptr);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(reportLogEnabled);
    ASSERT_EQ(battles.player.size(), 2u);
    // The camp leader's army leads.
    EXPECT_EQ(battles.player[0].id, 1000);
    EXPECT_EQ(battles.player[0].general1, 1);
    EXPECT_EQ(battles.player[0].armyType, 2);
    EXPECT_EQ(battles.player[1].id, 1001);
    EXPECT_EQ(battles.player[1].general1, 11);
    EXPECT_EQ(battles.player[1].general2, 21);
    EXPECT_EQ(battles.player[1].number, 2000);
    // The whole log is compared, so the order counts too: the set-up is loaded on opening, then
    // the battle is set up, and only then does the section change.
    EXPECT_EQ(battles.calls, (std::vector<std::string>{"load mode 3", "setup 0 0 1 1", "section 8"}));
    EXPECT_EQ(home()->getEffectiveMoney(), money) << "a mission battle takes no money along";
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(MilitaryMission, ASetupBattleShowsItsEnemyAndItsConfirmTakesTheChosenArmiesAgainstIt)
{
    CGameSaveTask::setWriter([] { return 0; });
    battleArmy enemy;
    enemy.general1 = 2;
    enemy.number = 4000;
    // Two copies of one army, so the panel has to add them up: 2 armies of 4000 make 8000. They
    // are set before the mission runs because the screen reads them on opening.
    battles.enemies = {enemy, enemy};
    runMission(105);
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->mode(), CMilitaryUI::kSetupBattle);
    EXPECT_EQ(battles.calls, std::vector<std::string>{"load index 3"});
    EXPECT_EQ(screen->textAt("2000/100/1/13/250"), "8000");
    EXPECT_EQ(screen->textAt("2000/100/1/13/248"), "2");
    army(0, gen(11), nullptr, 1, 2000);
    screen->onConfirm(nullptr);
    // The set-up stays loaded with its enemies: only the player's side is handed over.
    ASSERT_EQ(battles.player.size(), 1u);
    EXPECT_EQ(battles.player[0].general1, 11);
    EXPECT_EQ(battles.player[0].number, 2000);
    EXPECT_EQ(battles.calls, (std::vector<std::string>{"load index 3", "setup 0 0 1 1", "section 8"}));
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(MilitaryMission, AnIndexOutsideTheSetupListOpensNothing)
{
    // Type 105 loads index 3 in the test above, so 102 + 6 asks for index 6. Type 50 has to end in
    // the same warning.
    for (int type : {50, 102 + 6}) {
        SCOPED_TRACE(type);
        // Cleared in each pass, or the first type's warning would satisfy the check for the
        // second.
        logLines.clear();
        runMission(type);
        EXPECT_FALSE(screen->isVisible());
        bool warned = false;
        for (const std::string& line : logLines)
            warned = warned || line.find("battle set-up") != std::string::npos;
        EXPECT_TRUE(warned);
    }
}

} // namespace
