/*
 * Shows a notice with a leave button and closes it once the server sends a hall message. show()
 * starts listening on the presence connection and close() stops it. A click on the button only
 * queues the leave command; the notice stays up until onServerMessage receives a code that
 * isHallCode accepts.
 */
#include "gui/online/CNetDisconnectUI.h"

#include "common/DebugLog.h"
#include "common/PresenceConnection.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/online/NetMatchMessages.h"

#include "ui/UIButton.h"

#include <new>

using namespace cocos2d;

namespace {

CNetDisconnectUI* s_disconnectUI = nullptr;

} // namespace

CNetDisconnectUI* CNetDisconnectUI::getInstance()
{
    return screenSingleton(
        s_disconnectUI, [] { return new (std::nothrow) CNetDisconnectUI(); },
        [](CNetDisconnectUI* screen) { return screen->initNotice(); });
}

void CNetDisconnectUI::destroyInstance()
{
    // The listener holds a plain pointer to the notice, so it must be removed before the instance
    // is dropped; otherwise a later message would call into a destroyed object. A delegate built
    // from the same object and method identifies it.
    if (s_disconnectUI != nullptr) {
        if (CHttpConnect* connection = presenceConnection())
            connection->removeMessageListener(galehold::CMethodDelegate2<CNetDisconnectUI, int, const rapidjson::Value&>(
                s_disconnectUI, &CNetDisconnectUI::onServerMessage));
    }
    dropScreenSingleton(s_disconnectUI);
}

bool CNetDisconnectUI::initNotice()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* backdrop = nullptr;
    Node* panel = nullptr;
    if (!loadDialogLayout(this, "NetDisconnect.csb", kBackdropTag, kNoticePanelTag, backdrop, panel))
        return false;
    auto* leave = dynamic_cast<ui::Button*>(panel->getChildByTag(kLeaveTag));
    if (leave == nullptr)
        return false;
    leave->addClickEventListener([this](Ref*) { onLeaveClicked(); });
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CNetDisconnectUI::registerHandlers()
{
    // The connected and disconnected events change nothing on the notice: only its messages are listened to.
    if (CHttpConnect* connection = presenceConnection())
        connection->addMessageListener(galehold::newDelegate(this, &CNetDisconnectUI::onServerMessage));
}

void CNetDisconnectUI::show()
{
    registerHandlers();
    // initNotice already adds the notice to the public layer, so this matters only when it has
    // been detached since.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CNetDisconnectUI::close()
{
    if (CHttpConnect* connection = presenceConnection())
        connection->removeMessageListener(
            galehold::CMethodDelegate2<CNetDisconnectUI, int, const rapidjson::Value&>(this, &CNetDisconnectUI::onServerMessage));
    closeScreen(this);
}

void CNetDisconnectUI::onServerMessage(int code, const rapidjson::Value&)
{
    // Other codes leave the notice open, and the message body is not read.
    if (isHallCode(code))
        close();
}

void CNetDisconnectUI::onLeaveClicked()
{
    CHttpConnect* connection = presenceConnection();
    if (connection == nullptr)
        return;
    const char* command = leaveRoomCommand(connection->gameKind());
    // A game kind without a leave command is logged and nothing is sent, so the notice stays open.
    if (command == nullptr) {
        debugLog("disconnect notice: no leave command for game kind %d", connection->gameKind());
        return;
    }
    // The parameter string is a temporary that lives until the end of this statement, so the
    // pointer is good only during the call.
    connection->queueRequest(command, matchParameters({{"pid", connection->playerId()}}).c_str());
}
