#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <unistd.h>
#include "BuildPaths.h"

// A fresh folder under the build tree for one test, removed afterwards.
class TempFolder {
public:
    explicit TempFolder(const std::string& name)
    {
        static int counter = 0;
        _path = std::filesystem::path(VARKELM_BINARY_DIR) / "test-tmp" /
                (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(_path, ec);
    }
    std::string path(const std::string& name = "") const { return (_path / name).string(); }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path _path;
};

// A scratch data folder searched before the shipped one while it lives (its files shadow the shipped ones);
// the search paths are put back and the folder removed afterwards.
class FrontDataFolder {
public:
    explicit FrontDataFolder(const std::string& name);
    ~FrontDataFolder();
    FrontDataFolder(const FrontDataFolder&) = delete;
    FrontDataFolder& operator=(const FrontDataFolder&) = delete;
    std::string write(const std::string& name, const std::string& text) const { return _folder.write(name, text); }

private:
    TempFolder _folder;
    std::vector<std::string> _paths;
};

// While it lives, no file of this process can grow beyond `bytes` (a limit that binds root as well): a write
// is cut short, as a full disk or a crash would cut it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &_old);
        struct rlimit tiny = _old;
        tiny.rlim_cur = bytes;
        _oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        _active = setrlimit(RLIMIT_FSIZE, &tiny) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return _active; }

private:
    struct rlimit _old {};
    void (*_oldSignal)(int) = SIG_DFL;
    bool _active = false;
};
