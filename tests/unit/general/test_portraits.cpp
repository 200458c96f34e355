/*
 * Tests how a portrait is found and how a composed face is painted. The path tests feed a context,
 * a general and an upgrade record to the resolver and compare the resulting file name. The face
 * tests follow the data from component table and face list through layers to a canvas of RGBA
 * bytes, first with small made-up pictures and then with the shipped ones. The last test checks
 * that the manager keeps the texture it has composed.
 */
#include <gtest/gtest.h>

#include "GeneralStandIns.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CPortraitManager.h"
#include "general/FaceComponents.h"
#include "general/PortraitPaths.h"

#include "platform/CCImage.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// ---- picture paths

struct PathCase {
    const char* name;
    bool upgraded;
    int dlcPortrait;
    int entry;  // portrait-upgrade record of the general, -1 for none
    int sex;    // -1: the general is not in play
    int office; // general type (2 gives office class 0, 3 class 1)
    int state;  // personal state
    int iconId;
    std::string expected;
};

class PortraitPaths : public ::testing::Test {
protected:
    // The upgrade map lives in the shared manager, so records left here would change the paths of
    // later tests.
    void TearDown() override { CGeneralManager::getInstance()->getPortraitUpgradeMap().clear(); }

    TPortraitContext context(bool upgraded, int dlcPortrait)
    {
        TPortraitContext c;
        c.upgradedPortraits = upgraded;
        c.dlcPortrait = dlcPortrait;
        c.officialStage = true;
        c.storyName = "tale";
        c.writablePath = "/home/player/.varkelm/";
        // The callback reads the set at the time of the call, so pictures inserted after the
        // context was made still count. It points at the fixture and must not outlive it.
        c.exists = [this](const std::string& path) { return present.count(path) > 0; };
        return c;
    }

    gentest::Slots slots;
    // Paths that count as existing files. It starts empty, so every picture is missing until a
    // test inserts it.
    std::set<std::string> present;
};

