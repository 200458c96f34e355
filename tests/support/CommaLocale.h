#pragma once

#include <string>

// LC_NUMERIC switched to a German locale compiled into a folder of the test's (a decimal comma), for as long
// as the object lives; the locale and LOCPATH go back as they were. When the locale cannot be had, active()
// is false and why() says so, for a skip.
class CommaLocale {
public:
    explicit CommaLocale(const std::string& folder);
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return m_active; }
    const std::string& why() const { return m_why; }
    // Puts the locale back before the object goes (for checks made after the reading).
    void restore();

private:
    bool m_active = false;
    bool m_hadPath = false;
    std::string m_savedPath;
    std::string m_savedLocale;
    std::string m_why;
};
