#pragma once

#include "editor/CPeopleRecord.h"

#include <memory>
#include <string>
#include <string_view>

// The editor's store of persons: the person table the general editor works on and the configured table of
// the game's general tables, each 10,000 records indexed by id, with a registry of the present persons of ids
// 0..2999. Records are never allocated one by one; relations refer into the tables.
class CPeopleDatabase {
public:
    static constexpr int kTableSize = 10000;
    static constexpr int kRegistrySize = 3000;
    static constexpr int kFirstCustomId = 2000;
    static constexpr int kLastCustomId = 2999;
    static constexpr const char* kPersonListName = "newgenerallist.xml";
    static constexpr const char* kGeneralTablePath = "config/general/general.txt";
    static constexpr const char* kAttributeTablePath = "config/general/generalattribute.txt";

    static CPeopleDatabase* getInstance();
    static void destroyInstance();

    CPeopleRecord* getPerson(int id) const;
    CPeopleRecord* getConfiguredPerson(int id) const;
    CPeopleRecord* getPersonTable() { return _persons.get(); }
    CPeopleRecord* getConfiguredTable() { return _configured.get(); }
    void resetPersonTable();
    void resetConfiguredTable();

    // The smallest free custom id 2000..2999 with a new person's defaults; null when all are taken.
    CPeopleRecord* createCustomPerson();
    int countCustomPersons() const;
    void removePerson(int id);

    // The two general tables of the data folder. False when a root is not an object; a file that is not JSON
    // ends the program through the fatal stop.
    bool loadConfiguredGenerals();
    // The same from the two texts; paths name them in the fatal stop.
    bool loadConfiguredGeneralsFromText(std::string_view general, std::string_view attribute);

    // The person list at path (the writable folder and its name). 0 when the file exists but is not
    // well-formed XML, else 1.
    int loadPersonList(const std::string& path);
    // 1 when the list was written; 0 when the write failed (reported, the old file left as it was).
    int savePersonList(const std::string& path);
    // The text savePersonList writes.
    std::string buildPersonList();

    // The writable folder followed by the person list's name.
    static std::string personListPath();

private:
    CPeopleDatabase();
    void readPersonList(const class CXMLDocment& document);
    void readGeneralRows(const class CConfigTable& table);
    void readAttributeRows(const class CConfigTable& table);

    std::unique_ptr<CPeopleRecord*[]> _personRegistry;
    std::unique_ptr<CPeopleRecord[]> _persons;
    std::unique_ptr<CPeopleRecord*[]> _configuredRegistry;
    std::unique_ptr<CPeopleRecord[]> _configured;
};

// An id that fits the tables: 0..9999.
inline bool isPeopleTableId(int id)
{
    return id >= 0 && id < CPeopleDatabase::kTableSize;
}
