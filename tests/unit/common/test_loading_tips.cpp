#include <gtest/gtest.h>

#include "common/LanguageManager.h"
#include "common/LoadingTips.h"

#include "2d/CCNode.h"

#include <set>
#include <string>

namespace {

TEST(LoadingTips, EveryTipOnceBeforeTheDeckStartsAgain)
{
    CToast toast;
    std::set<int> dealt;
    for (int i = 0; i < CToast::kTipCount; ++i) {
        const int id = toast.dealTipId();
        EXPECT_GE(id, 43000);
        EXPECT_LE(id, 43043);
        dealt.insert(id);
        EXPECT_EQ(toast.tipsLeft(), CToast::kTipCount - 1 - i);
    }
    EXPECT_EQ(dealt.size(), 44u);
    const int again = toast.dealTipId(); // a fresh deck: any tip may come
    EXPECT_TRUE(dealt.count(again));
    EXPECT_EQ(toast.tipsLeft(), 43);
}

TEST(LoadingTips, TipTextIsTheLanguageTextCutToTheBuffer)
{
    auto* texts = CLanguageManager::getInstance();
    std::set<std::string> tips;
    for (int id = 43000; id <= 43043; ++id)
        tips.insert(texts->getText(static_cast<unsigned>(id)));
    CToast toast;
    char buffer[2048];
    EXPECT_EQ(toast.nextTipText(buffer, sizeof buffer), buffer);
    EXPECT_TRUE(tips.count(buffer)) << buffer;
    char tiny[4];
    toast.nextTipText(tiny, sizeof tiny);
    EXPECT_LE(std::string(tiny).size(), 3u);
}

TEST(LoadingTips, QueuingAnAchievementAlwaysSetsTheFlag)
{
    CToast toast;
    for (int index : {7, 7, 2}) {
        clearAchievementReached();
        EXPECT_EQ(toast.queueAchievement(index), index);
        EXPECT_TRUE(achievementReached());
    }
    EXPECT_EQ(toast.achievementQueue(), (std::deque<int>{7, 7, 2}));
    clearAchievementReached();
}

TEST(LoadingTips, DroppingTheNoticeTakesItOffItsParent)
{
    CToast toast;
    toast.dropNoticeOnShow(); // nothing on show: nothing happens
    auto* layer = cocos2d::Node::create();
    layer->retain();
    auto* notice = cocos2d::Node::create();
    layer->addChild(notice);
    notice->retain();
    toast.setAchievementNoticeOnShow(notice);
    toast.dropNoticeOnShow();
    EXPECT_EQ(toast.achievementNoticeOnShow(), nullptr);
    EXPECT_EQ(notice->getParent(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0);
    notice->release();
    layer->release();
}

} // namespace
