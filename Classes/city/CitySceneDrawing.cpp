#include "city/CitySceneDrawing.h"

#include "common/ScrambledImage.h"
#include "system/SetInfo.h"
#include "world/CCampManager.h"

#include "platform/CCFileUtils.h"

namespace {

constexpr int kUpgradedCityContent = 4;
constexpr int kSurfaces = 10;

// Surfaces 1, 6 and 9 keep their landscape in winter; the others have a snowy one.
constexpr const char* kLandscapes[kSurfaces][4] = {
    {"0.jpg", "0.jpg", "0.jpg", "0_1.jpg"}, {"1.jpg", "1.jpg", "1.jpg", "1.jpg"},
    {"2.jpg", "2.jpg", "2.jpg", "2_1.jpg"}, {"3.jpg", "3.jpg", "3.jpg", "3_1.jpg"},
    {"4.jpg", "4.jpg", "4.jpg", "4_1.jpg"}, {"5.jpg", "5.jpg", "5.jpg", "5_1.jpg"},
    {"6.jpg", "6.jpg", "6.jpg", "6.jpg"},   {"7.jpg", "7.jpg", "7.jpg", "7_1.jpg"},
    {"8.jpg", "8.jpg", "8.jpg", "8_1.jpg"}, {"9.jpg", "9.jpg", "9.jpg", "9.jpg"}};

bool exists(const std::string& path)
{
    return cocos2d::FileUtils::getInstance()->isFileExist(path);
}

std::string formatted(const char* format, int level, int season)
{
    char path[64];
    std::snprintf(path, sizeof path, format, citySceneFolder(), level, season);
    return path;
}

TEffectVertex vertex(float x, float y, float u, float v)
{
    TEffectVertex out;
    out.x = x;
    out.y = y;
    out.u = u;
    out.v = v;
    return out;
}

std::array<TEffectVertex, 4> quad(float u, float v)
{
    return {vertex(0, 0, 0, 0), vertex(kSceneWidth, 0, u, 0), vertex(0, kSceneHeight, 0, v),
            vertex(kSceneWidth, kSceneHeight, u, v)};
}

} // namespace

const char* citySceneFolder()
{
    return "cityscence";
}

bool upgradedCityPicturesOn()
{
    return CCampManager::getInstance()->isDlcEnabled(kUpgradedCityContent) && theSetInfo().DLCMainCity == 1;
}

const char* landscapeName(int surface, int season)
{
    const int row = surface >= 0 && surface < kSurfaces ? surface : 0;
    const int column = season >= 0 && season < 4 ? season : 0;
    return kLandscapes[row][column];
}

std::string landscapePath(int surface, int season)
{
    char path[64];
    std::snprintf(path, sizeof path, "%s/areabk/%s", citySceneFolder(), landscapeName(surface, season));
    if (exists(path))
        return path;
    return std::string(citySceneFolder()) + "/areabk/0.jpg";
}

CityPicturePaths cityPicturePaths(int level, int season)
{
    const int pictureSeason = season == 1 ? 0 : season;
    // A world that ships no upgraded pictures shows its plain ones rather than none.
    const bool upgraded =
        upgradedCityPicturesOn() && (exists(formatted("%s/city_1/city_%d_%d.qmx", level, pictureSeason)) ||
                                     exists(formatted("%s/city_1/city_%d_%d.qmx", 0, 0)));
    if (upgraded)
        setScrambledImagesEnabled(true);
    const char* picture = upgraded ? "%s/city_1/city_%d_%d.qmx" : "%s/city/city_%d_%d.jpg";
    const char* mask = upgraded ? "%s/city_1/city_%d_%d_a.qmx" : "%s/city/city_%d_%d_a.jpg";
    CityPicturePaths paths{formatted(picture, level, pictureSeason), formatted(mask, level, pictureSeason)};
    // The test is made on the picture only: a level with a picture and no mask keeps its own picture.
    if (!exists(paths.picture))
        paths = {formatted(picture, 0, 0), formatted(mask, 0, 0)};
    return paths;
}

std::array<float, 4> seasonTint(int season)
{
    if (season == 1)
        return {1.2f, 1.2f, 1.2f, 1.f};
    return {1.f, 1.f, 1.f, 1.f};
}

std::array<TEffectVertex, 4> landscapeQuad()
{
    return quad(1, 1);
}

std::array<TEffectVertex, 4> cityQuad()
{
    return quad(1920.f / 2048.f, 1080.f / 2048.f);
}

cocos2d::Mat4 citySceneProjection(const cocos2d::Mat4& transform, float windowWidth, float windowHeight)
{
    const float s = transform.m[0];
    const float tx = transform.m[12];
    const float ty = transform.m[13];
    cocos2d::Mat4 ortho;
    cocos2d::Mat4::createOrthographicOffCenter(0, windowWidth, windowHeight, 0, -1, 1, &ortho);
    cocos2d::Mat4 move;
    cocos2d::Mat4::createTranslation(tx + 960 * s, windowHeight - ty - 1620 * s, 0, &move);
    cocos2d::Mat4 scale;
    cocos2d::Mat4::createScale(s, s, s, &scale);
    return ortho * move * scale;
}
