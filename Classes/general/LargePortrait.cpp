/*
 * Reads the upgrade table's rows into records, chooses from such a record what the upgraded
 * portrait shows, and composes picture paths. readUpgradeRow fills the record that chooseUpgraded
 * takes later. pictureChain and storyPictureExists both build the story path with storyPicture, so
 * they judge the same file. The disk is never touched directly: existence is asked through the
 * context's exists callback.
 */
#include "general/LargePortrait.h"

#include "common/ConfigTable.h"
#include "general/CGeneralManager.h"
#include "general/StoryFolderName.h"

#include <cstdlib>

namespace largeportrait {
namespace {

constexpr const char* kSuffixes[TPortraitUpgrade::kVariants] = {"", "1", "2", "3"};
constexpr int kFirstOwnPicture = 6000;
constexpr int kLastOwnPicture = 7999;

std::string column(const char* name, int k)
{
    // k indexes kSuffixes and must lie in 0..3; column("portraitID", 2) gives "portraitID2".
    return std::string(name) + kSuffixes[k];
}

// "x,y"; a lone number or nothing is (0, 0) for the missing part.
void readOffset(const std::string& text, float& x, float& y)
{
    // atof stops at the comma, so "12,-5" gives x = 12 here and y = -5 from the text after it.
    x = static_cast<float>(std::atof(text.c_str()));
    const std::size_t comma = text.find(',');
    y = comma == std::string::npos ? 0.f : static_cast<float>(std::atof(text.c_str() + comma + 1));
}

std::string picture(const std::string& base, const std::string& folder, const char* extension, int number)
{
    return base + folder + "/" + std::to_string(number) + "." + extension;
}

std::string storyPicture(const std::string& folder, const char* extension, int number, const TPortraitContext& c)
{
    // The name is tested before it is joined; the empty result counts as a missing picture in
    // exists().
    if (!isSingleFolderName(c.storyName))
        return "";
    // writablePath is joined with no separator added, so it must already end with one.
    return picture((c.officialStage ? "story/" : c.writablePath) + c.storyName + "/", folder, extension, number);
}

bool exists(const TPortraitContext& c, const std::string& path)
{
    // A context without a callback finds nothing; the test also keeps an empty std::function from
    // being called, which would throw.
    return !path.empty() && c.exists && c.exists(path);
}

} // namespace

void readUpgradeRow(const CConfigRow& row, TPortraitUpgrade& out)
{
    for (int k = 0; k < TPortraitUpgrade::kVariants; ++k) {
        TPortraitVariant& v = out.variants[k];
        v.portraitID = row.getInt(column("portraitID", k).c_str());
        v.portraitName = row.getInt(column("portraitName", k).c_str());
        readOffset(row.getString(column("offSetPosition", k).c_str()), v.offsetX, v.offsetY);
    }
    // The record's own id repeats variant 0, so this has to follow the loop. upgradedPortraitId
    // reads this field, not the variants.
    out.portraitID = out.variants[0].portraitID;
    out.background = row.getInt("Portraitbg");
}

int standardPictureNumber(int portraitId, int generalId)
{
    return portraitId >= kFirstOwnPicture && portraitId <= kLastOwnPicture ? portraitId : generalId;
}

bool storyPictureExists(const std::string& folder, const char* extension, int number, const TPortraitContext& c)
{
    return exists(c, storyPicture(folder, extension, number, c));
}

std::string pictureChain(const std::string& folder, const char* extension, int number, const TPortraitContext& c)
{
    const std::string story = storyPicture(folder, extension, number, c);
    if (exists(c, story))
        return story;
    const std::string own = picture("res/", folder, extension, number);
    if (exists(c, own))
        return own;
    // Picture 0 is returned untested, so the result is never empty but may name a file that does
    // not exist.
    return picture("res/", folder, extension, 0);
}

TUpgradedChoice chooseUpgraded(const TPortraitUpgrade* record, int chosen, int officeClass, bool male)
{
    TUpgradedChoice c;
    if (record == nullptr) {
        // The generic pictures by office class and sex; they take no offset of their own.
        c.picture = officeClass == 0 ? (male ? 10001 : 10003) : (male ? 10002 : 10004);
        return c;
    }
    c.hasRecord = true;
    c.background = record->background;
    // Starts at 1 because box 0 is shown by default. Boxes and background are set before the range
    // test below, so they hold even for a bad variant.
    for (int k = 1; k < TPortraitUpgrade::kVariants; ++k)
        c.boxShown[k] = record->variants[k].portraitID != -1;
    c.variant = chosen;
    // A chosen value of 4 is still stored in variant, while the picture stays 0 and the name
    // picture -1; check the range before using variant as an index.
    if (chosen < 0 || chosen >= TPortraitUpgrade::kVariants)
        return c;
    const TPortraitVariant& v = record->variants[chosen];
    c.picture = v.portraitID;
    c.namePicture = v.portraitName;
    c.offsetX = v.offsetX;
    c.offsetY = v.offsetY;
    return c;
}

std::string backgroundPath(int background)
{
    if (background >= 1 && background <= 5)
        return "res/generalportrait_upgrade/Portraitbg" + std::to_string(background) + ".qmx";
    return "res/generalportrait_upgrade/Portraitbg.qmx";
}

} // namespace largeportrait
