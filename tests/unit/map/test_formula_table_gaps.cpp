/*
 * Loads tables with rows left out or effect ids out of range and checks two things:
 * ReportBattleFormulaTableGaps names the table and the row, and the formulas still run as if the
 * entry had no effect. The reporter takes the tables as pointers and passes over null ones, so a
 * test can look at one table alone. The units and tables come from the fixture.
 */
#include "FormulaFixtures.h"

#include <algorithm>

// Gaps in the tables the formulas read are told at load, naming the table and the row, and play goes on.

namespace {

using FormulaTableGaps = FormulaTest;

// True if a single line holds each of the parts; parts spread over two lines do not count.
bool mentions(const std::vector<std::string>& lines, std::initializer_list<const char*> parts)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::all_of(parts.begin(), parts.end(),
                           [&](const char* part) { return line.find(part) != std::string::npos; });
    });
}

TEST_F(FormulaTableGaps, AMissingSpecialSkillRowIsToldAndReadAsInactive)
{
    useSkills({{30, 1.3}});
    const std::vector<std::string> lines = ReportBattleFormulaTableGaps({&skills, nullptr, nullptr, nullptr});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(mentions(lines, {"generalspecialskill.txt", "special skills 8, 12, ", " 45, "}));
    EXPECT_FALSE(mentions(lines, {" 30,"}));

    // In play: the defender's skill 45 (a parry with a draw) and skill 64 are inactive without rows.
    const int plain = CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0);
    defender.skills = {45, 64};
    // An active skill 45 would draw a random number. Taking the state after the skills are set and
    // just before the call shows that no draw happens.
    const auto before = randomState();
    EXPECT_EQ(CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0), plain);
    EXPECT_EQ(randomState(), before);
}

TEST_F(FormulaTableGaps, AMissingRestraintRowIsToldAndCountsAs1)
{
    ASSERT_TRUE(armyTypes.loadFromText(armyTypeTable(4)));
    ASSERT_TRUE(armyTypes.loadArmyRestraintFromText(restraintTable({1, 2, 3})));
    const std::vector<std::string> lines = ReportBattleFormulaTableGaps({nullptr, nullptr, &armyTypes, nullptr});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(mentions(lines, {"armyRestraint.txt", "army type 4"}));

    // Attacker type 3 meets 0.8 against a defender with a row and 1 against the one without.
    attacker.m_armyType = 3;
    defender.m_armyType = 2;
    const int withRow = CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0);
    // The same table with 1 in place of 0.8 gives the baseline. withRow has to be worked out
    // before this reload, and its being lower shows that the factor does reach the result.
    ASSERT_TRUE(armyTypes.loadArmyRestraintFromText(restraintTable({1, 2, 3}, 1.0f)));
    const int atOne = CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0);
    defender.m_armyType = 4;
    EXPECT_EQ(CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0), atOne);
    EXPECT_LT(withRow, atOne);
}

TEST_F(FormulaTableGaps, AnEffectIdOutside1To48IsToldAndNeverWritten)
{
    TEquipSkillInfo& row = equipment.getEquipmentTables().equipSkills[1];
    row.id = 1;
    row.armyClasses = {0};
    row.affectiveTarget = 1;
    row.starEffects[0][0] = 60;
    row.starEffects[0][1] = 50; // would be a round counter
    row.starEffects[0][2] = 12;
    row.starParams[0][0] = 9.0f;
    row.starParams[0][1] = 9.0f;
    row.starParams[0][2] = 0.4f;
    const std::vector<std::string> lines = ReportBattleFormulaTableGaps({nullptr, nullptr, nullptr, &equipment});
    EXPECT_TRUE(mentions(lines, {"generalEquipSkill.txt", "row 1", "Star1_Effect1", "effect 60"}));
    EXPECT_TRUE(mentions(lines, {"generalEquipSkill.txt", "row 1", "Star1_Effect2", "effect 50"}));
    EXPECT_EQ(lines.size(), 2u);

    attackerMember.equipLevels[1] = 1;
    // The preset 3 would change if the 9 given for effect 50 were stored there. Effect 12 of the
    // same row must still apply, so one bad id does not void its row.
    attacker.m_equipEffects.SetCounter(50, 3);
    ApplyEquipSkillEffects(&attacker);
    EXPECT_FLOAT_EQ(attacker.m_equipEffects.Effect(12), 0.4f);
    EXPECT_EQ(attacker.m_equipEffects.Counter(50), 3);
    for (int id = 0; id <= TEquipEffectBlock::kLastEffect; ++id)
        if (id != 12) {
            EXPECT_EQ(attacker.m_equipEffects.Effect(id), 0.0f) << id;
        }
}

TEST_F(FormulaTableGaps, CompleteTablesAreSilent)
{
    std::string rows = R"({"rows": [)";
    // Ids 1 to last cover the formulas' skills as long as the list ends with its highest id.
    const int last = BattleFormulaSpecialSkills().back();
    for (int id = 1; id <= last; ++id)
        rows += (id > 1 ? "," : "") + std::string(R"({"ID": )") + std::to_string(id) + "}";
    ASSERT_TRUE(skills.loadFromText(rows + "]}"));
    ASSERT_TRUE(armyTypes.loadFromText(armyTypeTable(3)));
    ASSERT_TRUE(armyTypes.loadArmyRestraintFromText(restraintTable({1, 2, 3})));
    TEquipSkillInfo& row = equipment.getEquipmentTables().equipSkills[2];
    // 48 is the highest valid effect id, so this row must not be reported.
    row.starEffects[2][3] = 48;
    EXPECT_TRUE(ReportBattleFormulaTableGaps(tables).empty());
    EXPECT_TRUE(ReportBattleFormulaTableGaps({}).empty());
}

} // namespace
