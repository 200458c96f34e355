#pragma once

#include <string>

#include "general/PortraitPaths.h"

class CConfigRow;
class CGeneral;
struct TPortraitUpgrade;

// The large portrait of the details page: the standard picture and the upgraded one with its variants.
namespace largeportrait {

// The variant columns of one row of the portrait upgrade table ("", "1", "2", "3" after each name).
void readUpgradeRow(const CConfigRow& row, TPortraitUpgrade& out);

// The standard picture's number: his portrait id when it lies in 6000..7999, else his own id.
int standardPictureNumber(int portraitId, int generalId);
// The first picture that exists of: the running story's "<story>/<folder>/<n>.<ext>", "res/<folder>/<n>.<ext>",
// "res/<folder>/0.<ext>". A story name that is not one plain folder name is never joined into a path.
std::string pictureChain(const std::string& folder, const char* extension, int number, const TPortraitContext& c);
// Whether the first step of the chain (the story's own picture) is the one taken.
bool storyPictureExists(const std::string& folder, const char* extension, int number, const TPortraitContext& c);

// What the upgraded portrait shows for a general: picture, name picture (-1 none), offset, background and the
// variant boxes 1..3 shown. A variant outside 0..3 shows picture 0.
struct TUpgradedChoice {
    bool hasRecord = false;
    int variant = 0;
    int picture = 0;
    int namePicture = -1;
    float offsetX = 0.f;
    float offsetY = 0.f;
    int background = -1;
    bool boxShown[4] = {true, false, false, false};
};
// The record is the general's row of the upgrade table (null without one); chosen is the stored variant.
// Without a record the generic picture of his office class and sex shows at variant 0's place (0, 0).
TUpgradedChoice chooseUpgraded(const TPortraitUpgrade* record, int chosen, int officeClass, bool male);
// "res/generalportrait_upgrade/Portraitbg<n>.qmx" for 1..5, else the plain background.
std::string backgroundPath(int background);

} // namespace largeportrait
