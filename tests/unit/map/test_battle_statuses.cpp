// The statuses on units and tiles as the rounds see them: how long the control statuses last and what they
// end, the damage marks, fire with the weather and wind, traps, marsh, the hold-ground stance and the
// burning boats.
#include <gtest/gtest.h>

#include "UnitFixtures.h"
#include "common/GameRandom.h"
#include "map/CBattleBuffs.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CHurtEffectBuffs.h"
#include "map/buff/CMarkerBuffs.h"
#include "map/buff/CTileBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"

#include <algorithm>

namespace {

class BattleStatuses : public UnitTest {
protected:
    void SetUp() override
    {
        UnitTest::SetUp();
        // The random state is shared, so it is kept here and restored in TearDown; seeds set by
        // one test then cannot steer the next.
        savedRandom = randomState();
    }
    void TearDown() override
    {
        setRandomState(savedRandom);
        UnitTest::TearDown();
    }
    // A round's begin, as the layer runs it, and its end with the frame that removes what ended.
    void beginRound()
    {
        // The number goes up first, so that the buffs already see the new round when their begin
        // runs.
        ++layer->m_round;
        layer->BuffsRoundBegin();
    }
    void endRound()
    {
        layer->BuffsRoundEnd();
        layer->Update(0.016f);
    }
    int fires() const
    {
        // Activity is checked as well as type, because a fire that went out can stay in the list
        // until the next Update.
        return static_cast<int>(std::count_if(layer->m_tileBuffs.begin(), layer->m_tileBuffs.end(),
                                              [](CBuffer* b) { return b->m_type == kBuffFire && b->IsActive(); }));
    }
    std::uint32_t savedRandom = 0;
};

// Rounds a buff lasts: the round ends until it is no longer active.
int roundsLasted(CBuffer* buff)
{
    int rounds = 0;
    // The cap keeps the loop finite for a buff that never counts down. A result of 20 therefore
    // means it had not ended by then, or ended just there.
    while (buff->IsActive() && rounds < 20) {
        buff->OnRoundEnd();
        ++rounds;
    }
    return rounds;
}

} // namespace

TEST_F(BattleStatuses, ChaosLastsByTheMainGeneralsAbilityFifteen)
{
    struct Case {
        int ability;
        int rounds;
    };
    // The steps lie at 40 and 80 and each is tried from both sides: 39 gives 4 rounds, 40 and 79
    // give 3, and 80 gives 2.
    for (const Case& c : {Case{39, 4}, Case{40, 3}, Case{79, 3}, Case{80, 2}}) {
        SCOPED_TRACE(c.ability);
        // The row follows from the number of members so far, which gives each case's unit a tile
        // of its own.
        CBattleUnit* unit = unitOf(kSideFirst, 1, 3, 3 + static_cast<int>(members.size()));
        memberOf(unit)->setAbility(15, c.ability);
        const std::uint32_t before = randomState();
        auto* chaos = new CChaosBuff(grid);
        ASSERT_TRUE(chaos->Attach(unit));
        // Dropping a draw whose result does not matter would still shift every later random result
        // under the same seed.
        EXPECT_NE(randomState(), before) << "the draw that always answers 1 is still taken";
        EXPECT_EQ(roundsLasted(chaos), c.rounds);
    }
}

TEST_F(BattleStatuses, ChaosIsRefusedByArmyTypeEightFrenzyAndTheImmune)
{
    CBattleUnit* eight = unitOf(kSideFirst, 8, 3, 3);
    // The texts are counted before the refusal, because type 8 answers with a floating text and
    // the check wants exactly one more.
    const std::size_t textsBefore = layer->m_skillTexts.size();
    EXPECT_FALSE((new CChaosBuff(grid))->Attach(eight));
    EXPECT_FALSE(eight->HasBuff(kBuffChaos));
    EXPECT_EQ(layer->m_skillTexts.size(), textsBefore + 1) << "skill text 52 floats over the unit";
    EXPECT_FALSE((new CInfightingBuff(grid))->Attach(eight, 0));

    CBattleUnit* frantic = unitOf(kSideFirst, 1, 4, 3);
    ASSERT_TRUE((new CFranticbuff(grid))->Attach(frantic));
    EXPECT_FALSE((new CChaosBuff(grid))->Attach(frantic));
    CBattleUnit* immune = unitOf(kSideSecond, 48, 5, 3);
    EXPECT_FALSE((new CChaosBuff(grid))->Attach(immune));
    EXPECT_FALSE((new CGroundedBuff(grid))->Attach(immune));
    // A refused status must leave nothing in the unit's list, not even an inactive buff.
    EXPECT_TRUE(immune->m_buffs.empty());
}

