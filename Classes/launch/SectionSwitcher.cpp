/*
 * Holds the one section the program is in and swaps it for another by kind number. A change leaves
 * and destroys the old section, builds the new one, clears the mouse hover and then enters it. The
 * section is owned here, so pointers handed out die with the next change or end.
 */
#include "launch/CSection.h"

#include "gui/framework/CMouseEventManager.h"
#include "launch/CBattleTest.h"
#include "launch/CDLC1Section.h"
#include "launch/CLaunch.h"
#include "launch/CLoadingGame.h"
#include "launch/CLogo.h"
#include "launch/CStageSelect.h"
#include "launch/CWorldSection.h"
#include "launch/LoadingCaching.h"

#include "base/CCConsole.h"

#include <memory>

namespace {

std::unique_ptr<CSection>& current()
{
    static std::unique_ptr<CSection> section;
    return section;
}

// Must build every kind that isSectionKind accepts: changeSection enters the result without a null
// check.
std::unique_ptr<CSection> createSection(int kind)
{
    switch (kind) {
    case CSection::kWorld:
        return std::make_unique<CWorldSection>();
    case CSection::kStageSelect:
        return std::make_unique<CStageSelect>();
    case CSection::kLaunch:
        return std::make_unique<CLaunch>();
    case CSection::kLoadingGame:
        return std::make_unique<CLoadingGame>();
    case CSection::kBattleTest:
        return std::make_unique<CBattleTest>();
    case CSection::kLogo:
        return std::make_unique<CLogo>();
    case CSection::kCaching:
        return std::make_unique<LoadingCaching>();
    case CSection::kDlc1:
        return std::make_unique<CDLC1Section>();
    default:
        return nullptr;
    }
}

} // namespace

bool isSectionKind(int kind)
{
    switch (kind) {
    case CSection::kWorld:
    case CSection::kStageSelect:
    case CSection::kLaunch:
    case CSection::kLoadingGame:
    case CSection::kBattleTest:
    case CSection::kLogo:
    case CSection::kCaching:
    case CSection::kDlc1:
        return true;
    default:
        return false;
    }
}

// Asking for the kind already running is no shortcut: that section is left, destroyed and built
// afresh.
CSection* changeSection(int kind)
{
    // Refused before the old section is left: otherwise the program would be left with no section at all.
    if (!isSectionKind(kind)) {
        cocos2d::log("changeSection: no section of kind %d; staying in the current one", kind);
        return nullptr;
    }
    endCurrentSection();
    current() = createSection(kind);
    CMouseEventManager::getInstance()->clearHover();
    CSection* section = current().get();
    // Entered only once stored, so currentSection() called from enter() gives the new section.
    section->enter();
    return section;
}

CSection* currentSection()
{
    return current().get();
}

void endCurrentSection()
{
    // Makes the first change, and a repeated end, harmless.
    if (!current())
        return;
    // leave() runs while currentSection() still returns this section.
    current()->leave();
    current().reset();
}
