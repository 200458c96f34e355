/*
 * Hands out animation frame lists, loading one the first time it is asked for and keeping it in a
 * single slot array: a general's id is its own slot, and shared list n sits at slot 8,000 + n. A
 * getter that finds a list stamps it with the current frame number, and the purge releases the
 * lists whose stamp is older. So a frame has to run in order: advance the number, let the drawers
 * ask, then purge. Loading and releasing both go through the same texture choice.
 */
#include "bigmap/CWorkDrawerPool.h"

#include "platform/FileIO.h"
#include "common/SpriteRes.h"
#include "general/CGeneral.h"

#include <cstdio>

namespace {

constexpr int kBigMapTextures = 1;

// The position is the shared index callers pass, so the order must not change. The transport file
// stands at 3, 11 and 22, so several slots can hold one resource; the release code allows for
// that.
constexpr const char* kSharedFiles[CWorkDrawerPool::kSharedLists] = {
    "battlesprite/smallmap_jobman.txt",
    "battlesprite/smallmap_jobfemal.txt",
    "battlesprite/smallmap_ordinaryboat.txt",
    "battlesprite/smallmap_transport.txt",
    "battlesprite/smallmap_enemyjobman.txt",
    "battlesprite/smallmap_enemyjobfemal.txt",
    "battlesprite/smallmap_bluetroops.txt",
    "battlesprite/smallmap_fightboat.txt",
    "battlesprite/smallmap_redtroops.txt",
    "battlesprite/smallmap_fieghteffect.txt",
    "battlesprite/new_small_1.txt",
    "battlesprite/smallmap_transport.txt",
    "battlesprite/effect_fearlaunch.txt",
    "battlesprite/smallmap_bluetroops_zhong.txt",
    "battlesprite/smallmap_bluetroops_small.txt",
    "battlesprite/smallmap_redtroops_zhong.txt",
    "battlesprite/smallmap_redtroops_small.txt",
    "battlesprite/smallmap_immortal.txt",
    "battlesprite/smallmap_famousartisan.txt",
    "battlesprite/smallmap_celebrities.txt",
    "battlesprite/smallmap_famousdoctor.txt",
    "battlesprite/smallmap_caravan.txt",
    "battlesprite/smallmap_transport.txt",
    "battlesprite/smallmap_oppositionman.txt",
    "battlesprite/smallmap_oppositionfemal.txt",
    "battlesprite/smallmap_swordsman.txt",
    "battlesprite/fastsmallmap_redtroops_small.txt",
    "battlesprite/fastsmallmap_redtroops_zhong.txt",
    "battlesprite/fastsmallmap_redtroops.txt",
    "battlesprite/fastsmallmap_bluetroops_small.txt",
    "battlesprite/fastsmallmap_bluetroops_zhong.txt",
    "battlesprite/fastsmallmap_bluetroops.txt",
    "battlesprite/liumin.txt",
};

// The workers' and enemy workers' lists have fight poses, as a general's own list has.
bool sharedHasFightPoses(int index)
{
    // These are the four lists getGeneralDefaultFrameList falls back to, so a general without his
    // own file still gets a list marked for fight poses.
    return index == 0 || index == 1 || index == 4 || index == 5;
}

// A file that could not be read stays cached as an empty resource; the drawers treat it as no list.
CSpriteRes* acquireForBigMap(const char* name)
{
    CSpriteRes* res = acquireBigMapSpriteRes(name);
    // An empty resource becomes null here, so the caller's slot stays empty and its null checks
    // cover both cases.
    return res && !res->empty() ? res : nullptr;
}

} // namespace

CSpriteRes* acquireBigMapSpriteRes(const char* name)
{
    // The scope object lasts until the return expression has been evaluated, so the whole load
    // happens under the big map's choice.
    SpriteResTextureChoiceScope scope(kBigMapTextures);
    return acquireSpriteRes(getSpriteResCache(), name);
}

void releaseBigMapSpriteRes(CSpriteRes* res)
{
    SpriteResTextureChoiceScope scope(kBigMapTextures);
    getSpriteResCache()->release(res);
}

CWorkDrawerPool* CWorkDrawerPool::getInstance()
{
    static CWorkDrawerPool* instance = new CWorkDrawerPool();
    return instance;
}

