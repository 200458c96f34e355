/*
 * Checks the race's picture sheets in two ways: by counting the frames their plists list, and by
 * playing them through riders, effects and obstacles. Tables of names and frame counts drive the
 * counting, and the action table also supplies the anchors for the darts test. Tests that load a
 * sheet put it into the sprite frame cache shared by the whole process and remove it at their end,
 * so that later tests start without it. The gauge test works differently: it samples pixels and
 * compares their colour with the limits in HorseRaceUI.
 */
#include "BuildPaths.h"
#include "../horserace/RaceFixture.h"

#include "gui/horserace/HorseRaceUI.h"
#include "horserace/CHRAvatarBase.h"
#include "horserace/CHRAvatarManager.h"
#include "horserace/CHREffectManager.h"
#include "horserace/HRAnchorFile.h"
#include "horserace/HRFrameFiles.h"

#include "world/CCamp.h"

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// The sample world's race pictures: the rider models' sheets list every action frame with its coat layer, every
// effect and obstacle sheet the race screen loads is there with its frame count, and the race plays them with
// their times and a rider's coat in his camp's colour.

namespace {

// For a rider action, frames counts one layer only; the model's sheet lists each frame a second
// time for the coat.
struct Sheet {
    const char* name;
    int frames;
};

const Sheet kActions[] = {{"b_stand", 8},           {"b_run", 12},   {"b_attack1", 13},
                          {"b_arrow", 13},          {"b_darts", 13}, {"b_turnroundarrow", 13},
                          {"b_turnrounddarts", 13}, {"b_burst", 10}};

const Sheet kEffects[] = {{"start_line", 4},      {"start_ptr", 13},    {"fly_dust", 8},   {"left", 6},
                          {"right", 6},           {"headarrow", 6},     {"addspeed", 8},   {"subspeed", 8},
                          {"addmp", 13},          {"submp", 13},        {"addsp", 13},     {"addsp_persist", 8},
                          {"subsp", 13},          {"charge", 8},        {"defence", 8},    {"calm", 8},
                          {"sparkfire", 26},      {"thunder", 13},      {"fallstone", 13}, {"fog", 13},
                          {"arrow_to_front", 26}, {"arrow_to_back", 26}};

const Sheet kAvatars[] = {{"soldier", 8}, {"nail", 4}, {"rope", 4}};

class SampleRacePictures : public RaceFixture {
protected:
    void SetUp() override
    {
        RaceFixture::SetUp();
        // The false appends the sample folder behind the fixture's paths, so a file found in those
        // still comes first.
        cocos2d::FileUtils::getInstance()->addSearchPath(VARKELM_DATA_DIR, false);
    }
    // For example, "effect" and "fog" give res/horserace/plist/Plist_hr_effect_fog.plist.
    static std::string sheetPath(const char* kind, const char* name)
    {
        return std::string("res/horserace/plist/Plist_hr_") + kind + "_" + name + ".plist";
    }
    // The frame shows an authored picture (32 x 32 effect cells, 48 x 48 rider cells), not the stand-by frame.
    static bool authored(const cocos2d::Sprite* sprite) { return sprite->getTextureRect().size.width >= 32.0f; }
    // A rider of the camp (painted in colour index 3) on the current riderModel, running one frame.
    CHorseRacePlayer* campRider(int id)
    {
        m_camp.color = 3;
        CGeneral* general = makeGeneral(id);
        general->setCamp(&m_camp);
        // The rider receives the address of anchors, so a test fills that table before calling
        // this and leaves it in place while the rider lives.
        riders.push_back(std::make_unique<CHorseRacePlayer>(track, 0, general, &anchors));
        CHorseRacePlayer* rider = riders.back().get();
        rider->Init();
        rider->StartRun();
        step(1, 0.01f);
        return rider;
    }

private:
    // Generals are given a pointer to this camp, so it is a member and not a local of campRider.
    CCamp m_camp;
};

TEST_F(SampleRacePictures, RiderModelsListEveryActionFrame)
{
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    for (const char* model : {"brannoc", "selvie"}) {
        SCOPED_TRACE(model);
        const std::string folder = std::string("res/generalactionimage/") + model + "/";
        EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist(folder + "maodian.xml"));
        // The table adds up to 8 + 12 + 5 * 13 + 10 = 95 frames, so each model's sheet has to list
        // 190.
        int listed = 0;
        for (const Sheet& action : kActions)
            listed += action.frames;
        // Every frame and its coat layer.
        EXPECT_EQ(countPlistFrames(folder + "solo_00.plist"), 2 * listed);
        cache->addSpriteFramesWithFile(folder + "solo_00.plist");
        for (const Sheet& action : kActions) {
            for (const char* layer : {"bin", "coat"}) {
                char name[128];
                // Frame numbers are zero-based, so this asks for the last frame of each layer:
                // b_run with 12 frames gives brannoc/b_run/bin/011.png.
                std::snprintf(name, sizeof name, "%s/%s/%s/%03d.png", model, action.name, layer, action.frames - 1);
                ASSERT_TRUE(cache->hasSpriteFrame(name)) << name;
                EXPECT_EQ(cache->getSpriteFrameByName(name)->getRect().size, cocos2d::Size(48, 48)) << name;
            }
        }
        cache->removeSpriteFramesFromFile(folder + "solo_00.plist");
    }
}

