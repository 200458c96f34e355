#pragma once

// What the page tests ask of a page's screen file and of the frames' page registry.
#include "gui/framework/ScreenPattern.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/pages/TabPages.h"

#include "2d/CCNode.h"

#include <string>
#include <vector>

namespace pagetest {

// The tag paths that lead nowhere in the screen file as a page loads it ("/120/4/0" for each), in order.
inline std::vector<std::string> missingScreenPaths(const char* screenFile, const std::vector<std::vector<int>>& paths)
{
    std::vector<std::string> missing;
    cocos2d::Node* holder = cocos2d::Node::create();
    cocos2d::Node* root = loadScreenLayout(holder, screenFile);
    if (root == nullptr)
        return {std::string("no screen file ") + screenFile};
    for (const std::vector<int>& path : paths) {
        cocos2d::Node* node = root;
        std::string where;
        for (int tag : path) {
            where += "/" + std::to_string(tag);
            node = node ? node->getChildByTag(tag) : nullptr;
        }
        if (node == nullptr)
            missing.push_back(where);
    }
    return missing;
}

// The node the frames get when they ask for a page kind.
inline cocos2d::Node* framePageOfKind(int kind)
{
    cocos2d::Node* node = nullptr;
    CComboProtocol* protocol = nullptr;
    createTabPage(kind, node, protocol);
    return node != nullptr && dynamic_cast<CComboProtocol*>(node) == protocol ? node : nullptr;
}

} // namespace pagetest
