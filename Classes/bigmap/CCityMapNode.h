#pragma once

namespace cocos2d {
class Node;
}

class CCity;

// The city's name in design pixels: the world screen draws the map at two thirds, so a name reads at the text
// scale's smallest size there.
inline constexpr float kCityNameSize = 18.f;

// Binds the city to the button of tag id under buttonRoot and the land picture under areaRoot (tag id, 59 for
// every city past 58): the button takes the game's skin and the city's name at the size given, its plate as
// the screen file placed it grown to hold the name, clicks reach the city, and the owner's flag shows. The city
// keeps the drawing as its map area.
void createCityMapNode(CCity& city, cocos2d::Node* buttonRoot, cocos2d::Node* areaRoot,
                       float nameSize = kCityNameSize);
// Every city on the world map's root: the buttons under tag 1, the land pictures under tag 0. A screen that
// draws the map smaller than the world screen writes the names larger and has the plates stand apart, each
// one that would cover another's (its name or its flag) moved aside as little as leaves both clear.
void createCityMapNodes(cocos2d::Node* root, float nameSize = kCityNameSize, bool standApart = false);
// 0, 1, 2 or 3: the row of the relation and sub-camp pictures a city's icon takes.
int cityMapIconCategory(int cityId);