const char* CWorkDrawerPool::sharedListFile(int index)
{
    return index >= 0 && index < kSharedLists ? kSharedFiles[index] : nullptr;
}

CSpriteRes* CWorkDrawerPool::getGeneralFrameList(int generalId)
{
    // Slot 8,000 and above are the shared lists: no general's own.
    if (generalId < 1 || generalId >= kFirstSharedSlot)
        return nullptr;
    // A reference, so the assignment below fills the array itself.
    CSpriteRes*& slot = m_lists[static_cast<std::size_t>(generalId)];
    if (!slot) {
        // Tested before the name is built, so a general known to have no file costs one bit lookup
        // per call.
        if (m_withoutOwnFile[static_cast<std::size_t>(generalId)])
            return nullptr;
        char name[64];
        std::snprintf(name, sizeof name, "battlesprite/bigmap_general_%d.txt", generalId);
        if (!resourceFileExists(name)) {
            // The mark stays until releaseAll or reset; a file added before then is not noticed.
            m_withoutOwnFile.set(static_cast<std::size_t>(generalId));
            return nullptr;
        }
        slot = acquireForBigMap(name);
        if (!slot)
            return nullptr;
        slot->fightPoses = 1;
    }
    // Stamped on a cached hit too; without this a list in use would be purged in the first frame
    // after it was loaded.
    slot->stamp = m_frame;
    return slot;
}

CSpriteRes* CWorkDrawerPool::getSharedFrameList(int index)
{
    if (index < 0 || index >= kSharedLists)
        return nullptr;
    // Index 32 gives slot 8,032, the last of the array.
    CSpriteRes*& slot = m_lists[static_cast<std::size_t>(kFirstSharedSlot + index)];
    if (!slot) {
        const char* name = kSharedFiles[index];
        if (!resourceFileExists(name))
            return nullptr;
        slot = acquireForBigMap(name);
        if (!slot)
            return nullptr;
        if (sharedHasFightPoses(index))
            slot->fightPoses = 1;
    }
    slot->stamp = m_frame;
    return slot;
}

CSpriteRes* CWorkDrawerPool::getGeneralDefaultFrameList(const CGeneral* general)
{
    if (!general)
        return nullptr;
    // An id outside the general range also comes back null here and falls through to the shared
    // lists.
    if (CSpriteRes* own = getGeneralFrameList(general->id))
        return own;
    const bool female = general->sex != 0;
    if (general->isInPlayerCamp())
        return getSharedFrameList(female ? 1 : 0);
    return getSharedFrameList(female ? 5 : 4);
}

void CWorkDrawerPool::clearSlotsHolding(CSpriteRes* res)
{
    for (CSpriteRes*& slot : m_lists)
        if (slot == res)
            slot = nullptr;
}

void CWorkDrawerPool::releaseList(CSpriteRes* res)
{
    // The slots are emptied before the release, so none is left pointing at a resource that may be
    // gone.
    clearSlotsHolding(res);
    releaseBigMapSpriteRes(res);
}

void CWorkDrawerPool::purgeUnusedFrameLists()
{
    // The loop reads the array while releaseList changes it: a list also held by a later slot is
    // already null when the loop gets there, which keeps it from being released twice. With the
    // frame at 121, a list stamped 120 goes and one stamped 121 stays.
    for (CSpriteRes* res : m_lists)
        if (res && res->stamp != m_frame)
            releaseList(res);
}

void CWorkDrawerPool::releaseAll()
{
    for (CSpriteRes* res : m_lists)
        if (res)
            releaseList(res);
    m_withoutOwnFile.reset();
    m_frame = kStartFrame;
    resetCounters();
}

void CWorkDrawerPool::reset()
{
    // The pointers are dropped without being touched, since the resources behind them may no
    // longer exist.
    m_lists.fill(nullptr);
    m_withoutOwnFile.reset();
    m_frame = kStartFrame;
    resetCounters();
}

int CWorkDrawerPool::cachedSlots() const
{
    int n = 0;
    // Counts filled slots, so a resource held by three slots counts three times.
    for (const CSpriteRes* res : m_lists)
        n += res != nullptr;
    return n;
}
