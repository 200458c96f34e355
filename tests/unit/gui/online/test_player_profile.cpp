// The online profile screen: the name shown and kept within 127 bytes, the portrait choice through the
// installed picker, and the confirm that tells the server only the player id.
#include "../GuiFixture.h"

#include "common/PresenceConnection.h"
#include "common/TaskManager.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/online/CNetPlayerProfileUI.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PlayerProfileTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        connection = new CHttpConnect(&tasks);
        connection->setSender([](const char*) {});
        connection->setPlayerId("id=1");
        connection->connect("http://match.invalid/");
        connection->markConnected();
        previous = setPresenceConnection(connection);
        netPlayerProfile() = NetPlayerProfile{};
        netPlayerProfile().setName("Ada");
        screen = CNetPlayerProfileUI::getInstance();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        CNetPlayerProfileUI::setIconPicker(nullptr);
        CNetPlayerProfileUI::destroyInstance();
        setPresenceConnection(previous);
        netPlayerProfile() = NetPlayerProfile{};
        GuiTest::TearDown();
    }

    CTaskManager tasks;
    CHttpConnect* connection = nullptr;
    CHttpConnect* previous = nullptr;
    CNetPlayerProfileUI* screen = nullptr;
};

} // namespace

TEST_F(PlayerProfileTest, ShowsTheNameAndKeepsAnEnteredOneWithin127Bytes)
{
    EXPECT_EQ(screen->nameText()->getString(), "---");
    screen->show();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->nameText()->getString(), "Ada");
    screen->onNameEntered(std::string(126, 'n') + "\xC3\xA9");
    EXPECT_EQ(netPlayerProfile().name, std::string(126, 'n'));
    EXPECT_EQ(screen->nameText()->getString(), std::string(126, 'n'));
}

TEST_F(PlayerProfileTest, ThePortraitComesFromTheInstalledPicker)
{
    netPlayerProfile().icon = 4;
    int offered = -1;
    CNetPlayerProfileUI::setIconPicker([&](int current, std::function<void(int)> picked) {
        offered = current;
        picked(17);
    });
    screen->show();
    screen->onIconClicked();
    EXPECT_EQ(offered, 4);
    EXPECT_EQ(netPlayerProfile().icon, 17);
}

TEST_F(PlayerProfileTest, ConfirmSendsOnlyThePlayerIdAndClosesAsCloseDoes)
{
    screen->show();
    screen->onConfirmClicked();
    EXPECT_FALSE(screen->isVisible());
    ASSERT_EQ(connection->queuedCount(), 1u);
    EXPECT_EQ(connection->queue().front().name, "settingplayer");
    EXPECT_EQ(connection->queue().front().parameters, "pid=id%3D1");
    screen->show();
    screen->onCloseClicked();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(connection->queuedCount(), 1u);
}
