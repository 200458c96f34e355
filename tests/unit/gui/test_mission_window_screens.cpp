// The mission steps in the game's own boxes: the question waits in the yes/no box until a button is pressed,
// and the general pick in the pick table until it is confirmed.
#include <gtest/gtest.h>

#include "ListTestSupport.h"
#include "bigmap/CPublicLayer.h"
#include "common/XMLDocment.h"
#include "gui/elements/CGameElementList.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/dialogs/MissionWindowScreens.h"
#include "story/CMission.h"
#include "story/MissionScreens.h"
#include "story/MissionScriptReader.h"
#include "story/TMissionInfo.h"

#include <memory>
#include <string>

namespace {

// Connects missions to the real dialog windows, so a test can run a step with update and answer it
// as a player would.
class MissionWindowScreensTest : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        missionscreens::setScreens(&windowMissionScreens());
    }
    void TearDown() override
    {
        // The screens are a global setting, so they are removed before a question left open by a
        // failed test is closed.
        missionscreens::setScreens(nullptr);
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
        ListTest::TearDown();
    }

    // Wraps the steps in a minimal task with one variable, r, which starts as "unset". The
    // returned mission is valid until the next call replaces it.
    CMission& run(const std::string& steps)
    {
        definition = std::make_unique<TMissionInfo>(1);
        EXPECT_TRUE(readMissionScriptText(*definition,
                                          "<task type=\"1\" time=\"1\" live=\"1\" successrate=\"1\" important=\"0\">"
                                          "<desc>0</desc><vardefine><var name=\"r\" value=\"unset\"/></vardefine>"
                                          "<run>" +
                                              steps + "</run></task>",
                                          "window.xml"));
        mission = std::make_unique<CMission>();
        mission->build(definition.get());
        return *mission;
    }

    // Declared before the mission and so destroyed after it, because the mission was built from a
    // raw pointer to this definition.
    std::unique_ptr<TMissionInfo> definition;
    std::unique_ptr<CMission> mission;
};

} // namespace

TEST_F(MissionWindowScreensTest, TheQuestionWaitsForTheYesNoBox)
{
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_NE(box, nullptr);
    for (const auto& [tag, written] : {std::pair{CQueryMissionUI::kOkTag, "1"}, {CQueryMissionUI::kCancelTag, "0"}}) {
        // Each answer gets a new mission, so r starts as "unset" again and the second round cannot
        // pass on the first one's result.
        CMission& m = run("<querytalk icon=\"7\" return=\"r\">Ride out?</querytalk>");
        EXPECT_EQ(m.update(0), 0);
        EXPECT_EQ(m.update(0), 0) << "the step waits while the box is open";
        box->pressButton(tag);
        EXPECT_EQ(m.update(0), ITask::TASK_FINISHED);
        // Variable 0 is r, the only one defined.
        EXPECT_EQ(m.getVariable(0), written);
    }
}

TEST_F(MissionWindowScreensTest, ThePickWritesTheFirstChosenGeneral)
{
    GeneralRows rows({21, 22});
    int picked = -1;
    TGeneralPick pick;
    for (void* g : rows.items)
        pick.generals.push_back(static_cast<CGeneral*>(g));
    pick.layoutKind = 22;
    pick.sortColumn = 0;
    windowMissionScreens().pickGeneral(pick, [&](int id) { picked = id; });
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isOpen());
    // With both generals chosen but only one id reported, the table's order decides which, so
    // either id is accepted.
    table->onSelectAll(true);
    table->confirm(false);
    EXPECT_TRUE(picked == 21 || picked == 22) << picked;

    // -1 is neither a general nor the cancel result, so the 0 below proves that cancelling also
    // calls back.
    picked = -1;
    windowMissionScreens().pickGeneral(pick, [&](int id) { picked = id; });
    CGameElementList::getMain()->cancel();
    EXPECT_EQ(picked, 0);
}
