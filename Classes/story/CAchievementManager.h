#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class CConfigTable;
class CGameItem;
class CTextBuffer;

// One achievement: its row of the achievement table and its progress.
struct TAchievementInfo {
    int id = 0;
    int type = -1;
    int achievementClass = -1;
    int name = 0;
    int description = 0;
    int report = 0;
    std::string imageName; // at most 31 characters
    int complete = 0;
    int target = 1;
    int value = 0;
    // General ids, item definition ids or city ids to gather (set achievements only).
    std::vector<int> collectList;
};

// One general of the collection screen's catalogue.
struct TGeneralCatalogueEntry {
    int id = 0;
    int surname = 0; // text ids
    int name = 0;
    int icon = 0;
};

// Achievements, the general and item collections and the play time, which outlive single games in
// newachievement2.xml in the writable folder. Nothing is recorded or written while achievementsOff is 1
// (every counting operation checks it itself, so no caller can forget).
class CAchievementManager {
public:
    static constexpr int kAchievementCount = 194;
    static constexpr int kGeneralCollectionSize = 2000;
    static constexpr int kItemCollectionSize = 1000;
    // The collection screen's total of collectable generals.
    static constexpr int kGeneralCollectionTotal = 1380;
    static constexpr const char* kFileName = "newachievement2.xml";
    // A file that failed its check is kept once under this name beside it before it is overwritten.
    static constexpr const char* kBackupSuffix = ".damaged";
    static constexpr const char* kTablePath = "config/world/achievementype.txt";
    static constexpr const char* kCataloguePath = "config/general/general.txt";

    using Clock = double (*)();

    static CAchievementManager* getInstance();

    // ---- tables (start-up; a table that does not parse stops the program naming the file)
    void loadTable();
    // Applies a parsed achievement table over the default slots; rows with an "ID" outside 0..193 and
    // collect ids outside their collection are skipped.
    void applyTable(const CConfigTable& table);
    void loadGeneralCatalogue();
    void applyGeneralCatalogue(const CConfigTable& table);

    // ---- counting (each does nothing while achievements are off)
    void countPersonFound(int generalId);
    void updateOfficerAchievements(int generalIndex);
    void updateItemAchievements(int itemIndex);
    void countItemHandedOut();
    void countCityTaken();
    void updateCityAchievements();
    void countFieldBattle();
    void countSiegeBattle();
    void countDuel();
    void countNewGame(int leaderId);
    void countCampDestroyed();
    void recordCampaignVictory();
    // Monthly: every general serving the player and every item definition the player holds is collected.
    void refreshCollections();
    // Whether the player's camp holds the item (owner, storehouse, an officer's equipment or extra slots).
    bool isItemHeldByPlayer(const CGameItem* item) const;

    // ---- play time: counts only after the file was read, while the world screen runs and the lock is clear
    void updatePlayTime();
    // The world screen's frame step: every 15 seconds of frame time a play-time step.
    void addFrameTime(float seconds);
    // Forgets the time since the last tick (the world screen starts; achievements are off).
    void restartPlayClock();
    // Replaces the time source (seconds); null restores the real clock. Returns the previous one.
    static Clock setClock(Clock clock);

    // ---- queries
    static std::string getPlatformName(int id);
    int countCollectedGenerals() const;
    int countCollectedItems() const;
    int countCompletedOfType(int type) const;
    int countOfType(int type) const;
    int countCompletedInClass(int achievementClass) const;
    int countInClass(int achievementClass) const;

    // ---- the file
    // Writes the file (scrambled) unless achievements are off; a failed write is logged and leaves the old
    // file; a file that failed its check at the read is first kept beside it.
    void save();
    // Appends the file text (unscrambled); 0 on success.
    int buildFileText(CTextBuffer& buffer) const;
    // Reads the named file of the writable folder when it opens.
    void readFile(const char* name);
    // Unscrambles and reads a file text; length counts the NUL after it. A text that fails its hash, size or
    // version check, or does not parse, changes nothing and returns false.
    bool parseFileText(char* text, std::size_t length);
    // Every achievement open with the table's rows kept, both collections empty, no play time, the file not
    // read.
    void reset();

    std::array<TAchievementInfo, kAchievementCount> achievements{};
    std::array<TGeneralCatalogueEntry, kGeneralCollectionSize> catalogue{};
    std::array<int, kGeneralCollectionSize> generalCollection{};
    std::array<int, kItemCollectionSize> itemCollection{};
    double playSeconds = 0;
    double lastTick = 0;
    bool fileRead = false;

private:
    CAchievementManager();
    static double now();
    static bool locked();

    // Value + 1 on each open slot of first..last; at the target it is achieved (unclamped: the value stays and
    // the notice comes before the unlock).
    void countStep(int first, int last, bool clamp = true);
    // complete, platform unlock, notice (the value as it is).
    void unlockWithNotice(TAchievementInfo& slot);
    // value = target, complete, platform unlock, notice.
    void achieve(TAchievementInfo& slot);
    // complete and notice, no platform unlock.
    void noticeOnly(TAchievementInfo& slot);
    void raiseTo(int first, int last, int count);
    // Returns whether every set of first..last was complete before this update.
    bool updateSets(int first, int last, const int* collection, int size);
    void updateCitySets();

    float m_frameSeconds = 0;
    // The file of the writable folder failed its check and is not yet kept as a backup.
    bool m_damagedFile = false;
};
