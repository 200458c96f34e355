/*
 * Keeps two tables of person records, each paired with a registry of pointers that decides who is
 * present. Lookups go through the registry, so a record whose entry is null counts as absent
 * although its memory remains. Creating a person points a free entry at the table record of the
 * same index, and removing one clears the entry again. Destroying the instance frees both tables
 * and so invalidates the record pointers handed out.
 */
#include "editor/CPeopleDatabase.h"

#include "platform/FileIO.h"

#include <algorithm>

namespace {

CPeopleDatabase* g_database = nullptr;

void resetTable(CPeopleRecord* table, CPeopleRecord** registry)
{
    // Only the ids and the registry are reset; the other fields of the records keep their values.
    for (int i = 0; i < CPeopleDatabase::kTableSize; ++i)
        table[i].id = i;
    std::fill(registry, registry + CPeopleDatabase::kRegistrySize, nullptr);
}

CPeopleRecord* lookUp(CPeopleRecord* const* registry, int id)
{
    // The cast turns a negative id into a huge number, so one comparison covers both ends: -1
    // gives null just as 3000 does.
    return static_cast<unsigned>(id) < static_cast<unsigned>(CPeopleDatabase::kRegistrySize) ? registry[id] : nullptr;
}

} // namespace

CPeopleDatabase* CPeopleDatabase::getInstance()
{
    if (g_database == nullptr)
        g_database = new CPeopleDatabase();
    return g_database;
}

void CPeopleDatabase::destroyInstance()
{
    delete g_database;
    g_database = nullptr;
}

CPeopleDatabase::CPeopleDatabase()
    : _personRegistry(new CPeopleRecord*[kRegistrySize]), _persons(new CPeopleRecord[kTableSize]),
      _configuredRegistry(new CPeopleRecord*[kRegistrySize]), _configured(new CPeopleRecord[kTableSize])
{
    resetPersonTable();
    resetConfiguredTable();
}

CPeopleRecord* CPeopleDatabase::getPerson(int id) const
{
    return lookUp(_personRegistry.get(), id);
}

CPeopleRecord* CPeopleDatabase::getConfiguredPerson(int id) const
{
    return lookUp(_configuredRegistry.get(), id);
}

void CPeopleDatabase::resetPersonTable()
{
    resetTable(_persons.get(), _personRegistry.get());
}

void CPeopleDatabase::resetConfiguredTable()
{
    resetTable(_configured.get(), _configuredRegistry.get());
}

CPeopleRecord* CPeopleDatabase::createCustomPerson()
{
    for (int i = kFirstCustomId; i <= kLastCustomId; ++i) {
        if (_personRegistry[i] != nullptr)
            continue;
        CPeopleRecord* person = &_persons[i];
        person->resetAsNew();
        _personRegistry[i] = person;
        return person;
    }
    return nullptr;
}

int CPeopleDatabase::countCustomPersons() const
{
    return static_cast<int>(std::count_if(_personRegistry.get() + kFirstCustomId,
                                          _personRegistry.get() + kLastCustomId + 1,
                                          [](const CPeopleRecord* p) { return p != nullptr; }));
}

void CPeopleDatabase::removePerson(int id)
{
    CPeopleRecord* person = getPerson(id);
    if (person == nullptr)
        return;
    // The record is reused when createCustomPerson hands out this id again, so a link left behind
    // would then point at the new person.
    person->unlinkRelations(_persons.get());
    _personRegistry[id] = nullptr;
}

std::string CPeopleDatabase::personListPath()
{
    return writablePath() + kPersonListName;
}
