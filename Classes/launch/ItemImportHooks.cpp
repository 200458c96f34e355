/*
 * Fills the item-import members of the hook record that installGeneralEditorHooks also writes to;
 * the two set different members, so either may run first.
 */
#include "launch/ItemImportHooks.h"

#include "editor/NewItemList.h"
#include "general/CGameItem.h"
#include "gui/editors/CItemImportUI.h"
#include "gui/flow/CCampSelectUI.h"
#include "gui/flow/NewGameSteps.h"

void installItemImportHooks()
{
    NewGameEditorHooks& hooks = newGameEditorHooks();
    // Each hook notes its step as the camp selection's own steps do, so the start's order stays visible.
    hooks.openItemImport = [] {
        newGameHookCalls().emplace_back("openItemImport");
        CCampSelectUI* select = CCampSelectUI::existing();
        CItemImportUI* screen = CItemImportUI::getInstance();
        if (select == nullptr || screen == nullptr)
            return;
        // A reference to the selection's own list: what is added here stays with the selection.
        // The list is filled only while empty, so opening the import again does not double the
        // items.
        std::vector<CGameItem*>& candidates = select->importCandidates();
        if (candidates.empty()) {
            CNewItemTable& table = newItemTable();
            table.readNewItems(newItemListPath());
            for (const auto& entry : table.items())
                candidates.push_back(new CGameItem(entry.second));
        }
        // This callback keeps the pointer found at opening instead of looking the selection up
        // again, so the selection must outlive it.
        screen->show(candidates, [select] { select->clearImportCandidates(); });
    };
    hooks.applyImports = [] {
        newGameHookCalls().emplace_back("applyImports");
        if (CItemImportUI* screen = CItemImportUI::existing())
            screen->applyImports();
    };
    hooks.clearImports = [] {
        newGameHookCalls().emplace_back("clearImports");
        if (CItemImportUI* screen = CItemImportUI::existing())
            screen->reset();
    };
}
