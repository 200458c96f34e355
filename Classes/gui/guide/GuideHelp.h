#pragma once

namespace cocos2d {
class Node;
}

// The help button of a command page and the guide of its first visit. Each page names itself by a guide
// index (0..68); the settings remember which first-visit guides were given, bit n of nd0, nd1 or nd2.
inline constexpr int kHelpButtonTag = 188888;
inline constexpr int kGuideIndexCount = 69;

// False outside 0..68.
bool isGuideShown(int guide);
// Sets or clears the flag and saves the settings; an index outside 0..68 changes and saves nothing.
void setGuideShown(int guide, bool shown);
// The node's child 188888 becomes the page's help button: during a campaign a click asks the tutorial
// script manager for the page's guide. It stands at the node's top right corner, where (1844, 1045) lies in
// the 1920 x 1080 design.
void bindHelpButton(cocos2d::Node* node, int guide);
// The page's guide on its first visit, unless the player turned the automatic help off.
void startFirstVisitGuide(cocos2d::Node* node, int guide);
