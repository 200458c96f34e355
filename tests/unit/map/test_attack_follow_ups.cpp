/*
 * Runs each follow-up of an attack on its own, without the attack action around it: the vice
 * general's joining, the sniper's shot, added statuses, the duel and the joint attack. A test
 * places units with led, sets up an action and steps it with run, which also updates the sprites
 * and moves the clock. The doubles record bubbles, log lines, captions and duel calls, and the
 * tests compare those with morale, health and relations. Illustrations and duels hold an action
 * open until the test answers them, so the order is start, check that it waits, answer, then run
 * to the end. The doubles are installed in process-wide places, which is why TearDown has to take
 * them out again.
 */
#include <gtest/gtest.h>

#include "UnitActionDoubles.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "general/CBattleSkillTable.h"
#include "map/CAddAbnormalAction.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CInlineaAction.h"
#include "map/COutreachAction.h"
#include "map/CSniperAction.h"
#include "map/CSoloAction.h"
#include "map/IBattleDuelScreen.h"
#include "map/IBattlePanels.h"
#include "map/buff/CControlBuffs.h"
#include "world/CCamp.h"

#include <string>
#include <vector>

namespace {

// Expected wording is read from the language table by id, so the checks follow the loaded texts
// and hold no copies of them.
std::string text(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// Marked-up and plain lines go into one list in the order they arrive, so a search need not know
// which way a line was added.
class LogPanel : public IBattleInfoPanel {
public:
    void Refresh() override {}
    void ShowTileInfo(const CMapTile*) override {}
    void AppendMarkup(const std::string& markup) override { lines.push_back(markup); }
    void AppendText(const std::string& line) override { lines.push_back(line); }
    void ClearLog() override { lines.clear(); }
    std::vector<std::string> lines;
};

// Lets a test set the distance directly, whichever two generals are asked about, instead of having
// to find generals who happen to lie that far apart.
class DistanceWorld : public RecordingUnitWorld {
public:
    int CompatibilityDistance(const CGeneral*, const CGeneral*) const override { return distance; }
    int distance = 75;
};

class BubbleFeedback : public RecordingFeedback {
public:
    struct Bubble {
        const CMapSprite* unit;
        int text;
        std::string line;
        bool vice;
    };
    // The line is copied into a string, so it can be checked after the caller's buffer is gone.
    void SpeechBubbleText(const CMapSprite& unit, int textId, const char* line, bool vice) override
    {
        said.push_back({&unit, textId, line, vice});
    }
    std::vector<Bubble> said;
};

// Writes every page's caption when shown and stays open until the test finishes it.
class CaptionScreen : public IIllustrationScreen {
public:
    void present(const TIllustrationEntry& entry) override
    {
        shown.push_back(entry.ID);
        for (const TIllustrationInfo* page : entry.pages) {
            // Starts as an empty string, so a page for which nothing is written gives an empty
            // caption and not stray characters.
            char buffer[CIllustrationManager::kCaptionSize] = "";
            CIllustrationManager::getInstance()->writeCaption(*page, buffer, sizeof buffer);
            captions.push_back(buffer);
        }
        // From here the illustration counts as open, and an action waiting on it is held until
        // setFinished(true) arrives.
        finished = false;
    }
    void setFinished(bool value) override { finished = value; }
    bool isFinished() const override { return finished; }
    bool finished = true;
    std::vector<int> shown;
    std::vector<std::string> captions;
};

// Keeps the result callback instead of calling it, so a test can look at the waiting action and
// then choose the outcome through pending. The callback may be called only after the duel has been
// shown; until then it is empty.
class DuelDouble : public IBattleDuelScreen {
public:
    void HideBattleScreen() override { events.push_back("hide"); }
    void BringBattleScreenToFront() override { events.push_back("front"); }
    void ShowDuelReady(CGeneral* a, bool aFlag, CGeneral* b, bool bFlag, std::function<void(int)> onResult) override
    {
        events.push_back("duel");
        first = a;
        second = b;
        flags = {aFlag, bFlag};
        pending = std::move(onResult);
    }
    std::vector<std::string> events;
    CGeneral* first = nullptr;
    CGeneral* second = nullptr;
    std::pair<bool, bool> flags;
    std::function<void(int)> pending;
};

// Names the same general as leader of whatever camp is asked about, so use it only where a single
// camp matters.
class LeaderLinksFor : public IGeneralLinks {
public:
    explicit LeaderLinksFor(CGeneral* leader) : m_leader(leader) {}
    CGeneral* leaderOf(const CCamp*) override { return m_leader; }
    CGeneral* m_leader;
};

class FollowUps : public UnitActionTest {
protected:
    void SetUp() override
    {
        UnitActionTest::SetUp();
        // These replace whatever the base fixture installed, so they must come after its SetUp.
        setUnitFeedback(&bubbles);
        setBattleUnitWorld(&distanceWorld);
        log = CBattleFieldMessageManager::getInstance();
        previousPanel = log->Panel();
        log->Attach(&panel);
        // A fixed seed makes the rolls the same on each run, whichever tests ran before.
        seedRandom(5);
    }
    void TearDown() override
    {
        // The illustration and duel screens are locals of the test bodies and are already
        // destroyed when this runs, so their global pointers are cleared and not used.
        log->Attach(previousPanel);
        CIllustrationManager::getInstance()->setScreen(nullptr);
        CIllustrationManager::getInstance()->clearTextCallback();
        setBattleDuelScreen(nullptr);
        UnitActionTest::TearDown();
    }
    // A unit led by general mainId (in play), with a vice general when viceId is given.
    CBattleUnit* led(int side, int armyType, int column, int row, int mainId, int viceId = 0)
    {
        // Calling this again with the same general id gives a new unit but goes through
        // freshGeneral for the same general, so relations and health a case relies on are set
        // after this call.
        CBattleUnit* unit = unitOf(side, armyType, column, row);
        memberOf(unit)->generalId = mainId;
        freshGeneral(mainId);
        if (viceId) {
            memberOf(unit)->viceId = viceId;
            freshGeneral(viceId);
        }
        return unit;
    }
    CGeneral* general(int id) { return CGeneralManager::getInstance()->getGeneral(id); }
    // Steps the action as the attack action does, a frame at a time; the frames it took, -1 if it never ended.
    int run(IRoundAction& action, int frames = 400)
    {
        // The clock moves only after a step that did not finish, so a result of n means n x 50 ms
        // have passed: 0 is an action that ended on its first step, 4 is one that took 200 ms.
        for (int n = 0; n < frames; ++n) {
            if (action.Step(layer, 0.05f) == IRoundAction::kDone)
                return n;
            // Walks a copy of the list, because an update may add or remove sprites and would
            // upset a loop over the list itself.
            for (CMapSprite* each : std::vector<CMapSprite*>(layer->m_unitSprites))
                each->Update(0.05f);
            advanceClock(50);
        }
        // Running out of frames is a result the tests use too: with a small limit, -1 shows that
        // the action is still waiting.
        return -1;
    }
    // Whether a line of the text was logged: its longest piece between the conversions is in the line.
    bool logged(int textId) const
    {
        const std::string format = text(textId);
        std::string longest, piece;
        for (std::size_t i = 0; i < format.size(); ++i) {
            // A conversion is taken as the percent sign and one character. "%s loses %d men" thus
            // leaves " loses " and " men", and the longer " loses " is looked for.
            if (format[i] == '%') {
                ++i;
                piece.clear();
                continue;
            }
            piece += format[i];
            if (piece.size() > longest.size())
                longest = piece;
        }
        // A format with no plain text leaves nothing to look for and counts as not logged; without
        // that check an empty piece would be found in any line.
        for (const std::string& line : panel.lines)
            if (!longest.empty() && line.find(longest) != std::string::npos)
                return true;
        return false;
    }

    BubbleFeedback bubbles;
    DistanceWorld distanceWorld;
    LogPanel panel;
    CBattleFieldMessageManager* log = nullptr;
    IBattleInfoPanel* previousPanel = nullptr;
};

TEST_F(FollowUps, TheViceGeneralJoinsByRelationAndCompatibility)
{
    struct Case {
        bool vice;
        int relation;
        int distance;
        double chance;
    };
    int column = 1;
    // No vice general, or a relation of 0 or less, gives no chance even at distance 0. A relation
    // of 1000 at distance 75 and one of 1 at distance 0 both give 0.3.
    for (const Case c : {Case{false, 1000, 0, 0}, Case{true, 0, 0, 0}, Case{true, -300, 0, 0},
                         Case{true, 1000, 75, 0.3}, Case{true, 1, 0, 0.3}, Case{true, 10, 60, 0.14}}) {
        SCOPED_TRACE(testing::Message() << c.vice << " " << c.relation << " " << c.distance);
        CBattleUnit* unit = led(kSideSecond, 1, column, 2, 4401, c.vice ? 4402 : 0);
        // Units stay on the map between cases, so each case gets a tile of its own.
        column += 2;
        if (c.vice)
            general(4402)->setRelationWith(general(4401), c.relation);
        distanceWorld.distance = c.distance;
        EXPECT_NEAR(CInlineaAction::ViceGeneralJoinChance(*unit), c.chance, 1e-9);
    }
    // Outside the player's camp the roll is half as likely again: 0.3 becomes 4500 against a draw below 10,000,
    // which the game's 15-bit generator makes below 2768 four times in 32768 and above it three times.
    const double expected = (2768 * 4 + (4500 - 2768) * 3) / 32768.0;
    CBattleUnit* unit = led(kSideSecond, 1, 5, 5, 4401, 4402);
    general(4402)->setRelationWith(general(4401), 1000);
    distanceWorld.distance = 75;
    int joined = 0;
    for (int n = 0; n < 10000; ++n)
        joined += CInlineaAction::ViceGeneralJoinRoll(*unit);
    // Over 10,000 rolls near one half the standard deviation is 0.005, so the margin is three of
    // them: narrow enough to tell 0.496 from 0.45.
    EXPECT_NEAR(joined / 10000.0, expected, 0.015);
    general(4402)->setRelationWith(general(4401), 0);
    for (int n = 0; n < 2000; ++n)
        ASSERT_EQ(CInlineaAction::ViceGeneralJoinRoll(*unit), 0) << "relation 0 never joins";
}

TEST_F(FollowUps, TheJoiningViceGeneralCallsOutAndTheLogNamesBoth)
{
    CBattleUnit* unit = led(kSideFirst, 1, 5, 5, 4401, 4402);
    general(4401)->strsurname = "Brann";
    CInlineaAction action;
    action.SetUnit(unit);
    // Each unfinished step moves the clock by 50 ms, so the pause cannot be over before the
    // fourth.
    EXPECT_GE(run(action), 4) << "a pause of 200 ms";
    ASSERT_EQ(bubbles.said.size(), 1u);
    // Either of two lines may be called out, so the check accepts both and does not depend on the
    // roll.
    EXPECT_TRUE(bubbles.said[0].text == 8002 || bubbles.said[0].text == 8003);
    EXPECT_TRUE(bubbles.said[0].vice);
    EXPECT_NE(bubbles.said[0].line.find("Brann"), std::string::npos);
    EXPECT_EQ(bubbles.voices, std::vector<int>{80});
    EXPECT_TRUE(logged(667));
}

TEST_F(FollowUps, ALightShotKeepsAWorseWoundAndTheCaptionTellsItAsItIs)
{
    CaptionScreen screen;
    CIllustrationManager::getInstance()->setScreen(&screen);
    CBattleUnit* shooter = led(kSideFirst, 25, 5, 5, 4401, 4402);
    CBattleUnit* target = led(kSideSecond, 1, 5, 8, 4403);
    memberOf(target)->slotLevels[3] = 12; // armour that turns every bad wound
    // He starts worse off than a light shot would leave him, so a shot that simply wrote its own
    // level would heal him.
    general(4403)->setHealth(6);
    // Relations are kept per direction, so both are set for the shooter's main general and for his
    // vice general; the checks at the end cover all four.
    for (int own : {4401, 4402}) {
        general(own)->setRelationWith(general(4403), 100);
        general(4403)->setRelationWith(general(own), 100);
    }
    CSniperAction action;
    action.SetUnits(0, shooter, target);
    // The first step is taken by hand to show that it answers 0, not done; the 20 frames after it
    // show that time alone does not close the illustration.
    EXPECT_EQ(action.Step(layer, 0.05f), 0);
    EXPECT_EQ(run(action, 20), -1) << "the action waits for the illustration";
    CIllustrationManager::getInstance()->finishIllustration();
    EXPECT_GE(run(action), 0);

    EXPECT_EQ(general(4403)->getHealthState(), 6);
    ASSERT_FALSE(panel.lines.empty());
    // The log and the caption differ on purpose: the log line carries the level of this shot,
    // while the caption carries the state the general is left in, which is still 6.
    EXPECT_NE(panel.lines.back().find(text(414)), std::string::npos) << "the shot's level";
    EXPECT_EQ(screen.shown, std::vector<int>{CSniperAction::kIllustration});
    ASSERT_EQ(screen.captions.size(), 1u);
    EXPECT_NE(screen.captions[0].find(text(415)), std::string::npos) << "his state: " << screen.captions[0];
    EXPECT_NE(screen.captions[0].find(text(70)), std::string::npos);
    for (int own : {4401, 4402}) {
        // A light wound costs 15 in each direction: 100 - 15 = 85.
        EXPECT_EQ(general(own)->getRelation(4403), 85);
        EXPECT_EQ(general(4403)->getRelation(own), 85);
    }
}

TEST_F(FollowUps, ASniperWithSkill33WoundsBadly)
{
    struct Case {
        bool skill33;
        int health;
        int relation;
    };
    // The armour is the same in both cases, so the skill alone makes the difference: without it a
    // light wound, health 1 and 15 off the relation; with it health 4 and 30 off, 100 - 30 = 70.
    for (const Case c : {Case{false, 1, 85}, Case{true, 4, 70}}) {
        SCOPED_TRACE(c.skill33);
        CBattleUnit* shooter = led(kSideFirst, 25, 5, 5, 4401);
        // The second target stands two columns over, as the first one is still on its tile.
        CBattleUnit* target = led(kSideSecond, 1, 5 + (c.skill33 ? 2 : 0), 8, 4403);
        memberOf(target)->slotLevels[3] = 12;
        if (c.skill33)
            shooter->m_specialSkillKinds.push_back(33);
        // Both cases share general 4403, so the wound of the first must be wiped before the
        // second.
        general(4403)->setHealth(0);
        general(4401)->setRelationWith(general(4403), 100);
        CSniperAction action;
        action.SetUnits(0, shooter, target);
        EXPECT_GE(run(action), 0);
        EXPECT_EQ(general(4403)->getHealthState(), c.health);
        EXPECT_EQ(general(4401)->getRelation(4403), c.relation);
    }
}

// A record whose Buff columns are given; the others are 0.
TBattleSkill statusRecord(std::initializer_list<std::pair<int, float>> buffs, int id = 1)
{
    TBattleSkill record;
    record.ID = id;
    for (auto [column, chance] : buffs)
        record.Buff[column] = chance;
    return record;
}

TEST_F(FollowUps, AddedStatusesKeepTheirBands)
{
    struct Case {
        const char* name;
        int actorType;
        int targetType;
        int condition;
        std::vector<int> targetSkills;
        bool frantic;
        int actorRecord;
        bool confused;
    };
    // The unblocked cases are there as controls. Type 18 fails only when the target is type 13 and
    // the condition is 4 together, since changing either one lets the chaos through; record 315
    // gets through even then.
    const Case cases[] = {
        {"a plain target", 1, 1, 0, {}, false, 1, true},
        {"army type 8", 1, 8, 0, {}, false, 1, false},
        {"immune to control", 1, 1, 0, {27}, false, 1, false},
        {"frantic", 1, 1, 0, {}, true, 1, false},
        {"type 18 on horse under condition 4", 18, 13, 4, {}, false, 1, false},
        {"type 18 on foot under condition 4", 18, 1, 4, {}, false, 1, true},
        {"type 18 on horse without it", 18, 13, 0, {}, false, 1, true},
        {"a forced chaos under condition 4", 51, 13, 4, {}, false, 315, true},
    };
    int column = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBattleUnit* actor = led(kSideFirst, c.actorType, column, 5, 4401);
        CBattleUnit* target = led(kSideSecond, c.targetType, column, 6, 4403);
        column += 2;
        target->m_specialSkillKinds = c.targetSkills;
        if (c.frantic)
            (new CFranticbuff(grid))->Attach(target);
        // Set for each case, because the layer is shared and would carry the last condition over.
        layer->m_conditionValue = c.condition;
        // A chance of 1 leaves nothing to luck: if the target is not confused, a rule has stopped
        // it.
        const TBattleSkill record = statusRecord({{0, 1.0f}}, c.actorRecord);
        CAddAbnormalAction action;
        action.Init(&record, actor, target);
        EXPECT_GE(run(action), 0);
        EXPECT_EQ(target->HasBuff(kBuffChaos), c.confused);
        EXPECT_FALSE(actor->HasBuff(kBuffChaos));
        // An immune unit's skill would shield its whole side in the cases after it.
        target->m_specialSkillKinds.clear();
    }
    layer->m_conditionValue = 0;
}

TEST_F(FollowUps, AProvokedTargetTurnsOnTheActorAndTheActorIsNeverProvoked)
{
    CBattleUnit* actor = led(kSideFirst, 1, 5, 5, 4401);
    CBattleUnit* target = led(kSideSecond, 1, 5, 6, 4403);
    const TBattleSkill record = statusRecord({{2, 0.5f}, {4, 1.0f}});
    // One try may not take, so up to five are made, each with a new action; the loop stops as soon
    // as the target is provoked.
    for (int attempt = 0; attempt < 5 && !target->HasBuff(kBuffProvocation); ++attempt) {
        CAddAbnormalAction action;
        action.Init(&record, actor, target);
        EXPECT_GE(run(action), 0);
    }
    auto* provoked = dynamic_cast<CProvocationBuff*>(target->GetBuff(kBuffProvocation));
    ASSERT_NE(provoked, nullptr);
    // The buff must remember who caused it, since that is the unit the target turns on.
    EXPECT_EQ(provoked->GetProvoker(), actor);
    EXPECT_FALSE(actor->HasBuff(kBuffProvocation));

    // Units of one side add nothing to each other.
    CBattleUnit* friendUnit = led(kSideFirst, 1, 9, 6, 4404);
    // All four chances are 1, so an ally left without a single buff can only be due to the side
    // check.
    const TBattleSkill all = statusRecord({{0, 1.0f}, {1, 1.0f}, {2, 1.0f}, {4, 1.0f}});
    CAddAbnormalAction action;
    action.Init(&all, actor, friendUnit);
    // 0 means done on the first step, with no frames spent on an effect.
    EXPECT_EQ(run(action), 0);
    EXPECT_TRUE(friendUnit->m_buffs.empty());
}

TEST_F(FollowUps, DuelResultsMoveMoraleOrTakeAGeneral)
{
    struct Case {
        int result;
        int firstMorale;
        int secondMorale;
        bool taken;
    };
    DuelDouble screen;
    setBattleDuelScreen(&screen);
    // From 60 each, result 1 moves 20 from the first to the second, 3 moves 20 the other way and 2
    // moves nothing. Result 4 takes the first general and 5 the second, and the loser's morale
    // goes to 0 while the winner's stays at 60.
    int column = 3;
    // A taken main general without a vice general leaves his unit empty.
    for (const Case c : {Case{1, 40, 80, false}, Case{3, 80, 40, false}, Case{2, 60, 60, false}, Case{4, 0, 60, true},
                         Case{5, 60, 0, true}}) {
        SCOPED_TRACE(c.result);
        CBattleUnit* first = led(kSideFirst, 1, column, 5, 4401);
        CBattleUnit* second = led(kSideSecond, 1, column, 6, 4403);
        column += 2;
        memberOf(first)->morale = memberOf(second)->morale = 60;
        // Only the first unit is marked as the commander's, so the two flags passed to the duel
        // screen must differ; equal ones could not show a swap.
        memberOf(first)->m_commander = 1;
        // The records are shared by the cases and must be emptied, or the lists compared below
        // would still hold earlier duels.
        distanceWorld.asked.clear();
        screen.events.clear();
        CSoloAction action;
        action.SetUnits(first, second);
        EXPECT_EQ(run(action, 5), -1) << "waits for the duel screen";
        EXPECT_EQ(screen.flags, std::make_pair(false, true)) << "only the second is not the commander's";
        EXPECT_EQ(screen.first, general(4401));
        // Stands in for the duel ending; until this call no number of frames finishes the action.
        screen.pending(c.result);
        EXPECT_GE(run(action), 0);
        // The battle screen is hidden before the duel opens and brought back only after the
        // answer.
        EXPECT_EQ(screen.events, (std::vector<std::string>{"hide", "duel", "front"}));
        EXPECT_EQ(memberOf(first)->morale, c.firstMorale);
        EXPECT_EQ(memberOf(second)->morale, c.secondMorale);
        // The world is asked only about the general who was taken: 4401 for result 4, 4403 for
        // result 5, and nobody for the rest.
        const std::vector<int> asked = c.taken ? std::vector<int>{c.result == 4 ? 4401 : 4403} : std::vector<int>{};
        EXPECT_EQ(distanceWorld.asked, asked);
    }
    // The log is not cleared between cases, so these lines may come from any of the five duels.
    EXPECT_TRUE(logged(646));
    // The winner's and the loser's lines, and the winner's unit taking heart beside its morale change.
    EXPECT_TRUE(logged(649));
    EXPECT_TRUE(logged(650));
    EXPECT_TRUE(logged(644));
}

TEST_F(FollowUps, NoGeneralIsTakenInAPracticeBattleNorACampLeader)
{
    DuelDouble screen;
    setBattleDuelScreen(&screen);
    const auto duel = [this, &screen](CBattleUnit* first, CBattleUnit* second, int result) {
        CSoloAction action;
        action.SetUnits(first, second);
        // Two steps are enough to open the duel, which fills pending; calling it earlier would
        // call an empty function.
        run(action, 2);
        screen.pending(result);
        EXPECT_GE(run(action), 0);
    };
    CBattleUnit* first = led(kSideFirst, 1, 3, 5, 4401);
    CBattleUnit* second = led(kSideSecond, 1, 3, 6, 4403);
    distanceWorld.practice = true;
    // Result 5 takes the second general in an ordinary battle, so an empty list and an unchanged
    // general id show that practice prevents it.
    duel(first, second, 5);
    EXPECT_TRUE(distanceWorld.asked.empty());
    EXPECT_EQ(memberOf(second)->generalId, 4403);
    // Switched off again so that the next duel can be stopped only by his being the camp's leader.
    distanceWorld.practice = false;

    CCamp camp;
    general(4403)->camp = &camp;
    LeaderLinksFor links(general(4403));
    IGeneralLinks* previous = setGeneralLinks(&links);
    duel(first, second, 5);
    // The links and the camp are locals, so both the global pointer and the general's camp are
    // reset before they go out of scope.
    setGeneralLinks(previous);
    general(4403)->camp = nullptr;
    EXPECT_TRUE(distanceWorld.asked.empty());
    EXPECT_EQ(memberOf(second)->generalId, 4403);
}

TEST_F(FollowUps, AGeneralWoundedInADuelAndHisOpponentFallOut)
{
    DuelDouble screen;
    setBattleDuelScreen(&screen);
    struct Case {
        int woundedTo;
        int relation;
    };
    // A wound of 4 costs 30, one of 2 costs 15 and none costs nothing, in both directions. The
    // wound also picks the column, giving 11, 7 and 3, so the pairs do not share tiles.
    for (const Case c : {Case{4, 70}, Case{2, 85}, Case{0, 100}}) {
        SCOPED_TRACE(c.woundedTo);
        CBattleUnit* first = led(kSideFirst, 1, 3 + 2 * c.woundedTo, 5, 4401);
        CBattleUnit* second = led(kSideSecond, 1, 3 + 2 * c.woundedTo, 6, 4403);
        general(4401)->setHealth(0);
        general(4401)->setRelationWith(general(4403), 100);
        general(4403)->setRelationWith(general(4401), 100);
        CSoloAction action;
        action.SetUnits(first, second);
        // The duel must be open before the wound is dealt, so that the wound falls between its
        // start and its answer.
        run(action, 2);
        // The duel screen wounds the first general before it answers.
        if (c.woundedTo)
            general(4401)->worsenHealth(c.woundedTo);
        // Result 2 is the draw, which moves no morale and takes nobody; the change in relation can
        // then come only from the wound.
        screen.pending(2);
        EXPECT_GE(run(action), 0);
        EXPECT_EQ(general(4401)->getRelation(4403), c.relation);
        EXPECT_EQ(general(4403)->getRelation(4401), c.relation);
    }
}

TEST_F(FollowUps, WithNoDuelScreenTheDuelIsCalledOffAndAnUnsetDuelIsNotFought)
{
    CBattleUnit* first = led(kSideFirst, 1, 3, 5, 4401);
    CBattleUnit* second = led(kSideSecond, 1, 3, 6, 4403);
    memberOf(first)->morale = memberOf(second)->morale = 60;
    CSoloAction action;
    action.SetUnits(first, second);
    // Ends on the first step with morale untouched, so a battle without a duel screen does not
    // hang waiting for an answer.
    EXPECT_EQ(run(action), 0);
    EXPECT_EQ(memberOf(first)->morale, 60);
    // SetUnits is left out on purpose: an action without units must finish at once and not reach
    // for them.
    CSoloAction unset;
    EXPECT_EQ(run(unset), 0);
    EXPECT_FALSE(logged(650));
}

TEST_F(FollowUps, AJointAttackNeedsAJoinerThatIsFreeAndReaches)
{
    CBattleUnit* actor = led(kSideFirst, 1, 5, 5, 4401);
    CBattleUnit* target = led(kSideSecond, 1, 5, 6, 4403);
    CBattleUnit* ally = led(kSideFirst, 1, 6, 6, 4404);
    ally->m_setBonus[46] = 1.0f; // joins whenever the forced join is on
    layer->m_forcedJoin = 1;
    struct Case {
        const char* name;
        int buff;
    };
    // The forced join would bring the ally in, so only the buff can keep him out.
    for (const Case c : {Case{"confused", kBuffChaos}, Case{"holding ground", kBuffDefend}}) {
        SCOPED_TRACE(c.name);
        CBuffer buff(c.buff);
        // The unit's list holds a pointer to a local buff, so it is emptied before the buff goes
        // out of scope at the end of each pass.
        ally->m_buffs.push_back(&buff);
        COutreachAction action;
        action.SetUnits(actor, target);
        EXPECT_EQ(run(action), 0) << "ends at once";
        EXPECT_TRUE(action.Joiners().empty());
        // An attack that nobody joins must not use up the forced join.
        EXPECT_EQ(layer->m_forcedJoin, 1);
        ally->m_buffs.clear();
    }

    COutreachAction action;
    action.SetUnits(actor, target);
    int answer = 0;
    // Stepped by hand and not with run, which goes on until the action is done: the loop has to
    // stop at answer 1 to see the state while the joiners strike.
    for (int n = 0; n < 100 && answer != 1; ++n) {
        answer = action.Step(layer, 0.05f);
        advanceClock(50);
    }
    ASSERT_EQ(answer, 1) << "the joiners strike";
    // While the joiners strike, the target cannot be picked by another attack; the action must set
    // this back when it ends, or the unit would stay out of reach.
    EXPECT_EQ(target->m_targetable, 0);
    EXPECT_FALSE(target->IsTargetableFrom(actor));
    EXPECT_EQ(layer->m_forcedJoin, 0) << "the forced join is spent";
    EXPECT_EQ(bubbles.voices, std::vector<int>{79});
    ASSERT_EQ(bubbles.said.size(), 1u);
    EXPECT_EQ(bubbles.said[0].unit, ally);
    // Carries the same action on from the strike to its end.
    EXPECT_GE(run(action), 0);
    EXPECT_EQ(target->m_targetable, 1);
    EXPECT_TRUE(logged(668));
}

TEST(FollowUpChances, TheRelationJoinTableCapsAtAThird)
{
    struct Case {
        int kind;
        int relation;
        int distance;
        double chance;
    };
    // Kinds 0, 1 and 9 give no chance even at relation 1000 and distance 0, and neither does kind
    // 2 at relation 0. Kind 4 under the best terms gives 0.3, and the last two rows are values in
    // between.
    for (const Case c : {Case{1, 1000, 0, 0}, Case{9, 1000, 0, 0}, Case{0, 1000, 0, 0}, Case{2, 0, 0, 0},
                         Case{4, 1000, 0, 0.3}, Case{2, 10, 75, 0.02}, Case{8, 250, 45, 0.14}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.relation << " " << c.distance);
        EXPECT_NEAR(COutreachAction::RelationJoinChance(c.kind, c.relation, c.distance), c.chance, 1e-9);
    }
}

} // namespace