TEST_F(PortraitPaths, TableOverSwitchSettingRecordSexOfficeAndIdRange)
{
    // The four upgraded pictures follow 10001 + 2 x sex + office class: a man (1) of class 1 gets
    // 10004, a woman (0) of class 0 gets 10001. Each later row changes one condition that sends
    // the general back to the ordinary picture or to a picture of his own.
    const std::vector<PathCase> cases = {
        {"switch off", false, 1, -1, 1, 3, 3, 5, "res/generalicon/5.jpg"},
        {"man of class 1", true, 1, -1, 1, 3, 3, 5, "res/generalicon_upgrade/10004.qmx"},
        {"man of class 0", true, 1, -1, 1, 2, 3, 5, "res/generalicon_upgrade/10003.qmx"},
        {"woman of class 1", true, 1, -1, 0, 3, 3, 5, "res/generalicon_upgrade/10002.qmx"},
        {"woman of class 0", true, 1, -1, 0, 2, 3, 5, "res/generalicon_upgrade/10001.qmx"},
        {"setting off", true, 0, -1, 1, 3, 3, 5, "res/generalicon/5.jpg"},
        {"record names a generic picture", true, 1, 10003, 1, 3, 3, 5, "res/generalicon/5.jpg"},
        {"record names his own upgrade", true, 1, 777, 1, 3, 3, 5, "res/generalicon_upgrade/777.qmx"},
        {"not in play", true, 1, -1, -1, 3, 3, 5, "res/generalicon/5.jpg"},
        {"a system unit", true, 1, -1, 1, 3, CGeneral::kSystem, 5, "res/generalicon/5.jpg"},
        {"not in play by state", true, 1, -1, 1, 3, CGeneral::kNotInPlay, 5, "res/generalicon/5.jpg"},
        {"story picture", true, 1, -1, 1, 3, 3, 8100, "story/tale/icon/8100.jpg"},
        {"story picture, switch off", false, 1, -1, 1, 3, 3, 9999, "story/tale/icon/9999.jpg"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Most rows share icon 5, so a record left by the row before would decide this one.
        CGeneralManager::getInstance()->getPortraitUpgradeMap().clear();
        if (c.entry >= 0)
            CGeneralManager::getInstance()->getPortraitUpgradeMap()[c.iconId].portraitID = c.entry;
        // Icons from 8000 up are story pictures here and need no general behind them.
        if (c.sex >= 0 && c.iconId < 8000) {
            CGeneral* g = slots.put(c.iconId);
            g->sex = c.sex;
            g->officialtype = c.office;
            g->personalstate = c.state;
        } else if (c.iconId < 8000) {
            // Earlier rows have put a general into this slot; it must be emptied for the row where
            // he is not in play.
            CGeneralManager::getInstance()->getSlots()[static_cast<size_t>(c.iconId)] = nullptr;
        }
        // With false as the last argument the path comes back although no picture exists, so the
        // rows test the choice alone.
        EXPECT_EQ(resolvePortraitPath(c.iconId, context(c.upgraded, c.dlcPortrait), false), c.expected);
    }
}

TEST_F(PortraitPaths, StoriesOutsideTheGameAndUnsafeStoryNames)
{
    TPortraitContext c = context(false, 1);
    // Outside the official stage the story's folder is looked for under the writable path instead
    // of under story/.
    c.officialStage = false;
    EXPECT_EQ(resolvePortraitPath(8100, c, false), "/home/player/.varkelm/tale/icon/8100.jpg");
    // The refused names are the empty one, the dot names, and those with a slash, backslash, colon
    // or control character. Without the fallback the result is an empty path.
    for (const char* name : {"", "..", ".", "../saves", "a/b", "a\\b", "c:x", "tale\n"}) {
        SCOPED_TRACE(name);
        c.storyName = name;
        EXPECT_EQ(resolvePortraitPath(8100, c, false), "");
        EXPECT_EQ(resolvePortraitPath(8100, c, true), "res/generalicon/0.jpg") << "falls back to picture 0";
    }
}

TEST_F(PortraitPaths, MissingPicturesFallBackAndExtraPicturesReplace)
{
    CGeneral* g = slots.put(5);
    g->sex = 1;
    g->personalstate = 3;
    // Nothing exists yet, so the fallback gives picture 0 of the folder that was chosen: the
    // ordinary one here, the upgraded one with its own extension below.
    EXPECT_EQ(resolvePortraitPath(5, context(false, 1), true), "res/generalicon/0.jpg");
    EXPECT_EQ(resolvePortraitPath(5, context(true, 1), true), "res/generalicon_upgrade/0.qmx");
    present.insert("res/generalicon/5.jpg");
    EXPECT_EQ(resolvePortraitPath(5, context(false, 1), true), "res/generalicon/5.jpg");

    present.insert("newavatar/5.jpg");
    present.insert("newavatar/6500.jpg");
    TPortraitContext extra = context(false, 1);
    // Extra pictures need this switch as well as the file itself; the check at the end turns it
    // off and gets the ordinary path although the file is still there.
    extra.extraPictures = true;
    EXPECT_EQ(resolvePortraitPath(5, extra, false), "newavatar/5.jpg");
    extra.upgradedPortraits = true;
    EXPECT_EQ(resolvePortraitPath(5, extra, false), "res/generalicon_upgrade/10003.qmx")
        << "upgraded pictures win outside 6,000..8,000";
    // The upgrade switch is still on, yet for an id within 6,000..8,000 the extra picture wins.
    EXPECT_EQ(resolvePortraitPath(6500, extra, false), "newavatar/6500.jpg");
    extra.extraPictures = false;
    EXPECT_EQ(resolvePortraitPath(6500, extra, false), "res/generalicon/6500.jpg");
}

// ---- composed faces

cocos2d::Image* solid(int side, unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    // Four bytes a pixel, in the order red, green, blue, alpha.
    std::vector<unsigned char> px(static_cast<size_t>(side) * side * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    // The image starts with a reference count of one, which passes to the caller, who must release
    // it.
    auto* image = new cocos2d::Image();
    // The image takes its own copy of the bytes, so the local buffer may go when the function
    // returns.
    image->initWithRawData(px.data(), static_cast<ssize_t>(px.size()), side, side, 8);
    return image;
}

// The index counts pixels row by row, not bytes, and is not checked: it must be below side x side.
void setPixel(cocos2d::Image* image, int index, unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    unsigned char* p = image->getData() + static_cast<size_t>(index) * 4;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

// The expected result for one colour channel. The cast cuts the fraction off instead of rounding:
// 200 at alpha 128 over 10 gives 100.39 + 4.98 = 105.37, so 105.
unsigned char blended(unsigned char src, unsigned a, unsigned char dst)
{
    const float f = static_cast<float>(a) / 255.0f;
    return static_cast<unsigned char>(static_cast<int>(src * f + dst * (1.0f - f)));
}

TEST(FaceBlend, TwoLayersFollowTheFormulaAndKeepTheBackgroundAlpha)
{
    std::vector<unsigned char> canvas(kFaceCanvasBytes, 0);
    cocos2d::Image* background = solid(128, 10, 20, 30, 200);
    cocos2d::Image* first = solid(128, 0, 0, 0, 0);
    setPixel(first, 0, 255, 0, 0, 255);
    setPixel(first, 1, 200, 100, 50, 128);
    cocos2d::Image* second = solid(128, 0, 0, 0, 0);
    setPixel(second, 1, 0, 250, 90, 64);

    // The background must come first: it overwrites the whole canvas, alpha included, and the
    // layers blend onto what it left.
    ASSERT_TRUE(copyFaceBackground(canvas, *background));
    ASSERT_TRUE(blendFaceLayer(canvas, *first));
    ASSERT_TRUE(blendFaceLayer(canvas, *second));

    EXPECT_EQ(canvas[0], 255);
    EXPECT_EQ(canvas[1], 0);
    EXPECT_EQ(canvas[2], 0);
    // Pixel 1 is covered twice, and the fraction is cut off after each layer. Its red goes from 10
    // to 105 under the first layer, then to 78 under the second.
    const unsigned char r1 = blended(200, 128, 10), g1 = blended(100, 128, 20), b1 = blended(50, 128, 30);
    EXPECT_EQ(canvas[4], blended(0, 64, r1));
    EXPECT_EQ(canvas[5], blended(250, 64, g1));
    EXPECT_EQ(canvas[6], blended(90, 64, b1));
    EXPECT_EQ(canvas[8], 10) << "a transparent source pixel leaves the canvas";
    // Even pixel 0, covered by a layer of alpha 255, keeps the background's 200.
    for (size_t i = 3; i < canvas.size(); i += 4)
        ASSERT_EQ(canvas[i], 200) << "alpha of pixel " << i / 4;
    background->release();
    first->release();
    second->release();
}

TEST(FaceBlend, PicturesOfAnotherSizeAreRefused)
{
    // Filled with 7 so that any byte written by a refused call would show in the comparison.
    std::vector<unsigned char> canvas(kFaceCanvasBytes, 7);
    const std::vector<unsigned char> before = canvas;
    for (int side : {64, 129, 1}) {
        SCOPED_TRACE(side);
        cocos2d::Image* wrong = solid(side, 255, 255, 255, 255);
        EXPECT_FALSE(blendFaceLayer(canvas, *wrong));
        EXPECT_FALSE(copyFaceBackground(canvas, *wrong));
        wrong->release();
    }
    // An image that was never given data has no pixels to read and must be refused too.
    cocos2d::Image* undecoded = new cocos2d::Image();
    EXPECT_FALSE(blendFaceLayer(canvas, *undecoded));
    undecoded->release();
    EXPECT_EQ(canvas, before);
    // The picture fits here but the canvas is too short, so blending would write past its end.
    std::vector<unsigned char> shortCanvas(100, 0);
    cocos2d::Image* right = solid(128, 1, 2, 3, 255);
    EXPECT_FALSE(blendFaceLayer(shortCanvas, *right));
    right->release();
}

// A component loader over pictures the test keeps; each file name gives one colour.
std::map<std::string, std::vector<unsigned char>>& fakePictures()
{
    // Kept outside the fixture because fakeLoad is a free function. The contents last from test to
    // test, so SetUp has to reset them.
    static std::map<std::string, std::vector<unsigned char>> pictures;
    return pictures;
}
std::vector<std::string>& loadedNames()
{
    static std::vector<std::string> names;
    return names;
}
// Records the name before looking it up, so requests for unknown pictures are listed too. Those
// return null.
cocos2d::Image* fakeLoad(const std::string& name)
{
    loadedNames().push_back(name);
    auto found = fakePictures().find(name);
    if (found == fakePictures().end())
        return nullptr;
    const std::vector<unsigned char>& c = found->second;
    // The fifth byte is the side length; the first four are the colour and alpha.
    return solid(static_cast<int>(c[4]), c[0], c[1], c[2], c[3]);
}

class FaceComposition : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakePictures() = {{"bk.png", {1, 2, 3, 250, 128}},
                          {"jaw.png", {100, 0, 0, 255, 128}},
                          {"brow.png", {0, 100, 0, 255, 128}},
                          {"veil.png", {0, 0, 100, 255, 128}},
                          {"big.png", {9, 9, 9, 255, 64}}};
        loadedNames().clear();
        // Two rows use veil.png under different types, so the loaded names alone do not tell which
        // layer asked for it.
        ASSERT_TRUE(loadFaceComponents(R"({"c": [
            {"ID": 0, "FileName": "", "Type": 0, "Sex": 0},
            {"ID": 5, "FileName": "jaw.png", "Type": 14, "Sex": 0},
            {"ID": 6, "FileName": "brow.png", "Type": 7, "Sex": 0},
            {"ID": 7, "FileName": "veil.png", "Type": 8, "Sex": 0},
            {"ID": 8, "FileName": "veil.png", "Type": 12, "Sex": 0},
            {"ID": 9, "FileName": "big.png", "Type": 5, "Sex": 0},
            {"ID": 10, "Type": 5, "Sex": 0}
        ]})",
                                       table));
        layers = makeFaceLayers(table);
    }

    std::vector<TFaceComponent> table;
    // The lists hold pointers to components. The table they are built from is a member too, so
    // both last for the whole test.
    std::array<TFaceLayer, kFaceLayerCount> layers;
};

