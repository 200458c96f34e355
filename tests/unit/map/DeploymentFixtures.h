#pragma once

#include "BattleSetupFixtures.h"
#include "general/CArmyTypeManager.h"
#include "map/CFieldFightLayout.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/FieldLayoutDeployment.h"
#include "map/IBattleInputMode.h"

#include <functional>
#include <string>

// Army types 1..57: 1..12 foot, 13..24 horse, 25..30 bow, the rest machines, with the special types of their
// classes (50, 51 horse; 52 bow).
inline std::string deploymentArmyTypes()
{
    std::string rows;
    for (int type = 1; type <= 57; ++type) {
        int armyClass = 5;
        if ((type >= 1 && type <= 12) || type == 31 || type == 47)
            armyClass = 1;
        else if ((type >= 13 && type <= 24) || (type >= 48 && type <= 51) || type == 56 || type == 57)
            armyClass = 2;
        else if ((type >= 25 && type <= 30) || type == 46 || (type >= 52 && type <= 55))
            armyClass = 3;
        rows += (rows.empty() ? "" : ",") + std::string("{\"Type\": ") + std::to_string(type) +
                ", \"Class\": " + std::to_string(armyClass) + ", \"MovePoint\": 6, \"ResName\": \"troop" +
                std::to_string(type) + "\"}";
    }
    return "{\"armytype\": [" + rows + "]}";
}

// A battle set up on maps written by the test and deployed by the real field layout; the input controller is
// the default one.
class DeploymentTest : public BattleMapSetupTest {
protected:
    void SetUp() override
    {
        BattleMapSetupTest::SetUp();
        ASSERT_TRUE(CArmyTypeManager::getInstance()->loadFromText(deploymentArmyTypes()));
        InstallFieldLayouts();
        SetCurrentBattleInput(nullptr);
    }
    void TearDown() override
    {
        BattleMapSetupTest::TearDown();
        CurrentBattleInput()->SetInputMode(0);
        CArmyTypeManager::getInstance()->load();
    }

    // A corps of n members of army type 1 with 1000 soldiers each and the given purse.
    CCorps* corpsOf(int n, int money, int armyType = 1)
    {
        CCorps* c = makeCorps(n, 100 + static_cast<int>(corps.size()) * 10);
        for (CCorpsMember* m : c->m_members) {
            static_cast<FakeMember*>(m)->soldiers = 1000;
            m->m_armyTypeId = armyType;
        }
        c->m_money = money;
        return c;
    }

    CFieldFightLayout* layout() const
    {
        auto* deployment = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout);
        return deployment ? deployment->Layout() : nullptr;
    }

    // Answers the prompt the layout shows with the button (1 or 2) and steps it on; the id it answered.
    int answer(int button)
    {
        layout()->Update(0);
        const int id = layout()->PromptId();
        EXPECT_TRUE(layout()->IsPromptShown()) << "prompt " << id;
        layout()->OnPromptButton(button);
        layout()->Update(0);
        return id;
    }

    int unitsOfSide(int side) const
    {
        int n = 0;
        for (const CMapSprite* u : layer->m_unitSprites)
            n += u->m_side == side && u->m_tile ? 1 : 0;
        return n;
    }

    int trapsOfSide(int side) const
    {
        int n = 0;
        for (const CBuffer* b : layer->m_tileBuffs)
            if (auto* trap = dynamic_cast<const CTrapBuff*>(b))
                n += trap->m_ownerSide == side ? 1 : 0;
        return n;
    }

    int buffsOfType(int type) const
    {
        int n = 0;
        for (const CBuffer* b : layer->m_tileBuffs)
            n += b->m_type == type ? 1 : 0;
        return n;
    }
};

// A 24 x 24 field map: group 1 deploys on row 0 and group 2 on row 23; `extra` adds attributes to a tile.
inline std::string layoutMapText(const std::function<std::string(int, int)>& extra)
{
    return gridMapText(kBattleMapSide, kBattleMapSide, [&extra](int c, int r) -> std::string {
        if (c >= kBattleMapSide || r >= kBattleMapSide)
            return "";
        std::string text = extra(c, r);
        if (r == 0)
            text += " but=\"1\" p0=\"1\"";
        else if (r == 23)
            text += " but=\"1\" p0=\"2\"";
        return text;
    });
}
