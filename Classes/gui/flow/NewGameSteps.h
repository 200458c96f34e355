#pragma once

#include "game/orders/NewCampaign.h"

#include <functional>
#include <string>
#include <vector>

// The parts of a new game's start that need no screen: the settings record's choices copied into the
// campaign, the drellmoor content's general placement file, and the editors' hooks of the camp selection.

// The new game's choices of the settings record (options 1..30, preset, rules, score) into the campaign's
// settings.
void copyNewGameSettings();

using orders::TGeneralPlacement;

// Reads a placement file's text: the document is an object whose first member is an array of objects with
// the integers ID (1..9,999), state and city (a missing one reads as 0). A document of another shape gives no
// entry; an element that is not an object, holds a member of another type or names an id outside 1..9,999
// is skipped. False only when the text is not JSON.
bool parseGeneralPlacements(const std::string& text, std::vector<TGeneralPlacement>& out);

// "dlc/drellmoor/<folder>/generalstate.txt" with the drellmoor content on: each entry's general leaves his
// city, takes the state and joins the city as officer (3) or free general (2), or stays in none. Entries
// naming no general or no city are skipped; a file that is not JSON stops the program (authored data).
void applyContentGeneralStates(const std::string& folder);

// What the custom-general editor, the item import and the item editor give the camp selection. The custom
// generals' start steps are the real ones; the game's start installs the screens' own hooks, and until then
// the defaults only record that they were asked, so that a test without the screens sees the steps.
struct NewGameEditorHooks {
    std::function<void()> applyImports;
    std::function<void()> clearImports;
    std::function<void()> placeFreeGenerals;
    std::function<void()> linkGeneralRelations;
    std::function<void()> openGeneralEditor;
    // The camp selection's way back to the custom-general editor from a city pick on the map.
    std::function<void()> returnToGeneralEditor;
    std::function<void()> openItemImport;
};
// The hooks in use (the recording defaults until a test or an editor installs others).
NewGameEditorHooks& newGameEditorHooks();
// What the default hooks were asked, in order ("applyImports", "placeFreeGenerals", ...).
std::vector<std::string>& newGameHookCalls();

// The workshop sharing screen, reached through this seam until it is built: the default logs the request.
using ScenarioShareOpener = std::function<void(const std::string& name, const std::string& description,
                                               const std::string& folderPath)>;
ScenarioShareOpener setScenarioShareOpener(ScenarioShareOpener opener);
void openScenarioShare(const std::string& name, const std::string& description, const std::string& folderPath);