TEST_F(FaceComposition, LayersTheirHeadsAndTheDrawOrderOfEachSex)
{
    ASSERT_EQ(table.size(), 6u) << "a row without a FileName is skipped";
    EXPECT_EQ(layers[0].bySex[0].size(), 1u) << "layer 0 has no head: choice 0 is its first part";
    EXPECT_EQ(layers[0].bySex[0][0]->ID, 5);
    // In a layer with a head, choice 0 means nothing and choice 1 is the first part. For the other
    // sex only the head is in the list.
    EXPECT_EQ(layers[5].bySex[0].size(), 2u);
    EXPECT_EQ(layers[5].bySex[0][0]->ID, 0);
    EXPECT_EQ(layers[5].bySex[1].size(), 1u);

    TFaceRecord face;
    face.id = 10001;
    face.sex = 0;
    face.choice[0] = 0;  // jaw
    face.choice[5] = 1;  // veil, but men never draw layer 5
    face.choice[7] = 0;  // the head of layer 7: nothing
    face.choice[1] = 5;  // outside layer 1's list
    // Choice 0 would load big.png in this layer, so the value outside the list is what keeps it
    // off the canvas.
    face.choice[2] = -1; // outside too
    std::vector<unsigned char> canvas = composeFaceCanvas(face, layers, fakeLoad);
    // The exact list shows that choices outside a list and choices of a head never reach the
    // loader.
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"bk.png", "jaw.png"}));
    EXPECT_EQ(canvas[0], 100);
    EXPECT_EQ(canvas[3], 250);

    loadedNames().clear();
    // The veil is opaque and drawn after the jaw, so its blue 100 replaces the jaw's red 100
    // completely.
    face.choice[7] = 1;
    canvas = composeFaceCanvas(face, layers, fakeLoad);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"bk.png", "jaw.png", "veil.png"}));
    EXPECT_EQ(canvas[2], 100);
    EXPECT_EQ(canvas[0], 0);
}

