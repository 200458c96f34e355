#pragma once

#include <functional>
#include <string>

// Where a general's picture lies for an icon id: the game's pictures below 8,000 (or their upgraded forms),
// the current story's pictures for 8,000..9,999. Composed faces (10,000 and above) are drawn, not found.
struct TPortraitContext {
    bool upgradedPortraits = false; // content switch 4 of the campaign
    int dlcPortrait = 0;            // the settings' choice of upgraded pictures
    bool officialStage = true;
    std::string storyName;
    std::string writablePath;
    bool extraPictures = false; // the platform's extra pictures ("newavatar/")
    // Tells whether a picture path exists; every resolution asks only through it.
    std::function<bool(const std::string&)> exists;
};

// The context of the running campaign and settings.
TPortraitContext currentPortraitContext();
// The upgraded portrait of a general's id, or 0 for none (content switch 4 assumed on).
int upgradedPortraitId(int generalId);
// The path to try first. With testFirst set, a first path that does not exist falls back to picture 0 before
// the extra-picture step. A story name that is not one plain folder gives no story path (empty).
std::string resolvePortraitPath(int iconId, const TPortraitContext& context, bool testFirst);
// The path the portrait widget shows for an icon id in the running game (no existence test).
std::string getPortraitPathOf(int iconId);
