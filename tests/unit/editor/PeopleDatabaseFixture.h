#pragma once

#include "common/GameRandom.h"
#include "editor/CPeopleDatabase.h"

#include <gtest/gtest.h>

// A fresh people database for each test, destroyed afterwards, and a fixed game seed for the new persons.
class PeopleDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CPeopleDatabase::destroyInstance();
        db = CPeopleDatabase::getInstance();
    }
    void TearDown() override { CPeopleDatabase::destroyInstance(); }

    CPeopleRecord& person(int id) { return db->getPersonTable()[id]; }
    CPeopleRecord& configured(int id) { return db->getConfiguredTable()[id]; }

    CPeopleDatabase* db = nullptr;
};
