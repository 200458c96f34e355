#pragma once

// Steps on the battle map that several journeys share: where a tile is drawn, dragging the field until a tile
// can be clicked, clicking a tile, the units of a side, the command menu's buttons and entries, and the way
// from a new game onto the battle map by the desk's troop dispatch and the formation screen.

#include <cstddef>
#include <string>
#include <vector>

class CCity;
class CMapLayer;
class CMapSprite;
class CMapTile;
class CWork;
struct CMenuEntry;

namespace cocos2d {
class Node;
}

namespace journey {

class Journey;
struct WindowPoint;

// A screenshot of the step kept (and not looked at here).
void keepShot(Journey& j, const std::string& step);

// The last lines the game logged, to show where a battle stood when it stopped.
std::string logTail(const Journey& j, std::size_t count);

// The battle map of the fight in progress, null when none is open (or it was released).
CMapLayer* openBattle();
// Where the tile's centre is drawn in the window.
WindowPoint windowPointOf(const CMapTile* tile);
// A click at the point reaches the field itself, not a panel of the battle screen over it.
bool onTheField(Journey& j, WindowPoint p);
// The map dragged, as a player drags it, until the tile lies on the field where a click reaches it.
bool bringIntoView(Journey& j, const CMapTile* tile);
// The tile brought into view and clicked, its screenshot kept when asked; false (with the failure named) when it
// cannot be brought into view.
bool clickTile(Journey& j, const CMapTile* tile, const std::string& step, bool keep = false);
// Steps between two tiles along the grid.
int tileDistance(const CMapTile* a, const CMapTile* b);
// The fighting units of a side that stand on the field.
std::vector<CMapSprite*> fighters(const CMapLayer* layer, int side);
// The battle log of the battle screen as one text, its rows joined by blanks where they wrap; empty without one.
std::string battleLogText();
// The command menu's button showing the text, or null.
cocos2d::Node* menuButton(Journey& j, const CMapLayer* layer, const std::string& text);
// The enabled entry of the menu's page and group (of the command when one is given) that acts, or null.
const CMenuEntry* enabledEntry(const CMapLayer* layer, int page, int group, int command = -1);

// The battle map of a fight is open on the battle screen.
bool battleShown();
// What the battle asks of the player, answered as a player would: a question on the battle screen gets its
// "Yes", the day's pages and a duel are answered as on the big map, the month's question sends the forces back
// to the field and its turn is ended on the desk, the first phase of his hands his units to the battle AI
// (once, `appointed` set) before its "End", every later one ends with "End", and the result panel's OK closes
// the battle. False when nothing of it was shown; `steps` numbers the screenshots.
bool answerTheBattle(Journey& j, bool& appointed, int& steps);

// From a new game: the desk's troop dispatch at the capital's garrisoned neighbour, the days until the
// formation screen asks how to fight, its "Battle map", the deployment left to the game ("Yes") and kept,
// until the player's first phase asks for a unit. The march, or null (with the failure named); the target
// city is given back. When `armies` is given, only the first that many armies of the force march.
CWork* reachTheFirstPhase(Journey& j, const std::string& tag, CCity*& target, int armies = 0);

} // namespace journey