TEST_F(FaceComposition, WrongSizedPartsAndFacesOfNoSexDrawNothing)
{
    TFaceRecord face;
    face.id = 10002;
    face.sex = 0;
    face.choice[0] = 5; // outside
    face.choice[1] = 5; // outside
    face.choice[2] = 0; // big.png is 64 x 64: refused
    // A background of 32 x 32 is refused as well. The parts are still asked for afterwards, and
    // the canvas stays all zero.
    fakePictures()["bk.png"] = {1, 2, 3, 250, 32};
    std::vector<unsigned char> canvas = composeFaceCanvas(face, layers, fakeLoad);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"bk.png", "big.png"}));
    EXPECT_EQ(canvas, std::vector<unsigned char>(kFaceCanvasBytes, 0));
    // A sex other than 0 or 1 loads nothing, not even the background, yet the canvas returned has
    // its full size.
    face.sex = 2;
    loadedNames().clear();
    canvas = composeFaceCanvas(face, layers, fakeLoad);
    EXPECT_TRUE(loadedNames().empty());
    EXPECT_EQ(canvas.size(), kFaceCanvasBytes);
}

TEST(FaceList, MalformedEntriesAreSkipped)
{
    struct Case {
        const char* name;
        const char* text;
        bool parses;
        std::vector<int> ids;
    };
    // A malformed text fails the parse, while a bad face in well-formed text is only dropped. The
    // last row shows that element names do not matter, that a repeated id gives one record and
    // that a missing sex attribute is accepted.
    const std::vector<Case> cases = {
        {"not xml", "<GeneralFace><FaceItem", false, {}},
        {"empty", "", false, {}},
        {"no faces", "<GeneralFace count=\"0\"/>", true, {}},
        {"id below the face range", "<GeneralFace><FaceItem id=\"9999\" sex=\"0\"/></GeneralFace>", true, {}},
        {"sex 2", "<GeneralFace><FaceItem id=\"10001\" sex=\"2\"/></GeneralFace>", true, {}},
        {"any names, later face wins",
         "<GeneralFace><A id=\"10001\" sex=\"1\"><B id=\"3\" item=\"2\"/></A>"
         "<FaceItem id=\"10001\" sex=\"0\"/><FaceItem id=\"10002\"/></GeneralFace>",
         true,
         {10001, 10002}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TFaceRecord> faces;
        EXPECT_EQ(readFaceList(c.text, faces), c.parses);
        std::vector<int> ids;
        for (const TFaceRecord& f : faces)
            ids.push_back(f.id);
        EXPECT_EQ(ids, c.ids);
    }
    std::vector<TFaceRecord> faces;
    // Layers 26 and -1 lie just outside 0..25 and are dropped; a component without an item leaves
    // its choice at 0.
    ASSERT_TRUE(readFaceList("<GeneralFace><FaceItem id=\"10005\" sex=\"1\">"
                             "<Component id=\"26\" item=\"4\"/><Component id=\"-1\" item=\"4\"/>"
                             "<Component id=\"25\" item=\"3\"/><Component id=\"4\"/></FaceItem></GeneralFace>",
                             faces));
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].sex, 1);
    EXPECT_EQ(faces[0].choice[25], 3);
    EXPECT_EQ(faces[0].choice[4], 0);
    // The sum catches a stray write to any layer: only the 3 of layer 25 may be there.
    int sum = 0;
    for (int v : faces[0].choice)
        sum += v;
    EXPECT_EQ(sum, 3) << "layer entries outside 0..25 change nothing";
}

