#pragma once

// A battle on the sample field: the player's corps from the "QgJn" army set-up and the computer's from
// "LingyuInfo", each member of the record a corps member (the first commands), set up on "battlefiled1.sgm"
// and deployed by the field layout as a tap on its prompt button does.

#include "general/CGeneral.h"
#include "map/ArmySetupFile.h"
#include "map/CCorps.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/FieldLayoutDeployment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

struct TSampleFieldBattle {
    explicit TSampleFieldBattle(int enemyCommanderId) : enemyCommander(enemyCommanderId) {}

    // Loads both corps and sets the battle up on the layer.
    void SetUp(CMapLayer* layer)
    {
        LoadCorps(layer);
        layer->Init("battlefiled1.sgm", &sides[0], 1, &sides[1], 2, 0, 0, 1, -1, nullptr, nullptr);
        EXPECT_FALSE(layer->SetupFailed());
    }
    // The same corps before the city: the first holds its wall and gate (group 3), the second attacks, its
    // members carrying the siege weapon given (0 none).
    void SetUpSiege(CMapLayer* layer, CCity* city, const char* mapBase, int attackerWeapon = 0)
    {
        LoadCorps(layer);
        for (CCorpsMember* member : sides[1].m_members)
            member->m_weaponType = attackerWeapon;
        layer->Init(mapBase, &sides[0], 3, &sides[1], 1, 1000, 0, 0, 0, city, nullptr);
        EXPECT_FALSE(layer->SetupFailed());
    }
    void LoadCorps(CMapLayer* layer)
    {
        for (int side = 0; side < 2; ++side) {
            EXPECT_TRUE(LoadArmyConfig(layer, side == 0 ? "QgJn" : "LingyuInfo"));
            for (auto& member : layer->m_reinforcements) {
                member->m_commander = sides[side].m_members.empty() ? 1 : 0;
                sides[side].m_members.push_back(member.get());
                kept.push_back(std::move(member));
            }
            layer->m_reinforcements.clear();
            sides[side].m_commander = side == 0 ? &ownCommander : &enemyCommander;
        }
    }
    // Both sides deployed; false without the field layout.
    static bool Deploy(CMapLayer* layer)
    {
        auto* deployment = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout);
        for (int frame = 0; deployment && frame < 2; ++frame) {
            layer->Update(0);
            deployment->Layout()->OnPromptButton(1);
        }
        return deployment != nullptr;
    }

    std::vector<std::unique_ptr<CCorpsMember>> kept;
    CCorps sides[2];
    CGeneral ownCommander{19};
    CGeneral enemyCommander;
};
