#pragma once

// Every widget of "battlefield.csb" that the battle code looks up by tag, as tag paths from the screen's root
// (group0 is 0, group1 is 1; under group0 the info, button, troop, end and log groups are 0..4; under group1
// the forecast and bubble groups are 5 and 6). Checked when the display is built, so that a missing tag is
// reported there instead of becoming a null pointer later.

#include <string>
#include <vector>

namespace cocos2d {
class Node;
}

// The paths, each as "0/0/600/3".
const std::vector<std::string>& battleHudTagPaths();
// The node at a tag path, or null.
cocos2d::Node* findByTagPath(cocos2d::Node* root, const std::string& path);
// The first path of the list missing under the root; empty when every one is there.
std::string firstMissingHudTag(cocos2d::Node* root);
