#pragma once

namespace cocos2d {
class Node;
}

// Where the shared pop-ups (option lists, element tables) live: the top layer of dialogs, where the screen z
// counter orders them with the frames they open from. Before that layer is on stage, the running scene. A
// pop-up its caller put into a screen of its own is left where it is.
void attachPopup(cocos2d::Node* popup);