TEST_F(BattleStatuses, FrenzyEndsPoisonAndFearThenCostsAFifthAtTheNextRoundsStartAndEndsWithIt)
{
    CBattleUnit* unit = unitOf(kSideSecond, 1, 6, 6);
    // Here r is 4: the frenzy is put on in round 4, survives that round's end, takes its toll as
    // round 5 begins and is gone when round 5 ends.
    layer->m_round = 4;
    ASSERT_TRUE((new CPoisoningBuff(grid))->Attach(unit));
    ASSERT_TRUE((new CFearBuff(grid))->Attach(unit));
    // The count is set after poison and fear but before the frenzy, so the losses below are the
    // frenzy's own: a fifth of 5000 is 1000, leaving 4000.
    memberOf(unit)->soldiers = 5000;
    ASSERT_TRUE((new CFranticbuff(grid))->Attach(unit));
    EXPECT_FALSE(unit->HasBuff(kBuffPoisoning));
    EXPECT_FALSE(unit->HasBuff(kBuffFear));
    EXPECT_EQ(memberOf(unit)->soldiers, 5000) << "nothing is lost in the round it is put on";
    endRound();
    ASSERT_TRUE(unit->HasBuff(kBuffFrantic));
    beginRound();
    EXPECT_EQ(memberOf(unit)->soldiers, 4000) << "a fifth at the start of round r + 1";
    endRound();
    EXPECT_FALSE(unit->HasBuff(kBuffFrantic)) << "counted out at the end of round r + 1";
}

TEST_F(BattleStatuses, InfightingGivenNoRoundsLastsOneOrTwoAndGivenRoundsLastsThem)
{
    std::set<int> seen;
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(static_cast<std::uint32_t>(seed));
        // Seeds 1 to 19 take columns 1 to 19 of row 2, and seed 20 wraps to column 0 of row 3, so
        // no two units share a tile.
        CBattleUnit* unit = unitOf(kSideSecond, 1, seed % 20, 2 + seed / 20);
        auto* infighting = new CInfightingBuff(grid);
        ASSERT_TRUE(infighting->Attach(unit, 0));
        seen.insert(roundsLasted(infighting));
    }
    // Comparing the whole set shows two things at once: both lengths occur within twenty seeds,
    // and no other length does.
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    CBattleUnit* unit = unitOf(kSideSecond, 1, 10, 10);
    auto* three = new CInfightingBuff(grid);
    ASSERT_TRUE(three->Attach(unit, 3));
    EXPECT_EQ(roundsLasted(three), 3);
}

TEST_F(BattleStatuses, AFleeingUnitLeavesAtAnExitTileAndNeverCountsItsFlightOut)
{
    CBattleUnit* unit = unitOf(kSideSecond, 1, 0, 5);
    ASSERT_TRUE((new CEscapeBuff(grid))->Attach(unit));
    // Twenty is the cap in roundsLasted, so reaching it means the flight was still on after twenty
    // round ends.
    EXPECT_EQ(roundsLasted(unit->GetBuff(kBuffEscape)) >= 20, true) << "never counted out";
    EXPECT_FALSE(unit->IsDefeated());
    // Fleeing alone does not defeat the unit. The same unit on the same tile counts as defeated
    // once that tile is an exit.
    grid->GetTile(0, 5)->role = kTileRoleExit;
    EXPECT_TRUE(unit->IsDefeated());
    layer->RemoveDefeatedUnits();
    // Only the pointer's value is searched for; the unit itself is not read again after its
    // removal.
    EXPECT_TRUE(std::find(layer->UnitSprites().begin(), layer->UnitSprites().end(), unit) ==
                layer->UnitSprites().end());
}

