#pragma once

#include <gtest/gtest.h>

#include "MapFakes.h"
#include "common/GameRandom.h"
#include "general/CArmyTypeManager.h"
#include "general/CBattleSkillTable.h"
#include "general/CGameItemManager.h"
#include "general/CItemManager.h"
#include "general/CSpecialSkillManager.h"
#include "map/CMapTile.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaTables.h"

#include <algorithm>
#include <string>
#include <vector>

// One special-skill row of the test tables: its id (the row it is put in) and its first four parameters.
struct SkillRow {
    int type;
    double p0 = 1, p1 = 1, p2 = 1, p3 = 1;
};

// The rows in their ids' places; the rows between them are blank (ID 0: no skill stands there).
inline std::string specialSkillTable(std::initializer_list<SkillRow> rows)
{
    int last = 0;
    for (const SkillRow& r : rows)
        last = std::max(last, r.type);
    std::vector<std::string> cells(static_cast<std::size_t>(last));
    for (int id = 1; id <= last; ++id)
        cells[static_cast<std::size_t>(id - 1)] = "{}";
    for (const SkillRow& r : rows)
        cells[static_cast<std::size_t>(r.type - 1)] = std::string(R"({"ID": )") + std::to_string(r.type) +
                                                      R"(, "Parmar0": )" + std::to_string(r.p0) + R"(, "Parmar1": )" +
                                                      std::to_string(r.p1) + R"(, "Parmar2": )" + std::to_string(r.p2) +
                                                      R"(, "Parmar3": )" + std::to_string(r.p3) + "}";
    std::string text = R"({"rows": [)";
    for (std::size_t i = 0; i < cells.size(); ++i)
        text += (i ? "," : "") + cells[i];
    return text + "]}";
}

// Army types 1..n with the given short defence and destroy value; restraint rows for the listed types, each
// 1 against every attacker except the given factor against attacker type 3.
inline std::string armyTypeTable(int n, int shortDefense = 20, int destroy = 30)
{
    std::string text = R"({"rows": [)";
    for (int t = 1; t <= n; ++t)
        text += (t > 1 ? "," : "") + std::string(R"({"Type": )") + std::to_string(t) + R"(, "ShortDefense": )" +
                std::to_string(shortDefense) + R"(, "LongDefense": 10, "LongAttack": 40, "ShortAttack": 50, )" +
                R"("Destroy": )" + std::to_string(destroy) + "}";
    return text + "]}";
}

inline std::string restraintTable(std::initializer_list<int> defenderTypes, float againstType3 = 0.8f)
{
    std::string text = R"({"rows": [)";
    bool first = true;
    for (int id : defenderTypes) {
        text += (first ? "{" : ",{") + std::string(R"("id": )") + std::to_string(id);
        for (int k = 1; k <= 57; ++k)
            text += ", \"" + std::to_string(k) + "\": " + std::to_string(k == 3 ? againstType3 : 1.0f);
        text += "}";
        first = false;
    }
    return text + "]}";
}

// Two units facing each other on plain ground with tables of their own: an attacker of side 0 and a defender
// of side 1, both class 1 and army type 1, 5,000 soldiers, abilities of 80, experience 500 and morale 100, and
// an ordinary battle skill (damage value 1, factors 1) for every action kind.
class FormulaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(skills.loadFromText(specialSkillTable({})));
        ASSERT_TRUE(armyTypes.loadFromText(armyTypeTable(57)));
        ASSERT_TRUE(armyTypes.loadArmyRestraintFromText(restraintTable({1, 2, 3, 4, 5})));
        ASSERT_TRUE(items.loadItemsFromText(R"({"rows": []})", R"({"rows": []})", R"({"rows": []})"));
        SetBattleFormulaTables(&tables);
        SetCurrentMapLayer(&layer);
        seedRandom(20260101);

        skill.DamageValue = 1.0f;
        skill.Rate = 0.5f;
        skill.SkillType = -1;
        for (float& a : skill.A)
            a = 1.0f;
        for (float& w : skill.W)
            w = 1.0f;
        setUp(attacker, attackerMember, attackerTile, kSideFirst, 1);
        setUp(defender, defenderMember, defenderTile, kSideSecond, 2);
        layer.units = {&attacker, &defender};
    }

    void TearDown() override
    {
        SetBattleFormulaTables(nullptr);
        SetCurrentMapLayer(nullptr);
    }

    void setUp(FakeUnit& unit, FakeMember& member, CMapTile& tile, int side, int generalId)
    {
        unit.m_side = side;
        unit.m_armyClass = 1;
        unit.m_armyType = 1;
        unit.m_member = &member;
        unit.m_tile = &tile;
        unit.m_longAttack = 40;
        unit.m_shortAttack = 60;
        unit.m_longDefence = 30;
        unit.m_shortDefence = 40;
        unit.anyActionSkill = &skill;
        tile.unit = &unit;
        member.generalId = generalId;
        for (int i = 0; i < 20; ++i)
            member.setAbility(i, 80);
    }

    void useSkills(std::initializer_list<SkillRow> rows) { ASSERT_TRUE(skills.loadFromText(specialSkillTable(rows))); }

    CSpecialSkillManager skills;
    CItemManager items;
    CArmyTypeManager armyTypes;
    CGameItemManager equipment;
    TBattleFormulaTables tables{&skills, &items, &armyTypes, &equipment};
    FakeLayer layer;
    TBattleSkill skill;
    CMapTile attackerTile;
    CMapTile defenderTile;
    FakeMember attackerMember;
    FakeMember defenderMember;
    FakeUnit attacker{kSideFirst};
    FakeUnit defender{kSideSecond};
};
