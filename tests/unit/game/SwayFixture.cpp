/*
 * Sets up the world for works that end in an illustration, with the texts such works report and
 * enough rows in the illustration table. A recording screen sits in the shared illustration
 * manager for the length of each test. When a work presents an illustration, the screen notes its
 * ID and caption and says whether the show is over, which a test can delay. The helpers run a work
 * day by day and read or set camp relations.
 */
#include "SwayFixture.h"

#include "common/ConfigTable.h"
#include "TestTexts.h"
#include "common/LanguageManager.h"
#include "game/works/AwayText.h"
#include "world/CCampRelationManager.h"

void HeldIllustrationScreen::present(const TIllustrationEntry& illustration)
{
    shown.push_back(illustration.ID);
    captions.push_back(currentCaption());
    // While hold is set the show stays open, and setFinished(true) cannot close it either.
    // Clearing hold does not close it by itself: finished must be set afterwards.
    finished = !hold;
}

void HeldIllustrationScreen::setFinished(bool value)
{
    finished = value && !hold;
}

std::string HeldIllustrationScreen::currentCaption()
{
    static const TIllustrationInfo page;
    char caption[CIllustrationManager::kCaptionSize];
    CIllustrationManager::getInstance()->writeCaption(page, caption, sizeof caption);
    return caption;
}

void SwayFixture::SetUp()
{
    AwayFixture::SetUp();
    testtexts::useTexts(
        "8643:%s turned from %s\n8644:discord against %s and %s failed\n8645:%s is gone\n"
        "8840:OK %s and %s\n8841:NO %s and %s\n5134:-%d\n5173:%s,%s toward %s %s; toward %s %s\n"
        "8844:WON %s over %s\n8845:LOST %s to %s\n9233:%s is challenged by %s\n8651:%s took the gift\n"
        "8653:%s (free) took the gift\n8652:%s could not sway %s\n5152:%s swayed %s: %s / %s\n"
        "5135:%s-%s +%d\n5136:%s-%s +%d\n5153:%s failed with %s: %s\n27:discord task\n30:cajole task\n"
        "7006:intrigue\n");
    // The sample world numbers fewer illustrations than the outcomes name: give the table rows up to 93.
    CIllustrationManager* manager = CIllustrationManager::getInstance();
    // Only the IDs from the current count up to 93 are added, so a table already filled by an
    // earlier test gets no second set.
    if (manager->illustrationCount() < 94) {
        std::string rows;
        for (int id = manager->illustrationCount(); id < 94; ++id)
            rows += std::string(rows.empty() ? "" : ",") + "{\"ID\": " + std::to_string(id) +
                    ", \"Info0\": -1, \"Info1\": -1, \"Info2\": -1, \"Info3\": -1}";
        CConfigTable table;
        ASSERT_TRUE(table.parse("{\"ill\": [" + rows + "]}"));
        manager->addIllustrations(table);
    }
    manager->setScreen(&illustrations);
}

void SwayFixture::TearDown()
{
    // The screen is a member of this fixture, so the shared manager must let go of it before the
    // fixture is destroyed.
    CIllustrationManager::getInstance()->setScreen(nullptr);
    AwayFixture::TearDown();
}

int SwayFixture::runUntilPhase(CWork& work, int phase, int from, int limit)
{
    for (int day = from; day <= limit; ++day) {
        // The counter may run past a month, but the work gets a day from 1 to 30: 30 stays 30 and
        // 31 becomes 1.
        runDay(work, (day - 1) % 30 + 1);
        if (work.phase == phase)
            return day;
    }
    return -1;
}

int SwayFixture::relation(int a, int b) const
{
    return CCampRelationManager::getInstance()->getRelationValue(camp(a), camp(b));
}

void SwayFixture::setRelation(int a, int b, int value)
{
    CCampRelationManager::getInstance()->setRelationValue(camp(a), camp(b), value);
}

std::string SwayFixture::name(int campIndex) const
{
    return awaytext::campName(camp(campIndex));
}
