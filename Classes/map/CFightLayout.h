#pragma once

// The base of the deployment layouts: what a layout holds between the set-up of a battle and its first round
// (the two corps, their units, candidate tiles and purses) and the three widgets of the battle screen it
// talks through: the panel of unit rows, the prompt with its two buttons and the one-line bubble. The rows
// panel shows six rows at a time; a corps with more members is shown a page of six at a time.

#include "common/ITask.h"

#include <string>
#include <vector>

class CCamp;
class CCorps;
class CCorpsMember;
class CMapLayer;
class CMapSprite;
class CMapTile;

namespace cocos2d {
class Node;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace cocos2d

class CFightLayout : public ITask {
public:
    static constexpr int kRowsPerPage = 6;
    static constexpr int kTrapPrice = 300;
    static constexpr int kBarricadePrice = 100;
    static constexpr int kGateCartPrice = 1000;

    struct TRow {
        CCorpsMember* member = nullptr;
        CMapSprite* unit = nullptr; // owned by the layout until it stands on the map
        std::string generalName;
    };

    CFightLayout();
    ~CFightLayout() override;

    virtual void Detach(const std::vector<CMapSprite*>& units) = 0;
    virtual void OnTileTapped(CMapTile* tile, float x, float y);

    int GetAnswer() const { return m_answer; }
    int IsStepDone() const { return m_stepDone; }
    int IsFinished() const { return m_finished; }
    // What a tap places: 0 the current unit, 1 a trap, 2 a barricade.
    int ClickMode() const { return m_clickMode; }
    bool IsPromptShown() const { return m_promptShown; }
    const std::string& PromptText() const { return m_promptTextValue; }
    // The text id of the prompt last shown (0 before any).
    int PromptId() const { return m_promptId; }
    const std::string& BubbleText() const { return m_bubbleTextValue; }
    CMapSprite* FindEnemyUnit(int unitId) const;
    const std::vector<TRow>& Rows() const { return m_rows; }
    const std::vector<CMapSprite*>& EnemyUnits() const { return m_enemyUnits; }
    // The row shown at the top of the panel (a multiple of six).
    int ShownPageStart() const { return m_pageStart; }
    // Units that found no tile and were parked in the object pool when the layout finished.
    int UnplacedCount() const { return m_unplaced; }

    // The widgets.
    void ShowPrompt(int textId);
    void ShowPrompt(const std::string& text);
    // A button of the prompt was pressed (tag 1 or 2).
    void OnPromptButton(int tag);
    void DimRows();
    void HighlightRow(int row);
    void ShowBubble(const std::string& text);

    // Deployment edge of a group: where its role-1 tiles lie most (ties to the lower edge; none gives 0).
    int FindDeploymentEdge(int group) const;
    static int EdgeOfTile(int column, int row);
    static int FacingOfEdge(int edge);

protected:
    void BindWidgets();
    // Hides the layout's widgets and takes its handlers off the prompt buttons: the battle screen outlives
    // the layout, and a button left bound would call into a deleted one.
    void UnbindWidgets();
    void ShowPage(int row);
    void FillRowWidget(int slot, const TRow* row);
    bool IsOnMap(const CMapSprite* unit) const;
    // Parks every unit of the rows and of the enemy list that does not stand on the map, and reports it.
    void ParkUnplacedUnits();

    CMapLayer* m_layer = nullptr;
    cocos2d::Node* m_rowsPanel = nullptr;
    cocos2d::Node* m_promptPanel = nullptr;
    cocos2d::ui::Text* m_promptText = nullptr;
    cocos2d::ui::Button* m_promptButtons[2] = {nullptr, nullptr};
    int m_answer = 0;
    cocos2d::Node* m_bubblePanel = nullptr;
    cocos2d::ui::Text* m_bubbleText = nullptr;
    int m_ownGroup = 0;
    int m_enemyGroup = 0;
    std::vector<TRow> m_rows;
    int* m_ownMoney = nullptr;
    int m_ownCount = 0;
    int m_trapCount = 0;
    int m_barricadeCount = 0;
    int m_ownSiegeRole = 0;
    std::vector<CMapTile*> m_ownTiles;
    CCamp* m_ownCamp = nullptr;
    int m_ownTrapsAllowed = 0;
    std::vector<CMapSprite*> m_enemyUnits;
    std::vector<CMapTile*> m_enemyTiles;
    int* m_enemyMoney = nullptr;
    int m_enemyCount = 0;
    int m_enemyTrapCount = 0;
    int m_enemyBarricadeCount = 0;
    int m_enemySiegeRole = 0;
    CCamp* m_enemyCamp = nullptr;
    int m_enemyTrapsAllowed = 0;
    std::vector<CMapTile*> m_gateTiles;
    int m_index = 0;
    int m_clickMode = 0;
    int m_stepDone = 0;
    int m_finished = 0;
    int m_allBarricadesPlaced = 0;
    int m_trapKindChosen = 0;
    int m_fieldBattle = 0;
    CCorps* m_ownCorps = nullptr;
    CCorps* m_enemyCorps = nullptr;

    // The purse stands in for a side without one, so the purchases never write through a null.
    int m_noMoney[2] = {0, 0};
    bool m_promptShown = false;
    int m_promptId = 0;
    std::string m_promptTextValue;
    std::string m_bubbleTextValue;
    int m_pageStart = 0;
    int m_unplaced = 0;
};