TEST_F(SampleRacePictures, ARiderPlaysTheAuthoredDartsInHalfASecond)
{
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/generalactionimage/brannoc/solo_00.plist");
    // Fills the table by hand with one anchor per frame, so this test does not depend on the
    // model's anchor file.
    for (const Sheet& action : kActions)
        anchors[action.name].assign(static_cast<std::size_t>(action.frames), cocos2d::Vec2(0.5f, 0.05f));
    riderModel = "brannoc";
    CHorseRacePlayer* rider = addRunner(0);
    int done = 0;
    rider->PlayAction("b_darts", false, [&](const std::string&) { ++done; });
    step(1, 0.01f);
    EXPECT_TRUE(authored(rider->getSprite()));
    // The steps add up to 0.01 + 0.48 = 0.49 s, just short of the end; the next one brings them to
    // 0.52 s, past the half second.
    step(1, 0.48f);
    EXPECT_EQ(done, 0);
    step(1, 0.03f);
    EXPECT_EQ(done, 1);
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
        "res/generalactionimage/brannoc/solo_00.plist");
}

TEST_F(SampleRacePictures, ARiderWearsHisCampsColourOverEveryModelThatHasACoatLayer)
{
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    std::uint8_t colour[4];
    // The same index 3 that campRider gives its camp; the two have to change together.
    CCamp::getCampColor(3, colour);
    // The race's own model, a stand-in and a duel model, whose horseback pictures are in its second sheet.
    for (const auto& [model, sheet] : {std::pair{"selvie", "solo_00"}, {"racer_grey", "solo_00"},
                                      {"ysmera", "solo_01"}}) {
        SCOPED_TRACE(model);
        const std::string plist = std::string("res/generalactionimage/") + model + "/" + sheet + ".plist";
        cache->addSpriteFramesWithFile(plist);
        anchors = loadRaceAnchorTable(model);
        riderModel = model;
        CHorseRacePlayer* rider = campRider(200);
        const cocos2d::Sprite* coat = rider->getCoatSprite();
        ASSERT_NE(coat, nullptr);
        EXPECT_TRUE(coat->isVisible());
        // As a child of the body sprite the coat moves and scales with it, and the equal picture
        // sizes checked below let the two layers cover each other.
        EXPECT_EQ(coat->getParent(), rider->getSprite());
        EXPECT_EQ(coat->getColor(), cocos2d::Color3B(colour[0], colour[1], colour[2]));
        EXPECT_TRUE(authored(coat));
        EXPECT_EQ(coat->getTextureRect().size, rider->getSprite()->getTextureRect().size);
        // The riders go first: they were given the address of anchors, which the next pass
        // overwrites, and they show frames of the sheet that is about to be removed.
        riders.clear();
        cache->removeSpriteFramesFromFile(plist);
    }
}

TEST_F(SampleRacePictures, ARiderOfNoCampOrOfAModelWithoutACoatKeepsTheModelsColours)
{
    // A rider of no camp has no coat layer.
    CHorseRacePlayer* free = addRunner(0);
    EXPECT_EQ(free->getCoatSprite(), nullptr);
    // The fixture's model has no coat frames: the layer is there for the camp but shows nothing.
    addAction("b_run", 4);
    CHorseRacePlayer* rider = campRider(300);
    ASSERT_NE(rider->getCoatSprite(), nullptr);
    EXPECT_FALSE(rider->getCoatSprite()->isVisible());
}

