// The player's phase as the round machine hands it over: picks through the input controller, the commands,
// the follow-up attacks and the end of the phase.
#include "PlayerPhaseFixtures.h"
#include "map/IBattlePanels.h"

#include <algorithm>

namespace {

// The values State() returns at the points where the phase waits for the player. They are written
// out as numbers here and have to agree with the phase's own numbering.
constexpr int kStatePickUnit = 11;
constexpr int kStatePickDestination = 12;
constexpr int kStatePickCommand = 13;
constexpr int kStatePickTarget = 15;
constexpr int kStatePrompt = 36;

} // namespace

TEST_F(PlayerPhaseTest, AGroundedUnitOpensItsMenuForItsOwnTile)
{
    FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12);
    // A grounded unit can't move, so the destination pick is skipped and its own tile becomes the
    // action tile at once.
    unit->buffs.insert(kBuffGrounded);
    begin();
    EXPECT_EQ(playerPhase.State(), kStatePickUnit);
    EXPECT_TRUE(controller->IsMode(CBattleInputController::kPickUnit));
    pick(unit);
    EXPECT_EQ(playerPhase.State(), kStatePickCommand);
    EXPECT_EQ(layer->m_actionTile, unit->m_tile);
    EXPECT_TRUE(controller->IsMode(CBattleInputController::kPickCommand));
    EXPECT_FALSE(layer->MenuEntries().empty());
}

TEST_F(PlayerPhaseTest, AUnitMovesToThePickedTileAndStandsBy)
{
    FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12);
    addUnit(kSideFirst, 1, 2, 2, 2); // another that has still to act
    begin();
    pick(unit);
    ASSERT_EQ(playerPhase.State(), kStatePickDestination);
    EXPECT_TRUE(controller->IsMode(CBattleInputController::kPickDestination));
    CMapTile* destination = grid->GetTile(13, 12);
    tapTile(destination);
    // The tap records the tile at once, but the state moves on only with the next step().
    EXPECT_EQ(layer->m_actionTile, destination);
    step();
    ASSERT_EQ(playerPhase.State(), kStatePickCommand);
    command(101);
    step();
    EXPECT_EQ(phaseParts.Count("move"), 1);
    EXPECT_EQ(phaseParts.createdArgs.back().tile, destination);
    // Standing by after a move creates a move action whose kind is -1, as no attack kind goes with
    // it.
    EXPECT_EQ(phaseParts.createdArgs.back().kind, -1) << "a plain move";
    EXPECT_EQ(unit->m_acted, 1);
    EXPECT_EQ(playerPhase.State(), kStatePickUnit) << "the next pick";
    EXPECT_EQ(layer->SelectedUnit(), nullptr);

    // A tap out of reach is no destination.
    FakeUnit* other = static_cast<FakeUnit*>(layer->m_unitSprites.back());
    pick(other);
    tapTile(grid->GetTile(23, 23));
    EXPECT_EQ(layer->m_actionTile, nullptr);
    step();
    EXPECT_EQ(playerPhase.State(), kStatePickDestination);
}

TEST_F(PlayerPhaseTest, ATacticAimedFromWaterRunsAsKind40)
{
    FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12);
    // Grounded, so the menu opens on the water tile itself and the command is given from there.
    unit->buffs.insert(kBuffGrounded);
    unit->m_tile->terrain = kTerrainWater;
    addUnit(kSideFirst, 1, 2, 2, 2);
    CMapTile* target = grid->GetTile(14, 12);
    begin();
    pick(unit);
    command(11);
    ASSERT_EQ(playerPhase.State(), kStatePickTarget);
    // The target is written straight into the layer instead of being tapped, and the attack is
    // expected after two steps.
    layer->m_targetTile = target;
    step();
    step();
    ASSERT_EQ(phaseParts.Count("attack"), 1);
    // Command 11 was given, but the action created from a water tile carries 40.
    EXPECT_EQ(phaseParts.createdArgs.back().kind, 40);
    EXPECT_EQ(phaseParts.createdArgs.back().tile, target);
}

