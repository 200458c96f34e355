/*
 * Answers a save writer's questions from plain fields in memory that a test may change before it
 * saves. World's constructor links its camps to one ruler and the ruler to the capital by raw
 * pointers into itself. City, general and work records are written here for the ids in a set,
 * while the other blocks are left to the ISaveSource base class. Naming a block in `failing` makes
 * its hook return false before anything is written.
 */
#pragma once

// Small stand-in records for the save writer: a player camp with a leader and his city, a camp list, and
// block hooks that can be made to fail. Header only, so the save benchmark can use them too.

#include "common/SaveSource.h"
#include "common/TextBuffer.h"

#include <set>
#include <string>
#include <vector>

namespace savetest {

class City : public ISaveCity {
public:
    explicit City(std::string name) : _name(std::move(name)) {}
    std::string name() const override { return _name; }

private:
    std::string _name;
};

class Leader : public ISaveLeader {
public:
    int icon = 0;
    std::string surnameText;
    std::string givenNameText;
    // Not owned: the city must outlive the leader. Left null, city() returns null.
    const City* home = nullptr;

    int portraitIcon() const override { return icon; }
    std::string surname() const override { return surnameText; }
    std::string givenName() const override { return givenNameText; }
    const ISaveCity* city() const override { return home; }
};

class Camp : public ISaveCamp {
public:
    int campId = 0;
    int colourNumber = 0;
    int countryId = 0;
    bool active = true;
    // Not owned either, and several camps may share one leader, as those in World do.
    const Leader* head = nullptr;
    bool failSave = false;

    int id() const override { return campId; }
    int colour() const override { return colourNumber; }
    int rulerCountryId() const override { return countryId; }
    const ISaveLeader* leader() const override { return head; }
    // With failSave set the buffer is left untouched. Otherwise one line goes in: the third camp
    // of World gives id 3 and active 0.
    bool save(CTextBuffer& buffer) const override
    {
        if (failSave)
            return false;
        std::string block =
            "   <camp id=\"" + std::to_string(campId) + "\" active=\"" + (active ? "1" : "0") + "\"/>\n";
        buffer.appendText(block.c_str());
        return true;
    }
};

// A campaign of three camps (the third inactive); the first is the player's.
class World : public ISaveSource {
public:
    // Copying a World would leave the copy's camps and ruler pointing into the first one, so pass
    // it by reference.
    TSaveCampaignInfo info;
    TSaveTime time{26, 1, 15, 9, 30, 5};
    City capital{"Orvane"};
    Leader ruler;
    // playerCamp() and camp() hand out pointers into this vector; resizing it afterwards can leave
    // them dangling.
    std::vector<Camp> camps;
    int playerIndex = 0; // -1: observer mode
    std::set<int> cityIds{0, 7, 130};
    std::set<int> generalIds{1, 42, 9999};
    // Work records are written for these ids only: 42 gets one, while 1 and 9999 have a general
    // record but no work record.
    std::set<int> busyGeneralIds{42};
    std::string failing;       // the block whose hook fails: "items", "city", "general", "work", "npc", ...
    std::string recordPadding; // lengthens every record block (benchmark)

    World()
    {
        info.year = 203;
        info.month = 4;
        info.startYear = 200;
        info.startMonth = 1;
        info.difficulty = 2;
        info.randomSeed = 12345;
        info.storeName = "ashfall";
        info.stageGuid = "3f9c-aa01";
        info.stageVersion = 7;
        info.stageLocation = 1;
        ruler.icon = 311;
        ruler.surnameText = "Tarrow";
        ruler.givenNameText = "Beyl";
        ruler.home = &capital;
        camps.resize(3);
        for (int i = 0; i < 3; ++i) {
            // Ids start at 1 while indices start at 0: index 2 holds camp 3 with colour 82.
            camps[i].campId = i + 1;
            camps[i].colourNumber = 80 + i;
            camps[i].head = &ruler;
        }
        camps[2].active = false;
    }

    TSaveCampaignInfo campaign() const override { return info; }
    TSaveTime localTime() const override { return time; }
    const ISaveCamp* playerCamp() const override
    {
        // Any negative index means no player. Others must be below camps.size(), since operator[]
        // checks nothing.
        return playerIndex < 0 ? nullptr : &camps[static_cast<std::size_t>(playerIndex)];
    }
    std::size_t campCount() const override { return camps.size(); }
    const ISaveCamp* camp(std::size_t index) const override { return &camps[index]; }

    // The failure test comes first, so the && skips the base class and the buffer stays as it was.
    bool saveItems(CTextBuffer& b) const override { return !fails("items") && ISaveSource::saveItems(b); }
    bool saveNewItems(CTextBuffer& b) const override { return !fails("newitems") && ISaveSource::saveNewItems(b); }
    bool saveCity(int id, CTextBuffer& b) const override { return record("city", id, cityIds, b); }
    bool saveGeneral(int id, CTextBuffer& b) const override { return record("general", id, generalIds, b); }
    bool saveWork(int id, CTextBuffer& b) const override { return record("work", id, busyGeneralIds, b); }
    bool saveMissions(CTextBuffer& b) const override { return !fails("missions") && ISaveSource::saveMissions(b); }
    bool saveNpcTasks(CTextBuffer& b) const override { return !fails("npctasks") && ISaveSource::saveNpcTasks(b); }
    bool saveNpcs(CTextBuffer& b) const override { return !fails("npcs") && ISaveSource::saveNpcs(b); }
    bool saveEvents(CTextBuffer& b) const override { return !fails("events") && ISaveSource::saveEvents(b); }
    bool savePlayerConfig(CTextBuffer& b) const override
    {
        return !fails("playerconfig") && ISaveSource::savePlayerConfig(b);
    }
    bool saveRelations(CTextBuffer& b) const override { return !fails("relations") && ISaveSource::saveRelations(b); }
    bool saveLfgSkills(CTextBuffer& b) const override { return !fails("lfg") && ISaveSource::saveLfgSkills(b); }

    void saveAchievements() const override { ++achievementSaves; }
    void saveLfgFile() const override { ++lfgFileSaves; }
    // Mutable because the save hooks are const yet must count their calls.
    mutable int achievementSaves = 0;
    mutable int lfgFileSaves = 0;

private:
    // The whole name must match, so "npcs" and "npctasks" fail separately, and only one block can
    // fail at a time.
    bool fails(const char* block) const { return failing == block; }

    bool record(const char* kind, int id, const std::set<int>& ids, CTextBuffer& b) const
    {
        // Checked before the id, so a failing kind fails for unknown ids too.
        if (fails(kind))
            return false;
        // An id outside the set is still a success: city 7 appends a line, city 8 appends nothing,
        // and both return true. The result therefore does not tell whether a record was written.
        if (ids.count(id)) {
            // The padding lands inside the tag after the id, so it has to be attribute text if the
            // block is to be parsed.
            std::string block =
                std::string("  <") + kind + " id=\"" + std::to_string(id) + "\"" + recordPadding + "/>\n";
            b.appendText(block.c_str());
        }
        return true;
    }
};

} // namespace savetest
