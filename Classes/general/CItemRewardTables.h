#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CGameItem;

// The item lists behind the shop, the tournament, the anniversary rewards, the content reward lists, the
// flower-card and the horse-race rewards. The campaign keeps its current lists in the camp manager; the
// operations here fill those from the tables.
class CItemRewardTables {
public:
    struct ShopRow {
        // The id, not the instance: the instances are made again for every campaign, and a row must not
        // point at the previous campaign's.
        int itemId = 0;
        int count = 1;
        int extra[2] = {};
        int rate = 0;
    };

    static constexpr const char* kShopPath = "config/world/itemshop.txt";
    static constexpr const char* kTournamentPath = "config/world/tournamenitem.txt";
    static constexpr const char* kAnniversaryPath = "config/world/anniversaryitem.txt";
    static constexpr const char* kYmzPath = "config/world/items_ymz.txt";
    static constexpr const char* kSzPath = "config/world/items_sz.txt";
    static constexpr const char* kShenshouPath = "config/world/shenshouitemlist0.txt";
    static constexpr const char* kFlowerCardPath = "config/world/flowercard_reward.txt";
    static constexpr const char* kHorseRacePath = "config/world/horserace_reward.txt";
    static constexpr int kMaxRows = 4096;

    // Created and loaded from the shipped files on first use.
    static CItemRewardTables* getInstance();
    // Replaces the tables with those read through readText (the tests' and the fuzzer's way in).
    void load(const std::function<std::string(const char* path)>& readText);

    void restockShop();
    void seedTournamentItems();
    void seedAnniversaryItems();
    void seedYmzItems();
    void seedSzItems();
    void seedShenshouItems();
    void seedFlowerCardItems();
    void seedHorseRaceRewards();
    // The same fills into a list of the caller's (the camp manager's pools go through its reward links).
    void appendTournamentItems(std::vector<int>& list) const;
    void fillFlowerCardItems(std::vector<int>& list) const;
    void fillHorseRaceRewards(std::vector<int>& list) const;
    // The first month of a new game: the shop and the lists the turn loop seeds once.
    void stockNewGame();

    // The shop's size for a capital of that dim: 10 + dim, dims outside 0..3 taken as the nearest.
    static int shopSize(int dim);

    std::vector<ShopRow> shopRows;
    std::vector<int> tournamentIds;
    std::vector<int> anniversaryIds;
    std::vector<int> ymzIds;
    std::vector<int> szIds;
    std::array<std::vector<int>, 4> shenshouIds;
    std::array<std::vector<int>, 3> flowerCardIds; // "type" 1..3
    std::vector<int> horseRaceIds1;
    std::vector<int> horseRaceIds2;
    std::map<int, int> horseRaceClass;
    std::map<int, int> flowerCardRate;

private:
    void clear();
    void seedContentList(std::vector<int>& table, std::vector<int>& campaignList);
};

// A unique item instance that a general or a camp holds.
bool isTakenUniqueItem(int id);
