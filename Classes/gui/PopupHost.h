#pragma once

namespace cocos2d {
class Node;
}

// Where the shared pop-ups (option lists, element tables) live: above every screen of the running scene. Until
// the world's top layer exists, that is the running scene itself. A pop-up with a parent is left where it is.
void attachPopup(cocos2d::Node* popup);