TEST_F(PlayerPhaseTest, KindsWithoutATargetActOnTheDestination)
{
    struct Case {
        int kind;
        const char* action;
    };
    for (const Case& c :
         {Case{2, "attack"}, Case{7, "attack"}, Case{12, "attack"}, Case{19, "attack"}, Case{20, "spell"}}) {
        // The two lists run in parallel, and the index found below is used in both, so they are
        // emptied together.
        phaseParts.created.clear();
        phaseParts.createdArgs.clear();
        // The row falls with the kind, giving rows 12, 11, 9, 8 and 7, so the units of earlier
        // cases don't stand in the way.
        FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12 - c.kind / 4);
        unit->buffs.insert(kBuffGrounded);
        begin();
        pick(unit);
        command(c.kind);
        EXPECT_NE(playerPhase.State(), kStatePickTarget) << c.kind;
        step();
        step();
        ASSERT_EQ(phaseParts.Count(c.action), 1) << c.kind;
        // Other actions may be recorded too, so the entry is looked up by name. The count asserted
        // just above guarantees that the search finds one.
        const std::size_t at = static_cast<std::size_t>(
            std::find(phaseParts.created.begin(), phaseParts.created.end(), c.action) - phaseParts.created.begin());
        EXPECT_EQ(phaseParts.createdArgs[at].tile, unit->m_tile) << c.kind;
        EXPECT_EQ(phaseParts.createdArgs[at].kind, c.kind);
        EXPECT_EQ(unit->m_acted, 1) << c.kind;
    }
}

// Kind 0 aimed at the first of four enemies in a row; every attack of the follow-ups is remembered.
class FollowUpTest : public PlayerPhaseTest {
protected:
    // Sets up the attacker at (12, 12) and enemies in columns 13 to 16 of the same row. Grounding
    // it lets act() go from the pick straight to the command.
    FakeUnit* actor(int armyType, int category, const std::set<int>& skills)
    {
        FakeUnit* unit = addUnit(kSideFirst, armyType, 12, 12, 1, category);
        unit->buffs.insert(kBuffGrounded);
        unit->skills = skills;
        addUnit(kSideFirst, 1, 2, 2, 9); // still to act, so the phase goes on
        std::vector<CMapTile*> row;
        for (int c = 13; c < 17; ++c) {
            addUnit(kSideSecond, 1, c, 12, 20 + c);
            row.push_back(grid->GetTile(c, 12));
        }
        // Target lists are filled in for kinds 0 and 5; a test that uses another kind has to add
        // its own.
        phaseParts.targets[0] = row;
        phaseParts.targets[5] = row;
        return unit;
    }
    // One pick of the kind at the first enemy, run to the next pick.
    void act(FakeUnit* unit, int kind)
    {
        begin();
        pick(unit);
        command(kind);
        layer->m_targetTile = grid->GetTile(13, 12);
        // The cap keeps a phase that never returns to the pick from hanging the run; the assertion
        // below then fails instead. That assertion leaves act() only, so the calling test carries
        // on.
        for (int i = 0; i < 60 && playerPhase.State() != kStatePickUnit; ++i)
            step();
        ASSERT_EQ(playerPhase.State(), kStatePickUnit);
    }
    // The attacked columns in the order of the attacks, with -1 for an attack that had no tile.
    std::vector<int> attackedColumns() const
    {
        std::vector<int> columns;
        for (const CMapTile* tile : phaseParts.attacked())
            columns.push_back(tile ? tile->column : -1);
        return columns;
    }
};

TEST_F(FollowUpTest, ASweepStopsAfterItsSecondAttackUnlessASkillCarriesItOn)
{
    struct Case {
        int armyType, category;
        std::set<int> skills;
        std::vector<int> columns;
    };
    const std::vector<Case> cases = {
        {1, 1, {}, {13}},                // no sweep
        {1, 1, {147}, {13, 14, 15}},     // stops after the second
        {1, 1, {12}, {13, 14, 15, 16}},  // skill 12 carries it to the end
        {1, 3, {36}, {13, 14, 15, 16}},  // skill 36
        {1, 3, {105}, {13, 14, 15, 16}}, // skill 105
        {29, 1, {}, {13, 14, 15}},       // army type 29 sweeps by itself
    };
    for (const Case& c : cases) {
        // The framework sets up once per test, so each case renews the fixture by hand. The calls
        // stay paired, since the framework's own TearDown closes the last SetUp.
        TearDown();
        SetUp();
        FakeUnit* unit = actor(c.armyType, c.category, c.skills);
        act(unit, 0);
        EXPECT_EQ(attackedColumns(), c.columns) << c.armyType << " " << c.category;
        // More than one attacked column means that a sweep took place, and then the flag has to be
        // set; a single attack leaves it at 0.
        EXPECT_EQ(layer->m_freeNextAction, c.columns.size() > 1 ? 1 : 0) << "sweep attacks cost nothing";
    }
}