TEST(ShippedFaceParts, ComposeThroughTheEngineLoader)
{
    // From here on the real table and the real pictures are used, so the resource files must be
    // reachable when the test runs.
    const std::vector<TFaceComponent>& table = getFaceComponentTable();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.front().ID, 0);
    TFaceRecord face;
    face.id = 10001;
    face.sex = 0; // a woman's face, choice 0 everywhere: the first part of each slot without a head record
    const std::vector<unsigned char> canvas = composeFaceCanvas(face, makeFaceLayers(table), loadFacePicture);
    // Gives the first of the four bytes of pixel x, y, with rows stored one after another. On a
    // side of 128, (50, 80) is pixel 80 x 128 + 50 = 10290, byte 41160. The coordinates are not
    // checked.
    auto at = [&](int x, int y) { return &canvas[static_cast<size_t>(y * kFaceSide + x) * 4]; };
    EXPECT_EQ(at(0, 0)[3], 0) << "the corner of bk.png is transparent";
    // Layers leave the alpha alone, so this 255 comes from the background picture.
    EXPECT_EQ(at(50, 80)[3], 255);
    EXPECT_EQ(at(50, 80)[0], 236) << "the jaw is opaque over the background";
    EXPECT_EQ(at(61, 75)[0], 144) << "the nose over the jaw";
    EXPECT_EQ(at(20, 20)[0], 66) << "outside the parts the background shows";
    // The brow's soft edge: its ink at alpha 160 over the jaw.
    const unsigned char* browPixel = at(46, 51);
    // Works out as 53.96 + 87.92 = 141.88, cut to 141.
    EXPECT_EQ(browPixel[0], blended(86, 160, 236));
    // A name that leads out of the picture folder gives null instead of an image.
    EXPECT_EQ(loadFacePicture("../bk.png"), nullptr);
}

TEST(PortraitManager, AComposedFaceIsDrawnOnceAndKept)
{
    // A manager of the test's own, apart from the shared instance, so no other test sees its
    // faces.
    CPortraitManager manager;
    manager.loadFaceListText("<GeneralFace><FaceItem id=\"10003\" sex=\"0\"/></GeneralFace>");
    ASSERT_TRUE(manager.hasFace(10003));
    cocos2d::Texture2D* first = manager.getPortraitTexture(10003);
    ASSERT_NE(first, nullptr);
    // The same pointer on the second call shows that the face was not composed again.
    EXPECT_EQ(manager.getPortraitTexture(10003), first);
    EXPECT_EQ(manager.composeFace(10004), nullptr);
    manager.clear();
    EXPECT_FALSE(manager.hasFace(10003));
}

} // namespace
