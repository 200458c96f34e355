/*
 * Plays small fights on the animated battlefield and checks the cells, losses, effects, saves and
 * log lines that result. Most tests build entries, set up a field from them, and then drive it by
 * whole rounds, either stepped or resolved at once, or work a single unit's turn directly. The
 * fixture owns the army units and the field works on them through pointers, so losses are read
 * from the entries after the fight. The random state and the game clock are shared by the whole
 * process: tests that depend on particular draws seed the generator themselves, and the fixture
 * puts the old state back.
 */
#include "AutoBattleFixture.h"

#include "autobattle/ABQuads.h"
#include "autobattle/CABEffects.h"
#include "autobattle/CAnimatedAutoBattleFiled.h"
#include "autobattle/CBehavior.h"
#include "autobattle/CGridMap.h"
#include "autobattle/CSprite.h"
#include "autobattle/CSpriteManager.h"
#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "game/CAutoFightWorkForPlayer.h"
#include "game/CCombatStatistics.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace kiwa::mebattle;

namespace {

struct Cell {
    int column;
    int row;
    bool operator==(const Cell& o) const { return column == o.column && row == o.row; }
};

Cell cellOf(const CSprite* s)
{
    return {s->column(), s->row()};
}

// Keeps the order of the live list, which the expected vectors rely on. Weapons are left out
// because they stand beside the grid and occupy no cell.
std::vector<Cell> cellsOfCamp(const CAnimatedAutoBattleFiled& field, int camp)
{
    std::vector<Cell> cells;
    for (const CSprite* s : field.sprites().live())
        if (s->camp() == camp && s->kind() != CSprite::kWeaponKind)
            cells.push_back(cellOf(s));
    return cells;
}

// (kind, slot) of the weapons of a camp, slots read back from their place beside the grid.
std::vector<std::pair<int, int>> weaponsOf(const CAnimatedAutoBattleFiled& field, int camp)
{
    std::vector<std::pair<int, int>> out;
    for (const CSprite* s : field.sprites().live())
        if (s->camp() == camp && s->kind() == CSprite::kWeaponKind) {
            // Weapons of types 5 and 6 stand 100 apart and the others 150, counted from y 70.
            // Adding 0.5 rounds to the nearest slot: type 6 at y 470 gives 400 / 100 = 4.
            const float step = s->type() == 5 || s->type() == 6 ? 100.0f : 150.0f;
            out.emplace_back(s->type(), static_cast<int>((s->y() - 70) / step + 0.5f));
        }
    return out;
}

std::string written(const CAnimatedAutoBattleFiled& field)
{
    CTextBuffer out;
    field.WriteXml(out);
    return std::string(out.data(), out.size());
}

} // namespace

class AutoBattleField : public AutoBattleFixture {
protected:
    void SetUp() override
    {
        AutoBattleFixture::SetUp();
        // Saved before a test can seed the generator, and restored in TearDown, so the seeds used
        // here do not reach other tests.
        m_seed = randomState();
        CGlobalNode::getInstance();
        // Both sides deal their damage at the middle level.
        CCampManager::getInstance()->setSetting(kAiFightIntensity, 2);
        CCampManager::getInstance()->setSetting(kAiDefenceIntensity, 2);
    }
    void TearDown() override
    {
        setRandomState(m_seed);
        AutoBattleFixture::TearDown();
    }

    // An entry for a new unit of its own general; abilities 0..2 at 90 unless given.
    TABUnitEntry entry(int column, int row, int soldiers = 3000, int type = 0, int weapon = 7, int armyType = kFoot)
    {
        // Ids count up from 700, so the entries of one test have different generals. A test that
        // replays a fight sets the counter back to 0 to get the same generals again.
        CGeneral* g = fighter(700 + m_nextGeneral++, {{0, 90}, {1, 90}, {2, 90}, {4, 90}, {5, 90}, {11, 90}});
        TABUnitEntry e;
        e.unit = unitOf(g, armyType, soldiers);
        e.type = type;
        e.column = column;
        e.row = row;
        e.weapon = weapon;
        e.formation = 1;
        return e;
    }

    // A field set up in field coordinates (mirror 0) from the entries, camp 0 then camp 1.
    std::unique_ptr<CAnimatedAutoBattleFiled> field(std::vector<TABUnitEntry> attackers,
                                                    std::vector<TABUnitEntry> defenders, int cityDefence = -1,
                                                    int mirror = 0)
    {
        // The braces empty all slots, and the ones no entry is copied to stay empty. The copies
        // below do not check the length, so a side may have at most kSlots entries.
        TABUnitEntry first[CAutoBattleFiled::kSlots] = {}, second[CAutoBattleFiled::kSlots] = {};
        std::copy(attackers.begin(), attackers.end(), first);
        std::copy(defenders.begin(), defenders.end(), second);
        auto f = std::make_unique<CAnimatedAutoBattleFiled>();
        f->Setup(first, second, 1, cityDefence, mirror);
        // The field is linked to a member of the fixture, which outlives the fields the tests hold
        // as locals.
        f->linkStatistics(&m_statistics);
        return f;
    }

    // Steps the field at 30 frames a second on the game clock until the call returns 3; the calls made.
    static int stepRound(CAnimatedAutoBattleFiled& f, std::vector<int>* results = nullptr)
    {
        int calls = 0;
        // The limit on calls keeps a field that never answers 3 from hanging the test; a result of
        // 100000 means the round did not end.
        for (int r = -1; r != 3 && calls < 100000; ++calls) {
            r = f.Update(1.0f / 30);
            if (results)
                results->push_back(r);
            // The game clock advances by the same step as the field, so the two stay in pace.
            CGlobalNode::getInstance()->update(1.0f / 30);
        }
        return calls;
    }

