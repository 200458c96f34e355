/*
 * Checks where a general's head gets its texture: from the portrait manager once the lookup link
 * is installed, or else from a picture file. Each test starts with no link and a fresh manager
 * that knows the single face 10003. Tests then install the link, replace or destroy the manager,
 * and compare texture pointers to see which source answered.
 */
#include <gtest/gtest.h>

#include "general/CGeneral.h"
#include "general/CPortraitManager.h"
#include "general/PortraitLookupLink.h"
#include "gui/widgets/CGeneralHead.h"

#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

namespace {

constexpr const char* kOneFace = "<GeneralFace><FaceItem id=\"10003\" sex=\"0\"/></GeneralFace>";

class PortraitLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lookup belongs to the class, not to one head, so it outlasts a test unless it is
        // reset here and in TearDown.
        CGeneralHead::setPortraitLookup(nullptr);
        CPortraitManager::recreate();
        CPortraitManager::getInstance()->clear();
        CPortraitManager::getInstance()->loadFaceListText(kOneFace);
    }
    void TearDown() override
    {
        CGeneralHead::setPortraitLookup(nullptr);
        CPortraitManager::destroy();
    }
};

TEST_F(PortraitLookup, HeadsShowTheManagersComposedFacesOnceInstalled)
{
    CPortraitManager* manager = CPortraitManager::getInstance();
    cocos2d::Texture2D* face = manager->getPortraitTexture(10003);
    ASSERT_NE(face, nullptr);
    EXPECT_NE(CGeneralHead::portraitTexture(10003), face) << "without the link heads read picture files only";

    installPortraitLookup();
    installPortraitLookup(); // start-up may run twice: the second call changes nothing
    EXPECT_EQ(CGeneralHead::portraitTexture(10003), face);
    // Id 5 is not in the face list, so this covers a plain picture reached through the link.
    EXPECT_EQ(CGeneralHead::portraitTexture(5), manager->getPortraitTexture(5));
    ASSERT_NE(CGeneralHead::portraitTexture(5), nullptr) << "the sample pictures are there";
}

TEST_F(PortraitLookup, TheManagerIsAskedAtEveryUseSoARecreatedOneServes)
{
    installPortraitLookup();
    // The link was installed before this manager existed; a link that held on to the old one would
    // fail below.
    CPortraitManager::recreate();
    CPortraitManager::getInstance()->loadFaceListText(kOneFace);
    EXPECT_EQ(CGeneralHead::portraitTexture(10003), CPortraitManager::getInstance()->getPortraitTexture(10003));

    CPortraitManager::destroy();
    cocos2d::Texture2D* file = CGeneralHead::portraitTexture(5);
    EXPECT_NE(file, nullptr) << "without a manager the picture file still shows";
    // The texture cache returns the same object for the same path, so equal pointers prove the
    // head read this file.
    EXPECT_EQ(file, cocos2d::TextureCache::getInstance()->addImage("res/generalicon/5.jpg"));
}

TEST_F(PortraitLookup, AGeneralsTextureIsHisIconsOnTheCurrentManager)
{
    CGeneral g(40);
    g.setIcon(10003);
    EXPECT_EQ(g.getPortraitTexture(), CPortraitManager::getInstance()->getPortraitTexture(10003));
    // The general holds no texture of its own that would survive the manager.
    CPortraitManager::destroy();
    EXPECT_EQ(g.getPortraitTexture(), nullptr);
}

} // namespace
