#pragma once

// The small world with the notices and the illustration screen reset around each test, for the tests of
// conquest, a camp's fall, deaths, coalitions and rebellions.

#include "WorldFixture.h"

#include <string>

class CampFallFixture : public WorldFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Whether a world message of that text id was logged.
    static bool hasWorldMessage(int textId);
    // Whether a report line of that kind holds the text.
    static bool hasReport(int kind, const std::string& text);
    // The language text of an id.
    static std::string text(int id);
};
