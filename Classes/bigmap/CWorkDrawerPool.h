#pragma once

#include <array>
#include <bitset>
#include <cstdint>

class CGeneral;
class CSpriteRes;

// An animation file read with its textures in the big map's texture cache; null when missing or malformed.
CSpriteRes* acquireBigMapSpriteRes(const char* name);
void releaseBigMapSpriteRes(CSpriteRes* res);

// The cached animation frame lists of the big map's general drawers: a general's own list by id (1..7,999)
// and 33 shared lists. Each list is stamped with the frame of its last use, so that the lists no drawer
// asked for in a frame can be purged.
class CWorkDrawerPool {
public:
    static constexpr int kSharedLists = 33;
    static constexpr int kFirstSharedSlot = 8000;
    static constexpr int kSlots = kFirstSharedSlot + kSharedLists;
    static constexpr int kStartFrame = 100;

    static CWorkDrawerPool* getInstance();

    void nextFrame() { ++m_frame; }
    void resetCounters() { m_useCounters.fill(0); }

    // Null for ids outside 1..7,999 and for generals without their own file.
    CSpriteRes* getGeneralFrameList(int generalId);
    // Null for an index outside 0..32 or a file that is not there.
    CSpriteRes* getSharedFrameList(int index);
    // The general's own list, else the shared list of his sex and whether he serves the player.
    CSpriteRes* getGeneralDefaultFrameList(const CGeneral* general);

    // Releases every list not used in the current frame; a list held by several slots goes once.
    void purgeUnusedFrameLists();
    // Releases every list.
    void releaseAll();
    // Forgets every list without releasing it (the resource cache was emptied elsewhere).
    void reset();

    int frame() const { return m_frame; }
    int cachedSlots() const;
    static const char* sharedListFile(int index);

private:
    CWorkDrawerPool() = default;
    void clearSlotsHolding(CSpriteRes* res);
    // Every list goes through the big map's texture cache while it loads or is released.
    void releaseList(CSpriteRes* res);

    // Drawers handed out this frame, by class: out-of-city work, portrait, march, NPC visitor, refugee.
    std::array<std::int32_t, 5> m_useCounters{};
    std::array<CSpriteRes*, kSlots> m_lists{};
    // The generals found to have no file of their own while the big map is open: asking the file system again
    // for each one drawn, every frame, was a tenth of the drawer pass.
    std::bitset<kFirstSharedSlot> m_withoutOwnFile;
    int m_frame = kStartFrame;
};
