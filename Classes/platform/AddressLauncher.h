#pragma once

#include <string>

// Opens a web or mail address in the system's own program. Only http, https and mailto addresses are ever
// handed on: a language table or a setting is data, and data never picks a program to run.
class IAddressLauncher {
public:
    virtual ~IAddressLauncher() = default;
    virtual void launch(const std::string& address) = 0;
};

// True for an address of the form http://..., https://... or mailto:..., with no control character and no
// space in it.
bool isOpenableAddress(const std::string& address);
// Hands an openable address to the launcher and answers true; refuses (logged) anything else, and every address
// while no launcher is installed.
bool openAddress(const std::string& address);
// The system's launcher: it runs xdg-open with the address as its one argument, without a shell.
IAddressLauncher& systemAddressLauncher();
// The launcher in use (the windowed game installs the system's at its start); null leaves none.
void setAddressLauncher(IAddressLauncher* launcher);
