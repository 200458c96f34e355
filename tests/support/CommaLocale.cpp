/*
 * Compiles a German locale with localedef, points LOCPATH at its folder and switches LC_NUMERIC to
 * it, keeping the earlier values. The constructor stops at the first step that fails and leaves
 * the reason in m_why; only a complete switch sets m_active, without which restore(), and so the
 * destructor, changes nothing.
 */
#include "CommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>

CommaLocale::CommaLocale(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    // Warnings end localedef with status 1; whether the locale is usable is asked of setlocale below.
    const std::string command = "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) == -1) {
        m_why = "no shell to run the locale compiler";
        return;
    }
    const char* previousPath = std::getenv("LOCPATH");
    m_hadPath = previousPath != nullptr;
    m_savedPath = previousPath ? previousPath : "";
    setenv("LOCPATH", folder.c_str(), 1);
    // Copied into a string at once, since a later setlocale call may overwrite the text it points
    // to.
    m_savedLocale = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        m_hadPath ? setenv("LOCPATH", m_savedPath.c_str(), 1) : unsetenv("LOCPATH");
        m_why = "the comma locale is not available";
        return;
    }
    m_active = true;
}

CommaLocale::~CommaLocale()
{
    restore();
}

void CommaLocale::restore()
{
    if (!m_active)
        return;
    std::setlocale(LC_NUMERIC, m_savedLocale.c_str());
    m_hadPath ? setenv("LOCPATH", m_savedPath.c_str(), 1) : unsetenv("LOCPATH");
    m_active = false;
}
