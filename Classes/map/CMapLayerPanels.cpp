// The battle screen's panels, log and talk bubbles as the layer drives them: the battle screen makes the
// panels when a battle opens; the layer refreshes them, describes the tile under the mouse and moves the
// bubbles it shows.

#include "map/CMapLayer.h"

#include "map/CTalkBubble.h"
#include "map/IBattleHud.h"
#include "map/IBattlePanels.h"

#include <algorithm>

void CMapLayer::RefreshInfoPanel()
{
    IBattleHud* hud = CurrentBattleHud();
    if (IBattleInfoPanel* panel = hud ? hud->InfoPanel() : nullptr)
        panel->Refresh();
}

void CMapLayer::ShowTilePanels(const CMapTile* tile)
{
    IBattleHud* hud = CurrentBattleHud();
    if (hud == nullptr)
        return;
    if (IBattleInfoPanel* panel = hud->InfoPanel())
        panel->ShowTileInfo(tile);
    if (IBattleTroopPanel* troops = hud->TroopPanel())
        troops->ShowTile(tile);
    if (IBattleTroopPanel* weapons = hud->WeaponPanel())
        weapons->ShowTile(tile);
}

void CMapLayer::StepTalkBubbles(float dt)
{
    auto expired = std::remove_if(m_floatingLabels.begin(), m_floatingLabels.end(), [dt](CTalkBubble* bubble) {
        if (updateTalkBubble(bubble, dt) != 0)
            return false;
        releaseTalkBubble(bubble);
        return true;
    });
    m_floatingLabels.erase(expired, m_floatingLabels.end());
}

void CMapLayer::ReleaseTalkBubbles()
{
    for (CTalkBubble* bubble : m_floatingLabels)
        releaseTalkBubble(bubble);
    m_floatingLabels.clear();
}

void CMapLayer::OnMouseMove(float screenX, float screenY)
{
    if (m_tileManager == nullptr || m_released)
        return;
    const TMapPoint point = ScreenToMap(screenX, screenY);
    ShowTilePanels(PickTile(point.x, point.y));
}
