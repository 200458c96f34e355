#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CTextBuffer;

// The records the save writer reads, seen through small interfaces so that the writer does not depend on how
// camps, cities and generals are stored. The world's records plug in through an adapter; tests use stand-ins.
// Every save hook appends its record's block to the buffer and returns false when the record cannot be
// written, which fails the step it belongs to.

// The local date and time a save is stamped with.
struct TSaveTime {
    int year = 0;  // years since 2000
    int month = 1; // 1..12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The local time now, in the form the save header uses.
TSaveTime getLocalSaveTime();

// What the header reads of the campaign besides the player's camp.
struct TSaveCampaignInfo {
    int year = 0; // turn clock
    int month = 0;
    int startYear = 0;
    int startMonth = 0;
    int difficulty = 0;
    std::uint32_t randomSeed = 0; // the value the game generator was seeded with
    std::uint64_t userId = 0;     // the signed-in platform user
    std::string storeName;        // the stage's folder name
    std::string stageGuid;
    int stageVersion = 0;
    std::uint64_t stageLocation = 0; // 0 writable folder, 1 official stage, else the workshop item id
    int achievementsOff = 0;
    int storyIndex = 0;
    bool lfgHallEnabled = false; // content switch 5: the hall's skill block and file are saved
    bool savingAllowed = true;   // the campaign's "gameissave" option: autosaves go to slot 0, else slot 100
    bool gameOver = false;       // the player's camp has left play: there is nothing to save
    // Where the save is taken: between two months (the last one finished), or within one, where the restore
    // runs the saved month again from its month start.
    bool betweenMonths = false;
    std::uint32_t randomState = 0; // the game generator's state, so a restore draws on as the game would have
};

// The leader's city: its name in the current language.
class ISaveCity {
public:
    virtual ~ISaveCity() = default;
    virtual std::string name() const = 0;
};

// The player camp's leader as the header reads him.
class ISaveLeader {
public:
    virtual ~ISaveLeader() = default;
    virtual int portraitIcon() const = 0;
    virtual std::string surname() const = 0; // in the current language
    virtual std::string givenName() const = 0;
    virtual const ISaveCity* city() const = 0; // may be null
};

// A camp in play, active or not.
class ISaveCamp {
public:
    virtual ~ISaveCamp() = default;
    virtual int id() const = 0;
    virtual int colour() const = 0;
    // The country id when the leader holds a ruler office, else 0.
    virtual int rulerCountryId() const = 0;
    virtual const ISaveLeader* leader() const = 0; // may be null
    virtual bool save(CTextBuffer& buffer) const = 0;
};

// Everything a save is made of. The blocks whose records have not landed yet default to their empty form,
// so a save always holds every block.
class ISaveSource {
public:
    virtual ~ISaveSource() = default;

    virtual TSaveCampaignInfo campaign() const = 0;
    virtual TSaveTime localTime() const { return getLocalSaveTime(); }
    virtual const ISaveCamp* playerCamp() const = 0; // null in observer mode
    virtual std::size_t campCount() const = 0;
    virtual const ISaveCamp* camp(std::size_t index) const = 0;

    virtual bool saveItems(CTextBuffer& buffer) const;
    virtual bool saveNewItems(CTextBuffer& buffer) const;
    // The block of the city of that id (0..130); nothing when there is none.
    virtual bool saveCity(int id, CTextBuffer& buffer) const { return true; }
    // The block of the general of that id (1..9,999); nothing when the slot is empty.
    virtual bool saveGeneral(int id, CTextBuffer& buffer) const { return true; }
    // The work of the general of that id when he is on the map and busy; nothing otherwise.
    virtual bool saveWork(int generalId, CTextBuffer& buffer) const { return true; }
    virtual bool saveMissions(CTextBuffer& buffer) const;
    virtual bool saveNpcTasks(CTextBuffer& buffer) const;
    virtual bool saveNpcs(CTextBuffer& buffer) const;
    virtual bool saveEvents(CTextBuffer& buffer) const;
    virtual bool savePlayerConfig(CTextBuffer& buffer) const;
    // The relation block and then the armistice block.
    virtual bool saveRelations(CTextBuffer& buffer) const;
    virtual bool saveLfgSkills(CTextBuffer& buffer) const;

    // Files that go with a written save: the achievement file and the hall file (with content switch 5).
    virtual void saveAchievements() const {}
    virtual void saveLfgFile() const {}
};