TEST_F(FollowUpTest, MultiHitCountsAndTheSweepingHorseman)
{
    // Skill 93 with a first parameter of 4: three more hits at the target.
    FakeUnit* unit = actor(1, 1, {93});
    phaseParts.parameters[93] = 4.0f;
    act(unit, 0);
    // The parameter counts the first attack as well: 4 gives 3 further hits and four attacks in
    // all.
    EXPECT_EQ(playerPhase.HitsAllowed(), 3);
    EXPECT_EQ(attackedColumns(), (std::vector<int>{13, 13, 13, 13}));

    // Army type 29: each hit sweeps along the targets, the target itself struck again from the second hit on.
    TearDown();
    SetUp();
    unit = actor(29, 1, {93});
    phaseParts.parameters[93] = 4.0f;
    act(unit, 0);
    // The first attack takes 13 and the first further hit 14 and 15. The second and third hits go
    // over 13, 14 and 15 again, which makes nine attacks.
    EXPECT_EQ(attackedColumns(), (std::vector<int>{13, 14, 15, 13, 14, 15, 13, 14, 15}));

    // Skill 153 counts only when skill 93 is missing; set bonus 44 of 1 adds a hit.
    TearDown();
    SetUp();
    unit = actor(1, 1, {153});
    phaseParts.parameters[153] = 2.0f;
    unit->m_setBonus[44] = 1.0f;
    act(unit, 0);
    // A parameter of 2 gives one further hit and the set bonus another, so with the first attack
    // the target is struck three times.
    EXPECT_EQ(playerPhase.HitsAllowed(), 2);
    EXPECT_EQ(attackedColumns(), (std::vector<int>{13, 13, 13}));
}

TEST_F(FollowUpTest, Skill93StrikesTwiceMoreOrThriceWithTheSetBonusAndNotAtAnEmptyTile)
{
    struct Case {
        const char* name;
        float setBonus44;
        float chanceB; // the equipment's chance B adds no hit of its own here
        bool targetFalls;
        int further;
    } cases[] = {
        {"a draw above set bonus 44", 0.0f, 1.0f, false, 2},
        {"a draw not above it", 1.0f, 0.0f, false, 3},
        {"the target fell to the first attack", 1.0f, 0.0f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        FakeUnit* unit = actor(1, 1, {93});
        phaseParts.parameters[93] = 3.0f;
        unit->m_setBonus[44] = c.setBonus44;
        // Number 44 is used in two separate stores: the set bonus in the line above and the
        // equipment effect here. Mixing them up would change which draw is tested.
        unit->m_equipEffects.SetEffect(44, c.chanceB);
        // The target has no soldiers from the start, so the first attack is still made, but the
        // follow-ups find nobody left to strike.
        if (c.targetFalls)
            static_cast<FakeMember*>(grid->GetTile(13, 12)->unit->m_member)->soldiers = 0;
        act(unit, 0);
        EXPECT_EQ(attackedColumns(), std::vector<int>(static_cast<std::size_t>(1 + c.further), 13));
    }
}

TEST_F(FollowUpTest, ChancesAAndBWithAFixedSeed)
{
    struct Case {
        int kind;
        float chanceA, chanceB;
        int attacks;
    };
    // Chance A gives a second attack to kind 0 and does nothing for kind 5, while chance B does so
    // for kind 5 and not for kind 0. The tiny values show that a chance above zero is still drawn
    // for and not taken as a yes.
    for (const Case& c : {Case{0, 1.0f, 0.0f, 2}, Case{0, 0.00001f, 0.0f, 1}, Case{5, 1.0f, 0.0f, 1},
                          Case{5, 0.0f, 1.0f, 2}, Case{6, 0.0f, 0.00001f, 1}, Case{0, 0.0f, 1.0f, 1}}) {
        TearDown();
        SetUp();
        // Seeding in each case keeps its draws independent of the cases before it, so the order of
        // the cases doesn't matter.
        seedRandom(4242);
        FakeUnit* unit = actor(1, 3, {});
        unit->m_equipEffects.SetEffect(43, c.chanceA);
        unit->m_equipEffects.SetEffect(44, c.chanceB);
        // actor() leaves kind 6 without targets, so it borrows the row of kind 0.
        phaseParts.targets[6] = phaseParts.targets[0];
        act(unit, c.kind);
        EXPECT_EQ(phaseParts.Count("attack"), c.attacks) << c.kind << " " << c.chanceA << " " << c.chanceB;
    }
}

TEST_F(PlayerPhaseTest, SkillThirtyNineLetsAUnitBePickedAgainWhileItsExtraActionsLast)
{
    FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12);
    unit->buffs.insert(kBuffGrounded);
    unit->skills = {39};
    // Two extra actions and the normal one make three picks. The counter goes down to 0 before the
    // unit is marked as having acted.
    unit->m_skillCounter = 2;
    addUnit(kSideFirst, 1, 2, 2, 2);
    begin();
    int picks = 0;
    // The limit of 5 ends the loop if the unit is never marked, and the count check below then
    // fails.
    for (; picks < 5 && !unit->m_acted; ++picks) {
        pick(unit);
        ASSERT_EQ(playerPhase.State(), kStatePickCommand) << picks;
        command(101);
        step();
    }
    EXPECT_EQ(picks, 3);
    EXPECT_EQ(unit->m_skillCounter, 0);
    pick(unit);
    EXPECT_EQ(layer->SelectedUnit(), nullptr) << "a unit that has acted is no pick";
}

