/*
 * Draws the talk box and the query box over a bare scene and reads single pixels back, then checks
 * which portrait and name the talk box gives its speakers in the sample campaign. The drawing
 * tests share a fixture that puts a made-up general into slot 7 of the general manager and
 * restores the slot afterwards, so they have a speaker without the sample campaign. Both take the
 * same path: make a scene holding the public layer, fill the box, show it, render, compare,
 * release the picture and close the box. The speaker test renders nothing and compares textures
 * and strings.
 */
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "general/CPortraitManager.h"
#include "gui/widgets/CGeneralHead.h"
#include "launch/PortraitLookupLink.h"
#include "ui/UIText.h"
#include "2d/CCSprite.h"
#include "gui/framework/CPublicLayer.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "platform/CCImage.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::kFrameColour;
using renderharness::near;
using renderharness::pixelAt;

namespace {

const Color4B kTextArea(40, 32, 24, 255);

// Whether some pixel of the box (x0..x1, y0..y1) is far brighter than the area's own colour: drawn text.
bool hasTextPixel(Image* image, int x0, int y0, int x1, int y1, const Color4B& ground)
{
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Color4B c = pixelAt(image, x, y);
            // With kTextArea as the ground, a pixel counts as text when red is above 120 and green
            // above 92. Blue is not looked at, and both ends of the box are included.
            if (c.r > ground.r + 80 && c.g > ground.g + 60)
                return true;
        }
    }
    return false;
}

class TalkBoxRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        renderharness::prepareScreens();
        CGeneralManager* generals = CGeneralManager::getInstance();
        // The slot's old content is kept before it is overwritten, so TearDown can put it back
        // even if it was null.
        saved = generals->getSlots()[7];
        CGeneral* speaker = generals->getPooledGeneral(7);
        speaker->strsurname = "Oren";
        speaker->strname = "Vale";
        speaker->icon = 1;
        generals->getSlots()[7] = speaker;
    }
    void TearDown() override
    {
        CGeneralManager::getInstance()->getSlots()[7] = saved;
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
    Scene* scene()
    {
        // Scene::create returns an autoreleased scene, so the tests release only their images. The
        // public layer is a single shared object, so it is moved into each new scene.
        Scene* s = Scene::create();
        CPublicLayer::getInstance()->moveToScene(s);
        return s;
    }
    CGeneral* saved = nullptr;
};

TEST_F(TalkBoxRender, SpeakerAndARichLineOverTheDimmedScreen)
{
    Scene* s = scene();
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    ASSERT_NE(box, nullptr);
    box->setSpeaker(CGeneralManager::getInstance()->getGeneral(7));
    box->setMarkup("<codelist><code color=\"0xff40e0ff\" size=\"60\">Scouts report </code>"
                   "<code color=\"0xffffffff\" size=\"60\">riders at the ford.</code></codelist>");
    box->show(galehold::newDelegate(box, &CCommonTalkUI::hide), false);
    Image* image = renderharness::renderScene(s, "talkbox");
    ASSERT_NE(image, nullptr);
    // The panel (1500 x 340 of 1920 x 1080) fits the 320 x 240 window at a sixth: 250 x 57 around the centre.
    const Color4B edge = pixelAt(image, 160, 95);
    // The panel covers rows of about 92 to 148, so row 95 lies some three pixels inside its edge,
    // where the frame's colour shows and no text runs.
    EXPECT_TRUE(near(edge, kFrameColour, 14)) << "panel: " << describe(edge);
    const Color4B dim = pixelAt(image, 160, 230);
    // Row 230 is far outside the panel, so this reads the backdrop alone.
    EXPECT_LT(dim.r, 140) << "backdrop: " << describe(dim);
    EXPECT_TRUE(hasTextPixel(image, 112, 100, 280, 140, kTextArea)) << "no text drawn in the text area";
    image->release();
    box->hide();
}

TEST_F(TalkBoxRender, QueryBoxWithItsMessageAndButtons)
{
    Scene* s = scene();
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    ASSERT_NE(query, nullptr);
    query->setQueryMarkup(CGeneralManager::getInstance()->getGeneral(7),
                          "<codelist><code color=\"0xffffffff\" size=\"60\">March on Harrowgate?</code></codelist>", 0);
    query->showQuery();
    Image* image = renderharness::renderScene(s, "querybox");
    ASSERT_NE(image, nullptr);
    // Row 78 is 42 rows from the middle of a 240-row window, where the talk box's panel reaches
    // only about 28. The sample point of that test would not serve for this taller panel.
    const Color4B panel = pixelAt(image, 160, 78);
    EXPECT_TRUE(near(panel, kFrameColour, 14)) << "panel: " << describe(panel);
    image->release();
    query->closeQuery();
}

// In the sample campaign the box's speakers have faces and names: the herald who speaks when no office holder
// is named, and the emperor the court's notices come from; neither shows the stand-in.
class TalkBoxSampleSpeakers : public SampleSceneTest {};

TEST_F(TalkBoxSampleSpeakers, TheDefaultSpeakerAndTheEmperorShowTheirOwnPortraitAndName)
{
    // A portrait manager that already exists is used as it is and left alive. Only one created
    // here is destroyed at the end.
    const bool ownPortraits = CPortraitManager::getInstance() == nullptr;
    if (ownPortraits)
        CPortraitManager::recreate();
    installPortraitLookup();
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    ASSERT_NE(box, nullptr);
    Texture2D* standIn = CGeneralHead::portraitTexture(0);
    ASSERT_NE(standIn, nullptr);
    struct Case {
        const char* speaker;
        const char* name;
    };
    for (const Case& c : {Case{nullptr, "Herald Tamsin"}, Case{"8007", "Emperor Aldric"}}) {
        box->setSpeaker(nullptr);
        ASSERT_EQ(box->portrait()->getPortraitSprite()->getTexture(), standIn);
        if (c.speaker == nullptr)
            box->setSpeakerByOffice(nullptr, 0);
        else
            box->setSpeakerById(c.speaker, 0);
        EXPECT_EQ(box->nameText()->getString(), c.name);
        EXPECT_NE(box->portrait()->getPortraitSprite()->getTexture(), standIn) << c.name << " shows the stand-in";
    }
    // The lookup is cleared before the manager goes, so that no portrait is looked up through a
    // manager already destroyed.
    CGeneralHead::setPortraitLookup({});
    if (ownPortraits)
        CPortraitManager::destroy();
}

} // namespace
