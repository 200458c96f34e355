#pragma once

#include "map/BattleMapCore.h"
#include "map/CTileManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// A unit as the grid sees it: side, army type and buffs are set by the test.
class FakeUnit : public CMapSprite {
public:
    FakeUnit(int side, int armyType = 1)
    {
        m_side = side;
        m_armyType = armyType;
        m_category = 1;
    }
    bool HasBuff(int type) const override { return buffs.count(type) != 0; }
    bool HasSpecialSkill(int type) const override { return skills.count(type) != 0; }
    // A unit's own skills count for its side too; sideSkills are those another unit of the side brings.
    bool SideHasSpecialSkill(int type) const override { return skills.count(type) != 0 || sideSkills.count(type) != 0; }
    int GetMovePoints() const override { return movePoints; }
    const TBattleSkill* GetActionSkill(int kind, const CMapTile*) const override
    {
        // An entry for the kind wins even when it is null, so a test can take one action away
        // while anyActionSkill still serves the others.
        auto it = actionSkills.find(kind);
        return it != actionSkills.end() ? it->second : anyActionSkill;
    }

    std::set<int> buffs;
    std::set<int> skills;
    std::set<int> sideSkills;
    int movePoints = 10;
    std::map<int, const TBattleSkill*> actionSkills; // by action kind
    const TBattleSkill* anyActionSkill = nullptr;    // for every other kind
};

// A corps member given as plain values; the best ability is the main general's unless set apart.
class FakeMember : public CCorpsMember {
public:
    bool HasMainGeneral() const override { return hasMain; }
    int MainGeneralId() const override { return hasMain ? generalId : 0; }
    int ViceGeneralId() const override { return viceId; }
    int MainAbility(int index) const override
    {
        auto it = main.find(index);
        return hasMain && it != main.end() ? it->second : 0;
    }
    int getBestAbility(int index) const override
    {
        // An entry in best stands on its own, even with hasMain off. With main[1] = 80 the best is
        // 80; adding best[1] = 95 makes it 95 while MainAbility(1) stays 80.
        auto it = best.find(index);
        return it != best.end() ? it->second : MainAbility(index);
    }
    float MainEquipmentEffect(int kind) const override
    {
        auto it = effects.find(kind);
        return hasMain && it != effects.end() ? it->second : 0.0f;
    }
    // Does not look at hasMain, unlike the abilities and equipment effects, so switching the
    // general off leaves the attributes in force.
    bool MainHasActiveSpecialAttribute(int id) const override { return attributes.count(id) != 0; }
    int MainEquipSkillLevel(int skillId) const override
    {
        auto it = equipLevels.find(skillId);
        return it != equipLevels.end() ? it->second : 0;
    }
    // The range check guards the six-entry array; a slot outside 0..5 reads as level 0.
    int MainEquippedItemLevel(int slot) const override { return slot >= 0 && slot < 6 ? slotLevels[slot] : 0; }
    int getSoldiers() const override { return soldiers; }
    int getWounded() const override { return wounded; }
    int getExperience() const override { return experience; }
    int getMorale() const override { return morale; }
    int getBoatType() const override { return boatType; }
    bool HasCamp() const override { return hasCamp; }
    bool IsPlayerCamp() const override { return playerCamp; }
    float TechPlus(int type) const override
    {
        auto it = tech.find(type);
        return it != tech.end() ? it->second : 0.0f;
    }

    int getEnergy() const override { return energy; }
    void addMorale(int n) override { morale = std::clamp(morale + n, 0, 120); }
    // Copies morale as it is at this moment; later morale changes do not move energy.
    void resetEnergy() override { energy = morale; }
    int MainSpecialSkill() const override { return specialSkill; }
    void SetMainSpecialSkill(int row) override { specialSkill = row; }
    int MainSkillLevel(int skill) const override
    {
        auto it = skillLevels.find(skill);
        return hasMain && it != skillLevels.end() ? it->second : 0;
    }
    int ViceSkillLevel(int skill) const override
    {
        auto it = viceSkillLevels.find(skill);
        return it != viceSkillLevels.end() ? it->second : 0;
    }
    int MainSex() const override { return sex; }
    bool MainCampHasTech(int t) const override { return techs.count(t) != 0; }
    int MainEquippedSetId(int slot) const override { return slot >= 0 && slot < 6 ? slotSets[slot] : 0; }

