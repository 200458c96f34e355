#include "EnvoyWorkFixture.h"

#include "common/ConfigTable.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"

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
    CLanguageManager::getInstance()->mainTable().addRecords(
        "7006:raid\n71897:raid task\n71911:raid home\n8585:envoy home\n"
        "71900:we raid\n71901:%s ravaged %s\n71902:reduced raid\n71903:%s: %s escaped\n71904:%s caught %s\n"
        "71906:%s raids %s\n71907:%s ravaged by %s\n71908:%s held %s\n71909:%s escaped %s\n71910:%s caught in %s\n"
        "5131:%s-%s -%d\n5132:%s~%s -%d\n5135:%s-%s +%d\n5148:GIFT[%s|%s]\n5149:RANSOM[%s|%s|%d|%s|%d]\n"
        "5150:ALLY[%s|%s]\n5167:NOGIFT[%s|%s]\n5168:NORANSOM[%s|%s]\n5169:NOALLY[%s|%s]\n5170:BREAK[%s|%s]\n"
        "8548:gift taken by %s\n8549:gift refused by %s\n8560:%s gift taken\n8561:%s gift refused\n"
        "8553:allied with %s for %d by %s\n8554:no alliance with %s\n8564:%s allied %d %s\n8565:%s not allied\n"
        "8555:broke with %s %s\n8566:%s broke %s\n8556:ransom to %s\n8557:no ransom %s %s\n8577:%s ransom\n"
        "8578:%s %s no ransom\n8558:%s surrenders\n8559:%s refuses, %s stays\n"
        "9455:%s no tech\n9456:%s tech\n9457:tech with %s\n9458:no tech with %s\n");
    CIllustrationManager* manager = CIllustrationManager::getInstance();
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
        camp(index)->turnController.init(camp(index), index == 0);
    CTurnBased::getInstance()->battleWork = nullptr;
}

void EnvoyWorkFixture::TearDown()
{
    CTurnBased::getInstance()->battleWork = nullptr;
    for (int index = 0; index < kCampCount; ++index)
        camp(index)->turnController.releaseAffairs();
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
