// The battlefield manager's rules: the side numbers of the two works, the map it opens, the side flags and
// the battle test's grade.
#include "battlefield/CBattleFieldManager.h"

#include <gtest/gtest.h>

namespace {

TEST(BattlefieldManager, FacingsGiveSidesOneApartWhenEqualAndASiegeAlwaysOneAndThree)
{
    // The expected numbers fit (facing / 2 + 1) mod 4 in a field fight, so facings 0 and 1 share
    // side 1. When both works land on the same side the second moves on by one, wrapping round: 4
    // and 5 both give 3, so the pair is 3 and 0. The last two rows show that without the field
    // flag the facings do not matter.
    struct Case {
        int first, second;
        bool field;
        int sideA, sideB;
    } cases[] = {{0, 1, true, 1, 2}, {2, 3, true, 2, 3}, {4, 5, true, 3, 0},  {6, 7, true, 0, 1},
                 {0, 4, true, 1, 3}, {7, 2, true, 0, 2}, {0, 1, false, 1, 3}, {5, 5, false, 1, 3}};
    for (const Case& c : cases) {
        // No row expects -1, so an output that is left unset fails the check.
        int a = -1;
        int b = -1;
        CBattleFieldManager::sideNumbers(c.first, c.second, c.field, a, b);
        EXPECT_EQ(a, c.sideA) << c.first << " " << c.second << " field " << c.field;
        EXPECT_EQ(b, c.sideB) << c.first << " " << c.second << " field " << c.field;
    }
}

TEST(BattlefieldManager, NoMapNameOrARefusedOneOpensTheDefaultFieldMap)
{
    EXPECT_EQ(CBattleFieldManager::checkedMapName(""), "battlefiled1.sgm");
    EXPECT_EQ(CBattleFieldManager::checkedMapName("../../etc/passwd"), "battlefiled1.sgm");
    EXPECT_EQ(CBattleFieldManager::checkedMapName("/tmp/map.sgm"), "battlefiled1.sgm");
    EXPECT_EQ(CBattleFieldManager::checkedMapName("shuizhan1.sgm"), "shuizhan1.sgm");
}

TEST(BattlefieldManager, TheBattleTestGradesTheSecondSideByWhatIsLeftOfIt)
{
    // Each limit belongs to the lower band: 250000 still grades 2 and 250001 grades 1. Two members
    // without soldiers grade 2, while no members at all grade 4.
    struct Case {
        int members, soldiers, grade;
    } cases[] = {{1, 250000, 2}, {1, 250001, 1}, {1, 350000, 1}, {1, 350001, 0},
                 {1, 450000, 0}, {1, 450001, 4}, {2, 0, 2},      {0, 0, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(CBattleFieldManager::gradeOf(c.members, c.soldiers), c.grade) << c.members << " " << c.soldiers;
    CBattleFieldManager manager;
    EXPECT_EQ(manager.rateSecondCorps(), 4) << "no corps";
}

} // namespace
