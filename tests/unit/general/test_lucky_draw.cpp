// The lucky draws of the shop and the caravans: a drawn id among those that exist, the listed item when none
// does, and the listed item itself for everything else.
#include "ItemEconomyFixture.h"

#include "../game/works/ScriptedDraws.h"

#include "general/CGameItem.h"
#include "general/LuckyDraw.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

// Items of the given ids, found by id; every other id is missing.
class ItemShelf {
public:
    explicit ItemShelf(std::initializer_list<int> ids)
    {
        for (int id : ids)
            add(id);
    }
    // Adding an id that is already there destroys the former item, so pointers to it taken earlier
    // must not be used again.
    CGameItem* add(int id)
    {
        auto item = std::make_unique<CGameItem>();
        item->id = item->modeid = id;
        CGameItem* raw = item.get();
        m_items[id] = std::move(item);
        return raw;
    }
    // The returned function keeps a pointer to this shelf, so the shelf must outlive it. Misses
    // are counted as well as hits.
    std::function<CGameItem*(int)> finder()
    {
        return [this](int id) {
            ++lookups;
            auto it = m_items.find(id);
            return it == m_items.end() ? nullptr : it->second.get();
        };
    }
    int lookups = 0;

private:
    // The shelf owns the items. Each is allocated on its own, so the raw pointers given out stay
    // valid while other ids are added.
    std::map<int, std::unique_ptr<CGameItem>> m_items;
};

// Adds count ids from first on, step apart: 582, 1, 60 gives 582..641.
void addRange(ItemShelf& shelf, int first, int step, int count)
{
    for (int k = 0; k < count; ++k)
        shelf.add(first + step * k);
}

class LuckyDraw : public ::testing::Test {
protected:
    // A frozen draw would otherwise carry over into the next test.
    void TearDown() override { releaseDraws(); }
};

TEST_F(LuckyDraw, WithTheWholeRangePresentTheDrawLandsWhereTheRangeSays)
{
    ItemShelf shelf{642, 643, 663, 692};
    addRange(shelf, 582, 1, 60);
    addRange(shelf, 644, 1, 19);
    addRange(shelf, 680, 1, 12);
    // Traced for 642 at 31: 31 mod 30 is 1, so 582 + 2 x 1 = 584. Values past the end of a range
    // check that the draw wraps round.
    const struct {
        int listed;
        int raw;
        int received;
    } cases[] = {
        {642, 0, 582}, {642, 29, 640}, {642, 31, 584},  // 582 + 2 x (v mod 30)
        {643, 0, 583}, {643, 29, 641},                  // 583 + 2 x (v mod 30)
        {663, 0, 644}, {663, 18, 662}, {663, 19, 644},  // 644 + v mod 19
        {692, 0, 680}, {692, 11, 691}, {692, 12, 680},  // 680 + v mod 12
    };
    for (const auto& c : cases) {
        freezeDraws(c.raw);
        CGameItem* got = drawLuckyItem(shelf.add(c.listed), LuckyDrawTable::Shop, shelf.finder());
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->id, c.received) << c.listed << " at " << c.raw;
    }
}

TEST_F(LuckyDraw, MissingIdsAreNeverDrawnAndAnEmptyRangeGivesTheListedItem)
{
    // Only 586 and 600 of the even range exist: every draw gives one of them.
    ItemShelf shelf{586, 600};
    CGameItem* listed = shelf.add(642);
    std::set<int> seen;
    // Forty values run through all 30 places of the even range and wrap round, so most of them
    // point at an id that is missing.
    for (int raw = 0; raw < 40; ++raw) {
        freezeDraws(raw);
        CGameItem* got = drawLuckyItem(listed, LuckyDrawTable::Shop, shelf.finder());
        ASSERT_NE(got, nullptr);
        seen.insert(got->id);
    }
    EXPECT_EQ(seen, (std::set<int>{586, 600}));

    // None of 644..662 exists: the listed 663 itself, never null.
    for (int id : {663, 643, 692}) {
        CGameItem* lonely = shelf.add(id);
        EXPECT_EQ(drawLuckyItem(lonely, LuckyDrawTable::Shop, shelf.finder()), lonely) << id;
    }
}

TEST_F(LuckyDraw, OrdinaryItemsAndTheCaravans692AreGivenAsListedWithoutADraw)
{
    ItemShelf shelf{};
    addRange(shelf, 680, 1, 12);
    addRange(shelf, 582, 1, 60);
    const struct {
        int listed;
        LuckyDrawTable table;
        bool lucky;
    } cases[] = {
        {5, LuckyDrawTable::Shop, false},        {641, LuckyDrawTable::Shop, false},
        {692, LuckyDrawTable::Caravan, false},   {692, LuckyDrawTable::Shop, true},
        {642, LuckyDrawTable::Caravan, true},    {663, LuckyDrawTable::Caravan, true},
    };
    // Rows marked lucky check only the predicate; the others go on to check that the same item
    // comes back.
    for (const auto& c : cases) {
        EXPECT_EQ(isLuckyDrawId(c.listed, c.table), c.lucky) << c.listed;
        if (c.lucky)
            continue;
        CGameItem* listed = shelf.add(c.listed);
        // The count is reset so that the check below sees only this row's lookups. Zero proves the
        // item was returned without consulting the shelf, although 680..691 are there for the
        // caravans' 692.
        shelf.lookups = 0;
        EXPECT_EQ(drawLuckyItem(listed, c.table, shelf.finder()), listed) << c.listed;
        EXPECT_EQ(shelf.lookups, 0) << c.listed;
    }
    EXPECT_EQ(drawLuckyItem(nullptr, LuckyDrawTable::Shop, shelf.finder()), nullptr);
}

class LuckyDrawOverItems : public ItemEconomyFixture {
protected:
    void TearDown() override
    {
        releaseDraws();
        ItemEconomyFixture::TearDown();
    }
};

TEST_F(LuckyDrawOverItems, TheCampaignsItemsAreTheOnesDrawnFrom)
{
    // Of the odd range only 601 exists. The frozen 7 would name 583 + 2 x 7 = 597, which is
    // missing, so the draw has to end on 601.
    put({643, 601});
    freezeDraws(7);
    CGameItem* got = drawLuckyItem(items()->findItem(643), LuckyDrawTable::Shop);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->id, 601);
    EXPECT_TRUE(logLines.empty());

    // None of 644..662 found: the listed item, and the miss is logged.
    CGameItem* bag = items()->findItem(643);
    // The item is renumbered in place to act as a listed 663, and gets its own id back right after
    // the call.
    bag->id = 663;
    EXPECT_EQ(drawLuckyItem(bag, LuckyDrawTable::Shop, [](int) { return nullptr; }), bag);
    bag->id = 643;
    // The log was empty before this call, so the single line belongs to the failed draw.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("lucky draw 663"), std::string::npos) << logLines[0];
}

} // namespace
