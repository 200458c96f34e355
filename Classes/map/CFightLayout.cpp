#include "map/CFightLayout.h"

#include "base/CCConsole.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CArmyType.h"
#include "map/BattleMapCore.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CTileManager.h"
#include "map/IBattleHud.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <algorithm>
#include <array>

using namespace cocos2d;

namespace {

constexpr int kRowsPanelTag = 3;
constexpr int kPromptPanelTag = 4;
constexpr int kBubblePanelTag = 5;
constexpr int kBubblePadding = 65;
// The texts of a row: name, army type, attack and defence.
constexpr int kNameTag = 1;
constexpr int kArmyTypeTag = 10;
constexpr int kAttackTag = 3;
constexpr int kDefenceTag = 5;

Node* childOf(Node* parent, int tag)
{
    return parent ? parent->getChildByTag(tag) : nullptr;
}

void setText(Node* row, int tag, const std::string& text)
{
    if (auto* label = dynamic_cast<ui::Text*>(childOf(row, tag)))
        label->setString(text);
}

void setVisible(Node* node, bool shown)
{
    if (node)
        node->setVisible(shown);
}

} // namespace

CFightLayout::CFightLayout() = default;

CFightLayout::~CFightLayout()
{
    UnbindWidgets();
}

void CFightLayout::OnTileTapped(CMapTile*, float, float) {}

CMapSprite* CFightLayout::FindEnemyUnit(int unitId) const
{
    const auto it = std::find_if(m_enemyUnits.begin(), m_enemyUnits.end(),
                                 [unitId](const CMapSprite* u) { return u && u->m_unitId == unitId; });
    return it == m_enemyUnits.end() ? nullptr : *it;
}

void CFightLayout::BindWidgets()
{
    IBattleHud* hud = CurrentBattleHud();
    if (hud == nullptr)
        return;
    m_rowsPanel = childOf(hud->LogGroup(), kRowsPanelTag);
    m_promptPanel = childOf(hud->ForecastGroup(), kPromptPanelTag);
    Node* promptBody = childOf(m_promptPanel, 0);
    m_promptText = dynamic_cast<ui::Text*>(childOf(promptBody, 0));
    for (int i = 0; i < 2; ++i) {
        m_promptButtons[i] = dynamic_cast<ui::Button*>(childOf(promptBody, i + 1));
        if (m_promptButtons[i])
            m_promptButtons[i]->addClickEventListener([this, i](Ref*) { OnPromptButton(i + 1); });
    }
    m_bubblePanel = childOf(hud->TroopGroup(), kBubblePanelTag);
    m_bubbleText = dynamic_cast<ui::Text*>(childOf(m_bubblePanel, 0));
    // Held while bound: the layout may outlast the screen that made them.
    for (Node* panel : {m_rowsPanel, m_promptPanel, m_bubblePanel})
        if (panel)
            panel->retain();
    setVisible(m_rowsPanel, false);
    for (int slot = 0; slot < kRowsPerPage; ++slot)
        setVisible(childOf(m_rowsPanel, slot), false);
}

void CFightLayout::UnbindWidgets()
{
    for (ui::Button*& button : m_promptButtons) {
        if (button)
            button->addClickEventListener(nullptr);
        button = nullptr;
    }
    for (Node* panel : {m_rowsPanel, m_promptPanel, m_bubblePanel}) {
        if (panel) {
            panel->setVisible(false);
            panel->release();
        }
    }
    m_promptShown = false;
    m_rowsPanel = m_promptPanel = m_bubblePanel = nullptr;
    m_promptText = m_bubbleText = nullptr;
}

void CFightLayout::ShowPrompt(int textId)
{
    m_promptId = textId;
    ShowPrompt(std::string(CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(textId))));
}

void CFightLayout::ShowPrompt(const std::string& text)
{
    m_promptTextValue = text;
    m_promptShown = true;
    if (m_promptText)
        m_promptText->setString(text);
    setVisible(m_promptPanel, true);
    setVisible(m_rowsPanel, false);
    setVisible(m_bubblePanel, false);
    m_answer = 0;
}

void CFightLayout::OnPromptButton(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    m_answer = tag;
    m_promptShown = false;
    setVisible(m_promptPanel, false);
}

