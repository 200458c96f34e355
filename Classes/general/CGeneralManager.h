#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class CGeneral;
class CTextBuffer;
class CXMLNode;

// One variant of an upgraded portrait: picture and name picture numbers (-1 none) and where the picture sits.
struct TPortraitVariant {
    int portraitID = -1;
    int portraitName = -1;
    float offsetX = 0.f;
    float offsetY = 0.f;
};

// The record of an upgraded portrait: portraitID is variant 0's picture, the one the heads show.
struct TPortraitUpgrade {
    static constexpr int kVariants = 4;
    int portraitID = 0;
    TPortraitVariant variants[kVariants];
    int background = -1;
};

// Owns every general record of the run: one per id 0..9,999, made blank the first time it is asked for and
// reused for each campaign after, so the ids a campaign never names cost neither memory nor time. A made
// record keeps its address until the program ends. A general is in play while his slot points at his record;
// bringing him in or out is one pointer store.
class CGeneralManager {
public:
    static constexpr int kPoolSize = 10000;
    static constexpr int kHallSeats = 12;
    static constexpr int kFigureheadId = 8007;
    static constexpr int kFirstCarrierId = 9300;
    static constexpr int kLastCarrierId = 9309;
    static constexpr int kFirstRosterId = 1407;
    static constexpr int kLastRosterId = 1449;
    static constexpr int kLastChildAge = 15;

    // Inline: the rules ask for it hundreds of thousands of times a campaign year.
    static CGeneralManager* getInstance()
    {
        static CGeneralManager* instance = new CGeneralManager;
        return instance;
    }

    virtual ~CGeneralManager();
    CGeneralManager(const CGeneralManager&) = delete;
    CGeneralManager& operator=(const CGeneralManager&) = delete;

    // Null below 0; the slot of that id below 10,000; the slot of id - 9,999 for 10,000..19,998; null above.
    // Asked a million times a campaign year: kept in the header so that callers' loops inline it.
    CGeneral* getGeneral(int id)
    {
        if (id < 0 || id > kLastAliasId)
            return nullptr;
        return m_slots[static_cast<std::size_t>(id < kPoolSize ? id : id - kAliasOffset)];
    }
    // The record of id 1..9,999 (made blank now when it was never asked for), null outside.
    CGeneral* getPooledGeneral(int index);
    // Whether the record of the id was made; one never made reads as blank when it is asked for.
    bool isRecordMade(int id) const;
    // Slot i holds the general of id i while he is in play, else null.
    std::array<CGeneral*, kPoolSize>& getSlots() { return m_slots; }
    // Calls visit with each general in play of the ids first..last - 1, in id order, reading each slot as the
    // walk comes to it, as a loop over the slots does. Most slots of a campaign are empty and the month walks
    // them several times: a run of empty slots is passed over eight at a time.
    template <class Visit> void forEachInPlay(int first, int last, Visit&& visit)
    {
        constexpr int kRun = 8;
        int id = first;
        for (; id + kRun <= last; id += kRun) {
            const CGeneral* const* run = &m_slots[static_cast<std::size_t>(id)];
            std::uintptr_t any = 0;
            for (int k = 0; k < kRun; ++k)
                any |= reinterpret_cast<std::uintptr_t>(run[k]);
            if (any == 0)
                continue;
            for (int k = 0; k < kRun; ++k)
                if (CGeneral* g = m_slots[static_cast<std::size_t>(id + k)])
                    visit(g);
        }
        for (; id < last; ++id)
            if (CGeneral* g = m_slots[static_cast<std::size_t>(id)])
                visit(g);
    }
    // Entry i is the record of id i once it was made, else null: walks over every record skip the null ones.
    const std::array<std::unique_ptr<CGeneral>, kPoolSize>& getMadeRecords() const { return m_pool; }
    // A record that belongs to no slot (id -1).
    CGeneral* getPlaceholderGeneral() { return m_placeholder.get(); }
    CGeneral* getFigureheadGeneral() { return m_slots[kFigureheadId]; }
    std::array<CGeneral*, kHallSeats>& getLfgGenerals() { return m_hall; }
    std::map<int, TPortraitUpgrade>& getPortraitUpgradeMap() { return m_portraitUpgrades; }

    // Puts the first free record of 3,000..7,999 into its slot and returns it (not cleared); null when all
    // are in play.
    CGeneral* takeFreeCreatedRecord();
    // Resets ids 0..2,999 and the created range 3,000..7,999 and empties their slots; system units stay.
    void resetAllGenerals();
    // The clearing of the world before a new game or a restore: every slot empty, every made record blank
    // again (in place, so a pointer kept anywhere still names a record) and no general busy.
    void clearForNewWorld();
    // Score 1..10 from the sum of his effective abilities.
    static void rateGeneral(CGeneral* general);
    // The monthly move of children (state 1, under 16) to their father's city or camp.
    void placeChildren();
    // The first general of 9,300..9,309 in play without a work.
    CGeneral* findIdleCarrier();

    // A player camp exists and the figurehead is not placed in an enabled city.
    bool isFigureheadUnplaced();
    // Unplaced, or the player's leader holds office 337.
    bool isFigureheadUnavailable();
    // The figurehead is not placed, whether or not there is a player camp.
    bool isFigureheadOutsideCity();
    // Empties the hero-roster slots 1,407..1,449; the records stay.
    void clearRosterSlots();

    // ---- the hall file and the content general states (GeneralHall.cpp, DlcGeneralStates.cpp)
    // Rewrites the hall file of the writable folder; false (and the old file kept) when it could not be written.
    bool saveHall();
    bool writeHallFile(const std::string& path);
    // 1 when read or when there is no hall file, 0 when it does not parse (nothing changed then).
    int loadHallForNewGame();
    int loadHallForSavedGame();
    int readHallFile(const std::string& path, bool restoredGame);
    void writeLfgSkillInfo(CTextBuffer& out);
    void readLfgSkillInfo(const CXMLNode& section);
    void loadDlcGeneralStates();
    // The content list's confirmation with the oshmere content on: reads the stage's generalstate.xml into the
    // roster generals 1,407..1,449 (other ids are skipped), each cured. The file is parsed before any record
    // changes. 1 when read or when the stage has no such file, 0 when it does not parse (nothing changed).
    int loadContentGenerals();

private:
    // Ids 10,000..19,998 name the general of id - 9,999.
    static constexpr int kAliasOffset = kPoolSize - 1;
    static constexpr int kLastAliasId = 2 * kPoolSize - 2;

    CGeneralManager();
    CGeneral* makeRecord(int id);
    void placeChild(CGeneral* child);
    bool isFigureheadPlaced();

    std::array<CGeneral*, kPoolSize> m_slots{};
    std::unique_ptr<CGeneral> m_placeholder;
    std::array<std::unique_ptr<CGeneral>, kPoolSize> m_pool;
    std::map<int, TPortraitUpgrade> m_portraitUpgrades;
    std::array<CGeneral*, kHallSeats> m_hall{};
    // Set by resetAllGenerals until the world is cleared: the created records made meanwhile read as reset
    // ones do.
    bool m_createdRangeReset = false;
};

// The first general of 9,300..9,309 (in id order) in play without a work, or null.
CGeneral* findRefugeeCarrier(CGeneralManager* manager);
