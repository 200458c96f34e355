#pragma once

#include "BattleLayerFixtures.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CBattleSkillTable.h"
#include "general/CItemManager.h"
#include "general/CSpecialSkillManager.h"
#include "weather/WeatherServices.h"

#include <string>

// Battle sounds that only count: the buffs start one each, and a test run must not fill the audio engine.
class SilentBattleSounds : public IWeatherSounds {
public:
    void playBattleSound(int sound, bool) override { played.push_back(sound); }
    void stopBattleSound(int sound) override { stopped.push_back(sound); }
    int playEffect(const std::string&, Finished) override { return 0; }
    void stopEffect(int) override {}
    std::vector<int> played;
    std::vector<int> stopped;
};

// A bare battle layer whose units are built from members through InitFromMember, with the shipped army-type
// and battle-skill tables. Puts the tables back that a test replaced.
class UnitTest : public BattleLayerTest {
protected:
    void SetUp() override
    {
        BattleLayerTest::SetUp();
        previousSounds = setWeatherSounds(&sounds);
        layer->ResetUnitIdPools(0);
        ResetUnitConstruction();
    }
    void TearDown() override
    {
        BattleLayerTest::TearDown();
        setWeatherSounds(previousSounds);
        if (replacedSkills)
            CBattleSkillTable::getInstance()->load();
        if (replacedSets)
            CItemManager::getInstance()->loadItems();
        if (replacedSpecial)
            CSpecialSkillManager::getInstance()->load();
    }

    // A unit of the side and army type on (column, row), led by a member of its own.
    CBattleUnit* unitOf(int side, int armyType, int column = -1, int row = -1, int direction = 0)
    {
        members.push_back(std::make_unique<FakeMember>());
        FakeMember* member = members.back().get();
        member->generalId = 100 + static_cast<int>(members.size());
        member->m_armyTypeId = armyType;
        auto* unit = new CBattleUnit(grid);
        unit->m_side = side;
        unit->InitFromMember(member, direction, column, row);
        layer->AddUnitSprite(unit);
        return unit;
    }
    FakeMember* memberOf(CMapSprite* unit) { return static_cast<FakeMember*>(unit->m_member); }

    // Replaces the battle-skill table by rows of the given JSON objects (the ID is the row's place).
    void useBattleSkills(const std::string& rows)
    {
        replacedSkills = true;
        ASSERT_TRUE(CBattleSkillTable::getInstance()->loadFromText("{\"skill\": [" + rows + "]}"));
    }
    // Item sets of the given JSON objects.
    void useItemSets(const std::string& rows)
    {
        replacedSets = true;
        ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(R"({"items": []})", "{\"sets\": [" + rows + "]}",
                                                                   R"({"cp": []})"));
    }
    void useSpecialSkills(const std::string& rows)
    {
        replacedSpecial = true;
        ASSERT_TRUE(CSpecialSkillManager::getInstance()->loadFromText("{\"s\": [" + rows + "]}"));
    }

    // Marks each tile's distance to the unit's tile, as the callers of the target search do.
    std::vector<CMapTile*> markedTiles(const CMapSprite* unit)
    {
        std::vector<CMapTile*> tiles;
        for (int c = 0; c < grid->Width(); ++c)
            for (int r = 0; r < grid->Height(); ++r)
                if (CMapTile* t = grid->GetTile(c, r)) {
                    t->rangeDistance = CTileManager::TileDistance(unit->m_tile, t);
                    tiles.push_back(t);
                }
        return tiles;
    }

    SilentBattleSounds sounds;
    IWeatherSounds* previousSounds = nullptr;
    bool replacedSkills = false;
    bool replacedSets = false;
    bool replacedSpecial = false;
};

// A battle skill row (JSON) that aims as the test needs: every army type, tile and weather allowed.
inline std::string skillRow(int id, const std::string& extra)
{
    return "{\"ID\": " + std::to_string(id) +
           ", \"ArmyType\": \"0,\", \"SpellTileTypes\": \"0\", \"TargetTileTypes\": \"0\", \"SpellWeatherType\": "
           "\"0\", \"Gain\": \"0\"" +
           (extra.empty() ? "" : ", " + extra) + "}";
}
