#pragma once

#include <array>
#include <cstddef>

class CTextBuffer;

// One achievement's progress.
struct TAchievementState {
    int value = 0;
    int complete = 0;
};

// Achievements, the general and item collections and the play time, which outlive single games in
// newachievement2.xml in the writable folder. Nothing is recorded or written while achievementsOff is 1.
class CAchievementManager {
public:
    static constexpr int kAchievementCount = 194;
    static constexpr int kGeneralCollectionSize = 2000;
    static constexpr int kItemCollectionSize = 1000;
    static constexpr const char* kFileName = "newachievement2.xml";

    static CAchievementManager* getInstance();

    // Writes the file (scrambled) unless achievements are off; a failed write leaves the old file.
    void save() const;
    // Appends the file text (unscrambled); 0 on success.
    int buildFileText(CTextBuffer& buffer) const;
    // Reads the named file of the writable folder when it opens.
    void readFile(const char* name);
    // Unscrambles and reads a file text; length counts the NUL after it. A text that fails its hash, size or
    // version check, or does not parse, changes nothing.
    void parseFileText(char* text, std::size_t length);
    // Every achievement open, both collections empty, no play time, the file not read.
    void reset();

    std::array<TAchievementState, kAchievementCount> achievements{};
    std::array<int, kGeneralCollectionSize> generalCollection{};
    std::array<int, kItemCollectionSize> itemCollection{};
    int playSeconds = 0;
    bool fileRead = false;

private:
    CAchievementManager() = default;
};