TEST_F(BattleStatuses, AProvokersLinkReadsNullOnceItHasGone)
{
    CBattleUnit* victim = unitOf(kSideSecond, 1, 4, 4);
    CBattleUnit* provoker = unitOf(kSideFirst, 1, 5, 4);
    auto* provocation = new CProvocationBuff(grid);
    ASSERT_TRUE(provocation->Attach(victim, provoker));
    EXPECT_EQ(victim->GetBuff(kBuffProvocation)->Provoker(), provoker);
    // With no soldiers the provoker is defeated and the layer takes it out, while the victim and
    // its buff stay. The link has to notice this, or it would lead to a unit that is no longer
    // there.
    memberOf(provoker)->soldiers = 0;
    layer->RemoveDefeatedUnits();
    EXPECT_EQ(provocation->GetProvoker(), nullptr);
}

TEST_F(BattleStatuses, MarksTwentyThreeAndTwentyFourStopCounterBlowsAndASecondMarkReplaces)
{
    CBattleUnit* striker = unitOf(kSideFirst, 1, 4, 4);
    CBattleUnit* struck = unitOf(kSideSecond, 1, 5, 4);
    // The struck unit's counter blow falls on the striker.
    ASSERT_GT(CalcActionHurtValue(1, struck, striker, 0), 0);
    ASSERT_TRUE((new CHurtEffect2Buff(grid))->Attach(struck));
    EXPECT_EQ(CalcActionHurtValue(1, struck, striker, 0), 0) << "a unit with 23 deals no counter damage";
    // Mark 23 has to go before 24 is tried, so that the second zero comes from the striker's mark
    // alone.
    struck->RemoveBuff(23);
    ASSERT_TRUE((new CHurtEffect3Buff(grid, striker, 63))->Attach(striker));
    EXPECT_EQ(CalcActionHurtValue(1, struck, striker, 0), 0) << "a striker with 24 takes none";

    ASSERT_TRUE((new CHurtEffect1Buff(grid))->Attach(striker));
    ASSERT_TRUE((new CHurtEffect1Buff(grid))->Attach(striker));
    EXPECT_EQ(std::count_if(striker->m_buffs.begin(), striker->m_buffs.end(),
                            [](const CBuffer* b) { return b->m_type == 22; }),
              1);
    EXPECT_TRUE(striker->HasBuff(24)) << "marks of different types stack";
}

TEST_F(BattleStatuses, HoldingGroundFromRoundOneEndsAtTheEndOfRoundThreeAndStandsTheUnitOnce)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 6, 6);
    layer->m_round = 1;
    ASSERT_TRUE((new CDefendBuffer(grid))->Attach(unit));
    EXPECT_EQ(unit->GetAnimationAction(), 20);
    // The two passes end rounds 1 and 2 and begin rounds 2 and 3, so the call after the loop is
    // the end of round 3.
    for (int round = 1; round <= 2; ++round) {
        endRound();
        beginRound();
        EXPECT_TRUE(unit->HasBuff(kBuffDefend)) << round;
    }
    // The round end is called without the frame that normally follows, to look at the unit while
    // the buff has ended but is not yet removed.
    layer->BuffsRoundEnd();
    EXPECT_FALSE(unit->HasBuff(kBuffDefend));
    EXPECT_EQ(unit->GetAnimationAction(), 0) << "the unit stands again";
    // Action 8 plays the part of an animation started in between. If the removal set the standing
    // action again, it would be cut short.
    unit->SetAnimationAction(8);
    layer->Update(0.016f); // the layer removes the ended buff in the next frame
    EXPECT_EQ(unit->GetAnimationAction(), 8) << "the second removal leaves the animation under way alone";
}