    // Sets the main general's ability (and so the best one).
    void setAbility(int index, int value) { main[index] = value; }
    // What the rounds change on the record: morale kept within 0..120, soldiers never below 0, healing and
    // energy remembered.
    void setMorale(int value) override { morale = value < 0 ? 0 : (value > 120 ? 120 : value); }
    // Losses come in as negative numbers: 300 soldiers with d = -500 end at 0, not -200. There is
    // no upper limit.
    void addSoldiers(int d) override { soldiers = soldiers + d < 0 ? 0 : soldiers + d; }
    // Only the fraction is noted; soldiers and wounded stay as they were.
    void healWounded(float fraction) override { healed.push_back(fraction); }
    // Not clamped, so a large enough cost takes energy below 0.
    void addEnergy(int d) override { energy += d; }
    void addWounded(int n) override { wounded = std::max(0, wounded + n); }
    // Experience stays within 0..1000: 950 plus 100 gives 1000.
    void addUnitExp(int n) override { experience = std::clamp(experience + n, 0, 1000); }
    void promoteViceGeneral() override
    {
        // The vice general's id must be copied before it is cleared. Only the ids move: main,
        // skillLevels and the other tables still hold the values set for the former general.
        generalId = viceId;
        viceId = 0;
    }
    void clearViceGeneral() override { viceId = 0; }
    // Clears the counts alone; the generals' ids and hasMain remain.
    void emptyUnit() override { soldiers = wounded = experience = morale = energy = 0; }

    bool hasMain = true;
    int generalId = 1;
    int viceId = 0;
    std::map<int, int> main;
    std::map<int, int> best;
    std::map<int, float> effects;
    std::set<int> attributes;
    std::map<int, int> equipLevels;
    int slotLevels[6] = {};
    int soldiers = 5000;
    int wounded = 0;
    int experience = 500;
    int morale = 100;
    int boatType = 0;
    int energy = 0;
    std::vector<float> healed;
    bool hasCamp = true;
    bool playerCamp = false;
    std::map<int, float> tech;
    int specialSkill = 0;
    std::map<int, int> skillLevels;
    std::map<int, int> viceSkillLevels;
    int sex = 1;
    std::set<int> techs;
    int slotSets[6] = {};
};

// A layer that answers from its fields and holds no real map. Queries that take a side return
// false or 0 for a side outside 0..1, except SiegeRole, which gives roles[1] for every side but 0.
class FakeLayer : public IMapLayerQueries {
public:
    int CurrentWeather() const override { return weather; }
    int SiegeRole(int side) const override { return side == 0 ? roles[0] : roles[1]; }
    const std::vector<CMapSprite*>& UnitSprites() const override { return units; }
    bool HasBackground() const override { return background; }
    void SetHasBackground(bool value) override { background = value; }
    CMapTile* GateTile() const override { return gate; }
    bool IsSurrounded() const override { return surrounded; }
    CMapSprite* SelectedUnit() const override { return selected; }
    bool IsOnlineBattle() const override { return online; }
    float SettingFactor(int kind, int forPlayer) const override
    {
        // Two keys per kind: kind 3 is key 7 for the player and key 6 otherwise. A key that was
        // not set gives the neutral factor 1.
        auto it = settingFactors.find(kind * 2 + (forPlayer ? 1 : 0));
        return it == settingFactors.end() ? 1.0f : it->second;
    }
    bool SideHasArmyType45(int side) const override { return side >= 0 && side < 2 && armyType45[side]; }
    int RemovedUnderSkill75(int side) const override { return side >= 0 && side < 2 ? removed75[side] : 0; }
    bool SideReinforced(int side) const override { return side >= 0 && side < 2 && reinforced[side]; }
    bool HasNoAllyNear(const CMapSprite* unit) const override { return lonely.count(unit) != 0; }
    // Only entry 2 can be switched on, through fireMap; other entries read 0.
    int SpecialBattle(int entry) const override { return entry == 2 ? fireMap : 0; }
    CTileManager* Tiles() const override { return tiles; }
    // The layer's own queries are tested on the real layer; the grid and formula tests never reach them.
    void GetRoundWeather(int, int& kind, int& wind) const override
    {
        // The same weather for every round, with wind fixed at 1.
        kind = weather;
        wind = 1;
    }
    int GetBattleSpeed() const override { return 1; }
    int TakeUnitId(int) override { return 0; }
    CMapSprite* FindUnitById(int) const override { return nullptr; }
    CMapSprite* FindUnitByGeneral(int) const override { return nullptr; }
    CMapSprite* PickRandomUnit(int) const override { return nullptr; }
    CMapSprite* FindNearestUnit(const CMapSprite*, const std::vector<CMapSprite*>&) const override { return nullptr; }
    void CollectOpponents(int, std::vector<CMapSprite*>&) const override {}
    bool CanUseTactics(const CMapSprite*) const override { return true; }
    // The sprite is neither stored nor freed here, so it stays with the caller; the same goes for
    // tile buffs below.
    void AddEffectSprite(CMapEffectSprite*, CMapSprite*) override {}
    void AddTileBuff(CBuffer*) override {}

