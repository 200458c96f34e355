#pragma once

// The base of the script managers. No script image is loaded yet: the camp and battlefield modules run as
// native code, so the base holds nothing.
class CVMManager {
public:
    virtual ~CVMManager() = default;

protected:
    CVMManager() = default;
    CVMManager(const CVMManager&) = delete;
    CVMManager& operator=(const CVMManager&) = delete;
};
