#pragma once

#include "../UnitFixtures.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/skills/CSpecialSkill.h"
#include "map/skills/SkillUseSequence.h"

#include <map>
#include <string>

// Units on a bare battle layer that cast their generals' special skills, with a skill table of the test's own:
// each row given by its id (the row it stands in), the rows between blank.
class SkillTest : public UnitTest {
protected:
    void SetUp() override
    {
        UnitTest::SetUp();
        CSpecialSkill::ResetCountdownToggle();
    }
    void TearDown() override
    {
        for (int id : placedGenerals)
            CGeneralManager::getInstance()->getSlots()[static_cast<size_t>(id)] = nullptr;
        UnitTest::TearDown();
        if (replacedArmyTypes)
            CArmyTypeManager::getInstance()->load();
    }

    // Rows by id: the JSON members after the id ("KeepDay": 2, "Parmar0": 1.5).
    void useSkillRows(const std::map<int, std::string>& rows, int last = 0)
    {
        for (const auto& entry : rows)
            last = std::max(last, entry.first);
        std::string text;
        for (int id = 1; id <= last; ++id) {
            const auto it = rows.find(id);
            text += (id > 1 ? "," : "") + std::string("{\"ID\": ") + std::to_string(id) +
                    (it != rows.end() && !it->second.empty() ? ", " + it->second : "") + "}";
        }
        useSpecialSkills(text);
    }
    // Every army type moves the given points on land.
    void useMovePoints(int points)
    {
        replacedArmyTypes = true;
        std::string text = R"({"rows": [)";
        for (int t = 1; t <= 57; ++t)
            text += (t > 1 ? "," : "") + std::string(R"({"Type": )") + std::to_string(t) + R"(, "Class": )" +
                    std::to_string(t <= 12   ? 1
                                   : t <= 24 ? 2
                                   : t <= 30 ? 3
                                   : t <= 36 ? 4
                                             : 5) +
                    R"(, "MovePoint": )" + std::to_string(points) + R"(, "Range": 1})";
        ASSERT_TRUE(CArmyTypeManager::getInstance()->loadFromText(text + "]}"));
    }

    // The unit's general casts the skill: the cast step of the use sequence.
    CSpecialSkill* cast(CMapSprite* unit, int id)
    {
        memberOf(unit)->specialSkill = id;
        return CastSpecialSkill(*unit);
    }
    // The end of a round as the layer counts the skills down, then the next frame, which removes the ended.
    void roundEnd()
    {
        const std::vector<CSpecialSkill*> skills = layer->m_specialSkills;
        for (CSpecialSkill* skill : skills)
            skill->CountDownRound();
        layer->Update(0.016f);
    }

    // Every unit leaves the map, and the skills they held end.
    void clearUnits()
    {
        for (CMapSprite* unit : std::vector<CMapSprite*>(layer->m_unitSprites))
            layer->RemoveUnit(unit);
        layer->Update(0.016f);
    }

    // A fighting unit of the army type with the soldiers it started the battle with.
    CBattleUnit* fighter(int side, int column, int row, int soldiers = 5000, int armyType = 1)
    {
        CBattleUnit* unit = unitOf(side, armyType, column, row);
        memberOf(unit)->soldiers = soldiers;
        unit->m_startSoldiers = soldiers;
        return unit;
    }
    // The general record of the id, as the campaign keeps it; the slot empties again after the test.
    CGeneral& pooledGeneral(int id)
    {
        CGeneralManager* generals = CGeneralManager::getInstance();
        CGeneral* general = generals->getPooledGeneral(id);
        generals->getSlots()[static_cast<size_t>(id)] = general;
        placedGenerals.push_back(id);
        return *general;
    }

    bool replacedArmyTypes = false;
    std::vector<int> placedGenerals;
};