TEST_F(BattleStatuses, FireSpreadsDownwindOnlyInDryWeatherAndARainstormPutsItOut)
{
    struct Case {
        int weather;
        int wind;
        bool spreads;
        bool goesOut;
    };
    // Wind 2 blows toward the next column, wind 8 toward the row above.
    const Case cases[] = {{0, 2, true, false},  {1, 8, true, false},  {2, 2, true, false},
                          {3, 2, false, false}, {5, 2, false, false}, {4, 2, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weather);
        int spread = 0;
        // One seed per case makes the run repeatable, while the twelve trials still draw different
        // numbers from the same sequence.
        seedRandom(41);
        for (int trial = 1; trial <= 12; ++trial) {
            layer->m_todayWeather = c.weather;
            layer->m_todayWind = c.wind;
            CMapTile* centre = grid->GetTile(10, 10);
            CTileFireBuff* fire = CTileFireBuff::Ignite(centre);
            ASSERT_NE(fire, nullptr);
            fire->OnRoundBegin();
            // From (10, 10), wind 2 leads to (11, 10) and wind 8 to (10, 9).
            const CMapTile* downwind = c.wind == 2 ? grid->GetTile(11, 10) : grid->GetTile(10, 9);
            spread += downwind->buff && downwind->buff->m_type == kBuffFire ? 1 : 0;
            // Two fires are expected when the downwind tile caught, one when only the centre
            // burns, and none when the weather put it out. Any other total would mean a fire on a
            // tile that is not downwind.
            EXPECT_EQ(fires(), downwind->buff ? 2 : (c.goesOut ? 0 : 1)) << "no other tile catches";
            EXPECT_EQ(fire->IsActive() == 0, c.goesOut);
            // The loop runs over a copy, so it stays valid whatever Deactivate does to the layer's
            // own list. The Update after it clears the tiles, which lets the next trial ignite the
            // centre afresh.
            for (CBuffer* buff : std::vector<CBuffer*>(layer->m_tileBuffs))
                buff->Deactivate();
            layer->Update(0.016f);
            ASSERT_EQ(centre->buff, nullptr);
        }
        EXPECT_EQ(spread > 0, c.spreads) << spread;
        if (c.spreads) {
            EXPECT_LT(spread, 12) << "each spread takes its catch roll";
        }
    }
}

TEST_F(BattleStatuses, AFireTrapSprungInSnowBurnsItsSquareClippedAtTheEdge)
{
    // Weather 5 keeps a fire from spreading in the test above, yet a sprung trap still sets fires
    // around it.
    layer->m_todayWeather = 5;
    int caught = 0;
    for (int seed = 1; seed <= 10; ++seed) {
        seedRandom(static_cast<std::uint32_t>(seed));
        CBattleUnit* victim = unitOf(kSideSecond, 1, 0, 0);
        auto* trap = new CTrapBuff(grid->GetTile(0, 0), kSideFirst, 1);
        trap->BindTile(grid->GetTile(0, 0));
        layer->AddTileBuff(trap);
        trap->TriggerTrap(victim);
        // The trap is spent and its victim hurt within TriggerTrap, before any frame has run; only
        // the fires wait for the Update.
        EXPECT_FALSE(trap->IsActive());
        EXPECT_LT(memberOf(victim)->soldiers, 5000);
        layer->Update(0.016f); // the sprung trap shows itself and sets its fires
        const CBuffer* centre = grid->GetTile(0, 0)->buff;
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(centre->m_type, kBuffFire) << "the trap's own tile burns";
        // The trap's own tile is left out of the count. In the corner (0, 0) the square keeps
        // three neighbours, so ten seeds can give at most 30, and a total of 30 would mean that
        // every roll succeeded.
        caught += fires() - 1;
        EXPECT_LE(fires(), 4) << "only the tiles of the square that exist";
        for (CBuffer* buff : std::vector<CBuffer*>(layer->m_tileBuffs))
            buff->Deactivate();
        layer->Update(0.016f);
        // The victim leaves the corner so that the next seed can place a new one there.
        layer->RemoveUnit(victim);
    }
    EXPECT_GT(caught, 0);
    EXPECT_LT(caught, 30) << "each neighbour takes its catch roll";
}

