#pragma once

#include "gui/online/CNetMatchScreen.h"

// The leaf-card match: the player picks one of his generals, whose abilities 27 and 26 the server weighs, and
// the match starts the leaf-card game in versus mode against the general the server chose.
class CNetMatchUI : public CNetGeneralMatchScreen {
public:
    static CNetMatchUI* getInstance();
    static void destroyInstance();

    void onMatchClicked() override;

private:
    CNetMatchUI();
    void onKindMessage(int code, const rapidjson::Value& reply) override;
};
