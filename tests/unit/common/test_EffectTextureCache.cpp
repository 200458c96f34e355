/*
 * Tests the cache that shares one counted texture entry between users of the same picture path.
 * Acquire creates an entry or raises its use count, and release lowers the count and deletes the
 * entry at zero. Unloading drops the textures but keeps the entries, so pointers handed out stay
 * usable for a later reload. The fixture holds two separate caches to show that one never touches
 * the other's entries.
 */
#include <gtest/gtest.h>

#include "HeadlessDirector.h"
#include "common/EffectTextureCache.h"
#include "render/CEffectTexture.h"
#include "renderer/CCTexture2D.h"

namespace {

constexpr unsigned kNearest = 9728, kLinear = 9729, kClamp = 10496, kRepeat = 10497;
constexpr const char* kPicture = "res/elements/000000.png";

class EffectTextureCacheTest : public HeadlessDirectorTest {
protected:
    // The caches are emptied before the base class tears down, so their textures go while its
    // headless setup is still there.
    void TearDown() override
    {
        cache.clear();
        other.clear();
        HeadlessDirectorTest::TearDown();
    }
    CEffectTextureCache cache, other;
};

TEST_F(EffectTextureCacheTest, SlashSpellingsShareOneEntryWithTheFirstModes)
{
    CEffectTexture* a = cache.acquire("res/elements/000000.png", kNearest, kClamp);
    // The path differs only in its slashes, so the existing entry is returned and the filter and
    // wrap passed here are ignored.
    CEffectTexture* b = cache.acquire("res\\elements\\000000.png", kLinear, kRepeat);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->useCount, 2);
    EXPECT_EQ(a->filter(), kNearest);
    ASSERT_NE(a->texture(), nullptr);
    EXPECT_EQ(a->texture()->getTexParams().minFilter, kNearest);
    EXPECT_EQ(a->width(), 64);
}

TEST_F(EffectTextureCacheTest, LastReleaseDeletesAndTheNextAcquireCreatesAgain)
{
    CEffectTexture* t = cache.acquire(kPicture, kNearest, kClamp);
    cache.acquire(kPicture, kNearest, kClamp);
    cache.release(t);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(t->useCount, 1);
    // The second release brings the count from 1 to 0 and removes the entry; t must not be used
    // after it.
    cache.release(t);
    EXPECT_EQ(cache.size(), 0u);
    CEffectTexture* again = cache.acquire(kPicture, kNearest, kClamp);
    EXPECT_EQ(again->useCount, 1);
    cache.release(nullptr);

    // Clearing drops the entry although it is still in use, so the next acquire starts at 1, not
    // 2.
    cache.clear();
    EXPECT_EQ(cache.acquire(kPicture, kNearest, kClamp)->useCount, 1);
}

TEST_F(EffectTextureCacheTest, ReleaseToTheWrongCacheLeavesBothEntriesAlone)
{
    CEffectTexture* mine = cache.acquire(kPicture, kNearest, kClamp);
    CEffectTexture* theirs = other.acquire(kPicture, kNearest, kClamp);
    // Both caches hold the same path, so a release that matched by path alone would drop the wrong
    // entry.
    other.release(mine);
    EXPECT_EQ(other.size(), 1u);
    EXPECT_EQ(theirs->useCount, 1);
    EXPECT_NE(theirs->texture(), nullptr) << "the other cache's texture is not unloaded";
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(mine->texture(), nullptr);
}

TEST_F(EffectTextureCacheTest, MissingFileStillGivesAnEntryAndUnloadReloadKeepModes)
{
    CEffectTexture* missing = cache.acquire("res/no/such.png", kNearest, kClamp);
    EXPECT_EQ(missing->useCount, 1);
    // A missing file gives an entry with a null texture, so users have to check the texture, not
    // the entry.
    EXPECT_EQ(missing->texture(), nullptr);

    CEffectTexture* fog = cache.acquire(kPicture, kLinear, kRepeat);
    cache.unloadAll();
    EXPECT_EQ(fog->texture(), nullptr);
    // The entry of the missing picture counts too, beside the unloaded one.
    EXPECT_EQ(cache.size(), 2u);
    cache.reloadAll();
    ASSERT_NE(fog->texture(), nullptr);
    EXPECT_EQ(fog->texture()->getTexParams().wrapS, kRepeat);
    EXPECT_EQ(fog->useCount, 1);
}

TEST(EffectTextureCaches, FiveDistinctProcessWideCaches)
{
    CEffectTextureCache* all[] = {CEffectTextureCache::getBigMapCache(), CEffectTextureCache::getCitySceneCache(),
                                  CEffectTextureCache::getLeafCardCache(), CEffectTextureCache::getSharedCache(),
                                  CEffectTextureCache::getBattleMapCache()};
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            EXPECT_NE(all[i], all[j]);
    EXPECT_EQ(all[0], CEffectTextureCache::getBigMapCache());
}

} // namespace
