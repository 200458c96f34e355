#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "HeadlessDirector.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "platform/CCGLViewHeadless.h"

using namespace cocos2d;

namespace {

using DirectorTest = HeadlessDirectorTest;

TEST_F(DirectorTest, FirstFrameEntersSceneAndTakesDesignSize)
{
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(scene->getContentSize(), Size(kWidth, kHeight));
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(kWidth, kHeight));
}

} // namespace
