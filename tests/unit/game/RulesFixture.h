#pragma once

// The world fixture with the campaign settings at their middle values (every level table at 1.0, development
// speed 1), an office ratio table of 1.0 throughout, and helpers the rule tests share.

#include "WorldFixture.h"

#include "game/OfficerRatio.h"
#include "general/AbilityStepTable.h"
#include "general/CGeneral.h"

#include <algorithm>
#include <iterator>
#include "world/CCampManager.h"
#include "world/GameSettings.h"

class RulesFixture : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        CCampManager* camps = CCampManager::getInstance();
        for (int s = 0; s < kGameSettingCount; ++s)
            camps->setSetting(s, 2);
        camps->setSetting(kGameDevelopmentSpeed, 1);
        setUniformRatio(1.0f);
        for (int index = 0; index < kCampCount; ++index)
            clearCharacter(leader(index));
        for (int id = 1; id <= kCityCount; ++id)
            clearCharacter(officer(id));
        // Ability experience stays in the experience counters: no step buys a point.
        m_savedSteps = CAbilityStepTable::instance().steps();
        CAbilityStepTable::instance().setSteps(std::vector<int>(CAbilityStepTable::kSize, 0));
    }

    void TearDown() override
    {
        CAbilityStepTable::instance().setSteps(m_savedSteps);
        WorldFixture::TearDown();
    }

    // A general put in play with no camp or city and none of the character values an earlier test gave him.
    CGeneral* fresh(int id) { return clearCharacter(general(id)); }

    // The record reset keeps the character values (individuality, compatibility, interests, solo type).
    static CGeneral* clearCharacter(CGeneral* g)
    {
        std::fill(std::begin(g->individuality), std::end(g->individuality), 0);
        std::fill(std::begin(g->interest), std::end(g->interest), 0);
        g->compatibility = 0;
        g->solotype = 0;
        g->sex = 0;
        g->wife.clear();
        g->father = g->mother = nullptr;
        g->ancestors = g->configancestors = nullptr;
        return g;
    }

    static void setSetting(int index, int value) { CCampManager::getInstance()->setSetting(index, value); }

    // Every row and column of the office ratio table holds value.
    static void setUniformRatio(float value, int rows = 300)
    {
        COfficeRatioTable::Row row;
        row.fill(value);
        COfficeRatioTable::getInstance()->setRows(std::vector<COfficeRatioTable::Row>(rows, row));
    }

    // Row n, column c holds n + c / 100 (rows 0..rows-1): each cell names where it was read.
    static void setTellingRatio(int rows)
    {
        std::vector<COfficeRatioTable::Row> table(rows);
        for (int n = 0; n < rows; ++n)
            for (int c = 0; c < COfficeRatioTable::kColumns; ++c)
                table[n][c] = static_cast<float>(n) + static_cast<float>(c) / 100.0f;
        COfficeRatioTable::getInstance()->setRows(std::move(table));
    }

private:
    std::vector<int> m_savedSteps;
};
