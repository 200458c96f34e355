// The formation screen and its chooser: the formats and their mirrored cells, the figures on the unit panels,
// dragging tokens onto each other's places, scouting, which answers may be chosen, and the automatic fight that
// starts in the placement the player left.
#include "../../city/MilitaryFixture.h"

#include "common/LanguageManager.h"
#include "common/TextById.h"
#include "game/CArmyUnitPowers.h"
#include "game/CAutoFightWorkForPlayer.h"
#include "general/CWork.h"
#include "game/FightCodes.h"
#include "game/TurnServices.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "launch/CampaignWindowScreens.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/framework/CMouseEventManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/battle/CFormationUI.h"
#include "gui/battle/CFormationUI1.h"
#include "system/SetInfo.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventMouse.h"
#include "base/CCEventTouch.h"
#include "base/CCTouch.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <cmath>
#include <vector>

using militarytest::MilitaryTest;

namespace {

using Cells = std::array<std::pair<int, int>, 6>;

// Each test gets a fresh formation screen and two marches, mine with three units and theirs with
// one. Tests choose the player's side by the order in which they hand the marches to open,
// attacker first. The screen's answers end up in codes, in the order they were given.
class FormationScreenTest : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        savedMode = theSetInfo().functionMode;
        // Mode 1 is the starting point because the battle map answer is enabled in it; the test of
        // the answers switches to mode 0 to see it disabled. The old value goes back in TearDown,
        // since the setting outlives the fixture.
        theSetInfo().functionMode = 1;
        screen = CFormationUI::getInstance();
        ASSERT_NE(screen, nullptr);
        // The player's march (his leader with officers 11 and 21) meets camp 1's (its leader alone).
        mine = marchOf(leader(0), {{gen(1), 3000}, {gen(11), 2000}, {gen(21), 1000}});
        theirs = marchOf(leader(1), {{leader(1), 4000}});
        // The delegate captures this fixture, so the screen must not outlive it; TearDown destroys
        // the screen for that reason too.
        screen->setResultDelegate(new galehold::CFunctionDelegate<int>([this](int code) { codes.push_back(code); }));
    }
    // The order matters here: marches and dialogs are put away first, then the chooser, then the
    // formation screen it was opened from, and the base fixture goes last.
    void TearDown() override
    {
        theSetInfo().functionMode = savedMode;
        for (CWork* w : {mine, theirs})
            w->reset();
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance())
            talk->hide();
        CFormationUI1::destroyInstance();
        CFormationUI::destroyInstance();
        // The placement is static state that a later automatic fight would pick up, so an empty
        // one is set before the next test.
        CAutoFightWorkForPlayer::setPlacement({});
        MilitaryTest::TearDown();
    }
    // Turns the general's own work into a march and fills its troops from the list. The order of
    // the list is kept as the order of the units, so its first entry becomes units[0], which the
    // tests treat as the leader's unit and expect on panel 0 and slot 0.
    CWork* marchOf(CGeneral* g, std::initializer_list<std::pair<CGeneral*, int>> units)
    {
        CWork* work = g->getWork();
        work->setType(6);
        // Reset before filling, so that units left from an earlier use of the same work do not add
        // to the count the tests expect.
        work->troops.reset();
        work->troops.leader = g;
        for (const auto& [general, soldiers] : units) {
            CArmyUnit unit;
            unit.setGeneral(general);
            unit.armyType = kInfantry;
            unit.soldiers = soldiers;
            unit.exp = 300;
            unit.morale = 80;
            work->troops.addArmy(unit);
        }
        // Enough to pay for scouting, which costs 1000; the scouting test sets its own amounts
        // around that limit.
        work->troops.money = 5000;
        work->troops.food = 20000;
        // Both marches get the same position, derived from city 2, so that they stand together as
        // meeting armies would.
        work->posx = city(2)->PosX * 36;
        work->posy = city(2)->PosY * 36;
        return work;
    }
    bool enabled(int tag) const { return screen->answerButton(tag)->isEnabled(); }
    // Reads a label by its tag on one unit panel. The tests use tag 7 for the defence and tag 8
    // for the soldiers.
    std::string panelText(int panel, int tag) const { return CFormationUI::textOf(screen->unitPanel(panel), tag); }

    CFormationUI* screen = nullptr;
    CWork* mine = nullptr;
    CWork* theirs = nullptr;
    std::vector<int> codes;
    int savedMode = 1;
};

