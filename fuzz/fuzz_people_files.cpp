// Feeds arbitrary bytes to the people database's readers of outside files: the person list (the first byte
// even) and the general table pair (odd; the two texts split at the first NUL). Whatever they take, every
// registry slot points at its own record, interests stay levels 0..3, relations point into the table they
// were read into, a written list reads back to the same text, and a broken table ends through the fatal stop
// only.
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "editor/CPeopleDatabase.h"
#include "platform/Platform.h"
#include "support/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

struct FatalStop {};

const std::string& listFile()
{
    static const std::string path = [] {
        static const fuzzsupport::ScratchFolder scratch("fuzz_people_");
        const std::filesystem::path& folder = scratch.path();
        platform::setMessageBoxHandler([](const char*, const char*) {});
        setFatalExitHandler([](int) { throw FatalStop{}; });
        return (folder / "newgenerallist.xml").string();
    }();
    return path;
}

bool inTable(const CPeopleRecord* p, const CPeopleRecord* table)
{
    return p == nullptr || (p >= table && p < table + CPeopleDatabase::kTableSize);
}

void checkTable(CPeopleRecord* table, CPeopleRecord* (CPeopleDatabase::*lookUp)(int) const, CPeopleDatabase* db)
{
    for (int id = 0; id < CPeopleDatabase::kTableSize; ++id) {
        const CPeopleRecord& r = table[id];
        if (r.id != id)
            std::abort();
        if (id < CPeopleDatabase::kRegistrySize) {
            CPeopleRecord* slot = (db->*lookUp)(id);
            if (slot != nullptr && slot != &table[id])
                std::abort();
        }
        for (int8_t level : r.interest)
            if (level < 0 || level > 3)
                std::abort();
        for (const CPeopleRecord* p : {r.father, r.mother, r.enemy, r.ancestors, r.ancestors1})
            if (!inTable(p, table))
                std::abort();
        for (const auto* list : {&r.wife, &r.brother, &r.friend_, &r.hategeneral, &r.child})
            for (const CPeopleRecord* p : *list)
                if (p == nullptr || !inTable(p, table))
                    std::abort();
        if (r.solores1[CPeopleRecord::kModelKeyBytes - 1] != '\0')
            std::abort();
    }
}

void fuzzPersonList(const std::string& text)
{
    const std::string& path = listFile();
    writeWholeFile(path, text.data(), text.size());
    CPeopleDatabase::destroyInstance();
    CPeopleDatabase* db = CPeopleDatabase::getInstance();
    int result = db->loadPersonList(path);
    if (result != 0 && result != 1)
        std::abort();
    checkTable(db->getPersonTable(), &CPeopleDatabase::getPerson, db);
    if (result == 0)
        return;
    // What was taken writes a list that reads back to itself.
    const std::string first = db->buildPersonList();
    writeWholeFile(path, first.data(), first.size());
    CPeopleDatabase::destroyInstance();
    db = CPeopleDatabase::getInstance();
    if (db->loadPersonList(path) != 1 || db->buildPersonList() != first)
        std::abort();
}

void fuzzGeneralTables(const std::string& text)
{
    listFile(); // installs the fatal stop's handler
    std::size_t split = text.find('\0');
    std::string general = text.substr(0, split);
    std::string attribute = split == std::string::npos ? std::string("{\"a\":[]}") : text.substr(split + 1);
    CPeopleDatabase::destroyInstance();
    CPeopleDatabase* db = CPeopleDatabase::getInstance();
    try {
        db->loadConfiguredGeneralsFromText(general, attribute);
    } catch (const FatalStop&) {
        return; // a table that is not JSON: the program would end here
    }
    checkTable(db->getConfiguredTable(), &CPeopleDatabase::getConfiguredPerson, db);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) == 0)
        fuzzPersonList(text);
    else
        fuzzGeneralTables(text);
    return 0;
}
