#pragma once

#include "leafcard/CLeafTable.h"

#include <rapidjson/fwd.h>

class CHttpConnect;

// The seconds a player has for each online turn; the online lobby sets it from its settings message.
float onlineTurnTime();
void setOnlineTurnTime(float seconds);

// The leaf-card match against another player: the match server deals, settles each round and decides the match;
// this table sends the player's card, shows what the server reports, counts each turn down and throws a card by
// itself once a turn when the time runs out. It listens on the connection it is given (the game's one presence
// connection by default) and sends nothing when there is none.
class CVSTable : public CTable {
public:
    static constexpr int kMessageDeal = 3008;
    static constexpr int kMessageRoundResult = 3009;
    static constexpr int kMessageThrowTaken = 3010;
    static constexpr int kMessageMatchOver = 3011;
    static constexpr float kResultSeconds = 1.f;

    explicit CVSTable(CHttpConnect* connection = nullptr);
    ~CVSTable() override;

    void Init() override;
    void Release() override;
    // The generals are not used: the match request has already told the server the player's general.
    void Start(CGeneral* first, CGeneral* second) override;
    void PlayCard() override;
    void OnClick(float x, float y) override;
    void Update(float seconds) override;
    // A server message; one whose fields do not fit the table is ignored with a log line.
    void OnServerMessage(int code, const rapidjson::Value& message);

    int ownCard() const { return m_ownCard; }
    int opponentCard() const { return m_opponentCard; }
    int result() const { return m_result; }
    float timer() const { return m_timer; }
    float timeLeft() const { return m_timeLeft; }
    bool autoPlayed() const { return m_autoPlayed; }

private:
    void onDeal(const rapidjson::Value& message);
    void onThrowTaken();
    void onRoundResult(const rapidjson::Value& message);
    void onMatchOver(const rapidjson::Value& message);
    void onConnected() {}
    void onDisconnected() {}
    // The raised card, or the highest-numbered hand card when none is raised; null when the hand is empty.
    CLeafCard* cardToThrow();
    void placePlayedCards();

    CHttpConnect* m_connection = nullptr;
    bool m_listening = false;
    int m_ownCard = -1;
    int m_opponentCard = -1;
    int m_result = -1;
    float m_timer = 0.f;
    float m_timeLeft = 0.f;
    bool m_autoPlayed = false;
};