TEST_F(SampleRacePictures, TheStartGaugeShowsTheBandsTheStartIsJudgedBy)
{
    const std::string plist = "res/horserace/plist/Plist_hr_viewer_1.plist";
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(plist);
    const cocos2d::SpriteFrame* frame = cache->getSpriteFrameByName("horserace/viewer/gauge.png");
    ASSERT_NE(frame, nullptr);
    // The gauge's place within its sheet, needed below to turn a pointer position into a pixel of
    // the image.
    const cocos2d::Rect cell = frame->getRect();
    // Drawn at the size the race screen shows it, the picture's x is the pointer's.
    EXPECT_EQ(cell.size, cocos2d::Size(640, 44));
    cocos2d::Image sheet;
    // The image file is opened directly because the check needs the pixel bytes, which a sprite
    // frame does not offer.
    ASSERT_TRUE(sheet.initWithImageFile("res/horserace/plist/Plist_hr_viewer_1.png"));
    // Samples one pixel in the middle row of the gauge. The offset holds for a sheet of four bytes
    // per pixel, with the cell stored unrotated and its rectangle equal to pixels.
    const auto greenest = [&](float x) {
        const int px = static_cast<int>(cell.origin.x + x);
        const int py = static_cast<int>(cell.origin.y + cell.size.height / 2);
        // With a red value of 200, a green value above 200 reads as 'p', one from 101 to 200 as
        // 'g' and one of 100 or less as 'r'.
        const unsigned char* p = sheet.getData() + (static_cast<std::size_t>(py) * sheet.getWidth() + px) * 4;
        // Red bar, yellow good band, green perfect band: told apart by how green they are against red.
        return p[1] > p[0] ? 'p' : (p[1] > p[0] / 2 ? 'g' : 'r');
    };
    struct Case {
        float x;
        char band;
    };
    // Each of the four limits is probed on both sides, one or two pixels away. A band drawn a few
    // pixels off the constants fails, while the pixels right at a limit are left open.
    for (const Case& c : {Case{HorseRaceUI::kGoodLow - 2, 'r'}, Case{HorseRaceUI::kGoodLow + 1, 'g'},
                          Case{HorseRaceUI::kPerfectLow - 2, 'g'}, Case{HorseRaceUI::kPerfectLow + 1, 'p'},
                          Case{HorseRaceUI::kPerfectHigh - 1, 'p'}, Case{HorseRaceUI::kPerfectHigh + 2, 'g'},
                          Case{HorseRaceUI::kGoodHigh - 1, 'g'}, Case{HorseRaceUI::kGoodHigh + 2, 'r'}})
        EXPECT_EQ(greenest(c.x), c.band) << "at the pointer's x " << c.x;
    cache->removeSpriteFramesFromFile(plist);
}

TEST_F(SampleRacePictures, EveryEffectAndObstacleSheetIsThereWithItsFrames)
{
    // The counts must match exactly, so a sheet with surplus frames fails just as one with too
    // few.
    for (const Sheet& sheet : kEffects)
        EXPECT_EQ(countPlistFrames(sheetPath("effect", sheet.name)), sheet.frames) << sheet.name;
    for (const Sheet& sheet : kAvatars)
        EXPECT_EQ(countPlistFrames(sheetPath("avatar", sheet.name)), sheet.frames) << sheet.name;
}

TEST_F(SampleRacePictures, TheRacePlaysTheAuthoredEffectAndObstacleFrames)
{
    auto* cache = cocos2d::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(sheetPath("effect", "fallstone"));
    cache->addSpriteFramesWithFile(sheetPath("avatar", "soldier"));
    CHorseRacePlayer* rider = addRunner(0);
    int done = 0;
    CHREffectManager* effects = CHREffectManager::getInstance();
    effects->PlayEffect("fallstone", 0, rider, [&](unsigned) { ++done; });
    CHRAvatarManager::getInstance()->AddAvatar(rider, rider, rider->getPosition() + cocos2d::Vec2(2000, 1000),
                                               kAvatarSoldier);
    const cocos2d::Sprite* stone = effects->effects()[0]->getSprite();
    // Position and scale are checked before the first step, so PlayEffect itself has to set them
    // and not a later update.
    EXPECT_EQ(stone->getPosition(), cocos2d::Vec2(-60, -30));
    EXPECT_FLOAT_EQ(stone->getScale(), 5.0f);
    // One short step comes before the pictures are checked, since the effect and the obstacle are
    // advanced by the race's own stepping.
    stepRace(1, 0.01f);
    EXPECT_TRUE(authored(stone));
    EXPECT_TRUE(authored(CHRAvatarManager::getInstance()->avatars()[0]->getSprite()));
    // The effect has now run for 0.01 + 0.48 = 0.49 s and must not have reported its end; the
    // following step takes it to 0.52 s.
    stepRace(1, 0.48f);
    EXPECT_EQ(done, 0);
    stepRace(1, 0.03f);
    EXPECT_EQ(done, 1) << "13 frames: 0.5 s";
    cache->removeSpriteFramesFromFile(sheetPath("effect", "fallstone"));
    cache->removeSpriteFramesFromFile(sheetPath("avatar", "soldier"));
}

} // namespace
