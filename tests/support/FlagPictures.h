#pragma once

#include <string>
#include <vector>

// Name-flag pictures with a known mask, in front of the shipped ones: a grey background and a mask whose
// upper half (rows 0..27) is opaque white, so the upper half of a flag takes the camp colour. The shared
// pictures are read once a process, so a test installs these before its first flag.
class TestFlagPictures {
public:
    static constexpr int kMaskRows = 28;
    explicit TestFlagPictures(const std::string& folder);
    ~TestFlagPictures();

private:
    std::vector<std::string> m_previousPaths;
};
