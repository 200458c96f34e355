/*
 * Holds the tag paths that the battle display must contain and walks a node tree along such a
 * path. The list is built once, on first use, and firstMissingHudTag tries its paths in order
 * under a loaded screen. Parents are listed ahead of their children, apart from node 500, so the
 * path reported is the outermost one missing and not one of its descendants. CBattleAllUiManager
 * refuses a screen with a gap and afterwards uses several of these nodes without a null check, so
 * a widget it starts to rely on belongs in the list.
 */
#include "gui/battle/BattleHudTags.h"

#include "2d/CCNode.h"

#include <cstdlib>

namespace {

void add(std::vector<std::string>& out, const std::string& parent, std::initializer_list<int> tags)
{
    for (int tag : tags)
        out.push_back(parent + "/" + std::to_string(tag));
}

void addRange(std::vector<std::string>& out, const std::string& parent, int first, int last)
{
    // Both ends are included: 228 to 236 gives nine paths.
    for (int tag = first; tag <= last; ++tag)
        out.push_back(parent + "/" + std::to_string(tag));
}

std::vector<std::string> buildPaths()
{
    const std::string info = "0/0", buttons = "0/1", troop = "0/2", end = "0/3", logs = "0/4";
    const std::string forecast = "1/5", bubble = "1/6", panel = info + "/0";
    std::vector<std::string> p = {"0", "1", "100", info, buttons, troop, end, logs, forecast, bubble};
    // The display itself.
    add(p, info, {40, 42, 0, 600, 1000, 1001});
    add(p, info + "/40", {0, 1, 3, 5, 7, 9});
    add(p, info + "/42", {0, 1, 3, 5, 7, 9});
    add(p, panel, {598, 1000, 10000, 240, 241, 13, 2, 429, 4, 5, 23, 28, 6, 7, 30, 278, 25, 26, 24, 27, 29, 258, 259});
    add(p, panel + "/1000", {1, 0});
    add(p, panel + "/29", {6, 5, 4, 1, 2});
    add(p, buttons, {10, 11, 12, 100001});
    add(p, buttons + "/12", {0});
    // The command menu.
    add(p, info + "/600", {0, 3, 5});
    // The end group: the end-phase button, the display switch, the speed button and its picture.
    add(p, end, {2});
    add(p, end + "/2", {0, 2, 3});
    add(p, end + "/2/3", {0});
    // The log panel, its buttons and the six rows of the deployment list.
    add(p, logs, {10, 3, 248});
    add(p, logs + "/10", {0});
    // Each row adds its own path and five children, so row 2 gives "0/4/3/2" and then "0/4/3/2/0",
    // "0/4/3/2/1" and so on.
    for (int row = 0; row <= 5; ++row) {
        const std::string r = logs + "/3/" + std::to_string(row);
        p.push_back(r);
        add(p, r, {0, 1, 10, 3, 5});
    }
    // Forecast, prompts, round banner and result.
    add(p, forecast, {8, 914, 249, 9, 333, 4});
    // These rows are tagged from 1, unlike the log and bubble rows, which start at 0.
    for (int row = 1; row <= 5; ++row) {
        const std::string r = forecast + "/8/" + std::to_string(row);
        p.push_back(r);
        add(p, r, {1, 0});
    }
    add(p, forecast + "/914", {451, 903, 905});
    add(p, forecast + "/249", {0});
    add(p, forecast + "/249/0", {1, 2});
    add(p, forecast + "/9", {1});
    add(p, forecast + "/4", {0});
    add(p, forecast + "/4/0", {0, 1, 2});
    // Talk bubbles, the battle-state and date texts.
    add(p, bubble, {424, 800, 801});
    // The HUD puts a text into child 1 of every bubble row it binds and does not test for null, so
    // raising its row count means raising this one too.
    for (int row = 0; row < 20; ++row) {
        const std::string r = bubble + "/424/" + std::to_string(row);
        p.push_back(r);
        add(p, r, {1});
    }
    // The troop panel, the weapon panel and the deployment bubble.
    add(p, troop, {1, 274, 866, 939, 5});
    add(p, troop + "/5", {0});
    const std::string tp = troop + "/1";
    add(p, tp, {240, 1172, 239, 238, 333, 334, 226, 3, 4, 5, 7, 8, 9, 10, 246, 248, 11, 255, 12, 13});
    for (int badge = 20; badge <= 40; ++badge) {
        const std::string b = tp + "/" + std::to_string(badge);
        p.push_back(b);
        add(p, b, {0});
    }
    addRange(p, tp, 228, 236);
    const std::string wp = troop + "/274";
    add(p, wp, {12, 14, 0, 11, 4, 6, 28, 10, 8});
    addRange(p, wp, 15, 23);
    // The placement preview.
    add(p, "500", {0, 1});
    return p;
}

} // namespace

const std::vector<std::string>& battleHudTagPaths()
{
    // The reference stays valid for the rest of the run, and later calls do not build the list
    // again.
    static const std::vector<std::string> paths = buildPaths();
    return paths;
}

cocos2d::Node* findByTagPath(cocos2d::Node* root, const std::string& path)
{
    cocos2d::Node* node = root;
    std::size_t at = 0;
    // Each turn takes one number up to the next slash. For "0/0/600/3" the starts are 0, 2, 4 and
    // 8, and the last part moves the position to the path's length, which ends the loop. A missing
    // child ends it early with null. An empty path gives the root itself, and a part that is not a
    // number reads as tag 0.
    while (node != nullptr && at < path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::string part = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        node = node->getChildByTag(std::atoi(part.c_str()));
        at = slash == std::string::npos ? path.size() : slash + 1;
    }
    return node;
}

std::string firstMissingHudTag(cocos2d::Node* root)
{
    for (const std::string& path : battleHudTagPaths()) {
        // A null root fails on the first path, so the result is "0" and not the empty string that
        // means complete.
        if (findByTagPath(root, path) == nullptr)
            return path;
    }
    return {};
}
