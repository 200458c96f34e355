/*
 * Supplies the icon picker with callbacks instead of lists, so portraits and item icons are looked
 * up when each callback runs.
 */
#include "launch/EditorIconSources.h"

#include "gui/editors/CEditorSelecticonUI.h"
#include "launch/GameData.h"
#include "launch/PortraitIconPools.h"

void installEditorIconSources()
{
    CEditorSelecticonUI::TIconSources sources;
    sources.portraits = [](bool female) { return CPortraitIconPools::getInstance()->pool(female); };
    sources.itemIcons = [] { return itemIconList(); };
    CEditorSelecticonUI::setIconSources(std::move(sources));
}