    CCombatStatistics m_statistics;
    std::uint32_t m_seed = 1;
    int m_nextGeneral = 0;
};

TEST_F(AutoBattleField, ANewFightTurnsFormationCellsIntoFieldCellsAndActsInListOrder)
{
    // With mirror 1 the cells are formation cells, the column being the depth. The attacker's (c,
    // r) becomes (3 - c, r), so (2, 1) stands at (1, 1). The defender's becomes (5 + c, 4 - r), so
    // (3, 1) stands at (8, 3).
    auto f = field({entry(0, 0), entry(0, 4), entry(2, 1)}, {entry(0, 0), entry(0, 4), entry(3, 1)}, -1, 1);
    EXPECT_EQ(cellsOfCamp(*f, 0), (std::vector<Cell>{{3, 0}, {3, 4}, {1, 1}}));
    EXPECT_EQ(cellsOfCamp(*f, 1), (std::vector<Cell>{{5, 4}, {5, 0}, {8, 3}}));
    // In the grid 1 marks a free cell and 0 a taken one.
    for (int row = 0; row < kGridRows; ++row)
        EXPECT_EQ(f->grid().cell(4, row), 1) << "column 4 starts empty";
    // Attacker 0, defender 0, attacker 1, ...: the order of acting.
    const auto& live = f->sprites().live();
    ASSERT_EQ(live.size(), 6u);
    for (std::size_t i = 0; i < live.size(); ++i)
        EXPECT_EQ(live[i]->camp(), static_cast<int>(i % 2)) << i;
    // The first entry of each side leads it; the later ones are ordinary units.
    EXPECT_TRUE(live[0]->isCommander() && live[1]->isCommander() && !live[2]->isCommander());
}

// The fight work's formation cells are (row, column) pairs, its first the depth: layout 0's lead pair (1, 2)
// stands at field (2, 2) for the attacker and (6, 2) for the defender.
TEST_F(AutoBattleField, TheFightWorksLayoutZeroPutsTheLeadersOnTheMiddleRow)
{
    const auto cells = CAutoFightWorkForPlayer::getFormationCells(0);
    ASSERT_EQ(cells[0], std::make_pair(1, 2));
    std::vector<TAutoBattleUnit> units;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 2; ++i) {
            TAutoBattleUnit u;
            u.unit = entry(0, 0).unit;
            // The pair's first number goes into row and its second into column, and the field
            // reads row as the depth. The second unit shows it: a depth of 0 at place 1 comes out
            // at 3 - 0 = 3, row 1 for the attacker, and at 5 + 0 = 5, row 4 - 1 = 3 for the
            // defender.
            u.row = cells[static_cast<std::size_t>(i)].first;
            u.column = cells[static_cast<std::size_t>(i)].second;
            u.side = side;
            units.push_back(u);
        }
    CAnimatedAutoBattleFiled f;
    f.setUpUnits(units, 1, -1, 1);
    EXPECT_EQ(cellsOfCamp(f, 0), (std::vector<Cell>{{2, 2}, {3, 1}}));
    EXPECT_EQ(cellsOfCamp(f, 1), (std::vector<Cell>{{6, 2}, {5, 3}}));
}

TEST_F(AutoBattleField, CityWeaponsFollowDefenceTechnologiesAndLevel)
{
    struct Case {
        int defence;
        bool tech38, tech40;
        int level;
        std::vector<std::pair<int, int>> city;
        bool siegeWeapon;
    };
    // In these rows type 6 goes with technology 38 and type 5 with technology 40. Defence 2500
    // gives two weapons of type 6 and 1999 none. At 6500 the level decides: four at level 3, two
    // at level 7, none at levels 4 and 9.
    const Case cases[] = {
        {2500, true, false, 0, {{6, 1}, {6, 4}}, true},
        {6500, true, false, 3, {{6, 0}, {6, 1}, {6, 4}, {6, 5}}, true},
        {6500, true, false, 4, {}, true},
        {6500, true, false, 7, {{6, 1}, {6, 4}}, true},
        {6500, true, false, 9, {}, true},
        {1999, true, true, 3, {}, true},
        {3500, false, true, 3, {{5, 2}, {5, 3}}, true},
        {3500, true, true, 3, {{5, 2}, {5, 3}, {6, 1}, {6, 4}}, true},
        {2500, false, false, 3, {}, true},
        // A fight in the field has no weapons at all, not even the attacker's own.
        {-1, true, true, 3, {}, false},
    };
    for (const Case& c : cases) {
        TABUnitEntry lead = entry(0, 2);
        CGeneral* defender = lead.unit->getGeneral();
        // Technologies and level are reached through the general leading the defence, by his camp
        // and his city, so these are set before the field is built.
        defender->setCamp(camp(1));
        defender->setCity(city(2));
        camp(1)->setTech(38, c.tech38 ? 1 : 0);
        camp(1)->setTech(40, c.tech40 ? 1 : 0);
        city(2)->dim = c.level;
        // Weapon 7 puts nothing beside the grid. The second attacker's weapon 4 is therefore the
        // one siege weapon, and it stands in slot 0.
        auto f = field({entry(3, 2, 3000, 0, 7), entry(2, 2, 3000, 0, 4)}, {lead}, c.defence, 0);
        SCOPED_TRACE(c.defence);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(weaponsOf(*f, 1), c.city);
        using Weapons = std::vector<std::pair<int, int>>;
        const Weapons siege = c.siegeWeapon ? Weapons{{4, 0}} : Weapons{};
        EXPECT_EQ(weaponsOf(*f, 0), siege);
    }
    // A besieged city that sent no unit out has no general to arm its walls.
    camp(1)->setTech(38, 1);
    auto f = field({entry(3, 2, 3000, 0, 3)}, {}, 6500, 0);
    EXPECT_TRUE(weaponsOf(*f, 1).empty());
    // The attacker's own weapon does not depend on a defending general.
    EXPECT_EQ(weaponsOf(*f, 0), (std::vector<std::pair<int, int>>{{3, 0}}));
}

