/*
 * Plays day starts around one fixed holder and reads the soldiers left to its neighbours. Damage
 * is judged by a drop below 5000 or by comparing blows, not by fixed amounts. The last test needs
 * no day start: it loads item sets from text and asks AssaultSetDamage directly.
 */
#include "../RoundFixtures.h"

#include <string>

// The assault of a holder of skill 98 at the start of each battle day from the second on: every unit of
// another side but the machines within the row's radius takes the holder's attack value times its factor.
class SkillAssault : public RoundTest {
protected:
    void SetUp() override
    {
        RoundTest::SetUp();
        holder = addUnit(kSideFirst, 1, 10, 10, 9010);
        // The skill goes straight into the list without a cast, so these tests depend on no hold.
        holder->skills = {98};
        holder->m_shortAttack = 60;
    }
    FakeUnit* holder = nullptr;
};

TEST_F(SkillAssault, WhoIsHitByTheRadius)
{
    struct Case {
        int radius;
        // The cases fit a distance of column steps plus row steps from the holder at 10,10: 11,11
        // is 2 away, so radius 1 misses it and 2 reaches it, and 12,11 needs 3. The machine and
        // the unit of the holder's own side are in reach and still spared.
        int side, category, column, row;
        bool hit;
    } cases[] = {
        {0, kSideSecond, 1, 11, 10, false}, {1, kSideSecond, 1, 11, 10, true},
        {1, kSideSecond, 1, 11, 11, false}, {2, kSideSecond, 1, 11, 11, true},
        {2, kSideSecond, 1, 12, 11, false}, {3, kSideSecond, 1, 12, 11, true},
        {2, kSideNeutral, 1, 10, 12, true}, {2, kSideSecond, kCategoryMachine, 10, 11, false},
        {2, kSideFirst, 1, 9, 10, false},
    };
    for (const Case& c : cases) {
        useSkills({{98, 1.5, 1, static_cast<double>(c.radius), 0}});
        FakeUnit* other = addUnit(c.side, 1, c.column, c.row, 9020, c.category);
        layer->BeginBattleDay(2);
        const std::string what = std::to_string(c.radius) + " at " + std::to_string(c.column) + "," +
                                 std::to_string(c.row) + " side " + std::to_string(c.side);
        EXPECT_EQ(memberOf(other).soldiers < 5000, c.hit) << what;
        EXPECT_EQ(memberOf(holder).soldiers, 5000) << what;
        // The holder stays for the next case, so the old neighbour has to leave the map first.
        layer->RemoveUnit(other);
    }
}

TEST_F(SkillAssault, RunsAtEveryDayStartFromTheSecond)
{
    useSkills({{98, 1.5, 1, 1, 0}});
    FakeUnit* enemy = addUnit(kSideSecond, 1, 11, 10, 9020);
    layer->BeginBattleDay(1);
    EXPECT_EQ(memberOf(enemy).soldiers, 5000);
    std::vector<int> left;
    for (int day = 2; day <= 4; ++day) {
        layer->BeginBattleDay(day);
        left.push_back(memberOf(enemy).soldiers);
    }
    EXPECT_LT(left[0], 5000);
    EXPECT_EQ(enemy->GetAnimationAction(), 5) << "the victim shows its hurt";
    EXPECT_LT(left[1], left[0]);
    EXPECT_LT(left[2], left[1]);
    // Equal losses mean that the blow does not shrink with the victim's remaining soldiers.
    EXPECT_EQ(left[0] - left[1], 5000 - left[0]) << "the same blow each day";
}

TEST_F(SkillAssault, TwoPiecesOfAnAssaultSetGiveSet6sFirstValue)
{
    // Replaces the item data of the shared manager with a single set, number 6.
    ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(
        R"({"items": []})", R"({"sets": [{"ID": 6, "EffectParam": 2, "EffectParam1": 0}]})", R"({"cp": []})"));
    struct Case {
        // Sets 47 and 48 have no entry in the loaded text, so their 2 must come from set 6. Set 49
        // gives 0, and so does a single piece of set 6.
        int set, pieces;
        double factor;
    } cases[] = {{6, 2, 2}, {47, 2, 2}, {48, 3, 2}, {49, 2, 0}, {6, 1, 0}};
    for (const Case& c : cases) {
        FakeUnit unit(kSideFirst, 1);
        unit.m_setPieces[static_cast<std::size_t>(c.set)] = c.pieces;
        EXPECT_EQ(CMapLayer::AssaultSetDamage(unit), c.factor) << c.set << " x " << c.pieces;
    }
    // The manager is one shared instance, so the regular items are loaded again for the tests that
    // follow.
    CItemManager::getInstance()->loadItems();
}
