#pragma once

#include <array>
#include <cstddef>
#include <list>

class CCamp;
class CGeneral;
class CTextBuffer;
class CXMLNode;

// One dated event of the campaign's history.
struct GameEventInfo {
    int kind = 0;
    int date = 0; // (year << 16) | month
    int parame0 = 0;
    int parame1 = 0;
    int parame2 = 0;
};

// What an event is about: the camp (kinds 7, 8, 10), the general (kinds 5, 9) or nothing (kinds 2, 3, 6).
struct GameEventSubject {
    GameEventSubject(std::nullptr_t) {}
    GameEventSubject(CCamp* c) : camp(c) {}
    GameEventSubject(CGeneral* g) : general(g) {}
    CCamp* camp = nullptr;
    CGeneral* general = nullptr;
};

// The history of the campaign's notable events with its 14 state and 7 area values, which the save keeps.
class GameEventInfoManager {
public:
    static constexpr int kStateCount = 14;
    static constexpr int kAreaCount = 7;

    static GameEventInfoManager* getInstance();
    virtual ~GameEventInfoManager() = default;

    static constexpr int kFormatSize = 2048;

    // An empty history with every state and area value 0.
    void clear();

    // Records an event of kind 2..10 (4 never: kinds 1 and 4 come only from saves). A general's debut (kind 5)
    // is kept once per general, across saves; the destruction of a camp (kind 10) names the player's leader
    // and his ruler title, whatever the caller passed for them.
    void addEvent(GameEventSubject subject, int kind, int year, int month, int parame0, int parame1, int parame2);

    // One line of display text for an event into out[kFormatSize]; empty for the kinds that have none.
    static char* formatEvent(const GameEventInfo& event, char* out);

    std::list<GameEventInfo> events;
    std::array<int, kStateCount> stateinfo{};
    std::array<int, kAreaCount> areainfo{};

private:
    GameEventInfoManager() = default;
};

// The eventinfo block of the save text.
void writeEventInfo(CTextBuffer& buffer);
// Reads an eventinfo element into the history, after what it holds; returns 0.
int readEventInfo(const CXMLNode& element);