TEST_F(AutoBattleField, TheDefendersFirstCommanderFallingEndsTheBattleAReinforcementsDoesNot)
{
    seedRandom(5);
    // The first defender is the commander, with one soldier, next to 20000 attackers: the first
    // blow ends the battle while another 3000 defenders still stand.
    auto f = field({entry(4, 2, 20000)}, {entry(5, 2, 1), entry(8, 0, 3000)});
    std::vector<int> results;
    stepRound(*f, &results);
    ASSERT_GE(results.size(), 2u);
    // The round is cut short: the last call before the 3 answers 0, not the 1 that reports that
    // everyone has acted.
    EXPECT_EQ(results[results.size() - 2], 0) << "the call whose turn killed him";
    EXPECT_EQ(results.back(), 3);
    EXPECT_TRUE(f->isOver());
    // The marks for having acted are cleared even when the battle ends in the middle of a round.
    for (const CSprite* s : f->sprites().live())
        EXPECT_FALSE(s->hasActed());
    // Once the battle is over, further calls keep answering 3.
    EXPECT_EQ(f->Update(0.01f), 3);
    EXPECT_EQ(f->Update(0.01f), 3);

    // A reinforcement's commander may fall: the battle goes on.
    auto g = field({entry(7, 4, 20000)}, {entry(8, 0, 3000)});
    TABUnitEntry help[] = {entry(0, 0, 1)};
    // The last argument chooses the side: 0 for the defender, 1 for the attacker. The cell in the
    // entry is not used. The unit lands on (8, 4), right beside the attacker at (7, 4), so it can
    // fall in this round.
    g->AddReinforcements(help, 1, 0);
    ASSERT_EQ(cellOf(g->sprites().live().back()), (Cell{8, 4}));
    g->Resolve();
    EXPECT_FALSE(g->isOver());
    EXPECT_EQ(g->sprites().removed().size(), 1u);
    EXPECT_TRUE(g->sprites().removed()[0]->isReinforcement());
}

TEST_F(AutoBattleField, ReinforcementsTakeTheFirstFreeCellsAndASecondGroupReplacesTheFirst)
{
    auto f = field({entry(0, 0)}, {entry(8, 4)});
    // The empty third entry ends the list, so the fourth is not placed although the count says 4.
    TABUnitEntry first[] = {entry(0, 0), entry(0, 0), TABUnitEntry{}, entry(0, 0)};
    f->AddReinforcements(first, 4, 1);
    EXPECT_EQ(cellsOfCamp(*f, 0), (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}})) << "the list ends at the empty entry";
    // New sprites are added after the two already in the list. The group's first unit is its
    // commander, and the formation 1 of its entry is replaced by 0.
    const CSprite* lead = f->sprites().live()[2];
    EXPECT_TRUE(lead->isCommander() && lead->isReinforcement() && lead->formation() == 0);
    TABUnitEntry second[] = {entry(0, 0)};
    f->AddReinforcements(second, 1, 1);
    // The first group's two cells are freed before the new group is placed, so the one new unit
    // gets (0, 1) again.
    EXPECT_EQ(cellsOfCamp(*f, 0), (std::vector<Cell>{{0, 0}, {0, 1}}));
    f->AddReinforcements(second, 1, 0);
    // The defender's search starts at the opposite corner, (8, 4), and goes down the rows; that
    // cell is taken, so the unit stands on (8, 3).
    EXPECT_EQ(cellsOfCamp(*f, 1), (std::vector<Cell>{{8, 4}, {8, 3}}));
    f->RemoveReinforcements(1);
    EXPECT_EQ(cellsOfCamp(*f, 0), (std::vector<Cell>{{0, 0}}));
    // The removal also has to free the cell, or later units could not be placed on it.
    EXPECT_EQ(f->grid().cell(0, 1), 1);
}

TEST_F(AutoBattleField, TheSaveListsLiveUnitsOnlyAndTheReadIgnoresHp)
{
    TABUnitEntry a = entry(3, 2, 1200, 1, 3), b = entry(5, 1, 900, 2);
    TABUnitEntry dead = entry(0, 0, 10);
    auto f = field({a, dead}, {b}, 2500);
    dead.unit->soldiers = 0;
    // The sides alternate in the list, so index 2 is the second attacker. The soldiers of the unit
    // and the hits of the sprite are kept apart, and both are brought to zero here.
    const_cast<CSprite*>(f->sprites().live()[2])->TakeDamage(10, 1);
    const std::string text = written(*f);
    char expected[512];
    // The attributes follow each other without a space, and the read below has to accept that
    // form.
    std::snprintf(expected, sizeof expected,
                  "          <autobattlefield>\n"
                  "               <sprite id=\"%d\"pt=\"3,2\"camp=\"0\"type=\"1\"hp=\"1200\"weapon=\"3\"/>\n"
                  "               <sprite id=\"%d\"pt=\"5,1\"camp=\"1\"type=\"2\"hp=\"900\"weapon=\"7\"/>\n"
                  "          </autobattlefield>\n",
                  a.unit->getGeneral()->getId(), b.unit->getGeneral()->getId());
    EXPECT_EQ(text, expected) << "the dead unit and the siege weapon are not written";
    // The reader looks for the field's element below the element it is given, so the text needs a
    // parent around it.
    CXMLDocment doc(("<autofightworkplayer>" + text + "</autofightworkplayer>").c_str());
    std::vector<TABSpriteRecord> records;
    EXPECT_EQ(f->ReadXml(doc.firstElement("autofightworkplayer"), records), 2);
    EXPECT_EQ(records[0].generalId, a.unit->getGeneral()->getId());
    EXPECT_EQ(std::make_tuple(records[0].column, records[0].row, records[0].camp, records[0].type, records[0].weapon),
              std::make_tuple(3, 2, 0, 1, 3));
}

