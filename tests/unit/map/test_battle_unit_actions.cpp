/*
 * Checks which battle skill an action kind stands for, what it costs and which tiles it may aim
 * at, on a small map built from text. Some tests collect a unit's whole target list, others ask
 * about a single tile or opponent. Putting a buff on between two such questions shows how frenzy,
 * confusion, a ladder or being grounded changes the answer. A target search works from distance
 * marks on the tiles, so these have to be set before it runs.
 */
#include <gtest/gtest.h>

#include "UnitFixtures.h"
#include "map/buff/CControlBuffs.h"

#include <algorithm>

namespace {

// A 12 x 12 map: water in columns 0 and 1, a wall top along row 2 (columns 5..9) with the ladder foot (6, 3)
// below its link 1, the gate pair (10, 5) and (10, 6), cover at (3, 8) and marsh at (4, 8).
std::string fixtureMap()
{
    // The rules are tried in order and the first match decides; a tile that none of them names
    // gets no attributes.
    return gridMapText(12, 12, [](int c, int r) -> std::string {
        if (c >= 12 || r >= 12)
            return "";
        if (c <= 1)
            return "btt=\"8\"";
        if (r == 2 && c >= 5 && c <= 9)
            return c == 6 ? "ba=\"6\" p1=\"1\"" : "ba=\"6\"";
        if (c == 6 && r == 3)
            return "ba=\"4\" p1=\"1\"";
        if (c == 10 && (r == 5 || r == 6))
            return std::string("ba=\"") + (r == 5 ? "8" : "9") + "\" p0=\"1\"";
        if (c == 3 && r == 8)
            return "btt=\"9\"";
        if (c == 4 && r == 8)
            return "btt=\"5\"";
        return "";
    });
}

class BattleUnitActions : public UnitTest {
protected:
    void SetUp() override
    {
        UnitTest::SetUp();
        // The base fixture's grid gives way to this one before any unit exists, and the layer
        // receives it only once the map has loaded. Units have to be created after this, so that
        // they stand on the new tiles.
        grid = new CTileManager(layer);
        ASSERT_TRUE(grid->LoadMapFromText(fixtureMap(), "fixture", nullptr));
        layer->SetTileManager(grid);
    }
    std::vector<CMapTile*> targets(CBattleUnit* unit, int kind, const TBattleSkill* record = nullptr)
    {
        std::vector<CMapTile*> out;
        // With a null record the unit looks up the skill of the kind itself; a test that passes
        // its own record decides the ranges and permissions.
        unit->CollectActionTargets(kind, unit->m_tile, markedTiles(unit), out, record);
        return out;
    }
    static bool has(const std::vector<CMapTile*>& tiles, const CMapSprite* unit)
    {
        // The search compares tiles, so it tells whether the unit's present tile was offered, not
        // which unit stands on it.
        return std::find(tiles.begin(), tiles.end(), unit->m_tile) != tiles.end();
    }
};

} // namespace

