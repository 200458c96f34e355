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
// Hands an openable address to the launcher and answers true; refuses (logged) anything else.
bool openAddress(const std::string& address);
// The launcher in use; null puts back the system's, which runs xdg-open with the address as its one argument,
// without a shell.
void setAddressLauncher(IAddressLauncher* launcher);
