/*
 * Connects the new-general editor with the camp selection through callbacks, so that neither has
 * to call the other directly. The functions capture nothing and look their screen up at each call;
 * when it is missing they do nothing, or answer false. Only openGeneralEditor goes through
 * getInstance; the others use existing().
 */
#include "launch/GeneralEditorHooks.h"

#include "gui/editors/CNewEditorUI.h"
#include "gui/flow/CCampSelectUI.h"
#include "gui/flow/NewGameSteps.h"

void installGeneralEditorHooks()
{
    CNewEditorUI::CampSelection selection;
    selection.takeReloadRequest = [] {
        CCampSelectUI* select = CCampSelectUI::existing();
        if (select == nullptr)
            return false;
        // Reading the request also clears it, so one request makes the editor read its list again
        // once, however often it asks.
        const bool reload = select->editorResetPending != 0;
        select->editorResetPending = 0;
        return reload;
    };
    selection.showForPick = [](bool picking) {
        if (CCampSelectUI* select = CCampSelectUI::existing())
            select->showForEditorPick(picking);
    };
    selection.selectCamp = [](CCamp* camp) {
        if (CCampSelectUI* select = CCampSelectUI::existing())
            select->selectCamp(camp);
    };
    selection.hideAfterPick = [] {
        if (CCampSelectUI* select = CCampSelectUI::existing())
            select->hideAfterEditorPick();
    };
    CNewEditorUI::setCampSelection(std::move(selection));
    NewGameEditorHooks& hooks = newGameEditorHooks();
    hooks.openGeneralEditor = [] {
        if (CNewEditorUI* editor = CNewEditorUI::getInstance())
            editor->open();
    };
    hooks.returnToGeneralEditor = [] {
        if (CNewEditorUI* editor = CNewEditorUI::existing())
            editor->endCityPick(false);
    };
}
