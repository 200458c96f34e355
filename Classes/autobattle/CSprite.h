#pragma once

#include "render/CEffectGeometry.h"

#include <vector>

class CArmyUnit;
class CEffectMaterial;
class CEffectTexture;
class CGeneral;

namespace cocos2d {
class Texture2D;
}

namespace kiwa::mebattle {

class CAutoBattleFiled;

struct TGridCell {
    int column = 0;
    int row = 0;
    bool operator==(const TGridCell& o) const { return column == o.column && row == o.row; }
};
using TGridPath = std::vector<TGridCell>;

// A loss rising over a sprite for a second.
class CABDamageNumber {
public:
    CABDamageNumber(int loss, float x, float y);
    ~CABDamageNumber();
    CABDamageNumber(const CABDamageNumber&) = delete;
    CABDamageNumber& operator=(const CABDamageNumber&) = delete;

    // 1 once the second is over.
    int Update(float dt);
    void Draw(CEffectMaterial* material);
    const CEffectGeometry* geometry() const { return m_geometry; }

private:
    CEffectTexture* m_texture = nullptr;
    CEffectGeometry* m_geometry = nullptr;
    float m_age = 0;
};

// One army unit on the field: its general's portrait in a frame with a badge, a soldier icon and the count. It
// walks cell by cell, takes losses and shows them rising. The combat formulas are its member functions
// (CSpriteFormulas.cpp): they read the general, unit and army type and change nothing, except that every
// critical roll draws once from the game generator.
class CSprite {
public:
    static constexpr int kWalkSpeed = 200;
    static constexpr int kNoWeapon = 7;
    static constexpr int kWeaponKind = 3;

    // type 0..2 (another type is taken as 0); weapon 3, 4 or 7; formation 0 for reinforcements.
    CSprite(CAutoBattleFiled* field, CArmyUnit* unit, int camp, int type, int commander, int reinforcement, int weapon,
            int formation);
    virtual ~CSprite();
    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;

    // Creates the geometries and stands on the cell's centre.
    virtual void PlaceAt(int column, int row);
    virtual void Update(float dt);
    virtual void Draw(CEffectMaterial* material);
    // Rebuilds the count from the soldiers now left.
    virtual void RefreshCount();
    virtual int GetSoldiers() const;
    virtual CGeneral* GetGeneral() const;
    // The quads at (x, y), the portrait in the colour; depth z.
    virtual void Layout(float x, float y, float z, float r, float g, float b, float a);

    int GetAbility(int index) const;
    void SetGridPos(int column, int row);
    // The moving flag after the first step is started.
    int SetPath(const TGridPath& path);
    bool IsIdle() const { return !m_moving; }
    // The soldiers lost; instant skips the count and the rising number.
    int TakeDamage(int damage, int instant);
    void GainExp(int killed);
    void SetHighlight(int flag) { m_highlighted = flag; }
    int GetAttackRange() const;
    int GetMoveRange() const;

    // The combat numbers.
    float GetQuality() const;
    float GetSkillChance(int skill, const CSprite& target) const;
    float RollCritical() const;
    float CalcBaseDamage(const CSprite& target) const;
    float CalcSkillDamage(int skill, const CSprite& target) const;
    float CalcCounterDamage(int skill, const CSprite& target) const;
    float CalcWeaponDamage(const CSprite& target) const;
    float GetDefenceFormationFactor() const;
    float GetAttackFormationFactor() const;

    // The badge's flag-atlas frame (none for a weapon: -1).
    int BadgeFrame() const;

    CAutoBattleFiled* field() const { return m_field; }
    int camp() const { return m_camp; }
    int kind() const { return m_kind; }
    int type() const { return m_type; }
    int isCommander() const { return m_commander; }
    int isReinforcement() const { return m_reinforcement; }
    int weapon() const { return m_weapon; }
    int column() const { return m_column; }
    int row() const { return m_row; }
    int formation() const { return m_formation; }
    CArmyUnit* unit() const { return m_unit; }
    int hasActed() const { return m_acted; }
    void setActed(int flag) { m_acted = flag; }
    int isHighlighted() const { return m_highlighted; }
    int isDead() const { return m_dead; }
    float x() const { return m_x; }
    float y() const { return m_y; }
    float directionX() const { return m_dirX; }
    float directionY() const { return m_dirY; }
    const TGridPath& path() const { return m_path; }
    const CABDamageNumber* damageNumber() const { return m_damageNumber; }
    // What the last draw coloured the portrait with.
    const float (&tint() const)[4] { return m_tint; }
    const CEffectGeometry* portraitQuad() const { return m_portrait; }
    const CEffectGeometry* frameQuad() const { return m_frame; }
    const CEffectGeometry* badgeQuad() const { return m_badge; }
    const CEffectGeometry* iconQuad() const { return m_icon; }
    const CEffectGeometry* numberQuads() const { return m_numbers; }

protected:
    // The colour the next draw gives the portrait.
    void chooseTint();
    void framePortrait(float x, float y, float z, const float (&colour)[4], const CGeneral* frameOwner);
    bool nextStep();

    CAutoBattleFiled* m_field = nullptr;
    int m_camp = 0;
    int m_kind = 0;
    int m_type = 0;
    int m_commander = 0;
    int m_reinforcement = 0;
    int m_weapon = kNoWeapon;
    int m_column = -1;
    int m_row = -1;
    int m_formation = 0;
    CArmyUnit* m_unit = nullptr;
    int m_acted = 0;
    CEffectTexture* m_atlasTexture = nullptr;
    cocos2d::Texture2D* m_portraitTexture = nullptr;
    CEffectGeometry* m_portrait = nullptr;
    CEffectGeometry* m_frame = nullptr;
    CEffectGeometry* m_badge = nullptr;
    CEffectGeometry* m_icon = nullptr;
    CEffectGeometry* m_numbers = nullptr;
    TGridCell m_stepCell;
    float m_x = 0, m_y = 0;
    float m_stepX = 0, m_stepY = 0;
    float m_remaining = 0;
    float m_dirX = 0, m_dirY = 0;
    int m_moving = 0;
    TGridPath m_path;
    int m_highlighted = 0;
    CABDamageNumber* m_damageNumber = nullptr;
    int m_dead = 0;
    float m_tint[4] = {1, 1, 1, 1};
    // The number quads moved at each layout without a fresh list each frame.
    std::vector<TEffectVertex> m_scratch;
};

// A siege or city weapon beside the grid, shooting with its general's skill.
class CWeaponSprite : public CSprite {
public:
    // weaponKind 3..6.
    CWeaponSprite(CAutoBattleFiled* field, CGeneral* general, int camp, int weaponKind);
    ~CWeaponSprite() override;

    void Draw(CEffectMaterial* material) override;
    void RefreshCount() override {}
    CGeneral* GetGeneral() const override { return m_general; }
    void Layout(float x, float y, float z, float r, float g, float b, float a) override;
    // Stands in its column beside the grid: kinds 5 and 6 to the right of it, the others to the left.
    void PlaceInSlot(int slot);
    // The picture of a weapon kind (null for a kind without one).
    static const char* PictureOf(int weaponKind);
    const CEffectTexture* picture() const { return m_picture; }

private:
    CGeneral* m_general = nullptr;
    CEffectTexture* m_picture = nullptr;
};

// The 5 or 0 that a sprite's formation adds to the thresholds of its skill choice.
int getFormationSkillBonus(const CSprite& sprite);
// The campaign setting that scales the damage a sprite deals: the player's (kind 27) or the computer's (26).
float getDamageSettingFactor(const CSprite& sprite);

} // namespace kiwa::mebattle
