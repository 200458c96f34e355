// The shipped task list and its scripts, read by the start-up's reader and run through the mission manager.
#include "MissionFixture.h"

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "story/CMissionManager.h"

namespace {

using SampleMissions = MissionFixture;

} // namespace

// First checks that the shipped list covers what the game draws from, then plays one mission
// through. An answer only takes effect at the next update, so answers and updates have to
// alternate: question, pick, end.
TEST_F(SampleMissions, TheSurveyHandsItselfToThePickedGeneral)
{
    CMissionManager* missions = CMissionManager::getInstance();
    missions->loadTaskList();
    ASSERT_EQ(missions->getDefinitionCount(), 31u) << "every shipped general mission is read";
    for (int slot = 0; slot < CMissionManager::kSlotCount; ++slot) {
        EXPECT_NE(missions->getTemplate(CMissionManager::slotTemplateType(slot)), nullptr) << slot;
        EXPECT_NE(missions->getCitySlot(1, slot), nullptr) << slot;
    }
    int important = 0;
    // Two types with six classes each give twelve pairs, and each pair needs at least one mission.
    for (int type : {1, 3})
        for (int missionClass = 0; missionClass <= 5; ++missionClass) {
            int found = 0;
            // Ids have gaps: there are 31 missions, yet one has id 44. The search therefore runs
            // past the count and skips the null results.
            for (int id = 0; id < 64; ++id) {
                const TMissionInfo* m = missions->findMissionById(id);
                found += m && m->type == type && m->missionClass == missionClass;
                important +=
                    m && m->type == type && m->missionClass == missionClass && m->important == 1 && !m->punish.empty();
            }
            EXPECT_GE(found, 1) << type << " " << missionClass;
        }
    EXPECT_EQ(important, 3);
    // The tutorial game offers mission 44 whatever its trigger draws: the task list reaches it.
    const TMissionInfo* errand = missions->findMissionById(44);
    ASSERT_NE(errand, nullptr);
    EXPECT_EQ(errand->type, 1);
    TMissionInfo* survey = missions->findMissionByName("Granary survey");
    ASSERT_NE(survey, nullptr);
    EXPECT_EQ(survey->id, 0);
    // The flags are set by hand to make the survey an open offer, whatever the list held.
    survey->publish = 1;
    survey->complate = 0;
    missions->startMission(survey);
    missions->update(0.1f);
    ASSERT_EQ(screens.calls.back(), "question 11") << "the survey's giver asks";
    screens.answer(1);
    missions->update(0.1f);
    ASSERT_EQ(screens.calls.back(), "pick");
    EXPECT_EQ(screens.lastPick.sortColumn, 68);
    // The pick is answered with the general's id, not with his row in the list.
    screens.answer(officer(1)->getId());
    missions->update(0.1f);
    EXPECT_EQ(missions->getCurrentMission(), nullptr) << "the end step stops it before the talk after it";
    // The work was given by the mission's own steps; the test itself only picked the general.
    EXPECT_EQ(officer(1)->getWork()->getType(), 15);
    EXPECT_EQ(survey->general, officer(1));
}

// Plays the gift from the leader's talk to its end, one answer and one update at a time. Unlike
// the survey it sends nobody to work, so the leader must still be idle afterwards.
TEST_F(SampleMissions, TheCourtPurseIsDoneWhenTaken)
{
    CMissionManager* missions = CMissionManager::getInstance();
    missions->loadTaskList();
    TMissionInfo* gift = missions->findMissionByName("A purse for the court");
    ASSERT_NE(gift, nullptr);
    gift->publish = 1;
    gift->complate = 0;
    missions->startMission(gift);
    missions->update(0.1f);
    EXPECT_EQ(screens.calls.front(), "talk 1") << "the leader speaks";
    screens.answer(0);
    missions->update(0.1f);
    EXPECT_EQ(screens.calls.back(), "commontalk 1") << "and thanks the merchants";
    screens.answer(0);
    missions->update(0.1f);
    ASSERT_EQ(screens.calls.back(), "weapontype") << "the merchants ask which arms the armourers want";
    // The answer is kept as a mission variable. The next talk puts it into its text, which
    // therefore has to read "kind 5".
    screens.answer(5);
    missions->update(0.1f);
    ASSERT_EQ(screens.calls.back(), "talk 1");
    EXPECT_EQ(screens.texts.back(), "The merchants will bring the armourers arms of kind 5.");
    screens.answer(0);
    missions->update(0.1f);
    EXPECT_EQ(missions->getCurrentMission(), nullptr);
    EXPECT_EQ(gift->complate, 1);
    EXPECT_TRUE(leader(0)->getWork()->isIdle());
}
