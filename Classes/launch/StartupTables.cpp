#include "launch/StartupTables.h"

#include "common/BannedWordFilter.h"
#include "general/PortraitLookupLink.h"
#include "gui/framework/WidgetTips.h"
#include "launch/GameData.h"

namespace {

bool s_loaded = false;

} // namespace

void loadStartupTables()
{
    // The data managers keep what they read for the run; a second load would only append to their lists.
    if (s_loaded)
        return;
    s_loaded = true;
    initGameData();
    loadBannedWords();
    loadTipBindings();
    // The screens' general heads take their pictures from the portrait manager from now on.
    installPortraitLookup();
}

bool startupTablesLoaded()
{
    return s_loaded;
}