// Checks the table itself, then the mirroring, then the token positions on screen, so that a
// failure shows which of the three steps went wrong.
TEST_F(FormationScreenTest, TheTenFormatsAndTheirCellsOnEitherSide)
{
    // (column, row) with the leader's cell first, as the format table and its leader index give them.
    const Cells cells[10] = {
        {{{1, 2}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 0}}}, {{{2, 2}, {1, 1}, {1, 2}, {1, 3}, {0, 2}, {3, 2}}},
        {{{3, 2}, {2, 1}, {2, 3}, {3, 0}, {1, 2}, {3, 4}}}, {{{2, 2}, {1, 1}, {1, 3}, {0, 2}, {3, 1}, {3, 3}}},
        {{{2, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}, {0, 1}}}, {{{2, 2}, {0, 4}, {1, 1}, {1, 2}, {1, 3}, {0, 0}}},
        {{{1, 2}, {0, 2}, {0, 3}, {1, 0}, {0, 1}, {1, 4}}}, {{{1, 2}, {0, 2}, {0, 3}, {1, 1}, {0, 1}, {1, 3}}},
        {{{2, 2}, {1, 1}, {1, 2}, {0, 0}, {2, 3}, {3, 4}}}, {{{2, 2}, {1, 1}, {1, 3}, {2, 1}, {0, 2}, {2, 3}}},
    };
    for (int f = 0; f < 10; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(CFormationUI::formatCells(f), cells[f]);
        for (const auto& [column, row] : cells[f]) {
            // The attacker's columns are turned round and his rows kept, while the defender's
            // columns are shifted by five and his rows turned round. Cell (3, 0) becomes (0, 0)
            // for the attacker and (8, 4) for the defender. With columns 0 to 3 in the table, the
            // attacker fills screen columns 0 to 3 and the defender 5 to 8, which leaves column 4
            // free between them.
            EXPECT_EQ(CFormationUI::screenCell({column, row}, true), std::make_pair(3 - column, row));
            EXPECT_EQ(CFormationUI::screenCell({column, row}, false), std::make_pair(column + 5, 4 - row));
        }
    }
    // The tokens stand where the grid puts those cells, for the attacker and the defender alike.
    for (bool attacking : {true, false}) {
        SCOPED_TRACE(attacking);
        // The player's march is the same in both passes and only its place in the argument list
        // changes, so the second pass shows his tokens on the defender's side.
        attacking ? screen->open(mine, theirs, 0) : screen->open(theirs, mine, 0);
        screen->applyFormat(3);
        // Positions are measured from the leader's token, so the test does not depend on where the
        // whole grid is anchored in the layout.
        const cocos2d::Vec2 origin = screen->playerSlot(0).position;
        const auto lead = CFormationUI::screenCell(cells[3][0], attacking);
        for (int i = 1; i < 6; ++i) {
            const auto at = CFormationUI::screenCell(cells[3][std::size_t(i)], attacking);
            const cocos2d::Vec2 pos = screen->playerSlot(i).position;
            const float w = screen->playerSlot(i).token->getContentSize().width;
            const float h = screen->playerSlot(i).token->getContentSize().height;
            // One column is a token's width plus the gap. For the attacker in format 3 the
            // leader's (2, 2) is shown at (1, 2) and slot 1's (1, 1) at (2, 1), so slot 1 stands
            // one pitch to the right.
            EXPECT_NEAR(pos.x - origin.x, (at.first - lead.first) * (w + CFormationUI::kGapX), 0.01);
            // Rows count downward while y grows upward, hence the minus sign. In the same example
            // the row goes from 2 to 1, which gives plus one pitch, so slot 1 stands above the
            // leader.
            EXPECT_NEAR(pos.y - origin.y, -(at.second - lead.second) * (h + CFormationUI::kGapY), 0.01);
            EXPECT_EQ(screen->playerSlot(i).token->getPosition(), pos);
            EXPECT_TRUE(screen->playerSlot(i).token->isVisible()) << "a token for every place";
        }
    }
}

