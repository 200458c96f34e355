/*
 * Checks when reference-counted objects die, by release() or by the clearing of an autorelease
 * pool.
 */
#include <gtest/gtest.h>

#include "base/CCAutoreleasePool.h"
#include "base/CCRef.h"

namespace {

// Counts its deaths in an int owned by the test, which can still be read once the object is gone.
class Probe : public cocos2d::Ref {
public:
    explicit Probe(int* deaths) : _deaths(deaths) {}
    ~Probe() override { ++*_deaths; }

private:
    int* _deaths;
};

TEST(Ref, StartsWithOneReferenceAndDiesOnLastRelease)
{
    int deaths = 0;
    auto* p = new Probe(&deaths);
    EXPECT_EQ(p->getReferenceCount(), 1u);
    p->retain();
    p->release();
    EXPECT_EQ(deaths, 0);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST(AutoreleasePool, ReleasesOnClearAndInnerPoolTakesNewObjects)
{
    int deaths = 0;
    auto* outer = new Probe(&deaths);
    outer->autorelease();
    outer->retain(); // someone keeps it past the clear
    {
        cocos2d::AutoreleasePool inner;
        auto* p = new Probe(&deaths);
        p->autorelease();
        EXPECT_TRUE(inner.contains(p));
        EXPECT_FALSE(inner.contains(outer));
    } // inner pool's destructor clears it
    EXPECT_EQ(deaths, 1);
    // autorelease() left the count at 1 and retain() made it 2, so this clear takes it to 1 and
    // the object lives on.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(outer->getReferenceCount(), 1u);
    outer->release();
    EXPECT_EQ(deaths, 2);
}

} // namespace
