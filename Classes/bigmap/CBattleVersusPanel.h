#pragma once

#include "bigmap/BigMapQuads.h"
#include "bigmap/CMapTextLabel.h"
#include "common/CNameFlag.h"

#include <string>

class CBigMapShader;
class CEffectGeometry;
class CWork;

// The text a soldier counter shows: the count, or "****" for a hidden one.
std::string versusCountText(int soldiers);

// The panel over a fight between two forces: each side's camp flag, general's name and soldiers, as far as
// the player may know them (all of it when either side is his, else by the information level of the city
// each side's general belongs to).
class CBattleVersusPanel {
public:
    static constexpr int kHiddenCount = -999999;

    CBattleVersusPanel();
    ~CBattleVersusPanel();
    CBattleVersusPanel(const CBattleVersusPanel&) = delete;
    CBattleVersusPanel& operator=(const CBattleVersusPanel&) = delete;

    // The work's opponent is the one it met on its march.
    void build(CWork* work);
    void build(CWork* work, CWork* opponent);
    void draw(CBigMapShader* shader) const;
    void show() { m_visible = 1; }
    void hide() { m_visible = 0; }
    // Watches the fight: the player's fights open their battle.
    void onClick();
    void release();

    bool visible() const { return m_visible != 0; }
    const BigMapRect& rect() const { return m_rect; }
    // What each side shows (0 the march, 1 its opponent).
    const std::string& nameShown(int side) const { return m_names[side & 1]; }
    const std::string& countShown(int side) const { return m_counts[side & 1]; }
    const CNameFlag& flag(int side) const { return side == 0 ? m_leftFlag : m_rightFlag; }
    const CMapTextLabel& nameLabel(int side) const { return side == 0 ? m_leftName : m_rightName; }

private:
    void buildSide(int side, CWork* work, bool playerSide, float x, float y);

    int m_visible = 0;
    CWork* m_work = nullptr;
    CEffectGeometry* m_background = nullptr;
    BigMapRect m_rect;
    CMapTextLabel m_leftName{0}, m_rightName{0};
    CMapTextLabel m_leftCount{0}, m_rightCount{0};
    CNameFlag m_leftFlag{1}, m_rightFlag{1};
    std::string m_names[2], m_counts[2];
    // The names the labels were last fitted to, and what the labels show of them.
    std::string m_fittedNames[2], m_labelNames[2];
};
