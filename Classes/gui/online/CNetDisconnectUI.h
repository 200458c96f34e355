#pragma once

#include "gui/framework/CMouseProtocol.h"

#include "2d/CCLayer.h"

#include <rapidjson/document.h>

// The disconnect notice: shown when the match server ends the player's match room (6000, 6002), it offers to
// leave the room and closes when the server puts the player back into a hall (3000, 4000, 5000). It listens
// to the server only while shown. Nothing opens it unless a connection is installed, which play never does.
class CNetDisconnectUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kBackdropTag = 0;
    static constexpr int kNoticePanelTag = 1;
    static constexpr int kLeaveTag = 1;

    static CNetDisconnectUI* getInstance();
    static void destroyInstance();

    // Registers with the connection (once, however often it is shown) and shows the notice.
    void show();
    void registerHandlers();
    void close();
    void onServerMessage(int code, const rapidjson::Value& message);
    // Queues the leave-room command of the connection's game kind; the notice stays until the hall code.
    void onLeaveClicked();

private:
    CNetDisconnectUI() = default;
    bool initNotice();
};
