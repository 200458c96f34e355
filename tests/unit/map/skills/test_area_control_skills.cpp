/*
 * Casts the area skills on a bare layer and reads the outcome from the units' soldiers, energy,
 * buffs and flags, and from the buffs on the grid's tiles. Each test loads its own parameter rows
 * with useSkillRows before it casts, because those rows decide reach, chance, damage and duration.
 * Chances are mostly pinned at 1.0 or 0 so that no outcome hangs on a draw. Where the end of a
 * skill matters, roundEnd steps the layer until the KeepDay rounds have run out.
 */
#include <gtest/gtest.h>

#include "SkillFixtures.h"
#include "common/GameRandom.h"
#include "map/CMapTile.h"
#include "map/buff/CControlBuffs.h"
#include "map/skills/CAreaControlSkills.h"

#include <string>
#include <vector>

// The fire fields, water traps, infighting strikes and fear of skills 97 to 197, on a bare battle layer.

namespace {

class AreaControlSkills : public SkillTest {
protected:
    // Walks the whole grid, so a fire left by an earlier cast counts as much as a new one. Tests
    // that expect no fire must therefore run before any that light one.
    int burning() const
    {
        int n = 0;
        for (int c = 0; c < grid->Width(); ++c)
            for (int r = 0; r < grid->Height(); ++r)
                if (const CMapTile* tile = grid->GetTile(c, r); tile && tile->buff && tile->buff->m_type == 0)
                    ++n;
        return n;
    }
};

TEST_F(AreaControlSkills, TheFireDiamondTakesTilesWithinFiveStepsAlongBothAxes)
{
    struct Case {
        int left, up;
        bool inside;
    };
    // A tile is inside when its two offsets add up to five or less: {2, 3} gives 5 and is in, {3,
    // 3} gives 6 and is out, although neither offset alone passes five.
    const Case cases[] = {{2, 3, true}, {3, 3, false}, {5, 0, true}, {0, -5, true}, {1, 5, false}, {0, 0, true}};
    const CMapTile* centre = grid->GetTile(10, 10);
    const std::vector<CMapTile*> area = CFireFieldSkill::CollectFireTiles(centre);
    // A full diamond of reach 5 holds 2 * 5 * 6 + 1 = 61 tiles. The size catches extra or missing
    // tiles that the six samples would not show.
    EXPECT_EQ(area.size(), 61u);
    for (const Case& c : cases) {
        const CMapTile* tile = grid->GetTile(10 - c.left, 10 - c.up);
        EXPECT_EQ(std::find(area.begin(), area.end(), tile) != area.end(), c.inside)
            << c.left << " left, " << c.up << " up";
    }
}

TEST_F(AreaControlSkills, TheFireFieldBurnsOnlyInFineOrCloudyWeatherAndConfusesWhereTheGroundMayBurn)
{
    struct Case {
        int weather;
        bool fire, confusion;
    };
    // The burning weathers come last, each around its own centre: a fire stays on its tile.
    const Case cases[] = {{2, false, true},  {5, false, true},  {3, false, false}, {4, false, false},
                          {6, false, false}, {7, false, false}, {1, true, true},   {0, true, true}};
    useSkillRows({{136, R"("KeepDay": 2, "Parmar0": 1.2, "Parmar1": 1.0)"}});
    for (const Case& c : cases) {
        SCOPED_TRACE("weather " + std::to_string(c.weather));
        layer->m_todayWeather = c.weather;
        // Weather 0 follows weather 1, whose fire is still on the grid around (5, 5). Moving to
        // (17, 17) gives the last case ground of its own.
        const int centre = c.weather == 0 ? 17 : 5;
        CBattleUnit* caster = fighter(kSideFirst, centre, centre);
        // Two and three steps make 5, the very edge of the diamond. The far unit below stands 3 +
        // 3 = 6 steps off, one too many.
        CBattleUnit* near = fighter(kSideSecond, centre - 2, centre - 3);
        CBattleUnit* far = fighter(kSideSecond, centre + 3, centre - 3);
        cast(caster, 136);
        EXPECT_EQ(burning() > 0, c.fire);
        EXPECT_EQ(near->HasBuff(kBuffChaos), c.confusion);
        EXPECT_FALSE(far->HasBuff(kBuffChaos)) << "outside the diamond";
        EXPECT_EQ(caster->m_fireProof, 1);
        EXPECT_EQ(near->m_fireVulnerable, 1);
        EXPECT_EQ(far->m_fireVulnerable, 1) << "every enemy is exposed, wherever it stands";
        // The next case puts its units on the same tiles, so this one's must be gone first.
        clearUnits();
    }
}

TEST_F(AreaControlSkills, TwoFireFieldsOfOneSideKeepEachCasterSafeUntilItsOwnFieldEnds)
{
    // The durations differ on purpose: the first roundEnd ends only skill 136, the second ends
    // 197.
    useSkillRows({{136, R"("KeepDay": 1, "Parmar1": 0)"}, {197, R"("KeepDay": 2, "Parmar1": 0)"}});
    layer->m_todayWeather = 3; // nothing burns: only the flags are watched
    CBattleUnit* first = fighter(kSideFirst, 2, 2);
    CBattleUnit* second = fighter(kSideFirst, 4, 2);
    CBattleUnit* foe = fighter(kSideSecond, 20, 20);
    cast(first, 136);
    cast(second, 197);
    roundEnd();
    ASSERT_FALSE(first->HasSpecialSkill(136));
    EXPECT_EQ(first->m_fireProof, 0);
    EXPECT_EQ(second->m_fireProof, 1) << "its own field still holds";
    EXPECT_EQ(foe->m_fireVulnerable, 1) << "the second field is still held against its side";
    roundEnd();
    EXPECT_EQ(second->m_fireProof, 0);
    EXPECT_EQ(foe->m_fireVulnerable, 0);
}

TEST_F(AreaControlSkills, TheWaterTrapHurtsAndConfusesOnItsChanceAndArmyType8KeepsOnlyTheHurtMark)
{
    // The loss is Parmar2 times the soldiers, counted up to Parmar4: 0.1 * min(5000, 3000) = 300.
    // Without the cap it would be 500.
    useSkillRows({{166, R"("KeepDay": 1, "Parmar0": 1, "Parmar1": 1.0, "Parmar2": 0.1, "Parmar4": 3000)"},
                  {97, R"("KeepDay": 1, "Parmar0": 1, "Parmar1": 0, "Parmar2": 0.1, "Parmar4": 3000)"}});
    CBattleUnit* caster = fighter(kSideFirst, 2, 2);
    CBattleUnit* plain = fighter(kSideSecond, 10, 10);
    CBattleUnit* resisting = fighter(kSideSecond, 10, 11, 5000, 8);
    // Four tiles from the trap's centre, beyond its reach of 1, while the unit at (10, 11) is just
    // within it.
    CBattleUnit* far = fighter(kSideSecond, 10, 14);
    caster->m_actionTargetTile = grid->GetTile(10, 10);
    cast(caster, 166);
    EXPECT_EQ(plain->Soldiers(), 5000 - 300) << "a tenth of at most 3,000";
    EXPECT_TRUE(plain->HasBuff(kBuffChaos));
    EXPECT_TRUE(plain->HasBuff(kBuffSkill97Mark));
    EXPECT_EQ(resisting->Soldiers(), 5000 - 300);
    EXPECT_FALSE(resisting->HasBuff(kBuffChaos));
    EXPECT_TRUE(resisting->HasBuff(kBuffSkill97Mark));
    EXPECT_EQ(far->Soldiers(), 5000);

    // A chance that never holds: the enemy on the tile is left alone.
    CBattleUnit* other = fighter(kSideFirst, 3, 2);
    // The trap is laid on the enemy's own tile, so distance cannot be what spares it; only the
    // chance of 0 in row 97 can.
    other->m_actionTargetTile = grid->GetTile(10, 14);
    cast(other, 97);
    EXPECT_EQ(far->Soldiers(), 5000);
    EXPECT_FALSE(far->HasBuff(kBuffSkill97Mark));
}

TEST_F(AreaControlSkills, TheWaterTrapWithoutATargetTileStillAttachesItself)
{
    useSkillRows({{97, R"("KeepDay": 2, "Parmar0": 3, "Parmar1": 1.0, "Parmar2": 0.1, "Parmar4": 3000)"}});
    CBattleUnit* caster = fighter(kSideFirst, 2, 2);
    // Stands next to the caster and inside a reach of 3. A trap that fell back to the caster's
    // tile for want of a target would hurt it.
    CBattleUnit* foe = fighter(kSideSecond, 3, 2);
    cast(caster, 97);
    EXPECT_TRUE(caster->HasSpecialSkill(97));
    EXPECT_EQ(foe->Soldiers(), 5000);
}

TEST_F(AreaControlSkills, TheInfightingStrikeSetsTwoEnemiesAgainstEachOtherButHurtsALoneOne)
{
    useSkillRows({{134, R"("KeepDay": 2, "Parmar0": 20, "Parmar1": 0.1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 2, 2);
    CBattleUnit* lone = fighter(kSideSecond, 10, 10);
    memberOf(lone)->energy = 50;
    cast(caster, 134);
    EXPECT_FALSE(lone->HasBuff(kBuffInfighting));
    // A lone enemy has nobody to be set against, so it pays instead: 5000 * 0.1 = 500 soldiers and
    // 20 of its 50 energy.
    EXPECT_EQ(lone->Soldiers(), 4500);
    EXPECT_EQ(memberOf(lone)->energy, 30);

    // Skill 134 lasts two rounds and would still be held from the first cast, so it is cleared
    // before the second.
    layer->ClearSkills();
    CBattleUnit* second = fighter(kSideSecond, 12, 10);
    seedRandom(5);
    cast(caster, 134);
    EXPECT_TRUE(lone->HasBuff(kBuffInfighting));
    EXPECT_TRUE(second->HasBuff(kBuffInfighting));
    EXPECT_EQ(second->Soldiers(), 5000) << "two enemies take no damage";
}

TEST_F(AreaControlSkills, FearTakesOnlyEnemiesWeakerThanTheCaster)
{
    useSkillRows({{185, R"("KeepDay": 2)"}});
    CBattleUnit* caster = fighter(kSideFirst, 2, 2, 3000);
    CBattleUnit* weaker = fighter(kSideSecond, 10, 10, 2999);
    CBattleUnit* equal = fighter(kSideSecond, 11, 10, 3000);
    CBattleUnit* stronger = fighter(kSideSecond, 12, 10, 6000);
    // With 100 soldiers it is far weaker than the caster, so only army type 8 can explain why it
    // stays calm. The friend with 100 tests the side in the same way.
    CBattleUnit* resisting = fighter(kSideSecond, 13, 10, 100, 8);
    CBattleUnit* friendWeaker = fighter(kSideFirst, 14, 10, 100);
    cast(caster, 185);
    EXPECT_TRUE(weaker->HasBuff(kBuffFear));
    EXPECT_FALSE(equal->HasBuff(kBuffFear));
    EXPECT_FALSE(stronger->HasBuff(kBuffFear));
    EXPECT_FALSE(resisting->HasBuff(kBuffFear));
    EXPECT_FALSE(friendWeaker->HasBuff(kBuffFear));
    EXPECT_TRUE(caster->HasSpecialSkill(185));
}

} // namespace