TEST_F(BattleUnitActions, EachKindNamesTheBattleSkillOfItsArmyTypeOrItsTactic)
{
    struct Case {
        int armyType, kind, skill;
    } cases[] = {
        {1, 0, 19},   {1, 1, 28},   {1, 2, 27},   {5, 19, 54},  {5, 2, 54},   {13, 3, 26},  {14, 0, 77}, {24, 4, 108},
        {25, 5, 23},  {30, 6, 129}, {31, 1, 139}, {37, 0, 130}, {40, 0, 134}, {41, 0, 133}, {43, 1, 0},  {46, 5, 143},
        {47, 2, 147}, {50, 3, 311}, {53, 0, 255}, {57, 0, 319}, {52, 0, 0},   {1, 7, 1},    {1, 11, 5},  {1, 17, 11},
        {1, 18, 15},  {1, 21, 0},   {1, 23, 22},  {1, 25, 29},  {1, 39, 43},  {1, 40, 6},
    };
    for (const Case& c : cases) {
        CBattleUnit* unit = unitOf(kSideFirst, c.armyType);
        EXPECT_EQ(unit->ActionSkillNumber(c.kind, nullptr), c.skill) << c.armyType << " kind " << c.kind;
        const TBattleSkill* record = unit->GetActionSkill(c.kind, nullptr);
        ASSERT_NE(record, nullptr);
        // An expected 0 is a real row too: the lookup has to return a record whose ID is 0. Kind
        // 41 below, by contrast, has no record at all and gives null.
        EXPECT_EQ(record->ID, c.skill) << "the shipped table holds every skill a kind names";
    }
    // Tile (0, 5) lies in the water columns. With that tile passed in, kind 0 follows the boat
    // type and gives 33, where army type 1 gives 19 without a tile.
    CBattleUnit* unit = unitOf(kSideFirst, 1, 0, 5);
    memberOf(unit)->boatType = 33;
    EXPECT_EQ(unit->ActionSkillNumber(0, unit->m_tile), 33) << "on water the boat's row";
    EXPECT_EQ(unit->ActionSkillNumber(6, unit->m_tile), 35);
    EXPECT_EQ(unit->ActionSkillNumber(11, unit->m_tile), 6) << "fire on water";
    EXPECT_EQ(unit->GetActionSkill(41, nullptr), nullptr);
    // The ladder changes the result for kind 1 from 28 to 140 for the same army type.
    unit->AddBuff(new CBuffer(kBuffLadder));
    EXPECT_EQ(unit->ActionSkillNumber(1, nullptr), 140) << "the charge off a ladder";
    memberOf(unit)->specialSkill = 1;
    EXPECT_EQ(unit->ActionSkillNumber(20, nullptr), CSpecialSkillManager::getInstance()->getSkill(1)->SelectSkillID);
}

TEST_F(BattleUnitActions, CostCutsFollowTheSetPiecesAndNeverGoBelowZero)
{
    useSpecialSkills(
        R"({"SelectSkillID": 346}, {"SelectSkillID": 376}, {"SelectSkillID": 237}, {"SelectSkillID": 149})");
    useItemSets(
        R"({"ID": 66, "EffectParam": 7, "EffectParam1": 11}, {"ID": 96, "EffectParam": 5, "EffectParam1": 13})");
    std::string rows;
    // Every battle skill costs 40 here, so whatever is missing from 40 in a result is the cut.
    for (int n = 1; n <= 376; ++n)
        rows += (n > 1 ? "," : "") + skillRow(n, "\"SkillPoint\": 40");
    useBattleSkills(rows);
    CBattleUnit* unit = unitOf(kSideFirst, 1, 4, 4);
    FakeMember* member = memberOf(unit);
    struct Case {
        int row, set, pieces;
        float effect157;
        int cost;
    } cases[] = {
        {1, 66, 3, 0, 40}, {1, 66, 4, 0, 33}, {2, 96, 1, 0, 40}, {2, 96, 2, 0, 27},
        {3, 0, 0, 15, 25}, {3, 0, 0, 100, 0}, {4, 0, 0, 0, 20},
    };
    for (const Case& c : cases) {
        member->specialSkill = c.row;
        // The pieces are cleared on each pass, because a set left from the case before would go on
        // cutting the cost.
        unit->m_setPieces.fill(0);
        if (c.set)
            unit->m_setPieces[static_cast<size_t>(c.set)] = c.pieces;
        member->effects[157] = c.effect157;
        EXPECT_EQ(unit->GetSkillCost(20), c.cost) << "row " << c.row << " pieces " << c.pieces;
    }
    // The loop leaves special skill 4 on the member, so this is the cut behind its last result, 40
    // - 20.
    EXPECT_EQ(unit->GetSpecialSkillCostCut(20), 20);
    EXPECT_EQ(unit->GetSkillCost(0), 40) << "kind 0 names battle skill 19, which has no cut";
}

TEST_F(BattleUnitActions, AFranticUnitAimsAtItsOwnSide)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 5, 6);
    CBattleUnit* ally = unitOf(kSideFirst, 1, 5, 7);
    CBattleUnit* enemy = unitOf(kSideSecond, 1, 6, 6);
    std::vector<CMapTile*> found = targets(unit, 0);
    EXPECT_TRUE(has(found, enemy));
    EXPECT_FALSE(has(found, ally));
    ASSERT_TRUE((new CFranticbuff(grid))->Attach(unit));
    // Frenzy adds the unit's own side to the targets; the enemy has to remain among them.
    found = targets(unit, 0);
    EXPECT_TRUE(has(found, enemy));
    EXPECT_TRUE(has(found, ally));
    EXPECT_FALSE(has(found, unit)) << "its own tile lies inside the near range";
    ASSERT_TRUE((new CChaosBuff(grid))->Attach(ally));
    EXPECT_TRUE(targets(ally, 0).empty()) << "a confused unit aims at nothing";
}

