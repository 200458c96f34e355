// The sample world gives the tavern's keeper what he tells: he is one of its generals, notable free generals
// stay in its cities from the first month, and once the month's round has switched the cities' features on,
// the other camps' cities have features he tells of; every text of his talk and report is in the language table,
// the talks as the markup the talk box reads.
#include "LaunchFixture.h"

#include "city/CCityScence.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/buildings/CBuildingScenes.h"
#include "gui/framework/PageMarkup.h"
#include "gui/widgets/RichLogLines.h"
#include "launch/StageGame.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CitySpecialAttribute.h"

#include <gtest/gtest.h>

namespace {

using SampleTavernRumours = LaunchFixture;

bool textKnown(int id)
{
    CLanguageManager* texts = CLanguageManager::getInstance();
    const std::size_t before = texts->missingTextCount();
    const char* text = texts->getText(id);
    return texts->missingTextCount() == before && text != nullptr && *text != '\0';
}

} // namespace

TEST_F(SampleTavernRumours, TheSampleWorldGivesTheKeeperRumoursOfBothKinds)
{
    ASSERT_EQ(startStageGameAt(kSampleStage, 1, at(9, 30, 0)), kLoadDone);
    const CGeneral* keeper = CGeneralManager::getInstance()->getGeneral(CSceneTavern::kKeeperId);
    ASSERT_NE(keeper, nullptr) << "the keeper's general";
    EXPECT_FALSE(pagetext::fullName(keeper).empty());

    CCityScence scene;
    EXPECT_GT(scene.collectRumourGenerals(), 0) << "notable free generals of the first month";
    for (const CGeneral* general : scene.rumourGenerals()) {
        EXPECT_NE(general->getCity(), nullptr) << "a rumour names where he stays";
        EXPECT_GE(general->score, 7);
    }
    EXPECT_EQ(scene.collectRumourAttributes(), 0) << "no feature is on before the month's round";
    CCityManager::getInstance()->runSpecialAttributeChecks();
    ASSERT_GT(scene.collectRumourAttributes(), 0) << "features of the other camps' cities";
    for (const RumourAttribute& rumour : scene.rumourAttributes()) {
        SCOPED_TRACE(rumour.attributeId);
        int talk = 0;
        int report = 0;
        // Every feature the sample's cities hold among the keeper's is one he tells aloud, not only marks.
        EXPECT_TRUE(CSceneTavern::cityRumourTexts(rumour.attributeId, talk, report));
        EXPECT_NE(rumour.city->getCityOwner(), nullptr);
        EXPECT_FALSE(rumour.city->isPlayerCity());
        const TCitySpecialAttribute* attribute =
            findCitySpecialAttribute(getCitySpecialAttributeTable(), rumour.attributeId);
        ASSERT_NE(attribute, nullptr);
        EXPECT_TRUE(textKnown(attribute->nameText));
    }
    for (int id : {8440, 8441, 8442, 8443, 8444, 8760, 8761, 8762, 8763, 8764, 8463})
        EXPECT_TRUE(textKnown(id)) << id;
    // The talk box takes the keeper's talks as markup: a plain text there would be dropped, the box left empty.
    for (int id : {8440, 8441, 8442, 8443, 8444, 8463}) {
        RichLogLines rows;
        EXPECT_TRUE(rows.appendMarkup(pagetext::formatTextMarkup(id, "Weiriar", "Card <sharp> & Vesper").c_str()))
            << id;
        EXPECT_GT(rows.lineCount(), 0) << id;
    }
}
