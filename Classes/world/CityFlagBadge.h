#pragma once

namespace cocos2d {
class Node;
}
class CCamp;

// The owner's banner on a city's map button: the screen framework's camp flag icon.
cocos2d::Node* createCityFlagBadge();
void setCityFlagBadgeCamp(cocos2d::Node* badge, const CCamp* camp);
