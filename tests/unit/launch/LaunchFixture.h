#pragma once

// The shipped tables, a per-test folder standing in for the writable folder and the workshop folder, and a
// world emptied again after each test so that tests of other records find it as they left it.

#include <gtest/gtest.h>

#include "../common/CommonTestFiles.h"
#include "../common/LogLines.h"
#include "platform/CPlatformSdk.h"
#include "platform/Platform.h"

#include <memory>
#include <string>

class FolderPlatform : public CPlatformSdk {
public:
    std::string writable;
    std::string workshop;
    std::string getWritablePath() const override { return writable; }
    std::string getWorkshopFolder() override { return workshop; }
};

class LaunchFixture : public ::testing::Test {
protected:
    static constexpr const char* kSampleStage = "varkelm_first";

    void SetUp() override;
    void TearDown() override;

    // Writes stage.xml (and a summary.xml) into the stage folder name under the writable folder.
    void writeStage(const std::string& name, const std::string& stageXml, bool withSummary = true) const;
    // A stage text of the given body elements under the root, with a header starting in month 1 of 190.
    static std::string stageText(const std::string& body, const std::string& header = "");
    // The local time h:m:s on a fixed day.
    static platform::LocalTime at(int hour, int minute, int second);

    TempFolder folder{"launch"};
    FolderPlatform platform;
    std::unique_ptr<LogLines> log;

private:
    CPlatformSdk* m_previousPlatform = nullptr;
    std::string m_previousRoot;
};