    int weather = 0;
    int roles[2] = {0, 0};
    std::vector<CMapSprite*> units;
    bool background = false;
    CMapTile* gate = nullptr;
    bool surrounded = false;
    CMapSprite* selected = nullptr;
    bool online = false;
    std::map<int, float> settingFactors; // key kind * 2 + forPlayer
    bool armyType45[2] = {false, false};
    int removed75[2] = {0, 0};
    bool reinforced[2] = {false, false};
    std::set<const CMapSprite*> lonely;
    int fireMap = 0;
    CTileManager* tiles = nullptr;
};

// Puts the unit on the tile at (column, row), both ways.
inline void placeUnit(CTileManager& grid, CMapSprite& unit, int column, int row)
{
    // Column and row are set even when no tile is found, leaving m_tile null. The tile the unit
    // stood on before is not touched and still points to it, so clear that one first when moving a
    // unit.
    CMapTile* tile = grid.GetTile(column, row);
    unit.m_column = column;
    unit.m_row = row;
    unit.m_tile = tile;
    if (tile)
        tile->unit = &unit;
}

// A siege ladder in the column, all of one link number: its foot (kind 4) on the row, the passage (kind 7) on the
// row above, the wall top (kind 6) above that.
struct TLadderTiles {
    CMapTile* foot;
    CMapTile* passage;
    CMapTile* top;
};
inline TLadderTiles layLadder(CTileManager& grid, int column, int footRow, int link = 1)
{
    // Rows count upwards from the foot: footRow 10 puts the passage on row 9 and the top on row 8.
    // The tiles are written without a null check, so all three must lie on the grid, which needs
    // footRow of at least 2.
    TLadderTiles ladder{grid.GetTile(column, footRow), grid.GetTile(column, footRow - 1),
                        grid.GetTile(column, footRow - 2)};
    ladder.foot->kind = kTileKindLink;
    ladder.passage->kind = kTileKindPassage;
    ladder.top->kind = kTileKindPassageEnd;
    // The shared number in p1 is what marks the three tiles as one ladder.
    ladder.foot->p1 = ladder.passage->p1 = ladder.top->p1 = link;
    return ladder;
}

// A map text of width x height cells whose every corner record gets the attributes the function returns
// (for example "btt=\"8\""); corner points lie 100 pixels apart.
template <class Attributes> std::string gridMapText(int width, int height, Attributes attributes)
{
    std::string text = "<Map width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                       "\"><BK offsetX=\"0\" offsetY=\"0\"/><Tiles>";
    // Both loops include the far edge because cells are bounded by corners: 24 x 24 cells need 25
    // x 25 = 625 records. The attributes function is therefore also called with c == width and r
    // == height, and must return an empty string there if it means to mark cells only.
    for (int r = 0; r <= height; ++r)
        for (int c = 0; c <= width; ++c)
            text += "<Tile x=\"" + std::to_string(c * 100) + "\" y=\"" + std::to_string(r * 100) + "\" " +
                    attributes(c, r) + "/>";
    return text + "</Tiles></Map>";
}

inline std::string plainGrid(int width, int height)
{
    // Every record carries just its position, with no attributes.
    return gridMapText(width, height, [](int, int) { return std::string(); });
}
