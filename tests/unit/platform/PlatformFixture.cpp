/*
 * Gives each test its own temporary home folder, created in SetUp and removed in TearDown, with
 * helpers to read, write and probe files there.
 */
#include "PlatformFixture.h"

#include "launch/PlatformServices.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

void PlatformFixture::SetUp()
{
    HeadlessDirectorTest::SetUp();
    installPlatformLinks();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() /
           ("varkelm-platform-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    fs::remove_all(root);
    fs::create_directories(root / "home");
    // The trailing slash is needed: file names are appended straight to the folder.
    platform.folder = (root / "home").string() + "/";
}

void PlatformFixture::TearDown()
{
    // With an error_code a failed removal is reported, not thrown, so the base still gets torn
    // down.
    std::error_code ignored;
    fs::remove_all(root, ignored);
    HeadlessDirectorTest::TearDown();
}

std::string PlatformFixture::fileText(const std::string& name) const
{
    // A missing file reads as empty text; hasFile tells the two apart.
    std::ifstream in(platform.folder + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void PlatformFixture::writeFile(const std::string& name, const std::string& text) const
{
    std::ofstream(platform.folder + name, std::ios::binary) << text;
}

bool PlatformFixture::hasFile(const std::string& name) const
{
    return fs::exists(platform.folder + name);
}
