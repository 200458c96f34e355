#pragma once

#include "HeadlessDirector.h"

#include "platform/CPlatformSdk.h"

#include <filesystem>
#include <string>

// The plain platform over a fresh writable folder of its own, on a headless director whose scheduler the
// test steps.
class HomePlatform : public CPlatformSdk {
public:
    std::string folder;
    std::string getWritablePath() const override { return folder; }
};

class PlatformFixture : public HeadlessDirectorTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string fileText(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& text) const;
    bool hasFile(const std::string& name) const;

    std::filesystem::path root;
    HomePlatform platform;
};
