/*
 * Takes sprite lists, textures and geometry objects through their counted life in
 * CResourceRegistry. Asking again for the same path and type gives the same object and adds a use;
 * a release returns the uses left, and at 0 the entry goes. A sprite list holds uses of its
 * pictures' textures and gives them back when it goes itself. Each object also belongs to a
 * numbered group that can be dropped in one call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonTestFiles.h"
#include "HeadlessDirector.h"
#include "common/FormatText.h"
#include "common/Hash.h"
#include "common/ResourceRegistry.h"
#include "common/SpriteTexture.h"
#include "platform/CCFileUtils.h"
#include "render/CEffectTexture.h"

namespace {

using Type = CResourceRegistry::Type;

// Counts its own destruction through the pointer, which shows a test when the registry lets go of
// an object for good. The counter has to outlive the object.
struct Geometry : CResourceObject {
    explicit Geometry(int* deaths) : deaths(deaths) {}
    ~Geometry() override { ++*deaths; }
    int* deaths;
};

// The first two rows share one picture and the third names a file that does not exist. Columns a
// to d feed the minimum and maximum checks, f0 to f3 the factors.
const char* kCards = "id,name,picture,a,b,c,d,f0,f1,f2,f3\n"
                     "1,Ace,000000.png,-5,3,700,1200,0.5,1,1.5,2\n"
                     "2,Two,000000.png,4,-2,1100,900,0,0,0,0\n"
                     "3,Three,missing.png,1,9,800,1000,0,0,0,0\n";

class ResourceRegistryTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        // Sprite lists keep at most 63 characters of their path, so the lists are found by a short name
        // through the search paths rather than by the scratch folder's long absolute path.
        savedPaths = cocos2d::FileUtils::getInstance()->getOriginalSearchPaths();
        // The true puts the scratch folder ahead of the other search paths.
        cocos2d::FileUtils::getInstance()->addSearchPath(folder.path(), true);
        spr = put("cards.spr", kCards);
    }
    void TearDown() override
    {
        // Search paths are global to the engine, so later tests would otherwise go on searching
        // this test's folder.
        cocos2d::FileUtils::getInstance()->setSearchPaths(savedPaths);
        HeadlessDirectorTest::TearDown();
    }
    // Returns the short name, not the full path, so that callers go through the search paths.
    std::string put(const std::string& name, const std::string& text)
    {
        folder.write(name, text);
        return name;
    }
    TempFolder folder{"registry"};
    std::vector<std::string> savedPaths;
    std::string spr;
    CResourceRegistry registry;
};

TEST_F(ResourceRegistryTest, SpriteTextureFramesBoundsAndSharedTextures)
{
    CSpriteTexture* cards = registry.getSpriteTexture(spr.c_str(), "res/elements", 7);
    ASSERT_EQ(cards->getFrameCount(), 3);
    EXPECT_EQ(cards->getFrame(3), nullptr);
    EXPECT_EQ(cards->getFrame(0)->frameName, "Ace");
    EXPECT_FLOAT_EQ(cards->getFrame(0)->factors[3], 2.0f);
    EXPECT_EQ(cards->getFrame(0)->texture, cards->getFrame(1)->texture);
    ASSERT_NE(cards->getFrame(0)->texture->texture(), nullptr);
    EXPECT_EQ(cards->getFrame(2)->texture->texture(), nullptr) << "a missing picture still gives a texture object";
    EXPECT_EQ(cards->findFrame("Two"), cards->getFrame(1));
    EXPECT_EQ(cards->findFrame("two"), nullptr);

    // Bounds are taken per column over all rows: column a holds -5, 4 and 1, hence -5 and 4;
    // column d holds 1200, 900 and 1000, hence 900 and 1200.
    const int expectedMin[4] = {-5, -2, 700, 900};
    const int expectedMax[4] = {4, 9, 1100, 1200};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(cards->getMinValues()[c], expectedMin[c]) << c;
        EXPECT_EQ(cards->getMaxValues()[c], expectedMax[c]) << c;
    }

    const std::int32_t pictureKey = static_cast<std::int32_t>(nameHash("res/elements/000000.png"));
    // Two frames show this picture and each counts as one use.
    EXPECT_EQ(registry.useCount(pictureKey, Type::Texture), 2);
    // This second request raises the list to two uses, which is why the releases below return 1
    // and then 0.
    EXPECT_EQ(registry.getSpriteTexture(spr.c_str(), "res/elements", 7), cards);
    EXPECT_EQ(registry.releaseObject(cards), 1);
    EXPECT_EQ(registry.releaseObject(cards), 0);
    EXPECT_EQ(registry.size(), 0u) << "the last release of the list gives back its textures";
}

TEST_F(ResourceRegistryTest, EachTypeGetsItsOwnEntryForOnePath)
{
    CSpriteTexture* sprite = registry.getSpriteTexture(spr.c_str(), "res/elements", 1);
    CEffectTexture* texture = registry.getEffectTexture(spr.c_str(), 1, 9729, 0x2900);
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(static_cast<CResourceObject*>(texture), static_cast<CResourceObject*>(sprite));
    // The key depends on the path alone, so the type must be part of every lookup to keep the two
    // entries apart.
    EXPECT_EQ(texture->key, sprite->key);
    EXPECT_EQ(registry.releaseObject(texture), 0);
    EXPECT_EQ(registry.useCount(sprite->key, Type::SpriteTexture), 1) << "the sprite texture's entry is untouched";
    // An answer of -1 means there was no such entry, as distinct from 0, which means the last use
    // has gone.
    EXPECT_EQ(registry.release(sprite->key, Type::Texture), -1);
    EXPECT_EQ(registry.releaseObject(nullptr), -1);
}

TEST_F(ResourceRegistryTest, GeometryKeysAndGroups)
{
    int deaths = 0;
    auto* first = new Geometry(&deaths);
    auto* second = new Geometry(&deaths);
    char name[128];
    // Geometry has no path, so its key is the hash of a numbered name. The number is 1000 for the
    // first object here and 1004 for the next.
    formatText(name, sizeof name, "__%d_CRefObject__%d_Name__%d__%d__", 1000, 1000, 1000, 1000);
    EXPECT_EQ(registry.registerGeometry(first, 5), static_cast<std::int32_t>(nameHash(name)));
    formatText(name, sizeof name, "__%d_CRefObject__%d_Name__%d__%d__", 1004, 1004, 1004, 1004);
    EXPECT_EQ(registry.registerGeometry(second, 6), static_cast<std::int32_t>(nameHash(name)));
    // An object already registered is refused with 0 and keeps its group: first still goes with
    // group 5 below.
    EXPECT_EQ(registry.registerGeometry(first, 9), 0);

    // Three requests make one entry with three uses. The group release must drop such an entry
    // whatever its count, and it reports entries, not uses.
    CEffectTexture* t = registry.getEffectTexture("res/elements/000000.png", 5, 9729, 0x2900);
    registry.getEffectTexture("res/elements/000000.png", 5, 9729, 0x2900);
    registry.getEffectTexture("res/elements/000000.png", 5, 9729, 0x2900);
    EXPECT_EQ(registry.useCount(t->key, Type::Texture), 3);
    registry.getSpriteTexture(spr.c_str(), "res/elements", 5);

    // The geometry, the sheet and the shared picture of count 3 (raised to 5 by the sheet); the sheet's own
    // missing picture goes with the sheet itself.
    EXPECT_EQ(registry.releaseGroup(5), 3);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(registry.size(), 1u);
    EXPECT_EQ(registry.releaseGroup(5), 0);
    // This object was registered in group 6, so the release of group 5 left it alone.
    EXPECT_EQ(registry.releaseObject(second), 0);
    EXPECT_EQ(deaths, 2);
}

TEST_F(ResourceRegistryTest, MalformedSpriteLists)
{
    struct Case {
        const char* what;
        const char* text;
        int frames;
    } cases[] = {
        {"no line end at all", "id,name,picture", 0},
        {"header only", "id,name,picture\n", 0},
        {"last row without a line end", "id,name,picture\n1,a,p.png\n2,b,q.png", 1},
        {"short rows", "id,name,picture,a\n1\n\n", 2},
        {"empty", "", 0},
    };
    // Frames are counted by line ends, less one for the header. A header and two rows with the
    // last one unterminated have two line ends and give 1 frame; an empty line still counts as a
    // row.
    for (const auto& c : cases) {
        // The row index makes each path unique; a repeated path would return the list already
        // loaded.
        const std::string path = put(std::string("m") + std::to_string(&c - cases) + ".spr", c.text);
        CSpriteTexture* s = registry.getSpriteTexture(path.c_str(), "res/elements", 3);
        EXPECT_EQ(s->getFrameCount(), c.frames) << c.what;
    }
    // A list that cannot be found still gives an object, with no frames, rather than null.
    CSpriteTexture* missing = registry.getSpriteTexture("no/such.spr", "res/elements", 3);
    EXPECT_EQ(missing->getFrameCount(), 0);
    registry.releaseGroup(3);
    EXPECT_EQ(registry.size(), 0u);
}

TEST(SpriteTextureFrameCount, FromLineEnds)
{
    // No lines at all must give 0, not -1.
    struct Case {
        int lines, frames;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(CSpriteTexture::frameCountOf(c.lines), c.frames) << c.lines;
}

} // namespace
