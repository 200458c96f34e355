#pragma once

// The battle screen's panels as the battle layer and the campaign's battle bridge see them: the information
// panel that compares the two sides and holds the battle log, and the troop and weapon panels that show what
// stands on the tile under the mouse. The display above this layer makes them for every battle it opens
// (IBattleHud::OpenBattlePanels); the battle layer and the bridge fill and refresh them through these calls.

#include <string>

class CMapTile;

class IBattleInfoPanel {
public:
    virtual ~IBattleInfoPanel() = default;

    // What the battle's bridge gives each battle: the food and money of each side (a corps' own, or the
    // defended city's), not owned and read at every refresh; null shows 0.
    void SetSupplies(int* foodA, int* moneyA, int* foodB, int* moneyB)
    {
        m_foodPtrA = foodA;
        m_moneyPtrA = moneyA;
        m_foodPtrB = foodB;
        m_moneyPtrB = moneyB;
    }
    // The battle's title, shown through text 2867.
    void SetTitle(const std::string& title) { m_title = title; }
    // A battle of the battle test screen: commanders by their units' group, no money or food shown.
    void SetTestBattle(bool test) { m_testBattle = test; }

    // Recomputes and shows both sides' figures.
    virtual void Refresh() = 0;
    // Describes the tile under the mouse (null leaves the texts as they are).
    virtual void ShowTileInfo(const CMapTile* tile) = 0;
    // The battle log: one line of markup (or plain text) at the end, scrolled into view; and emptied.
    virtual void AppendMarkup(const std::string& markup) = 0;
    virtual void AppendText(const std::string& text) = 0;
    virtual void ClearLog() = 0;
    // The end of the battle; nothing to undo.
    virtual void Release() {}

protected:
    int* m_foodPtrA = nullptr;
    int* m_moneyPtrA = nullptr;
    int* m_foodPtrB = nullptr;
    int* m_moneyPtrB = nullptr;
    std::string m_title;
    bool m_testBattle = false;
};

class IBattleTroopPanel {
public:
    virtual ~IBattleTroopPanel() = default;
    // Binds the panel's widgets and hides it.
    virtual void Init() = 0;
    virtual void Release() {}
    // Shows or hides the panel for the unit on the tile (null hides it).
    virtual void ShowTile(const CMapTile* tile) = 0;
    // The two side emblems of the information panel (pictures of the element sheet); the troop panel only.
    virtual void SetSideEmblems(const std::string& /*pictureA*/, const std::string& /*pictureB*/) {}
    // Whether the panel shows a unit now.
    virtual bool IsShown() const = 0;
};