// Saved lines are outside input: they are held to the grid, the camps and the types before they are placed.
TEST_F(AutoBattleField, MalformedSavedSpritesAreSkippedOrPlacedSafely)
{
    struct Case {
        const char* lines;
        std::vector<std::tuple<int, int, int, int>> records; // column, row, camp, weapon
        std::vector<Cell> attackerCells;
    };
    // A line without a readable place is kept with (-1, -1) and gets a free cell at set-up. A
    // missing camp counts as 0, and a missing or unsuitable weapon as 7. Places outside the 9 by 5
    // grid, camp 2, and types 3 and -1 drop the line. In the third case four records fill three
    // cells: (2, 2) once, then (0, 0) and (0, 1).
    const Case cases[] = {
        {"<sprite id=\"1\"camp=\"0\"type=\"0\"weapon=\"3\"/><sprite id=\"2\"camp=\"0\"type=\"0\"/>",
         {{-1, -1, 0, 3}, {-1, -1, 0, 7}},
         {{0, 0}, {0, 1}}},
        {"<sprite id=\"1\"pt=\"9,0\"camp=\"0\"/><sprite id=\"2\"pt=\"0,5\"camp=\"0\"/><sprite id=\"3\"pt=\"-1,2\"/>"
         "<sprite id=\"4\"pt=\"2,2\"camp=\"2\"/><sprite id=\"5\"pt=\"2,2\"type=\"3\"/><sprite id=\"6\"pt=\"2,2\"type=\"-1\"/>",
         {},
         {}},
        {"<sprite id=\"1\"pt=\"2,2\"weapon=\"5\"/><sprite id=\"2\"pt=\"2,2\"/><sprite id=\"3\"pt=\"x\"/>"
         "<sprite id=\"4\"pt=\"1,1,1\"/><sprite id=\"5\"pt=\"2147483647,2\"/>",
         {{2, 2, 0, 7}, {2, 2, 0, 7}, {-1, -1, 0, 7}, {-1, -1, 0, 7}},
         {{2, 2}, {0, 0}, {0, 1}}},
        {"<other/><sprite/>", {{-1, -1, 0, 7}}, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::string text =
            std::string("<w><autobattlefield>") + c.lines + "</autobattlefield></w>";
        CXMLDocment doc(text.c_str());
        CAnimatedAutoBattleFiled reader;
        std::vector<TABSpriteRecord> records;
        reader.ReadXml(doc.firstElement("w"), records);
        std::vector<std::tuple<int, int, int, int>> got;
        for (const TABSpriteRecord& r : records)
            got.emplace_back(r.column, r.row, r.camp, r.weapon);
        EXPECT_EQ(got, c.records);
        // Set up as the fight work does after a load: a unit for every record.
        std::vector<TAutoBattleUnit> units;
        std::vector<TAutoBattleUnit> loaded;
        CAnimatedAutoBattleFiled f;
        // The same text is read a second time through load, since the records checked above show
        // what was parsed and not where the sprites end up.
        ASSERT_TRUE(f.load(doc.firstElement("w"), loaded));
        for (TAutoBattleUnit& u : loaded)
            u.unit = entry(0, 0).unit;
        f.setUpUnits(loaded, 1, -1, 0);
        EXPECT_EQ(cellsOfCamp(f, 0), c.attackerCells);
    }
}

// ---- the turns

TEST_F(AutoBattleField, ReachAndWalkByTypeThenTheBlow)
{
    struct Case {
        int type;
        Cell from, enemy;
        Cell after;
        bool attacked;
    };
    // Types 0 and 2 strike from the next cell and walk one and two cells; type 1 reaches two
    // cells. For type 2 starting at column 0, the walk ends at 2, still two cells from the enemy
    // at 4, so there is no blow. From column 1 it ends at 3 and strikes.
    const Case cases[] = {
        {1, {2, 2}, {4, 2}, {2, 2}, true},  // shoots from two cells away
        {0, {2, 2}, {4, 2}, {3, 2}, true},  // walks one, then strikes
        {2, {0, 2}, {4, 2}, {2, 2}, false}, // walks two, still out of reach
        {0, {0, 2}, {4, 2}, {1, 2}, false},
        {2, {1, 2}, {4, 2}, {3, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.from.column);
        seedRandom(3);
        TABUnitEntry enemy = entry(c.enemy.column, c.enemy.row, 3000);
        auto f = field({entry(c.from.column, c.from.row, 3000, c.type)}, {enemy});
        // Stepped: the walk is animated, then the attack.
        f->effects().Clear();
        int calls = 0;
        // The turn object is driven directly, without the round around it, so the enemy gets no
        // turn of its own.
        CSpriteBehavior& turn = f->unitTurn();
        CSprite* actor = f->sprites().live()[0];
        turn.Begin(actor);
        while (turn.Step(1.0f / 30) != CBehavior::kDone && calls++ < 1000) {
            // The sprites are updated between the steps so that the walk the turn waits for can
            // move on.
            f->sprites().Update(1.0f / 30);
            CGlobalNode::getInstance()->update(1.0f / 30);
        }
        EXPECT_EQ(cellOf(actor), c.after);
        EXPECT_EQ(enemy.unit->soldiers < 3000, c.attacked);
        EXPECT_TRUE(actor->hasActed());
        EXPECT_FALSE(actor->isHighlighted());
    }
}

TEST_F(AutoBattleField, AFullyBlockedWayStepsThroughFriendsOnlyOntoAFreeFirstCell)
{
    // The enemy is walled in by the actor's friends: the second pass takes one free step toward it.
    auto f = field({entry(5, 2), entry(7, 2), entry(8, 1), entry(8, 3)}, {entry(8, 2)});
    CSpriteBehavior& turn = f->unitTurn();
    turn.Begin(f->sprites().live()[0]);
    turn.FindPathToNearestEnemy();
    EXPECT_EQ(turn.path(), (TGridPath{{6, 2}}));
    EXPECT_EQ(f->grid().cell(7, 2), 0) << "the friends' cells are taken again";
    // Walled in himself: the first cell through friends is a friend's, so he stays.
    auto g = field({entry(0, 2), entry(1, 2), entry(0, 1), entry(0, 3)}, {entry(8, 2)});
    CSpriteBehavior& stuck = g->unitTurn();
    stuck.Begin(g->sprites().live()[0]);
    stuck.FindPathToNearestEnemy();
    EXPECT_TRUE(stuck.path().empty());
}

// The draws of one attack, in order: skill roll, coin toss, success roll, the attacker's criticals (two for a
// plain blow), then the target's one for the strike back, computed only in melee for skills 0 to 2.
TEST_F(AutoBattleField, AnAttackDrawsInItsFixedOrder)
{
    // A blow at distance 1 by type 0 can be answered; a shot at distance 2 by type 1 cannot.
    for (const auto& [distance, type] : {std::pair{1, 0}, std::pair{2, 1}}) {
        int seen[7] = {};
        for (int seed = 1; seed <= 60; ++seed) {
            TABUnitEntry target = entry(3 + distance, 2, 3000);
            auto f = field({entry(3, 2, 3000, type)}, {target});
            CSpriteBehavior& turn = f->unitTurn();
            CSprite* actor = f->sprites().live()[0];
            CSprite* enemy = f->sprites().live()[1];
            // What the draws in that order give.
            seedRandom(seed);
            const int r = randomBelow(100);
            const int coin = randomBelow(2);
            const float success = randomFloatBelow(1);
            // The group picks a pair of columns in the table and the coin one of the two. For type
            // 0, r = 5 with coin 1 gives column 4 + 1 = 5, skill 6. With a bonus of 0, r = 20
            // gives group 2, which is skill 1 for type 0 and skill 4 or 5 for type 1.
            const int group = r < 10 ? 4 : r < getFormationSkillBonus(*actor) + 30 ? 2 : 0;
            static constexpr int kTable[3][6] = {{0, 0, 1, 1, 6, 6}, {0, 0, 4, 5, 6, 6}, {0, 0, 2, 3, 6, 6}};
            int skill = kTable[type][group + coin];
            // A failed success roll does not cancel the attack but turns it into a plain blow.
            if (success > actor->GetSkillChance(skill, *enemy))
                skill = 0;
            // Three rolls come first. A plain blow in melee then makes 3 + 2 + 1 = 6 draws, a
            // plain shot 3 + 2 = 5, and skill 6 in melee 3 + 1 = 4, since it is not answered.
            const int expectedDraws = 3 + (skill == 0 ? 2 : 1) + (distance == 1 && skill <= 2 ? 1 : 0);

            seedRandom(seed);
            const std::uint32_t start = randomState();
            turn.Begin(actor);
            ASSERT_EQ(turn.Attack(1), 1);
            EXPECT_EQ(turn.lastSkill(), skill) << seed;
            const std::uint32_t end = randomState();
            // The number of draws is found by going back to the start state and drawing until the
            // state after the attack appears. The limit of 20 ends the search if it does not.
            setRandomState(start);
            int draws = 0;
            while (randomState() != end && draws < 20) {
                randomRaw();
                ++draws;
            }
            EXPECT_EQ(draws, expectedDraws) << "seed " << seed << " skill " << skill;
            ++seen[skill];
        }
        // Makes sure that the seeds included plain blows, whose number of draws differs from the
        // others.
        EXPECT_GT(seen[0], 0);
    }
}

TEST_F(AutoBattleField, HeavyClassesDrawSkillSixHalfTheTimeAndSufferItsRule)
{
    // The second army type is borrowed as a close-combat target whose class can be changed. The
    // fixture's TearDown restores the table.
    CArmyType* heavy = armyType(kBows);
    heavy->Type = 1;
    int sixes[2] = {};
    const int tries = 400;
    for (int klass : {3, 0}) {
        heavy->Class = klass;
        for (int seed = 1; seed <= tries; ++seed) {
            seedRandom(seed);
            TABUnitEntry a = entry(3, 2, 3000, 0);
            // Ability 11 at 200 against 0 keeps the success roll from turning skill 6 back into a
            // plain blow, so the count follows the first draw alone.
            a.unit->getGeneral()->setAbilityTotal(11, 200);
            TABUnitEntry t = entry(4, 2, 3000, 0, 7, kBows);
            t.unit->getGeneral()->setAbilityTotal(11, 0);
            auto f = field({a}, {t});
            f->unitTurn().Begin(f->sprites().live()[0]);
            f->unitTurn().Attack(1);
            sixes[klass == 3 ? 0 : 1] += f->unitTurn().lastSkill() == 6;
        }
    }
    // Of 400 tries about 200 are expected, give or take 40; for the other class about 40, give or
    // take 20.
    EXPECT_NEAR(sixes[0], tries / 2, tries / 10) << "r below 50 against class 3";
    EXPECT_NEAR(sixes[1], tries / 10, tries / 20) << "r below 10 otherwise";

    // The loss of a skill 6 (seed 1 draws r below 10: group 4 for every class).
    for (int klass : {3, 19, 0}) {
        heavy->Class = klass;
        SCOPED_TRACE(klass);
        TABUnitEntry a = entry(3, 2, 3000, 0);
        a.unit->getGeneral()->setAbilityTotal(11, 200);
        TABUnitEntry t = entry(4, 2, 5000, 0, 7, kBows);
        auto f = field({a}, {t});
        CSprite* actor = f->sprites().live()[0];
        CSprite* target = f->sprites().live()[1];
        int seed = 1;
        // Looks for a seed whose first draw is below 10, because such a draw leads to skill 6
        // whatever the class of the target.
        for (;; ++seed) {
            seedRandom(seed);
            if (randomBelow(100) < 10)
                break;
        }
        seedRandom(seed);
        // The skill roll, the coin and the success roll are consumed here, so that the damage
        // calculated next uses the same critical draw as in the real attack.
        randomBelow(100);
        randomBelow(2);
        randomFloatBelow(1);
        const float value = actor->CalcSkillDamage(6, *target);
        // Class 3 suffers three times the calculated value. Class 19 loses a fifth of its
        // soldiers, 5000 / 5 = 1000, whatever the value is. Other classes lose the value itself.
        const int expected = klass == 3 ? static_cast<int>(value * 3) : klass == 19 ? 5000 / 5 : static_cast<int>(value);
        seedRandom(seed);
        f->unitTurn().Begin(actor);
        f->unitTurn().Attack(1);
        ASSERT_EQ(f->unitTurn().lastSkill(), 6);
        EXPECT_EQ(5000 - t.unit->soldiers, std::min(expected, 5000));
        EXPECT_EQ(a.unit->soldiers, 3000) << "no strike back for skill 6";
    }
}

TEST_F(AutoBattleField, MeleeAndShotEffectsTakeTheirFramesFromTheSides)
{
    struct Case {
        Cell actor, target;
        int type;
        int firstFrame;
    };
    // The first frame follows from where the actor stands to the target: 0 from a lower column, 20
    // from a higher one, 10 from a lower row and 30 from a higher one.
    const Case cases[] = {{{5, 2}, {4, 2}, 0, 20}, {{3, 2}, {4, 2}, 0, 0}, {{4, 3}, {4, 2}, 0, 30}, {{4, 1}, {4, 2}, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstFrame);
        seedRandom(2);
        auto f = field({entry(c.actor.column, c.actor.row, 3000, c.type)}, {entry(c.target.column, c.target.row)});
        f->unitTurn().Begin(f->sprites().live()[0]);
        ASSERT_EQ(f->unitTurn().Attack(0), 1);
        // One blow adds three effects in a fixed order: the boom, the hit and the skill's name.
        // The indexes below rely on it.
        ASSERT_EQ(f->effects().size(), 3u);
        EXPECT_NE(dynamic_cast<const CABEffectBoom*>(f->effects().at(0)), nullptr);
        auto* hit = dynamic_cast<const CABEffectFrameControl*>(f->effects().at(1));
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->currentFrame(), c.firstFrame);
        auto* name = dynamic_cast<const CABEffectSkillName*>(f->effects().at(2));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->skillKind(), f->unitTurn().lastSkill());
        // Six frames at 30 a second, then gone.
        f->effects().Update(5.0f / 30 + 0.001f);
        ASSERT_GE(f->effects().size(), 2u);
        auto* still = dynamic_cast<const CABEffectFrameControl*>(f->effects().at(1));
        ASSERT_NE(still, nullptr);
        EXPECT_EQ(still->currentFrame(), c.firstFrame + 5);
    }
}