TEST_F(FormationScreenTest, AFieldBattleOpensOnFormatZeroWithTheLeadersDefenceRaised)
{
    screen->open(mine, theirs, 0);
    EXPECT_TRUE(screen->isVisible());
    ASSERT_NE(topOpenScreen(), nullptr);
    EXPECT_EQ(topOpenScreen()->screen, screen);
    EXPECT_EQ(screen->playerFormat(), 0);
    EXPECT_TRUE(screen->playerIsAttacker());
    EXPECT_EQ(screen->playerCount(), 3);
    EXPECT_EQ(screen->enemyCount(), 1);
    // The player has three units, so panels 0 to 2 show and 3 to 5 stay hidden, although the
    // format has six places.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(screen->unitPanel(i)->isVisible(), i < 3) << i;
    const CArmyUnit& lead = mine->troops.units[0];
    // The plain power is cut to a whole number before the raise of a fifth, and the product is cut
    // again. A power of 104.9 would give 104 and then 124, whereas raising first would give 125,
    // so the two casts must stay in this order.
    const int plain = static_cast<int>(unitDefencePower(lead, lead.getGeneral(), lead.getViceGeneral()));
    EXPECT_EQ(screen->playerSlot(0).defence, static_cast<int>(static_cast<float>(plain) * 1.2f));
    EXPECT_EQ(panelText(0, 7), std::to_string(screen->playerSlot(0).defence));
    EXPECT_EQ(panelText(0, 8), "3000");
    EXPECT_EQ(CFormationUI::textOf(screen->titleNode(), 2), textById(71062));
    // Format 1 does not raise the leader's defence. The panel must therefore be recalculated from
    // the unit and not from the figure already raised under format 0.
    screen->applyFormat(1);
    EXPECT_EQ(panelText(0, 7), std::to_string(plain)) << "another format gives back the plain value";
    screen->close();
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(FormationScreenTest, ADropBetweenTwoHomesLandsOnTheLowerAndAFarOneGoesBack)
{
    screen->open(mine, theirs, 0);
    // Format 0 puts records 1 and 2 one above the other.
    const cocos2d::Vec2 home1 = screen->playerSlot(1).position;
    const cocos2d::Vec2 home2 = screen->playerSlot(2).position;
    // The same x for both homes is a precondition: the halfway point below is then equally far
    // from each, and nothing but the tie rule can decide.
    ASSERT_FLOAT_EQ(home1.x, home2.x);
    cocos2d::ui::Widget* token = screen->playerSlot(5).token;
    const auto cell1 = std::make_pair(screen->playerSlot(1).column, screen->playerSlot(1).row);
    const auto cell5 = std::make_pair(screen->playerSlot(5).column, screen->playerSlot(5).row);
    // Halfway between the two homes. The tie goes to record 1, the lower index, even though on
    // screen its home is the higher one.
    token->setPosition(cocos2d::Vec2(home1.x, home1.y - (home1.y - home2.y) / 2));
    screen->dropToken(5);
    // Landing on an occupied place is an exchange. Slot 5 takes over position and cell of slot 1,
    // and slot 1 gets the old cell of slot 5, so no two slots share a cell afterwards.
    EXPECT_EQ(screen->playerSlot(5).position, home1);
    EXPECT_EQ(std::make_pair(screen->playerSlot(5).column, screen->playerSlot(5).row), cell1);
    EXPECT_EQ(std::make_pair(screen->playerSlot(1).column, screen->playerSlot(1).row), cell5);
    EXPECT_EQ(token->getPosition(), home1);
    // Let go far from every home, a token goes back to its own.
    const cocos2d::Vec2 own = screen->playerSlot(0).position;
    // The offset of 600 puts the token out of reach of every home, so dropToken has to put it back
    // instead of choosing the nearest one.
    screen->playerSlot(0).token->setPosition(own + cocos2d::Vec2(0, 600));
    screen->dropToken(0);
    EXPECT_EQ(screen->playerSlot(0).token->getPosition(), own);
}

TEST_F(FormationScreenTest, ScoutingNeedsAThousandAndCostsItOnce)
{
    // One below the price and exactly the price: 999 is refused with a message, 1000 is accepted
    // and leaves 0.
    for (int money : {999, 1000}) {
        SCOPED_TRACE(money);
        mine->troops.money = money;
        screen->open(mine, theirs, 0);
        screen->onScoutButton(nullptr);
        CQueryMissionUI* box = CQueryMissionUI::getInstance();
        ASSERT_NE(box, nullptr);
        if (money < 1000) {
            // The talk window splits its message into lines and styled runs, so the pieces are
            // joined again before they are compared with the whole text.
            std::string words;
            for (const auto& line : CCommonTalkUI::getInstance()->textLog()->lines().lines())
                for (const auto& run : line)
                    words += run.style.text;
            EXPECT_EQ(words, textById(71057));
            // A refusal must not use up the chance to scout, so the button stays enabled.
            EXPECT_TRUE(screen->scoutButton()->isEnabled());
            CCommonTalkUI::getInstance()->hide();
            continue;
        }
        ASSERT_TRUE(box->hasResultCallback());
        // Asking is not yet scouting: until the question is answered with OK, the note under the
        // player's side keeps its neutral text.
        const std::string before = CFormationUI::textOf(screen->sideNode(true), 10);
        EXPECT_EQ(before, textById(CFormationUI::kOwnSideNote));
        box->pressButton(CQueryMissionUI::kOkTag);
        EXPECT_EQ(mine->troops.money, 0);
        // With the button disabled the price cannot be charged a second time in the same opening.
        EXPECT_FALSE(screen->scoutButton()->isEnabled());
        // The note under our side says what the scouts learned, and stays after the money line is redrawn: nothing
        // when the caption says nothing was learned, else the places or the units seen.
        const std::string note = CFormationUI::textOf(screen->sideNode(true), 10);
        std::string caption;
        // The caption is a text child of the button, and the first one that is not empty is taken.
        // It tells which outcome occurred, because the test does not fix the result of the
        // scouting and accepts each of the three notes that may follow.
        for (const cocos2d::Node* child : screen->scoutButton()->getChildren())
            if (const auto* text = dynamic_cast<const cocos2d::ui::Text*>(child); text && caption.empty())
                caption = text->getString();
        if (caption == textById(71058))
            EXPECT_EQ(note, textById(71058));
        else
            EXPECT_TRUE(note == textById(71059) || note == textById(71060)) << note;
    }
}

TEST_F(FormationScreenTest, WhichAnswersMayBeChosen)
{
    CCity* special = addExtraCity(128, 2, 2);
    special->setCamp(camp(0));
    // One situation and the three answers expected in it. The kind is passed on as the last
    // argument of open, and a null defenderCity leaves the defending general in the city he
    // already has.
    struct Case {
        const char* name;
        int functionMode;
        int kind;
        bool playerDefends;
        CCity* defenderCity;
        bool autoBattle;
        bool battleMap;
        bool quick;
    };
    // Read against the first row, each rule shows by itself: mode 0 removes the battle map, the
    // defended siege of kind 1 removes the quick battle, and attacking the special city removes
    // the automatic one. The last row combines mode 0 with kind 1, which would leave the defender
    // no answer, so there the automatic battle stays.
    const Case cases[] = {
        {"field battle", 1, 0, false, nullptr, true, true, true},
        {"no battle map in this mode", 0, 0, false, nullptr, true, false, true},
        {"a defended siege", 1, 1, true, nullptr, true, true, false},
        {"a special city attacked", 1, 0, false, special, false, true, true},
        // The defender of a special city with neither map nor quick battle keeps the automatic one.
        {"a special city defended", 0, 1, true, special, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        theSetInfo().functionMode = c.functionMode;
        CWork* defender = c.playerDefends ? mine : theirs;
        CWork* attacker = c.playerDefends ? theirs : mine;
        // The defender's city is remembered and put back after each case, because the same two
        // generals serve in every row and a special city left behind would change the next one.
        CCity* before = defender->getGeneral()->getCity();
        if (c.defenderCity)
            defender->getGeneral()->setCity(c.defenderCity);
        screen->open(attacker, defender, c.kind);
        EXPECT_EQ(enabled(CFormationUI::kAutoBattleTag), c.autoBattle);
        EXPECT_EQ(enabled(CFormationUI::kBattleMapTag), c.battleMap);
        EXPECT_EQ(enabled(CFormationUI::kQuickBattleTag), c.quick);
        defender->getGeneral()->setCity(before);
    }
}

TEST_F(FormationScreenTest, TheAutomaticFightStandsWhereThePlayerLeftHisUnits)
{
    // With the campaign window screens installed, the formation request of the turn services opens
    // the real screen and waits for a tap. They are removed again before the fight is set up.
    installCampaignWindowScreens();
    std::vector<int> answers;
    turnservices::screens()->formation(mine, theirs, 0, [&](int code) { answers.push_back(code); });
    ASSERT_TRUE(screen->isVisible());
    EXPECT_TRUE(answers.empty()) << "no quiet 11 in the window";
    screen->applyFormat(3);
    const cocos2d::Vec2 home1 = screen->playerSlot(1).position;
    // Dropping token 2 exactly on home 1 exchanges the two, so the placement differs from plain
    // format 3. A fight that took over just the format number would fail the cell comparison
    // below.
    screen->playerSlot(2).token->setPosition(home1);
    screen->dropToken(2);
    tap(screen->answerButton(CFormationUI::kAutoBattleTag));
    EXPECT_EQ(answers, std::vector<int>{FWQ_AUTO_FIGHT});
    EXPECT_FALSE(screen->isVisible());
    removeCampaignWindowScreens();

    CAutoFightWorkForPlayer fight;
    // The same pair in the same roles as on the screen, so the fight takes over the placement left
    // there: the player's format and cells, and the enemy's format as well.
    fight.init(mine, theirs, 0);
    EXPECT_EQ(fight.getAttackerFormation(), 3);
    EXPECT_EQ(fight.getDefenderFormation(), screen->enemyFormat());
    int mineSeen = 0;
    for (const auto& unit : fight.getUnits()) {
        if (unit.side != 0)
            continue;
        // The fight lists the player's units in slot order, so a running index over side 0 pairs
        // each unit with its slot.
        const CFormationUI::FormationSlot& slot = screen->playerSlot(mineSeen++);
        // The two classes name the axes the other way round: the unit's row is compared with the
        // slot's column, and its column with the slot's row.
        EXPECT_EQ(std::make_pair(unit.row, unit.column), std::make_pair(slot.column, slot.row));
    }
    EXPECT_EQ(mineSeen, 3);
    // Another fight draws its own formations.
    CAutoFightWorkForPlayer other;
    // The roles are exchanged, so this is not the fight the placement was left for. It still has
    // to hold all units of both marches, three and one, which makes four.
    other.init(theirs, mine, 0);
    EXPECT_EQ(other.getUnits().size(), 4u);
}

TEST_F(FormationScreenTest, TheChooserPreselectsBrowsesAndHandsBackTheFormatShown)
{
    screen->open(mine, theirs, 0);
    screen->applyFormat(7);
    screen->onFormationButton(nullptr);
    CFormationUI1* chooser = CFormationUI1::existing();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_TRUE(chooser->okButton()->isVisible());
    CGameListVertical5* list = chooser->formatList();
    ASSERT_EQ(list->getSelectedCount(), 1);
    EXPECT_EQ(list->getSelectedIndex(0), 7) << "the eighth row";
    EXPECT_EQ(chooser->chosenFormat(), 7);
    // In both places where this test reads a format's name, the text id is 71000 plus the format:
    // 71002 for row 2 here and 71004 for format 4 further down.
    EXPECT_EQ(CFormationUI1::rowText(list->getItem(2)), textById(71002));
    // The preview mirrors the leader's cell of format 7, (1, 2), to both sides.
    const cocos2d::Node* model = chooser->previewTemplate();
    const float pitchX = model->getContentSize().width + CFormationUI1::kPreviewGapX;
    // The leader's column 1 becomes 3 - 1 = 2 on the attacker's side and 1 + 5 = 6 on the
    // defender's, so the tokens stand two and six pitches to the right of the template.
    EXPECT_FLOAT_EQ(chooser->previewToken(true, 0)->getPositionX(), model->getPositionX() + 2 * pitchX);
    EXPECT_FLOAT_EQ(chooser->previewToken(false, 0)->getPositionX(), model->getPositionX() + 6 * pitchX);

    // Browsing, then cancel: the screen keeps its format.
    chooser->onFormatSelected(list->getItem(2));
    EXPECT_EQ(chooser->chosenFormat(), 2);
    chooser->onCancel(nullptr);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(screen->playerFormat(), 7);
    // OK without a change hands back the format it opened with; after browsing, the one shown.
    screen->onFormationButton(nullptr);
    chooser->onOk(nullptr);
    EXPECT_EQ(screen->playerFormat(), 7);
    screen->onFormationButton(nullptr);
    chooser->onFormatSelected(list->getItem(4));
    chooser->onOk(nullptr);
    EXPECT_EQ(screen->playerFormat(), 4);
    EXPECT_EQ(CFormationUI::textOf(screen->formationButton(), 0), textById(71004));
    // Browsing alone shows no OK.
    chooser->open(0, 1);
    EXPECT_FALSE(chooser->okButton()->isVisible());
    chooser->onCancel(nullptr);
}

TEST_F(FormationScreenTest, APressBesideTheChooserDoesNotReachTheFormationScreenUnderIt)
{
    screen->open(mine, theirs, 0);
    cocos2d::ui::Button* atOnce = screen->answerButton(CFormationUI::kQuickBattleTag);
    const cocos2d::Vec2 at = atOnce->convertToWorldSpace(
        cocos2d::Vec2(atOnce->getContentSize().width - 4, atOnce->getContentSize().height / 2));
    // Sends a whole press through the event dispatcher instead of calling the button, because the
    // question is which screen receives it. The same touch object serves for BEGAN and ENDED, so
    // both events belong to one finger.
    const auto press = [&] {
        cocos2d::Touch touch;
        // Touches carry view coordinates with y counted from the top, while the point was computed
        // in world space with y from the bottom, so it must be converted first.
        const cocos2d::Vec2 view = cocos2d::Director::getInstance()->convertToUI(at);
        touch.setTouchInfo(1, view.x, view.y);
        for (auto code : {cocos2d::EventTouch::EventCode::BEGAN, cocos2d::EventTouch::EventCode::ENDED}) {
            cocos2d::EventTouch event;
            event.setEventCode(code);
            event.setTouches({&touch});
            cocos2d::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        }
    };
    screen->onFormationButton(nullptr);
    CFormationUI1* chooser = CFormationUI1::existing();
    ASSERT_TRUE(chooser->isVisible());
    // The right end of the answer stands beside the chooser's panel, not under it.
    ASSERT_FALSE(chooser->panel()->getBoundingBox().containsPoint(chooser->panel()->getParent()->convertToNodeSpace(at)));
    press();
    EXPECT_TRUE(codes.empty()) << "the formation screen answered while the chooser stood over it";
    EXPECT_TRUE(chooser->isVisible());
    chooser->onCancel(nullptr);
    // The second press at the same point is the control: it shows that the press does hit the
    // answer button, so the silence before came from the chooser and not from a miss.
    press();
    EXPECT_EQ(codes, std::vector<int>{FWQ_AT_ONCE}) << "with the chooser gone the answer is the screen's again";
}

TEST_F(FormationScreenTest, TheWheelOverTheChooserScrollsItsListNotTheScreenUnderIt)
{
    screen->open(mine, theirs, 0);
    ASSERT_EQ(topOpenScreen()->screen, screen);
    screen->onFormationButton(nullptr);
    CFormationUI1* chooser = CFormationUI1::existing();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(topOpenScreen()->screen, chooser) << "the chooser stands over the formation screen";
    CGameListVertical5* list = chooser->formatList();
    const cocos2d::Rect box = list->getBoundingBox();
    // The bounding box is given in the space of the list's parent, so the parent has to convert
    // its middle to world space.
    const cocos2d::Vec2 middle = list->getParent()->convertToWorldSpace(cocos2d::Vec2(box.getMidX(), box.getMidY()));
    ASSERT_EQ(list->getScrollOffset(), 0);
    // From the top only one way of the wheel moves the list: toward the last formats, below the fold.
    for (float notch : {1.f, -1.f}) {
        if (list->getScrollOffset() != 0)
            break;
        cocos2d::EventMouse wheel(cocos2d::EventMouse::MouseEventType::MOUSE_SCROLL);
        wheel.setCursorPosition(middle.x, middle.y);
        wheel.setScrollData(0.f, notch);
        CMouseEventManager::getInstance()->onMouseScroll(&wheel);
        // A frame is run after each notch, so that scrolling spread over time can show in the
        // offset before it is read.
        cocos2d::Director::getInstance()->mainLoop(0.1f);
    }
    EXPECT_NE(list->getScrollOffset(), 0) << "the wheel did not reach the list";
    chooser->onCancel(nullptr);
    EXPECT_EQ(topOpenScreen()->screen, screen) << "closed, the formation screen is on top again";
    // Cancel and OK are separate ways out of the chooser, and each must take it off the stack of
    // open screens, or the wheel would keep going to a hidden list.
    screen->onFormationButton(nullptr);
    chooser->onOk(nullptr);
    EXPECT_EQ(topOpenScreen()->screen, screen);
}

} // namespace
