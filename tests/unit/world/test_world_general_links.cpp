/*
 * Asks the general records who holds which post, and the installed links object which items lie in
 * a camp's storehouse. Posts are given out through the camp and a new sub-camp, then queried from
 * the general's side. The storehouse test also swaps the links object out for a moment to see what
 * happens without a world.
 */
#include "WorldFixture.h"

#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/GeneralLinks.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CSubcamp.h"

#include <algorithm>
#include <string>

namespace {

// The general records' questions about posts and storehouses, answered by the world the camp manager installs.
class WorldGeneralLinksTest : public WorldFixture {
protected:
    bool logged(const std::string& part) const
    {
        // Matches any part of a line, so a test need not repeat the full wording of the message.
        return std::any_of(logLines.begin(), logLines.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(WorldGeneralLinksTest, PostsOfTheCourtAndOfASubcamp)
{
    CGeneral* court = general(61);
    city(3)->addOfficer(court);
    camp(1)->setIm(court);
    CGeneral* helper = general(60);
    city(4)->addOfficer(helper);
    // The index is the post number: officer(4) heads the sub-camp at 0, the helper holds post 2,
    // and posts 1 and 3 stay empty.
    CGeneral* holders[4] = {officer(4), nullptr, helper, nullptr};
    CSubcamp* subcamp = camp(1)->createSubcamp(holders, {city(4)});
    ASSERT_NE(subcamp, nullptr);
    EXPECT_EQ(helper->getCitySubcampId(), subcamp->getId());
    // City 3 is not among the new sub-camp's cities; for its officers the answer is 1.
    EXPECT_EQ(court->getCitySubcampId(), 1);

    struct Case {
        const char* what;
        CGeneral* general;
        int post;
        bool holds;
    };
    // Post -1 asks whether the general holds any post at all, while other numbers match that post
    // alone.
    const Case cases[] = {
        {"the leader heads the court", leader(1), 0, true},
        {"the court's post 2", court, 2, true},
        {"the court's post 2 is no other", court, 1, false},
        {"any court post", court, -1, true},
        {"an officer without a post", officer(3), -1, false},
        {"the subcamp's head", officer(4), 0, true},
        {"the subcamp's post 2", helper, 2, true},
        {"any subcamp post", helper, -1, true},
        {"a post outside 0..3", helper, 4, false},
        {"a general of no camp", general(62), -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.general->holdsSubcampPost(c.post), c.holds) << c.what;
    camp(1)->setIm(nullptr);
}

TEST_F(WorldGeneralLinksTest, ReturnedItemsGoIntoTheStorehouse)
{
    CGameItem sword;
    sword.id = 100101;
    CGameItem lost;
    lost.id = 100102;
    EXPECT_FALSE(generalLinks().isInAStorehouse(&sword));
    generalLinks().storeItem(camp(2), &sword);
    EXPECT_EQ(camp(2)->getItemCountOf(&sword), 1);
    EXPECT_TRUE(generalLinks().isInAStorehouse(&sword));
    EXPECT_FALSE(generalLinks().isInAStorehouse(&lost));
    const int active = camp(2)->active;
    camp(2)->active = 0; // an inactive camp's storehouse counts for nothing
    EXPECT_FALSE(generalLinks().isInAStorehouse(&sword));
    camp(2)->active = active;
    // Takes the sword out again, so that camp 2 does not keep it beyond this part of the test.
    camp(2)->getItemList().clear();

    // Without a world the item is kept nowhere, and the log says so.
    IGeneralLinks* world = setGeneralLinks(nullptr);
    // With null installed, generalLinks() still returns an object that can be called. The world's
    // links go back in right after, before the checks.
    generalLinks().storeItem(camp(2), &lost);
    setGeneralLinks(world);
    EXPECT_EQ(camp(2)->getItemCountOf(&lost), 0);
    EXPECT_TRUE(logged("goes into no storehouse"));
}

} // namespace