void CFightLayout::FillRowWidget(int slot, const TRow* row)
{
    Node* widget = childOf(m_rowsPanel, slot);
    setVisible(widget, row != nullptr);
    if (widget == nullptr || row == nullptr)
        return;
    const CArmyType* type = row->member ? row->member->getArmyType() : nullptr;
    setText(widget, kNameTag, row->generalName);
    setText(widget, kArmyTypeTag, type ? type->getName() : "");
    setText(widget, kAttackTag, std::to_string(type ? type->ShortAttack : 0));
    setText(widget, kDefenceTag, std::to_string(type ? type->ShortDefense : 0));
}

void CFightLayout::ShowPage(int row)
{
    m_pageStart = row < 0 ? 0 : row - row % kRowsPerPage;
    for (int slot = 0; slot < kRowsPerPage; ++slot) {
        const auto index = static_cast<std::size_t>(m_pageStart + slot);
        FillRowWidget(slot, index < m_rows.size() ? &m_rows[index] : nullptr);
    }
}

void CFightLayout::DimRows()
{
    ShowPage(m_pageStart);
    for (int slot = 0; slot < kRowsPerPage; ++slot)
        if (Node* widget = childOf(m_rowsPanel, slot))
            widget->setColor(Color3B(80, 80, 80));
    setVisible(m_rowsPanel, true);
}

void CFightLayout::HighlightRow(int row)
{
    ShowPage(row);
    for (int slot = 0; slot < kRowsPerPage; ++slot)
        if (Node* widget = childOf(m_rowsPanel, slot))
            widget->setColor(m_pageStart + slot == row ? Color3B(255, 255, 255) : Color3B(80, 80, 80));
}

void CFightLayout::ShowBubble(const std::string& text)
{
    m_bubbleTextValue = text;
    if (m_bubbleText)
        m_bubbleText->setString(text);
    if (m_bubblePanel) {
        const float width = m_bubbleText ? m_bubbleText->getContentSize().width : 0.0f;
        m_bubblePanel->setContentSize(Size(width + kBubblePadding, m_bubblePanel->getContentSize().height));
    }
    setVisible(m_bubblePanel, true);
}

int CFightLayout::EdgeOfTile(int column, int row)
{
    const bool middleColumns = column >= 2 && column <= 21;
    if (row >= 0 && row <= 11 && middleColumns)
        return 3;
    if (row >= 2 && row <= 21 && (column == 0 || column == 1))
        return 2;
    if (row >= 2 && row <= 21 && (column == 22 || column == 23))
        return 0;
    if ((row == 22 || row == 23) && middleColumns)
        return 1;
    return -1;
}

int CFightLayout::FacingOfEdge(int edge)
{
    static constexpr int kFacing[4] = {3, 0, 1, 2};
    return edge >= 0 && edge < 4 ? kFacing[edge] : kFacing[0];
}

int CFightLayout::FindDeploymentEdge(int group) const
{
    const CTileManager* tiles = m_layer ? m_layer->GetTileManager() : nullptr;
    std::array<int, 4> counts{};
    for (int row = 0; tiles && row < kBattleMapSide; ++row)
        for (int column = 0; column < kBattleMapSide; ++column) {
            const CMapTile* tile = tiles->GetTile(column, row);
            const int edge = EdgeOfTile(column, row);
            if (tile && tile->role == kTileRoleDeploy && tile->p0 == group && edge >= 0)
                ++counts[static_cast<std::size_t>(edge)];
        }
    int best = 0;
    for (int edge = 1; edge < 4; ++edge)
        if (counts[static_cast<std::size_t>(edge)] > counts[static_cast<std::size_t>(best)])
            best = edge;
    return best;
}

bool CFightLayout::IsOnMap(const CMapSprite* unit) const
{
    const auto& units = m_layer->m_unitSprites;
    return std::find(units.begin(), units.end(), unit) != units.end();
}

void CFightLayout::ParkUnplacedUnits()
{
    if (m_layer == nullptr)
        return;
    auto park = [this](CMapSprite*& unit, int side) {
        if (unit && !unit->m_inPool && !IsOnMap(unit)) {
            cocos2d::log("Deployment: unit %d of side %d found no free tile and stays off the map", unit->m_unitId,
                         side);
            CMapObjectPool::getInstance()->releaseUnitSprite(unit);
            ++m_unplaced;
        }
        unit = nullptr; // the map or the pool holds it from here on
    };
    for (TRow& row : m_rows)
        park(row.unit, kSideFirst);
    for (CMapSprite*& unit : m_enemyUnits)
        park(unit, kSideSecond);
    m_enemyUnits.clear();
}
