#pragma once

namespace cocos2d {
class Node;
}

// The world screen shows the campaign on the big map: the drawer draws the ground, the water and the markers
// under the screen's layer of city buttons, flags and outlines, and that layer follows the drawer's view.
// The layer is laid out on a schematic grid that puts world cell (c, r) at (15 c + 40, 1040 - 12.5 r).
namespace bigmapworld {

inline constexpr float kLayoutCellX = 15.f;
inline constexpr float kLayoutOriginX = 40.f;
inline constexpr float kLayoutCellY = 12.5f;
inline constexpr float kLayoutOriginY = 1040.f;

// Puts the drawer under the map layer of the screen (once; it moves with the screen).
void attach(cocos2d::Node* screen);
// Loads the big map's pictures, sprites and geometries; nothing while they are loaded, so a second load never
// adds a second set.
void loadResources();
bool resourcesLoaded();
// Loads the resources when they are not loaded, centres the view on the player's capital and opens the map's
// input.
void open();
// Gives the map's resources back (the end of a game, a battle map; tests).
void releaseResources();
// Places the layer so that every city button stands on its city of the drawer's view, at the view's size.
void follow(cocos2d::Node* map);
// Takes the drawer off the screen before the screen is destroyed (the drawer is kept for the run).
void detach();

} // namespace bigmapworld
