#pragma once

#include "gui/online/CNetMatchScreen.h"

// The duel match: the player picks one of his generals, shown with his six duel abilities and his four
// equipment slots; the match opens the duel preparation in online mode, and the moves the server sends
// after it (4009) start the duel. Its handlers stay after closing so those moves still arrive.
class CNetMatchSoloUI : public CNetGeneralMatchScreen {
public:
    static CNetMatchSoloUI* getInstance();
    static void destroyInstance();

    void onMatchClicked() override;

private:
    CNetMatchSoloUI();
    void onKindMessage(int code, const rapidjson::Value& reply) override;
};