// ---- rounds

TEST_F(AutoBattleField, ARoundResolvedAtOnceEqualsTheSteppedOne)
{
    struct Run {
        std::vector<int> soldiers, wounded;
        std::vector<Cell> cells;
        std::vector<int> updates;
    };
    auto play = [&](bool stepped) {
        // Both runs have to start from equal conditions: the same general ids and empty
        // statistics. Experience is set to 0 below because the generals are reused and could bring
        // it along from the first run.
        m_nextGeneral = 0;
        m_statistics = CCombatStatistics();
        std::vector<TABUnitEntry> a{entry(1, 2, 4000, 0), entry(0, 1, 3000, 1), entry(0, 3, 2500, 2, 3)};
        std::vector<TABUnitEntry> d{entry(7, 2, 3500, 0), entry(8, 1, 3000, 1), entry(8, 3, 2000, 2)};
        for (TABUnitEntry& e : a)
            e.unit->getGeneral()->setExp(0);
        for (TABUnitEntry& e : d)
            e.unit->getGeneral()->setExp(0);
        // Technology 38, level 3 and the defence of 2500 give the city two weapons, and one
        // attacker brings weapon 3. Weapon turns are thus part of the comparison.
        camp(1)->setTech(38, 1);
        d[0].unit->getGeneral()->setCamp(camp(1));
        d[0].unit->getGeneral()->setCity(city(2));
        city(2)->dim = 3;
        auto f = field(a, d, 2500);
        Run run;
        seedRandom(77);
        for (int round = 0; round < 3; ++round) {
            if (stepped)
                stepRound(*f, &run.updates);
            else
                f->Resolve();
        }
        for (const auto* side : {&a, &d})
            for (const TABUnitEntry& e : *side) {
                run.soldiers.push_back(e.unit->soldiers);
                run.wounded.push_back(e.unit->wounded);
            }
        for (const CSprite* s : f->sprites().live())
            run.cells.push_back(cellOf(s));
        // The final random state goes into the compared list as well, so the two ways of playing
        // must also have made the same draws.
        run.soldiers.push_back(static_cast<int>(randomState() & 0x7fffffff));
        return run;
    };
    const Run resolved = play(false);
    const Run stepped = play(true);
    EXPECT_EQ(resolved.soldiers, stepped.soldiers);
    EXPECT_EQ(resolved.wounded, stepped.wounded);
    EXPECT_EQ(resolved.cells, stepped.cells);
    EXPECT_NE(resolved.soldiers[0], 4000) << "the round fought";
    // Each stepped round ends with 1 (everyone acted), then the pause, then 3.
    const auto one = std::find(stepped.updates.begin(), stepped.updates.end(), 1);
    ASSERT_NE(one, stepped.updates.end());
    EXPECT_EQ(std::count(stepped.updates.begin(), stepped.updates.end(), 3), 3);
    // Half a second is 15 calls at 30 a second; one fewer is accepted for rounding.
    EXPECT_GE(std::count(one, std::find(one, stepped.updates.end(), 3), 0), 14) << "half a second at 30 a second";
}

