#pragma once

#include "story/CNpcInfo.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CCamp;
class CCity;
class CTextBuffer;
class CXMLNode;

// One entry of config/npctask/caravanitem.txt: an item a caravan may carry and its goods type.
struct TCaravanGoods {
    int id = 0;
    int itemId = 0;
    int type = 0;
};

// One loan the player's camp holds from an NPC, for the screens that remind of it.
struct TNpcLoan {
    bool money = true; // false: a food loan
    int amount = 0;
    int monthsLeft = 0; // below 0 when overdue
    int lenderGeneralId = 0;
    const CNpcInfo* lender = nullptr; // null when no NPC is played by that general
};

// The campaign's thirty NPC records by slot 0..29 and the caravan goods table, both from their JSON tables;
// the NPCs' month, the scene lists, the computer's completion of their tasks and the npcinfo save block.
class CNpcInfoManager {
public:
    static constexpr int kCount = 30;
    static constexpr const char* kNpcTablePath = "config/npctask/npcinfo.txt";
    static constexpr const char* kGoodsTablePath = "config/npctask/caravanitem.txt";

    static CNpcInfoManager* getInstance();

    // Null outside 0..29.
    CNpcInfo* getNpc(int slot);
    const CNpcInfo* getNpc(int slot) const;
    // Every slot back to its table record (or a blank NPC numbered by its slot): no city, no task.
    void reset();

    // Reads both tables from the resources. A table that is missing is logged and leaves its records blank;
    // one that does not parse, or names more than 30 NPCs, stops the program naming the file.
    void loadTables();
    // The same over the texts; false with the reason in error. A table of the wrong shape reads nothing.
    bool loadNpcTableText(std::string_view text, std::string* error);
    bool loadGoodsTableText(std::string_view text, std::string* error);
    const std::vector<TCaravanGoods>& getCaravanGoods() const { return m_goods; }
    void setCaravanGoods(std::vector<TCaravanGoods> goods) { m_goods = std::move(goods); }

    // The scene lists: in slot order the NPCs of a group staying idle in the city (null: the player's
    // capital), none in a game's first month; the market and workshop only with an open task of 55 or below.
    int getMarketNpcs(std::vector<CNpcInfo*>& out, const CCity* city = nullptr);
    int getAcademyNpcs(std::vector<CNpcInfo*>& out, const CCity* city = nullptr);
    int getTavernNpcsA(std::vector<CNpcInfo*>& out, const CCity* city = nullptr);
    int getTavernNpcsB(std::vector<CNpcInfo*>& out, const CCity* city = nullptr);
    int getWorkshopNpcs(std::vector<CNpcInfo*>& out, const CCity* city = nullptr);
    int getTavernNpcsC(std::vector<CNpcInfo*>& out, const CCity* city = nullptr);

    // A new game's placement: every NPC hidden and put into a city 1..66 drawn by the game generator (one the
    // stage seats stays in its city, his draw still made), then each with a city chooses his task.
    void scatterNpcs();
    // The NPCs' month: the task flags reset, idle NPCs may leave for an enabled neighbour, visibility follows
    // their generals, and each NPC with a city chooses a task.
    void monthlyUpdate();
    // The month-start report of the NPCs idle in the player's capital; then the report log writes again.
    void reportCapitalVisitors();
    // A task choice for every NPC with a city.
    void repickTasks();
    // The computer's completion of the open tasks of the NPCs shown in the city, while it has a satrap.
    void completeCityTasksByAi(CCity* city);

    // The loans the camp holds from NPCs (only the player's camp borrows), money first.
    std::vector<TNpcLoan> getLoans(const CCamp* camp) const;
    // The NPC played by the general, or null.
    CNpcInfo* findByGeneral(int generalId);

    // The npcinfo block: one npc element per slot, its task's parameters as the element text.
    void writeSaveBlock(CTextBuffer& buffer) const;
    // Reads the npc children in order: a negative id is skipped, an id of 30 or more ends the reading.
    void readSaveBlock(const CXMLNode& element);

private:
    CNpcInfoManager();
    int collectGroup(int first, int last, bool needsOpenTask, std::vector<CNpcInfo*>& out, const CCity* city);

    std::array<CNpcInfo, kCount> m_npcs{};
    std::array<CNpcInfo, kCount> m_table{}; // the records as the table gives them
    std::vector<TCaravanGoods> m_goods;
};
