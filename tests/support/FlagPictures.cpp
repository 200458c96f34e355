/*
 * Writes a background and a mask picture into a folder, puts that folder first in the search paths
 * and drops the flag pictures already read, so the next flag loads these. The destructor restores
 * the paths before it purges, so that later flags do not find the test's pictures again.
 */
#include "FlagPictures.h"

#include "gui/widgets/CNameFlag.h"

#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"

#include <filesystem>

namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 55;

void writePicture(const std::string& path, bool mask)
{
    std::vector<unsigned char> pixels(kWidth * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Four bytes a pixel, row after row: x 2, y 1 starts at byte (50 + 2) * 4 = 208.
            unsigned char* p = &pixels[(y * kWidth + x) * 4];
            const bool white = y < TestFlagPictures::kMaskRows;
            const unsigned char grey[4] = {80, 80, 80, 255};
            // Only alpha differs between the mask's rows: 255 in rows 0 to 27, 0 in rows 28 to 54.
            const unsigned char masked[4] = {255, 255, 255, static_cast<unsigned char>(white ? 255 : 0)};
            const unsigned char* value = mask ? masked : grey;
            std::copy(value, value + 4, p);
        }
    cocos2d::Image image;
    image.initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), kWidth, kHeight, 8);
    // The false keeps the alpha channel, without which the mask would be white all over.
    image.saveToFile(path, false);
}

} // namespace

TestFlagPictures::TestFlagPictures(const std::string& folder)
{
    const std::string pictures = folder + "/res/elements/a1";
    std::filesystem::create_directories(pictures);
    writePicture(pictures + "/flag_bk.png", false);
    writePicture(pictures + "/flag_fg.png", true);
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    m_previousPaths = files->getSearchPaths();
    files->addSearchPath(folder, true);
    // A flag made by an earlier test may have read the shipped pictures already.
    CNameFlag::purgePictures();
}

TestFlagPictures::~TestFlagPictures()
{
    cocos2d::FileUtils::getInstance()->setSearchPaths(m_previousPaths);
    CNameFlag::purgePictures();
}