TEST_F(BattleStatuses, FireSpreadingOntoAHiddenEnemyTrapDestroysItUnsprung)
{
    layer->m_todayWeather = 0;
    layer->m_todayWind = 2;
    CMapTile* trapTile = grid->GetTile(11, 10);
    trapTile->terrain = 9;
    bool burnt = false;
    // Whether the fire spreads depends on a roll, so seeds are tried until one catches, twenty at
    // most.
    for (int seed = 1; seed <= 20 && !burnt; ++seed) {
        seedRandom(static_cast<std::uint32_t>(seed));
        auto* trap = new CTrapBuff(trapTile, kSideSecond, 1);
        trap->BindTile(trapTile);
        layer->AddTileBuff(trap);
        CTileFireBuff* fire = CTileFireBuff::Ignite(grid->GetTile(10, 10));
        fire->OnRoundBegin();
        // A trap still active means the roll failed. The board is cleared and the next seed starts
        // with a new trap and a new fire.
        if (trap->IsActive()) {
            for (CBuffer* buff : std::vector<CBuffer*>(layer->m_tileBuffs))
                buff->Deactivate();
            layer->Update(0.016f);
            continue;
        }
        burnt = true;
        ASSERT_NE(trapTile->buff, nullptr);
        EXPECT_EQ(trapTile->buff->m_type, kBuffFire);
        // A sprung trap sets its fires during Update, so this frame has to run before the count
        // can show that there are only the two at (10, 10) and (11, 10).
        layer->Update(0.016f);
        EXPECT_EQ(fires(), 2) << "the burnt trap sets no fire of its own";
    }
    // Without this check the test would pass without having tested anything if no seed ever spread
    // the fire.
    EXPECT_TRUE(burnt);
}

TEST_F(BattleStatuses, TheFireSoundPlaysUntilTheLastFireIsOut)
{
    CTileFireBuff* first = CTileFireBuff::Ignite(grid->GetTile(3, 3));
    CTileFireBuff* second = CTileFireBuff::Ignite(grid->GetTile(8, 8));
    // The sound is asked for once per fire but stopped only once, when the count of burning tiles
    // comes down to 0.
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), 33), 2);
    first->Deactivate();
    layer->Update(0.016f);
    EXPECT_TRUE(sounds.stopped.empty()) << "one fire still burns";
    second->Deactivate();
    layer->Update(0.016f);
    EXPECT_EQ(sounds.stopped, std::vector<int>{33});
    EXPECT_EQ(layer->m_burningTiles, 0);
}

TEST_F(BattleStatuses, AMarshGroundsAboutOneRoundInFiveAndNeverTheImmune)
{
    seedRandom(29);
    CMapTile* marsh = grid->GetTile(7, 7);
    auto* buff = new CMarshlandTileBuff(marsh);
    buff->BindTile(marsh);
    layer->AddTileBuff(buff);
    CBattleUnit* unit = unitOf(kSideFirst, 1, 7, 7);
    int grounded = 0;
    for (int round = 0; round < 1000; ++round) {
        buff->OnRoundBegin();
        // RemoveBuff's result serves as the tally, and taking the status off frees the unit to be
        // caught again next round.
        grounded += unit->RemoveBuff(kBuffGrounded);
    }
    // One in five of 1000 rounds is 200. The limits leave 50 either way, about four standard
    // deviations, and the fixed seed keeps the result the same on each run.
    EXPECT_GT(grounded, 150);
    EXPECT_LT(grounded, 250);
    layer->RemoveUnit(unit);
    CBattleUnit* immune = unitOf(kSideSecond, 48, 7, 7);
    for (int round = 0; round < 100; ++round)
        buff->OnRoundBegin();
    EXPECT_FALSE(immune->HasBuff(kBuffGrounded));
}

