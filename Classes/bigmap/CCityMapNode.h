#pragma once

namespace cocos2d {
class Node;
}

class CCity;

// Binds the city to the button of tag id under buttonRoot and the land picture under areaRoot (tag id, 59 for
// every city past 58): the button takes the game's skin and the city's name, clicks reach the city, and the
// owner's flag shows. The city keeps the drawing as its map area.
void createCityMapNode(CCity& city, cocos2d::Node* buttonRoot, cocos2d::Node* areaRoot);
// Every city on the world map's root: the buttons under tag 1, the land pictures under tag 0.
void createCityMapNodes(cocos2d::Node* root);
// 0, 1, 2 or 3: the row of the relation and sub-camp pictures a city's icon takes.
int cityMapIconCategory(int cityId);