TEST_F(PlayerPhaseTest, TheEndPromptShowsAtMostOncePerPhase)
{
    FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12);
    unit->buffs.insert(kBuffGrounded);
    layer->m_endPromptArmed = 1;
    begin();
    pick(unit);
    command(101);
    step();
    // Up to five steps of 0.1 leave ample time for the 200 ms delay; the loop stops as soon as the
    // prompt is up.
    for (int i = 0; i < 5 && playerPhase.State() != kStatePrompt; ++i)
        step(0.1f);
    ASSERT_EQ(playerPhase.State(), kStatePrompt) << "every unit acted: the prompt after 200 ms";
    EXPECT_EQ(playerPhase.PromptsShown(), 1);
    layer->m_promptAnswer = 2; // go on
    step();
    EXPECT_EQ(playerPhase.State(), kStatePickUnit);
    // step() returns 1 when the phase is over and 0 while it goes on. After the answer to go on,
    // waiting alone must neither end the phase nor bring the prompt back.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(step(), 0) << "the player ends the phase with the button";
    EXPECT_EQ(playerPhase.PromptsShown(), 1);
    layer->RequestPhaseEnd();
    EXPECT_EQ(step(), 1);

    // Answer 1 ends the phase.
    unit->m_acted = 0;
    layer->m_phaseEndRequested = 0;
    layer->m_endPromptArmed = 1;
    begin();
    pick(unit);
    command(101);
    for (int i = 0; i < 5 && playerPhase.State() != kStatePrompt; ++i)
        step(0.1f);
    layer->m_promptAnswer = 1;
    EXPECT_EQ(step(), 1);
}

TEST_F(PlayerPhaseTest, OfflineThePromptIsSkippedWhenEveryOrderableUnitIsAppointed)
{
    FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12);
    unit->buffs.insert(kBuffAppoint);
    FakeUnit* second = addUnit(kSideFirst, 1, 2, 2, 2);
    second->buffs.insert(kBuffAppoint);
    // The second unit has acted already, so the command below completes the side.
    second->m_acted = 1;
    // The prompt is armed on purpose: that it stays away is then due to the appointments and not
    // to the switch.
    layer->m_endPromptArmed = 1;
    begin();
    pick(unit);
    ASSERT_EQ(playerPhase.State(), kStatePickCommand) << "an appointed unit acts where it stands";
    command(101);
    EXPECT_EQ(step(), 1) << "the phase ends without asking";
    EXPECT_EQ(playerPhase.PromptsShown(), 0);
}

TEST_F(PlayerPhaseTest, CancelPicksTheDestinationAgainAndTheRoundMachineHandsThePhaseOver)
{
    FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12);
    begin();
    pick(unit);
    tapTile(grid->GetTile(12, 13));
    step();
    ASSERT_EQ(playerPhase.State(), kStatePickCommand);
    // Cancelling the menu goes back one stage and clears the chosen tile; the unit stays picked.
    // Leaving the destination pick as well takes the further command below.
    command(CBattleInputController::kCommandCancel);
    EXPECT_EQ(playerPhase.State(), kStatePickDestination);
    EXPECT_EQ(layer->m_actionTile, nullptr);
    // The phase's end asked for while a unit is being picked.
    controller->SetCommand(0); // the destination pick ends without a tile
    step();
    EXPECT_EQ(playerPhase.State(), kStatePickUnit);
    layer->RequestPhaseEnd();
    EXPECT_EQ(step(), 1);
}

