#pragma once

#include "duel/CAutoBattleFiled.h"

#include <cstdint>
#include <vector>

class CEffectMaterial;

namespace kiwa::mebattle {

class CABEffect;
class CAnimatedAutoBattleFiled;
class CABEffectList;
class CGridMap;
class CSprite;
class CSpriteBehavior;
class CSpriteManager;
class CWeaponBehavior;
struct TABViewerList;

// A viewer's place in a field's list of viewers; all null while it shows no field.
struct TABViewerLink {
    TABViewerList* list = nullptr;
    TABViewerLink* next = nullptr;
    TABViewerLink* previous = nullptr;

    void linkInto(TABViewerList* into);
    void unlink();
};

struct TABViewerList {
    TABViewerLink* first = nullptr;
    TABViewerLink* last = nullptr;
    int count = 0;
    // The field the viewers show; a viewer reaches it only through its link's list.
    CAnimatedAutoBattleFiled* owner = nullptr;
};

// One placement: the unit (null for an empty slot), sprite type 0..2, cell, the siege weapon it brings (3, 4
// or 7 for none) and its side's formation.
struct TABUnitEntry {
    CArmyUnit* unit = nullptr;
    int type = 0;
    int column = 0;
    int row = 0;
    int weapon = 7;
    int formation = 0;
};

struct TABSpriteRecord {
    int generalId = 0;
    int column = 0;
    int row = 0;
    int camp = 0;
    int type = 0;
    int weapon = 0;
    int reinforcement = 0;
};

// The animated field: both sides' units as sprites on the 9 x 5 grid, every sprite acting once a round (one
// round a fight day), the losses written straight into the army units, the generals and the statistics.
class CAnimatedAutoBattleFiled : public CAutoBattleFiled {
public:
    static constexpr int kPhaseAttackerUnits = 2;
    static constexpr int kPhaseAttackerWeapons = 12;
    static constexpr int kPhaseRoundDone = 13;
    static constexpr int kPhaseDefenderUnits = 22;
    static constexpr int kPhaseDefenderWeapons = 32;
    static constexpr int kPhasePause = 33;
    static constexpr int kPauseMilliseconds = 500;
    static constexpr int kTurnText = 679;
    static constexpr int kAttackText = 639;

    CAnimatedAutoBattleFiled();
    ~CAnimatedAutoBattleFiled() override;

    // first: the attacker's six entries (camp 0), second: the defender's (camp 1); mirror 1 for a new fight
    // (formation coordinates), 0 for entries already in field coordinates.
    void Setup(const TABUnitEntry (&first)[kSlots], const TABUnitEntry (&second)[kSlots], int sideFlag,
               int cityDefence, int mirror);
    // 0 while the round runs, 1 in the frame every sprite has acted, 3 once the round (and its pause) is over.
    virtual int Update(float dt);
    virtual void Resolve();
    virtual void Draw(CEffectMaterial* material);
    // side 1 joins the attacker, 0 the defender; the entries end at the first without a unit.
    void AddReinforcements(const TABUnitEntry* entries, int count, int side);
    void RemoveReinforcements(int side);
    void RefreshCounts();
    void WriteXml(CTextBuffer& out) const;
    // The records of the field's element appended; the vector's size.
    int ReadXml(const CXMLNode& node, std::vector<TABSpriteRecord>& records) const;
    // Owned from now on.
    void AddEffect(CABEffect* effect);
    void Announce(const char* text) { writeLog(text); }
    void SetOver(int over) { m_over = m_over || over ? 1 : 0; }

    // ---- what the fight work drives
    void setUpUnits(const std::vector<TAutoBattleUnit>& units, int mode, int cityDefence, int fresh) override;
    int animate(float frameSeconds) override;
    void computeDayWithoutDisplay() override;
    void startNewDay() override;
    void addReinforcement(const std::vector<CArmyUnit*>& units, int side) override;
    void removeReinforcement(const std::vector<CArmyUnit*>& units, int side) override;
    void save(CTextBuffer& out, const std::vector<TAutoBattleUnit>& units) const override;
    bool load(const CXMLNode& element, std::vector<TAutoBattleUnit>& units) override;

    // The sprite type an army unit fights as; previous when its army type names none.
    static int spriteTypeOf(const CArmyUnit* unit, int previous);
    // The siege weapon a unit's weapon type brings: 3, 4 or 7.
    static int weaponKindOf(const CArmyUnit* unit);

    CSpriteManager& sprites() { return *m_sprites; }
    const CSpriteManager& sprites() const { return *m_sprites; }
    CGridMap& grid() { return *m_grid; }
    CABEffectList& effects() { return *m_effects; }
    CSpriteBehavior& unitTurn() { return *m_unitTurn; }
    CWeaponBehavior& weaponTurn() { return *m_weaponTurn; }
    TABViewerList& viewers() { return m_viewers; }
    int phase() const { return m_phase; }
    int isOver() const { return m_over; }
    CSprite* actor() const { return m_actor; }

private:
    void createSprite(const TABUnitEntry& entry, int camp, int commander, int reinforcement, int column, int row);
    // The first free cell a reinforcement takes: the attacker's from column 0 and row 0 on, the defender's from
    // the far corner back; false when the grid is full.
    bool findReinforcementCell(bool attacker, int& column, int& row) const;
    // The reinforcement units a loaded fight names, on their saved cells (camp 0 for side 0, the attacker).
    void placeLoadedReinforcements(const TABUnitEntry (&entries)[kSlots], int count, int side);
    void addCityWeapons(const TABUnitEntry& defenderLead);
    // Begins the next actor from the group of the phase on; phase 13 and 1 when the round has none left.
    int beginNextFrom(int phase, float dt);
    int endRound();
    void announceTurn();

    TABViewerList m_viewers;
    CSpriteManager* m_sprites = nullptr;
    CGridMap* m_grid = nullptr;
    CABEffectList* m_effects = nullptr;
    CSpriteBehavior* m_unitTurn = nullptr;
    CWeaponBehavior* m_weaponTurn = nullptr;
    int m_sideFlag = 1;
    int m_phase = 0;
    std::int64_t m_pauseDeadline = 0;
    CSprite* m_actor = nullptr;
    int m_over = 0;
    bool m_dayResolved = false;
    bool m_setUp = false;
    // A stand-in element was read: the next setup places its units afresh.
    bool m_loadedFresh = false;
};

// Start-up installs the animated field for the player's automatic fights.
void installAnimatedAutoBattleFiled();

} // namespace kiwa::mebattle
