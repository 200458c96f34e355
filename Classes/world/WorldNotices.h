#pragma once

#include <string>
#include <vector>

class CGeneral;

// The achievement counting that the world's changes reach; the campaign's services install the real one, tests
// a recorder. The default counts nothing.
class IWorldAchievementNotes {
public:
    virtual ~IWorldAchievementNotes() = default;
    // The player's camp took a city (it is already the city's owner).
    virtual void cityTaken() {}
    // The player's camp took a city and the camp that held it was ended.
    virtual void campEnded() {}
};

// What the camps and cities tell the rest of the game while the world changes: the world message log, the
// three notice lists the turn loop shows to the player, the succession records and the player's dead
// officers of the turn, the game events and the achievement notes, and the two amounts the player chose on
// the battle-result screen. The screens and the turn loop read and empty these lists; the world only
// appends to them.
class CWorldNotices {
public:
    struct Message {
        int textId = 0;
        std::string text;
    };
    struct Succession {
        CGeneral* dead = nullptr;
        CGeneral* heir = nullptr;
        int fromOrder = 0; // 1 when the heir came from the camp's order of succession
    };
    struct GameEvent {
        int camp = 0;
        int kind = 0;
        int year = 0;
        int month = 0;
        int value = 0;
        int value2 = 0;
        int value3 = 0;
    };

    static CWorldNotices* getInstance();

    void addWorldMessage(int textId, const std::string& text) { worldMessages.push_back({textId, text}); }
    void queueFallNotice(int textId, const std::string& text) { fallNotices.push_back({textId, text}); }
    void queueEventNotice(int textId, const std::string& text) { eventNotices.push_back({textId, text}); }
    void queueLossNotice(int textId, const std::string& text) { lossNotices.push_back({textId, text}); }
    void addSuccession(CGeneral* dead, CGeneral* heir, int fromOrder)
    {
        successions.push_back({dead, heir, fromOrder});
    }
    void addDeadOfficer(CGeneral* general) { deadOfficers.push_back(general); }
    void addGameEvent(const GameEvent& event) { gameEvents.push_back(event); }
    // The player's own camp has fallen.
    void noteCampFallen() { ++campsFallenNoted; }
    void noteCityTaken();
    void noteCampEnded();
    // Null restores the default. The caller keeps ownership and must reset before the object goes away.
    static void setAchievementNotes(IWorldAchievementNotes* notes);
    static IWorldAchievementNotes* achievementNotes();
    // Empties every list and counter (a new game, a load, a test).
    void clear();

    std::vector<Message> worldMessages;
    std::vector<Message> fallNotices;
    std::vector<Message> eventNotices;
    std::vector<Message> lossNotices;
    std::vector<Succession> successions;
    std::vector<CGeneral*> deadOfficers;
    std::vector<GameEvent> gameEvents;
    int campsFallenNoted = 0;
    int citiesTakenNoted = 0;
    int campsEndedNoted = 0;
    // The money and food the player chose to leave on the battle-result screen; conquest reads and zeroes them.
    int chosenMoney = 0;
    int chosenFood = 0;
    // The officers of the last city taken or lost who fled to another city of their camp, and those taken
    // prisoner there; the battle-result screens read them.
    std::vector<CGeneral*> escapedGenerals;
    std::vector<CGeneral*> capturedGenerals;
    // Ids of the items the player's camp gained this month.
    std::vector<int> gainedItemIds;
};
