/*
 * Checks the reference counting of the two owning containers by reading the counts of shared
 * objects after each change. The test itself holds one reference to each object, so an expected
 * count is one more than the number of slots holding it. The containers live in inner scopes; once
 * these close, the counts must be back at one, and the final releases destroy both objects, which
 * the death counter confirms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/CCMap.h"
#include "base/CCRef.h"
#include "base/CCVector.h"

using namespace cocos2d;

namespace {

class Item : public Ref {
public:
    explicit Item(int* deaths = nullptr) : _deaths(deaths) {}
    ~Item() override
    {
        if (_deaths != nullptr) ++*_deaths;
    }

private:
    // Not owned; null means that the death is not counted.
    int* _deaths;
};

TEST(Vector, HoldsOneReferencePerSlot)
{
    int deaths = 0;
    auto* a = new Item(&deaths);
    auto* b = new Item(&deaths);
    {
        Vector<Item*> v;
        v.pushBack(a);
        v.pushBack(b);
        v.insert(0, b);
        EXPECT_EQ(b->getReferenceCount(), 3u);
        EXPECT_EQ(v.getIndex(a), 1);
        Item stranger;
        EXPECT_EQ(v.getIndex(&stranger), -1);
        {
            Vector<Item*> copy(v);
            EXPECT_EQ(a->getReferenceCount(), 3u);
        }
        EXPECT_EQ(a->getReferenceCount(), 2u);
        // The flag removes every match: both slots of b go, its count falls from 3 to 1, and a is
        // left at index 0.
        v.eraseObject(b, true);
        EXPECT_EQ(b->getReferenceCount(), 1u);
        v.replace(0, b);
        EXPECT_EQ(a->getReferenceCount(), 1u);
        v.pushBack(nullptr); // refused
        EXPECT_EQ(v.size(), 1);
    }
    EXPECT_EQ(b->getReferenceCount(), 1u);
    a->release();
    b->release();
    EXPECT_EQ(deaths, 2);
}

TEST(Map, HoldsOneReferencePerValueAndReplacesOnInsert)
{
    int deaths = 0;
    auto* a = new Item(&deaths);
    auto* b = new Item(&deaths);
    {
        Map<std::string, Item*> m;
        m.insert("x", a);
        m.insert("y", a);
        EXPECT_EQ(a->getReferenceCount(), 3u);
        m.insert("x", b); // the old value is released
        EXPECT_EQ(a->getReferenceCount(), 2u);
        EXPECT_EQ(m.at("x"), b);
        EXPECT_EQ(m.at("missing"), nullptr);
        auto keys = m.keys();
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, (std::vector<std::string>{"x", "y"}));
        EXPECT_EQ(m.erase("y"), 1u);
        EXPECT_EQ(m.erase("y"), 0u);
    }
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 1u);
    a->release();
    b->release();
    EXPECT_EQ(deaths, 2);
}

} // namespace