TEST_F(AutoBattleField, ASavedFieldReloadedPlaysTheNextRoundLikeTheUnbrokenOne)
{
    struct Side {
        std::vector<TABUnitEntry> a, d;
    };
    auto sides = [&] {
        m_nextGeneral = 0;
        Side s{{entry(3, 2, 4000, 0, 7), entry(2, 1, 3000, 1, 7)}, {entry(5, 2, 3500, 0), entry(6, 3, 3000, 2)}};
        for (auto* list : {&s.a, &s.d})
            for (TABUnitEntry& e : *list)
                e.unit->getGeneral()->setExp(0);
        return s;
    };
    auto soldiers = [](const Side& s) {
        std::vector<int> out;
        for (auto* list : {&s.a, &s.d})
            for (const TABUnitEntry& e : *list)
                out.push_back(e.unit->soldiers);
        return out;
    };
    // Unbroken: two rounds.
    Side s1 = sides();
    seedRandom(9);
    auto f = field(s1.a, s1.d);
    f->Resolve();
    // The save is written after the first round and before the new seed, so it holds the state
    // from which both second rounds start.
    const std::string text = "<w>" + written(*f) + "</w>";
    const std::vector<int> afterOne = soldiers(s1);
    seedRandom(21);
    f->Resolve();
    const std::vector<int> unbroken = soldiers(s1);

    // Broken: the same first round on fresh units, saved, read back into a new field, reseeded.
    Side s2 = sides();
    seedRandom(9);
    auto g = field(s2.a, s2.d);
    g->Resolve();
    // Shows that the repeated first round ended alike; otherwise the comparison at the end would
    // say nothing about the save.
    ASSERT_EQ(soldiers(s2), afterOne);
    CXMLDocment doc(text.c_str());
    CAnimatedAutoBattleFiled loaded;
    std::vector<TAutoBattleUnit> units;
    ASSERT_TRUE(loaded.load(doc.firstElement("w"), units));
    // The save names generals and not units, so the loaded records are joined to the army units by
    // the general's id. This has to happen before the set-up.
    for (TAutoBattleUnit& u : units)
        for (auto* list : {&s2.a, &s2.d})
            for (TABUnitEntry& e : *list)
                if (e.unit->getGeneral()->getId() == u.generalId)
                    u.unit = e.unit;
    // The save keeps no formations: both sides get theirs back from the fight work.
    for (TAutoBattleUnit& u : units)
        u.formation = 1;
    // The last argument is 0 because the saved places are field cells already and must not be
    // turned again.
    loaded.setUpUnits(units, 1, -1, 0);
    seedRandom(21);
    loaded.Resolve();
    EXPECT_EQ(soldiers(s2), unbroken);
}