TEST_F(PlayerPhaseTest, TheSpecialCommandsRunTheirActionsAndFinishTheUnit)
{
    struct Case {
        int command;
        const char* action;
    };
    for (const Case& c : {Case{102, "escape"}, Case{103, "appoint unit"}, Case{105, "dismount"}}) {
        // The rows are 12, 13 and 15, so the units of the three cases stand apart on the one
        // layer.
        FakeUnit* unit = addUnit(kSideFirst, 1, 10, 10 + c.command % 10);
        unit->buffs.insert(kBuffGrounded);
        phaseParts.created.clear();
        begin();
        pick(unit);
        command(c.command);
        // The actions need not take the same number of steps, so the loop waits for the next pick,
        // 20 steps at most.
        for (int i = 0; i < 20 && playerPhase.State() != kStatePickUnit; ++i)
            step();
        EXPECT_EQ(phaseParts.Count(c.action), 1) << c.command;
        EXPECT_EQ(unit->m_acted, 1) << c.command;
        EXPECT_EQ(playerPhase.State(), kStatePickUnit) << c.command;
    }
}

namespace {

// A display with only an information panel, which notes how many attacks had been made at each refresh.
class TotalsPanel : public IBattleInfoPanel {
public:
    // Keeps a reference, so the recorded parts have to outlive the panel.
    explicit TotalsPanel(const PhaseParts& parts) : m_parts(parts) {}
    // Stores the number of attacks made so far, so the list shows which blow a refresh followed.
    // Two refreshes without an attack between them leave the same number twice.
    void Refresh() override { attacksAtRefresh.push_back(m_parts.Count("attack")); }
    void ShowTileInfo(const CMapTile*) override {}
    void AppendMarkup(const std::string&) override {}
    void AppendText(const std::string&) override {}
    void ClearLog() override {}
    std::vector<int> attacksAtRefresh;

private:
    const PhaseParts& m_parts;
};

// Hands out the panel it was given and null for the groups, so the phase can report totals without
// a real display. It does not own the panel.
class TotalsHud : public IBattleHud {
public:
    explicit TotalsHud(IBattleInfoPanel* panel) : m_panel(panel) {}
    cocos2d::Node* InfoGroup() const override { return nullptr; }
    cocos2d::Node* ButtonGroup() const override { return nullptr; }
    cocos2d::Node* TroopGroup() const override { return nullptr; }
    cocos2d::Node* EndGroup() const override { return nullptr; }
    cocos2d::Node* LogGroup() const override { return nullptr; }
    cocos2d::Node* ForecastGroup() const override { return nullptr; }
    cocos2d::Node* BubbleGroup() const override { return nullptr; }
    float WindowCoverScale() const override { return 1.0f; }
    void SetResultMarkup(const char*) override {}
    void CloseQueryBox() override {}
    IBattleInfoPanel* InfoPanel() const override { return m_panel; }

private:
    IBattleInfoPanel* m_panel;
};

} // namespace

TEST_F(FollowUpTest, TheSidesTotalsAreRefreshedAfterEveryBlowOfThePhase)
{
    // Skill 93 with a first parameter of 3: the first attack and two more hits, each a blow the totals follow.
    TotalsPanel panel(phaseParts);
    TotalsHud hud(&panel);
    // The current display is global and points at local objects here. It is cleared right after
    // the run, before an assertion can leave the test early and let the pointer outlive them.
    SetCurrentBattleHud(&hud);
    FakeUnit* unit = actor(1, 1, {93});
    phaseParts.parameters[93] = 3.0f;
    unit->m_setBonus[44] = 1.0f;
    act(unit, 0);
    SetCurrentBattleHud(nullptr);
    const int attacks = phaseParts.Count("attack");
    ASSERT_GE(attacks, 2);
    // For every n there must have been a refresh while exactly n attacks were recorded. With three
    // attacks, refreshes at 1, 2 and 3 pass, whereas a single one at the end leaves just a 3 and
    // fails at n = 1.
    for (int n = 1; n <= attacks; ++n)
        EXPECT_NE(std::find(panel.attacksAtRefresh.begin(), panel.attacksAtRefresh.end(), n),
                  panel.attacksAtRefresh.end())
            << "no refresh after attack " << n << " before the next";
}