TEST_F(BattleUnitActions, ARamAimsOnlyAtEmptyTilesAndTheGate)
{
    CBattleUnit* ram = unitOf(kSideFirst, 38, 8, 8);
    CBattleUnit* gate = unitOf(kSideSecond, 44, 9, 8);
    CBattleUnit* foot = unitOf(kSideSecond, 1, 8, 9);
    TBattleSkill record;
    record.ID = 500;
    record.FarRange = 2;
    record.NearRange = 1;
    // The record allows all army types, tile types and weathers, so a tile missing from the result
    // was refused by the ram's own rule.
    record.SelectTile = record.SelectEnemyTeam = record.SelectWeapon = 1;
    record.ArmyType.fill(1);
    record.SpellTileTypes.fill(1);
    record.SpellWeatherType.fill(1);
    const std::vector<CMapTile*> found = targets(ram, 20, &record);
    EXPECT_TRUE(has(found, gate));
    EXPECT_FALSE(has(found, foot));
    EXPECT_NE(std::find(found.begin(), found.end(), grid->GetTile(7, 8)), found.end());
    // A reach of 2 covers 13 tiles. The near range of 1 takes away the ram's own tile, and the
    // foot soldiers' tile is refused, which leaves 11 with the gate still among them.
    EXPECT_EQ(found.size(), 11u) << "the twelve tiles at distance 1 or 2, less the foot soldiers'";
    // This one field turns the same record into a tactic, and the whole list becomes empty.
    record.SkillType1 = 1;
    EXPECT_TRUE(targets(ram, 20, &record).empty()) << "machines use no tactic";
}

TEST_F(BattleUnitActions, BlowsAcrossTheWallTopAreRefusedButAnEmptyWallTopStaysATarget)
{
    CBattleUnit* below = unitOf(kSideFirst, 1, 5, 3);
    CBattleUnit* onWall = unitOf(kSideSecond, 1, 5, 2);
    CBattleUnit* beside = unitOf(kSideSecond, 1, 4, 3);
    std::vector<CMapTile*> found = targets(below, 17);
    EXPECT_FALSE(has(found, onWall));
    EXPECT_TRUE(has(found, beside));
    // Tile (7, 2) is wall top like (5, 2) but nobody stands on it, so the refusal concerns the
    // unit up there and not the height itself.
    CBattleUnit* climber = unitOf(kSideFirst, 1, 7, 3);
    found = targets(climber, 17);
    EXPECT_NE(std::find(found.begin(), found.end(), grid->GetTile(7, 2)), found.end()) << "the empty wall top";

    // Now the attacker stands on the wall: the enemy below at (8, 3) is refused, the one beside it
    // at (9, 2) is not.
    CBattleUnit* defender = unitOf(kSideFirst, 1, 8, 2);
    CBattleUnit* groundEnemy = unitOf(kSideSecond, 1, 8, 3);
    CBattleUnit* wallEnemy = unitOf(kSideSecond, 1, 9, 2);
    found = targets(defender, 17);
    EXPECT_FALSE(has(found, groundEnemy));
    EXPECT_TRUE(has(found, wallEnemy));
    // The enemy on the wall was a valid target a moment ago, so the empty list can only come from
    // the energy.
    memberOf(defender)->energy = 5;
    EXPECT_TRUE(targets(defender, 17).empty()) << "too little energy for the tactic";
}

