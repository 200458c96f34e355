/*
 * Follows custom items on their way to a camp. A give list is set, its rows get counts, giveToCamp
 * turns the rows into an allotment for the camp, and applyImports later puts the instances into
 * the camp's item list. The fixture owns the candidate items, while CItemImports gets plain
 * pointers to them, so it must let go of them before they are destroyed. The two templates made in
 * SetUp go by the ids 200000 and 200001.
 */
#include "WorldFixture.h"

#include "editor/ItemImports.h"
#include "editor/NewItemList.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <memory>
#include <set>
#include <vector>

namespace {

class ItemImportsTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        for (int k = 0; k < 2; ++k) {
            TItemTemplate& custom = templates.addNewItem();
            custom.level = 1;
            custom.cost = custom.price = 0;
            candidateItems.push_back(std::make_unique<CGameItem>(custom));
        }
    }
    // Hands out plain pointers in the order of creation; candidateItems keeps the ownership.
    std::vector<CGameItem*> candidates() const
    {
        std::vector<CGameItem*> out;
        for (const auto& item : candidateItems)
            out.push_back(item.get());
        return out;
    }

    CNewItemTable templates;
    std::vector<std::unique_ptr<CGameItem>> candidateItems;
    CItemImports imports;
};

TEST_F(ItemImportsTest, OneItemGivenTwiceToOneCampAddsUpInOneAllotment)
{
    CGameItem* first = candidates()[0];
    // The rounds give 2 and then 3, which must add up to 5 in a single allotment with one kind.
    // Giving empties the list and its rows, so the second round has to set them again.
    for (int count : {2, 3}) {
        imports.setGiveList({first});
        imports.setCount(0, count);
        imports.giveToCamp(camp(1)->id);
        EXPECT_TRUE(imports.giveList().empty());
        EXPECT_TRUE(imports.giveRows().empty());
    }
    ASSERT_EQ(imports.allotments().size(), 1u);
    const CItemImports::TAllotment& allotment = imports.allotments()[0];
    EXPECT_EQ(allotment.campId, camp(1)->id);
    EXPECT_EQ(allotment.counts.at(200000), 5);
    EXPECT_EQ(allotment.total, 5);
    EXPECT_EQ(allotment.kindCount, 1);
}

TEST_F(ItemImportsTest, CountsStayWithinTheNumberInput)
{
    imports.setGiveList(candidates());
    // Counts are clamped and not refused: the largest int becomes kMaxCount and -4 becomes 0.
    // Index 5 lies beyond the two rows and is ignored.
    imports.setCount(0, 2147483647);
    imports.setCount(1, -4);
    imports.setCount(5, 3); // no such row
    EXPECT_EQ(imports.giveRows()[0].count, CItemImports::kMaxCount);
    EXPECT_EQ(imports.giveRows()[1].count, 0);
    imports.removeGiveRow(0);
    ASSERT_EQ(imports.giveRows().size(), 1u);
    EXPECT_EQ(imports.giveList().size(), 2u); // the give list keeps the removed row's item
}

TEST_F(ItemImportsTest, DroppedCandidatesLeaveNothingPointingAtThem)
{
    imports.setCandidates(candidates());
    imports.setChosen(candidates());
    imports.setGiveList(candidates());
    // Must come before the clear below, which destroys the items; otherwise the four lists would
    // keep dangling pointers.
    imports.dropCandidates();
    candidateItems.clear();
    EXPECT_TRUE(imports.candidates().empty());
    EXPECT_TRUE(imports.chosen().empty());
    EXPECT_TRUE(imports.giveList().empty());
    EXPECT_TRUE(imports.giveRows().empty());
}

TEST_F(ItemImportsTest, StartingTheGameAddsOneInstancePerCount)
{
    CCamp* target = camp(0);
    // The camp may already own items, so the new lines are counted from here.
    const std::size_t before = target->getItemList().size();
    imports.setGiveList({candidates()[1]});
    imports.setCount(0, 3);
    imports.giveToCamp(target->id);
    imports.setGiveList({candidates()[0]});
    imports.giveToCamp(99999); // no such camp: skipped
    // Taken away after the giving, so applyImports meets an allotment whose camp does not exist
    // and whose template is gone, and must still carry out the other one.
    templates.removeNewItem(200000);
    imports.applyImports(*CCampManager::getInstance(), *CGameItemManager::getInstance(), templates);
    const auto& lines = target->getItemList();
    ASSERT_EQ(lines.size(), before + 3);
    std::set<int> ids;
    // A count of 3 becomes three lines of count 1, not one line of count 3. Three different ids in
    // the set prove that they are separate instances.
    for (std::size_t k = before; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].item->modeid, 200001);
        EXPECT_EQ(lines[k].count, 1);
        ids.insert(lines[k].item->id);
    }
    EXPECT_EQ(ids.size(), 3u);
    imports.reset();
    EXPECT_TRUE(imports.allotments().empty());
}

} // namespace
