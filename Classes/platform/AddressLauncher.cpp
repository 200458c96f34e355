#include "platform/AddressLauncher.h"

#include "base/CCConsole.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace {

// The address goes to the desktop's opener as one argument of its own; no shell sees it. A thread of its own
// waits for the opener, so the game never stops for it and leaves no finished child behind.
class SystemAddressLauncher final : public IAddressLauncher {
public:
    void launch(const std::string& address) override
    {
        std::string program = "xdg-open";
        std::string argument = address;
        char* argv[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
            cocos2d::log("address: xdg-open could not be started");
            return;
        }
        std::thread([child] {
            int status = 0;
            waitpid(child, &status, 0);
        }).detach();
    }
};

// None until the windowed game installs the system's at its start: a headless run opens no address.
IAddressLauncher* s_launcher = nullptr;

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

} // namespace

bool isOpenableAddress(const std::string& address)
{
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f)
            return false;
    for (const char* scheme : {"http://", "https://", "mailto:"})
        if (startsWith(address, scheme) && address.size() > std::string(scheme).size())
            return true;
    return false;
}

bool openAddress(const std::string& address)
{
    if (!isOpenableAddress(address)) {
        cocos2d::log("address: refused to open \"%s\": only http, https and mailto addresses open", address.c_str());
        return false;
    }
    if (s_launcher == nullptr) {
        cocos2d::log("address: nothing opens addresses in this run; \"%s\" stays closed", address.c_str());
        return false;
    }
    s_launcher->launch(address);
    return true;
}

IAddressLauncher& systemAddressLauncher()
{
    static SystemAddressLauncher system;
    return system;
}

void setAddressLauncher(IAddressLauncher* launcher)
{
    s_launcher = launcher;
}