TEST_F(AutoBattleField, TheFightWorkDrivesTheFieldThroughItsCalls)
{
    auto f = std::make_unique<CAnimatedAutoBattleFiled>();
    std::vector<TAutoBattleUnit> units;
    for (int side = 0; side < 2; ++side) {
        TAutoBattleUnit u;
        u.unit = entry(0, 0, 3000).unit;
        u.row = 0; // depth: next to the middle column
        u.column = 2;
        u.side = side;
        units.push_back(u);
    }
    f->setUpUnits(units, 1, -1, 1);
    f->linkStatistics(&m_statistics);
    f->startNewDay();
    seedRandom(4);
    f->computeDayWithoutDisplay();
    const int afterDay = units[1].unit->soldiers;
    EXPECT_LT(afterDay, 3000);
    // The day's round has been used up, so this call must change nothing until startNewDay allows
    // another.
    f->computeDayWithoutDisplay();
    EXPECT_EQ(units[1].unit->soldiers, afterDay) << "one round a fight day";
    // A day the viewer leaves half shown is fought on at once; the next shown day plays a whole round.
    f->startNewDay();
    // One step leaves the day in the middle of the attackers' turns. The call without display then
    // has to finish that same round and bring the phase back to 0.
    EXPECT_EQ(f->animate(1.0f / 30), CAutoBattleFiled::kDayRunning);
    EXPECT_EQ(f->phase(), CAnimatedAutoBattleFiled::kPhaseAttackerUnits);
    f->computeDayWithoutDisplay();
    EXPECT_EQ(f->phase(), 0);
    f->startNewDay();
    EXPECT_LT(stepRound(*f), 100000);
    // The base's side 0 is the attacker's reinforcement.
    f->addReinforcement({entry(0, 0, 100).unit}, 0);
    EXPECT_EQ(cellsOfCamp(*f, 0).back(), (Cell{0, 0}));
    f->removeReinforcement({}, 0);
    EXPECT_EQ(cellsOfCamp(*f, 0).size(), 1u);
    // The installed factory gives the animated field.
    installAnimatedAutoBattleFiled();
    EXPECT_NE(dynamic_cast<CAnimatedAutoBattleFiled*>(createAutoBattleFiled().get()), nullptr);
    // An empty factory removes the installed one, so it does not stay in force for other tests.
    setAutoBattleFiledFactory({});
}

