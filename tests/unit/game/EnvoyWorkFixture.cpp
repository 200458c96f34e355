/*
 * Prepares the world for the raid and diplomacy tests on top of AwayFixture and records
 * illustrations instead of drawing them. SetUp fills up the illustration table, installs the
 * recording screen and starts each camp's turn controller. TearDown undoes this in the opposite
 * order, with the base fixture last.
 */
#include "EnvoyWorkFixture.h"

#include "common/ConfigTable.h"
#include "common/LanguageManager.h"
#include "game/CCampTurnController.h"
#include "game/CTurnBased.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"

// The show counts as finished before the call returns, so a work that waits on isFinished is not
// held up.
void RecordingIllustrationScreen::present(const TIllustrationEntry& illustration)
{
    static const TIllustrationInfo page;
    char caption[CIllustrationManager::kCaptionSize];
    CIllustrationManager::getInstance()->writeCaption(page, caption, sizeof caption);
    shown.push_back(illustration.ID);
    captions.push_back(caption);
    finished = true;
}

void EnvoyWorkFixture::SetUp()
{
    AwayFixture::SetUp();
    CIllustrationManager* manager = CIllustrationManager::getInstance();
    // Adds only the missing ids: with 70 present it adds 70 and 71, and with 72 or more nothing.
    // This relies on the present ids running from 0 without gaps.
    if (manager->illustrationCount() < 72) {
        std::string rows;
        for (int id = manager->illustrationCount(); id < 72; ++id)
            rows += std::string(rows.empty() ? "" : ",") + "{\"ID\": " + std::to_string(id) +
                    ", \"Info0\": -1, \"Info1\": -1, \"Info2\": -1, \"Info3\": -1}";
        CConfigTable table;
        ASSERT_TRUE(table.parse("{\"ill\": [" + rows + "]}"));
        manager->addIllustrations(table);
    }
    manager->setScreen(&illustrations);
    for (int index = 0; index < kCampCount; ++index)
        campTurnController(camp(index)).init(camp(index), index == 0);
    campaignInPlay().battleWork = nullptr;
}

void EnvoyWorkFixture::TearDown()
{
    campaignInPlay().battleWork = nullptr;
    for (int index = 0; index < kCampCount; ++index)
        campTurnController(camp(index)).releaseAffairs();
    // The screen is a member of this fixture, so the manager must drop its pointer before the
    // fixture is destroyed.
    CIllustrationManager::getInstance()->setScreen(nullptr);
    AwayFixture::TearDown();
}

int EnvoyWorkFixture::relation(int a, int b) const
{
    return CCampRelationManager::getInstance()->getRelationValue(camp(a), camp(b));
}

void EnvoyWorkFixture::setRelation(int a, int b, int value)
{
    CCampRelationManager::getInstance()->setRelationValue(camp(a), camp(b), value);
}

void EnvoyWorkFixture::setAbilities(CGeneral* general, int value)
{
    for (int a = 0; a < 30; ++a)
        general->setAbilityTotal(a, value);
}
