/*
 * Gives the two panel interfaces empty bodies, even for methods declared pure, which a concrete
 * panel must still override but can call by qualified name; IsShown answers false.
 */
#include "map/IBattlePanels.h"

void IBattleInfoPanel::Refresh() {}

void IBattleInfoPanel::ShowTileInfo(const CMapTile* /*tile*/) {}

void IBattleInfoPanel::AppendMarkup(const std::string& /*markup*/) {}

void IBattleInfoPanel::AppendText(const std::string& /*text*/) {}

void IBattleInfoPanel::ClearLog() {}

void IBattleInfoPanel::Release() {}

void IBattleTroopPanel::Init() {}

void IBattleTroopPanel::Release() {}

void IBattleTroopPanel::ShowTile(const CMapTile* /*tile*/) {}

void IBattleTroopPanel::SetSideEmblems(const std::string& /*pictureA*/, const std::string& /*pictureB*/) {}

bool IBattleTroopPanel::IsShown() const
{
    return false;
}
