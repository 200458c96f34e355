// The screens nothing opens yet, by their getters: the play-time notice's parent mode behind the code, the
// account screen's name and portrait, the seven-day sign-in frame and the room list.
#include "../PageFixture.h"

#include "common/LanguageManager.h"
#include "gui/flow/CIndulgeModeUI.h"
#include "gui/flow/CLiteAccountUI.h"
#include "gui/flow/CRoomListUI.h"
#include "gui/flow/CSevenDaySignUI.h"
#include "gui/framework/CPublicLayer.h"
#include "litedataserver/CAntiAddictionSystem.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <memory>
#include <string>

namespace {

std::string unopenedText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

class UnopenedScreens : public pagetest::PageTest {
protected:
    void TearDown() override
    {
        // The layer holds a bare pointer, and a system made in a test body is already gone when
        // TearDown runs. It is cleared before the screens are destroyed, so none of them can reach
        // the dead system.
        CPublicLayer::getInstance()->playTimeSystem = nullptr;
        CIndulgeModeUI::destroyInstance();
        CLiteAccountUI::destroyInstance();
        CSevenDaySignUI::destroyInstance();
        CRoomListUI::destroyInstance();
        PageTest::TearDown();
    }
};

TEST_F(UnopenedScreens, TheRightParentCodeSwitchesParentModeAndAWrongOneChangesNothing)
{
    // The function handed in returns 0 each time, so nothing in the test depends on real time.
    auto system = std::make_unique<CAntiAddictionSystem>([] { return std::int64_t(0); });
    system->parentCode = "1234";
    system->parentMode = 0;
    // A value other than 0, so that the two outcomes differ: a wrong code must keep the 300, a
    // right one must set it back to 0.
    system->elapsed = 300.f;
    CPublicLayer::getInstance()->playTimeSystem = system.get();
    CIndulgeModeUI* screen = CIndulgeModeUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->show();
    // With the mode off the status is text 71741 and the caption 71745; with it on they are 71740
    // and 71746. The checks after each switch follow these pairs.
    EXPECT_EQ(screen->statusText()->getString(), unopenedText(71741));
    EXPECT_EQ(screen->modeCaption()->getString(), unopenedText(71745));
    EXPECT_FALSE(screen->parentModeMark()->isVisible());

    screen->onCodeEntered("4321");
    EXPECT_EQ(screen->lastMessage(), 71749);
    EXPECT_EQ(system->parentMode, 0);
    EXPECT_EQ(system->elapsed, 300.f);

    screen->onCodeEntered("1234");
    // The message is chosen by the mode before the switch, the caption by the mode after it.
    // Switching on therefore reports 71745 while the caption already reads 71746.
    EXPECT_EQ(screen->lastMessage(), 71745) << "it was off";
    EXPECT_EQ(system->parentMode, 1);
    EXPECT_EQ(system->elapsed, 0.f);
    EXPECT_EQ(screen->statusText()->getString(), unopenedText(71740));
    EXPECT_EQ(screen->modeCaption()->getString(), unopenedText(71746));
    EXPECT_TRUE(screen->parentModeMark()->isVisible());

    // Raised again because the first switch left it at 0; otherwise the reset made by switching
    // off could not be seen.
    system->elapsed = 120.f;
    screen->onCodeEntered("1234");
    EXPECT_EQ(screen->lastMessage(), 71746) << "it was on";
    EXPECT_EQ(system->parentMode, 0);
    EXPECT_EQ(system->elapsed, 0.f);
    EXPECT_FALSE(screen->parentModeMark()->isVisible());
    screen->onCloseClicked(nullptr);
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(UnopenedScreens, WithoutAPlayTimeSystemParentModeReadsOffAndCannotBeSwitched)
{
    CPublicLayer::getInstance()->playTimeSystem = nullptr;
    CIndulgeModeUI* screen = CIndulgeModeUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->show();
    EXPECT_EQ(screen->statusText()->getString(), unopenedText(71741));
    EXPECT_FALSE(screen->parentModeMark()->isVisible());
    EXPECT_FALSE(screen->modeButton()->isEnabled());
    screen->onToggleClicked(nullptr);
    // Calling the handlers directly goes round the disabled button, so they must cope with the
    // null system themselves. The 0 means that not even the wrong-code message was given.
    screen->onCodeEntered("1234");
    EXPECT_EQ(screen->lastMessage(), 0);
}

TEST_F(UnopenedScreens, TheAccountNameIsStoredWholeReplacedAndCutBelowItsBuffer)
{
    CLiteAccountUI* screen = CLiteAccountUI::getInstance();
    ASSERT_NE(screen, nullptr);
    EXPECT_STREQ(screen->accountName(), "");
    screen->onNameEntered("Halvard");
    EXPECT_STREQ(screen->accountName(), "Halvard");
    EXPECT_EQ(screen->nameText()->getString(), "Halvard");
    screen->onNameEntered("Sigrun");
    EXPECT_STREQ(screen->accountName(), "Sigrun");
    EXPECT_EQ(screen->nameText()->getString(), "Sigrun");
    screen->onNameEntered("");
    EXPECT_STREQ(screen->accountName(), "Sigrun") << "an empty text only warns";
    // 100 bytes: 33 three-byte characters and one byte; the cut falls before the character that does not fit.
    std::string longName;
    for (int i = 0; i < 33; ++i)
        longName += "\xE6\x9D\x8E";
    longName += "x";
    ASSERT_EQ(longName.size(), 100u);
    screen->onNameEntered(longName);
    // 63 bytes are 21 whole characters of three bytes each. The check against kNameSize makes sure
    // that the terminating zero still has room in the buffer.
    EXPECT_EQ(std::string(screen->accountName()), longName.substr(0, 63));
    EXPECT_LT(std::string(screen->accountName()).size(), CLiteAccountUI::kNameSize);
    // Five bytes leave four for text. The first character takes three, the second would need six
    // in all, so it is dropped whole and one byte stays unused instead of holding half a
    // character.
    char small[5];
    CLiteAccountUI::copyWhole(small, sizeof small, "\xE6\x9D\x8E\xE6\x9D\x8E");
    EXPECT_STREQ(small, "\xE6\x9D\x8E");
    // The id is kept as given; the name stored before it plays no part.
    screen->onPortraitChosen(12);
    EXPECT_EQ(screen->portraitId(), 12);
}

TEST_F(UnopenedScreens, TheSignInFrameAndTheRoomListBuildShowAndClose)
{
    CSevenDaySignUI* sign = CSevenDaySignUI::getInstance();
    ASSERT_NE(sign, nullptr);
    // Checked before show(), so the day panels must be there as soon as the instance exists.
    for (int day = 0; day < CSevenDaySignUI::kDays; ++day)
        EXPECT_NE(sign->dayPanel(day), nullptr);
    sign->show();
    EXPECT_TRUE(sign->isVisible());
    sign->close();
    EXPECT_FALSE(sign->isVisible());

    CRoomListUI* rooms = CRoomListUI::getInstance();
    ASSERT_NE(rooms, nullptr);
    EXPECT_FALSE(rooms->isVisible());
    // Each row must have found its node, its button and all its fields; the trace names the row
    // when one is missing.
    for (int n = 0; n < CRoomListUI::kRows; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NE(rooms->row(n).node, nullptr);
        EXPECT_NE(rooms->row(n).button, nullptr);
        for (cocos2d::Node* field : rooms->row(n).fields)
            EXPECT_NE(field, nullptr);
    }
    rooms->show();
    EXPECT_TRUE(rooms->isVisible());
    // Row 3 stands in for the others, which relies on kRows being above 3.
    tap(rooms->row(3).button);
    EXPECT_TRUE(rooms->isVisible()) << "its buttons do nothing";
    rooms->hide();
    EXPECT_FALSE(rooms->isVisible());
}

} // namespace
