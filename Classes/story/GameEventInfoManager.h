#pragma once

#include <array>
#include <list>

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

// The history of the campaign's notable events with its 14 state and 7 area values, which the save keeps.
class GameEventInfoManager {
public:
    static constexpr int kStateCount = 14;
    static constexpr int kAreaCount = 7;

    static GameEventInfoManager* getInstance();
    virtual ~GameEventInfoManager() = default;

    // An empty history with every state and area value 0.
    void clear();
    // Appends an event of the kind dated with the year and month.
    void addEvent(int kind, int year, int month, int parame0, int parame1, int parame2);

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