TEST_F(AutoBattleField, DeletingTheFieldLeavesItsViewersUnlinked)
{
    TABViewerLink a, b, c;
    {
        CAnimatedAutoBattleFiled f;
        a.linkInto(&f.viewers());
        b.linkInto(&f.viewers());
        c.linkInto(&f.viewers());
        // Taking out the middle link must join its neighbours. Linked again, it goes to the end,
        // so the order is now a, c, b.
        b.unlink();
        EXPECT_EQ(f.viewers().count, 2);
        EXPECT_EQ(a.next, &c);
        EXPECT_EQ(c.previous, &a);
        b.linkInto(&f.viewers());
        EXPECT_EQ(f.viewers().last, &b);
        EXPECT_EQ(b.list->owner, &f);
    }
    // The field was destroyed with all three still linked. Its destruction has to clear them, or
    // the links would point into a list that is gone.
    for (const TABViewerLink* link : {&a, &b, &c})
        EXPECT_TRUE(!link->list && !link->next && !link->previous);
    a.unlink(); // unlinking an unlinked link does nothing
}

// A save of the headless field keeps its units in their formation cells: they are set up afresh from them.
TEST_F(AutoBattleField, AHeadlessFieldsElementIsSetUpAfresh)
{
    TABUnitEntry a = entry(0, 0), d = entry(0, 0);
    char text[512];
    // This element has another name than the animated field's own save, and its row is the depth.
    // Row 1, column 2 becomes 3 - 1 = 2 for the attacker and 5 + 1 = 6 for the defender, although
    // the set-up below passes 0 for turning cells.
    std::snprintf(text, sizeof text,
                  "<w><autobattlefiled day=\"3\"citydefence=\"-1\">"
                  "<battleunit id=\"%d\"row=\"1\"col=\"2\"side=\"0\"class=\"0\"weapon=\"0\"/>"
                  "<battleunit id=\"%d\"row=\"1\"col=\"2\"side=\"1\"class=\"0\"weapon=\"0\"/>"
                  "</autobattlefiled></w>",
                  a.unit->getGeneral()->getId(), d.unit->getGeneral()->getId());
    CXMLDocment doc(text);
    CAnimatedAutoBattleFiled f;
    std::vector<TAutoBattleUnit> units;
    ASSERT_TRUE(f.load(doc.firstElement("w"), units));
    ASSERT_EQ(units.size(), 2u);
    units[0].unit = a.unit;
    units[1].unit = d.unit;
    f.setUpUnits(units, 1, -1, 0);
    EXPECT_EQ(cellsOfCamp(f, 0), (std::vector<Cell>{{2, 2}}));
    EXPECT_EQ(cellsOfCamp(f, 1), (std::vector<Cell>{{6, 2}}));
}

namespace {

struct LogLines {
    // Copies the text into a string, so the line need not stay valid after the call.
    void take(const char* line) { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

} // namespace

// The stepped round announces each turn and reports each blow through the delegate; the round resolved at
// once only reports.
TEST_F(AutoBattleField, TurnsAreAnnouncedAndBlowsReportedToTheDelegate)
{
    for (bool stepped : {true, false}) {
        SCOPED_TRACE(stepped);
        seedRandom(6);
        auto f = field({entry(3, 2, 3000)}, {entry(4, 2, 3000)});
        LogLines log;
        f->setLogDelegate(galehold::newDelegate(&log, &LogLines::take));
        if (stepped)
            stepRound(*f);
        else
            f->Resolve();
        char attacker[256], defender[256];
        // The names are read after the round. With 3000 soldiers on each side both sprites are
        // still in the list, at the places where they were set up.
        f->sprites().live()[0]->GetGeneral()->getFullName(attacker, sizeof attacker);
        f->sprites().live()[1]->GetGeneral()->getFullName(defender, sizeof defender);
        const auto has = [&](const std::string& text) {
            return std::any_of(log.lines.begin(), log.lines.end(),
                               [&](const std::string& l) { return l.find(text) != std::string::npos; });
        };
        // The announcement of a turn belongs to the stepped round, so its presence has to match
        // the way the round was played, while the two reports of blows below are expected both
        // times.
        EXPECT_EQ(has(std::string(attacker) + " acts."), stepped);
        EXPECT_TRUE(has(std::string(attacker) + " strikes " + defender + ": "));
        EXPECT_TRUE(has(std::string(defender) + " strikes " + attacker + ": "));
        for (const std::string& line : log.lines)
            EXPECT_EQ(line.find("????"), std::string::npos) << line;
    }
}
