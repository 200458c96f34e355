/*
 * Points XDG_DATA_HOME at a given base folder while the object lives and puts the earlier state
 * back in the destructor.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// Moves the writable folder into a test folder for one test.
class WritableFolder {
public:
    explicit WritableFolder(const std::string& base)
    {
        const char* old = std::getenv("XDG_DATA_HOME");
        // Kept apart from the text, because a variable set to empty must be restored, not unset.
        _had = old != nullptr;
        if (_had)
            _old = old;
        std::filesystem::create_directories(base + "/varkelm");
        setenv("XDG_DATA_HOME", base.c_str(), 1);
    }
    ~WritableFolder()
    {
        if (_had)
            setenv("XDG_DATA_HOME", _old.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

private:
    bool _had = false;
    std::string _old;
};
