/*
 * Builds a battle map with two equal corps past their deployment, ready for a benchmark to run on.
 * SetUp must run first and return true before the layer is used. The members vector owns the units
 * while the corps hold plain pointers to them, so the struct has to outlive the battle.
 */
#pragma once

// The sample field with both corps deployed: units of foot, horse and bows, the same number a side.

#include "general/CArmyTypeManager.h"
#include "map/ArmySetupFile.h"
#include "map/CCorps.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/CReinforcementMember.h"
#include "map/FieldLayoutDeployment.h"
#include "platform/CCFileUtils.h"

#include <memory>
#include <vector>

struct DeployedField {
    explicit DeployedField(int perSide = 12) : unitsPerSide(perSide) {}
    int unitsPerSide;
    std::vector<std::unique_ptr<CReinforcementMember>> members;
    CCorps sides[2];
    CMapLayer* layer = nullptr;

    bool SetUp()
    {
        cocos2d::FileUtils::getInstance()->addSearchPath("res");
        CArmyTypeManager::getInstance()->load();
        InstallFieldLayouts();
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < unitsPerSide; ++i) {
                battleArmy army;
                // Side 0 gets ids from 0 and side 1 from 100, so they stay distinct up to 100
                // units a side.
                army.id = 100 * side + i;
                // The types repeat 1, 14, 26: twelve units a side give four of each.
                army.armyType = i % 3 == 0 ? 1 : i % 3 == 1 ? 14 : 26;
                army.number = 3000;
                members.push_back(std::make_unique<CReinforcementMember>(army));
                sides[side].m_members.push_back(members.back().get());
            }
        layer = new CMapLayer;
        layer->ResetUnitIdPools(0);
        layer->Init("battlefiled1.sgm", &sides[0], 1, &sides[1], 2, 0, 0, 1, -1, nullptr, nullptr);
        auto* deployment = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout);
        if (layer->SetupFailed() || deployment == nullptr)
            return false;
        // Two prompts are answered, each after an update; the last update follows the second
        // answer.
        for (int answer = 0; answer < 2; ++answer) {
            deployment->Layout()->Update(0);
            deployment->Layout()->OnPromptButton(1);
        }
        deployment->Layout()->Update(0);
        return !layer->m_unitSprites.empty();
    }
    ~DeployedField()
    {
        // This body runs before the fields are destroyed, so the units and corps still exist here.
        CMapLayer::DestroyInstance();
        SetDeploymentMaker(nullptr);
    }
};