TEST_F(BattleUnitActions, KindRulesOfTheTargetTile)
{
    CBattleUnit* hider = unitOf(kSideFirst, 1, 3, 8);
    EXPECT_TRUE(hider->CanTargetTile(7, hider->m_tile, hider->m_tile)) << "an ambush from cover";
    // The spotter at (3, 9) touches the cover tile (3, 8), which is enough to turn the same
    // question from yes to no.
    CBattleUnit* spotter = unitOf(kSideSecond, 1, 3, 9);
    EXPECT_FALSE(hider->CanTargetTile(7, hider->m_tile, hider->m_tile)) << "not with an enemy beside it";
    memberOf(hider)->morale = 99;
    EXPECT_TRUE(hider->CanTargetTile(9, hider->m_tile, hider->m_tile)) << "rallying itself below 100";
    memberOf(hider)->morale = 100;
    EXPECT_FALSE(hider->CanTargetTile(9, hider->m_tile, hider->m_tile));
    EXPECT_TRUE(hider->CanTargetTile(8, hider->m_tile, spotter->m_tile));
    CBattleUnit* climber = unitOf(kSideFirst, 1, 6, 3);
    EXPECT_FALSE(climber->CanTargetTile(11, climber->m_tile, grid->GetTile(6, 2)));
    // The ladder foot (6, 3) and the wall tile (6, 2) share link 1. The buff opens that one tile,
    // while (7, 2) beside it has no link and stays refused.
    climber->AddBuff(new CBuffer(kBuffLadder));
    EXPECT_TRUE(climber->CanTargetTile(11, climber->m_tile, grid->GetTile(6, 2))) << "up its own ladder";
    EXPECT_FALSE(climber->CanTargetTile(11, climber->m_tile, grid->GetTile(7, 2)));
}

TEST_F(BattleUnitActions, AUnitBelowItsLadderIsTargetedFromTheWallOnlyWhileItClimbs)
{
    CBattleUnit* climber = unitOf(kSideFirst, 1, 6, 3);
    CBattleUnit* defender = unitOf(kSideSecond, 1, 6, 2);
    // This enemy stands on the ground at (5, 3), so it may aim at the climber even before the
    // ladder is up. Only the defender on the wall has to wait for it.
    CBattleUnit* other = unitOf(kSideSecond, 1, 5, 3);
    EXPECT_FALSE(climber->IsTargetableFrom(defender));
    EXPECT_TRUE(climber->IsTargetableFrom(other));
    climber->AddBuff(new CBuffer(kBuffLadder));
    EXPECT_TRUE(climber->IsTargetableFrom(defender));
}

TEST_F(BattleUnitActions, AGroundedUnitKeepsItsOtherAttacks)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 5, 6);
    unitOf(kSideSecond, 1, 6, 6);
    // With plenty of energy, an empty list for the charge must come from being grounded.
    memberOf(unit)->energy = 100;
    unit->AddBuff(new CBuffer(kBuffGrounded));
    EXPECT_TRUE(targets(unit, 1).empty()) << "no charge";
    EXPECT_FALSE(targets(unit, 0).empty());
    EXPECT_FALSE(targets(unit, 2).empty());
}

TEST_F(BattleUnitActions, AFourTileUnitAimsFromEachOfItsTilesOnce)
{
    CBattleUnit* beast = unitOf(kSideFirst, 1, 5, 5);
    CBattleUnit* east = unitOf(kSideSecond, 1, 7, 5);
    CBattleUnit* south = unitOf(kSideSecond, 1, 5, 7);
    CMapTile* block[4] = {grid->GetTile(5, 5), grid->GetTile(6, 5), grid->GetTile(6, 6), grid->GetTile(5, 6)};
    std::vector<CMapTile*> all;
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 12; ++r)
            all.push_back(grid->GetTile(c, r));
    // The distance marks of the nearest block tile, as the caller gives them.
    for (CMapTile* t : all) {
        // The start value only has to exceed every distance on the map, and 22 is the largest on
        // 12 by 12 tiles. Tile (7, 5) is 2 away from (5, 5) but 1 from (6, 5), so it is marked 1.
        int best = 100;
        for (CMapTile* b : block)
            best = std::min(best, CTileManager::TileDistance(b, t));
        t->rangeDistance = best;
    }
    std::vector<CMapTile*> out;
    // The result is the number of targets found. Each enemy touches a different tile of the block,
    // east by (6, 5) and south by (5, 6), so searching from the first tile alone would miss both.
    EXPECT_EQ(beast->CollectActionTargets4(0, block, all, out), 2);
    EXPECT_TRUE(has(out, east));
    EXPECT_TRUE(has(out, south));
}
