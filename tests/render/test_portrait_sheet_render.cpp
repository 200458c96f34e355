// Thirty of the sample world's generals side by side, as the portrait manager gives their heads to every page:
// a player tells them apart by their faces.
#include "RenderHarness.h"

#include "general/CPortraitManager.h"

#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "platform/CCImage.h"
#include "renderer/CCTexture2D.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace cocos2d;
using renderharness::pixelAt;

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 5;
constexpr float kScale = 0.39f;
constexpr float kCellW = 96 * kScale + 1;
constexpr float kCellH = 120 * kScale + 1;

TEST(PortraitSheetRender, ThirtyGeneralsEachWithAFaceOfHisOwn)
{
    const bool ownManager = CPortraitManager::getInstance() == nullptr;
    if (ownManager)
        CPortraitManager::recreate();
    CPortraitManager* portraits = CPortraitManager::getInstance();
    Texture2D* standIn = portraits->getPortraitTexture(0);
    Scene* scene = Scene::create();
    for (int k = 0; k < kColumns * kRows; ++k) {
        Texture2D* texture = portraits->getPortraitTexture(k + 1);
        ASSERT_NE(texture, nullptr) << "general " << k + 1;
        EXPECT_NE(texture, standIn) << "general " << k + 1 << " has a picture of his own";
        Sprite* head = Sprite::createWithTexture(texture);
        head->setScale(kScale);
        head->setAnchorPoint(Vec2(0, 1));
        head->setPosition(Vec2(2 + (k % kColumns) * kCellW, renderharness::kHeight - 2 - (k / kColumns) * kCellH));
        scene->addChild(head);
    }
    Image* shot = renderharness::renderScene(scene, "portrait_sheet_30");
    ASSERT_NE(shot, nullptr);
    // A few points of the face (eyes, cheeks, mouth, hair) read as one signature per head: no two alike.
    std::set<std::vector<int>> seen;
    for (int k = 0; k < kColumns * kRows; ++k) {
        const float left = 2 + (k % kColumns) * kCellW;
        const float top = renderharness::kHeight - 2 - (k / kColumns) * kCellH;
        std::vector<int> signature;
        for (float u : {0.3f, 0.5f, 0.7f})
            for (float v : {0.15f, 0.35f, 0.5f, 0.65f, 0.85f}) {
                const Color4B c = pixelAt(shot, static_cast<int>(left + u * 96 * kScale),
                                          static_cast<int>(top - v * 120 * kScale));
                signature.insert(signature.end(), {c.r / 8, c.g / 8, c.b / 8});
            }
        EXPECT_TRUE(seen.insert(signature).second) << "general " << k + 1 << " looks like an earlier one";
    }
    shot->release();
    if (ownManager)
        CPortraitManager::destroy();
}

} // namespace