TEST_F(BattleStatuses, ABurningBoatSetsAboutTwoOfItsFourNeighboursAlightNeverLandOrABurningBoat)
{
    int spread = 0;
    constexpr int kTrials = 200;
    for (int trial = 0; trial < kTrials; ++trial) {
        seedRandom(static_cast<std::uint32_t>(trial + 1));
        // The centres run over a 5 by 5 grid with steps of 3. Trial 7, for example, gets column 5
        // + 2 * 3 = 11 and row 5 + 1 * 3 = 8.
        const int c = 5 + (trial % 5) * 3;
        const int r = 5 + (trial / 5 % 5) * 3;
        std::vector<CBattleUnit*> boats;
        for (auto [dc, dr] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            grid->GetTile(c + dc, r + dr)->terrain = kTerrainWater;
            boats.push_back(unitOf(kSideSecond, 1, c + dc, r + dr));
            // The large number keeps the fire's losses from emptying a boat before its state is
            // read.
            memberOf(boats.back())->soldiers = 100000;
        }
        ASSERT_TRUE((new CBoatFireBuff(grid))->Attach(boats[0]->m_tile, 32));
        // The fire gets several rounds left, so that it does not run out at the very round end
        // that is to spread it.
        boats[0]->GetBuff(kBuffBoatFire)->SetRounds(5);
        boats[0]->GetBuff(kBuffBoatFire)->OnRoundEnd();
        // Counting starts at 1 because boat 0 is the one set alight by hand.
        for (std::size_t i = 1; i < boats.size(); ++i)
            spread += boats[i]->HasBuff(kBuffBoatFire) ? 1 : 0;
        for (CBattleUnit* boat : boats)
            layer->RemoveUnit(boat);
        layer->Update(0.016f);
    }
    // Two of four neighbours is an even chance for each. The average over 200 trials may lie
    // between 1.65 and 2.35.
    EXPECT_NEAR(static_cast<double>(spread) / kTrials, 2.0, 0.35);

    // A neighbour on land, or one already burning, catches nothing.
    grid->GetTile(2, 2)->terrain = kTerrainWater;
    CBattleUnit* boat = unitOf(kSideSecond, 1, 2, 2);
    memberOf(boat)->soldiers = 1000000;
    CBattleUnit* land = unitOf(kSideSecond, 1, 3, 2);
    grid->GetTile(1, 2)->terrain = kTerrainWater;
    CBattleUnit* burning = unitOf(kSideSecond, 1, 1, 2);
    ASSERT_TRUE((new CBoatFireBuff(grid))->Attach(burning->m_tile, 32));
    // The pointer is kept for comparison: a replaced fire would have the same type but be another
    // object.
    CBuffer* held = burning->GetBuff(kBuffBoatFire);
    ASSERT_TRUE((new CBoatFireBuff(grid))->Attach(boat->m_tile, 32));
    for (int round = 0; round < 20; ++round) {
        CBuffer* fire = boat->GetBuff(kBuffBoatFire);
        ASSERT_NE(fire, nullptr);
        // The rounds are topped up on each pass so the fire lasts through all twenty, which gives
        // both neighbours many chances to catch.
        fire->SetRounds(5);
        fire->OnRoundEnd();
    }
    EXPECT_FALSE(land->HasBuff(kBuffBoatFire));
    EXPECT_EQ(burning->GetBuff(kBuffBoatFire), held) << "a burning neighbour keeps its own fire";
}

TEST_F(BattleStatuses, TheRevertMarkHealsAtEveryRoundStartItLastsIncludingTheNext)
{
    std::string rows;
    // Rows 1 to 112 carry nothing but their ID. Row 113 sets the two rounds and the 100 soldiers
    // that the mark is expected to give back.
    for (int id = 1; id <= 113; ++id)
        rows += (id > 1 ? ", " : "") + std::string("{\"ID\": ") + std::to_string(id) +
                (id == 113 ? R"(, "KeepDay": 2, "Parmar1": 100)" : "") + "}";
    useSpecialSkills(rows);
    CBattleUnit* unit = unitOf(kSideFirst, 1, 6, 6);
    layer->BeginBattleDay(1);
    const int start = memberOf(unit)->soldiers;
    ASSERT_TRUE((new CHurtEffect9Buff(grid))->Attach(unit));
    std::vector<int> gains;
    for (int day = 2; day <= 4; ++day) {
        layer->BuffsRoundEnd();
        layer->Update(0.016f);
        // The count is read after the old round has ended and before the new one begins, so each
        // gain belongs to one round's start. Day 2 gives 100; the mark ends with round 2, so days
        // 3 and 4 give 0.
        const int before = memberOf(unit)->soldiers;
        layer->BeginBattleDay(day);
        gains.push_back(memberOf(unit)->soldiers - before);
    }
    EXPECT_EQ(gains, (std::vector<int>{100, 0, 0}))
        << "put on in round 1 for 2 rounds: it heals at the start of round 2 and is gone after its end";
    EXPECT_GE(memberOf(unit)->soldiers, start);
}
