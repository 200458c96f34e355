/*
 * Walks a general home from a map point and ends the work when he gets there. The start only
 * stores the point; the first update, in phase 0, builds the path from it, and later updates take
 * a step and return 0 until the walk is over.
 */
#include "general/CWork.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/works/AwayPhases.h"
#include "game/works/WalkHome.h"
#include "general/CGeneral.h"
#include "world/CCity.h"

namespace {

constexpr int kWalkBack = 12;
using awayphase::kWalkHome;
// The update's answer when the walk back is over.
constexpr int kWalkBackOver = 3;
constexpr int kHomeText = 1718;

} // namespace

void CWork::startWalkBack(int x, int y)
{
    setType(kWalkBack);
    typeData.emplace<TWalkBackData>();
    posx = x;
    posy = y;
    resetMotion();
}

void CWork::restartWalkBack()
{
    const int x = posx;
    const int y = posy;
    startWalkBack(x, y);
}

int CWork::updateWalkBack()
{
    auto* d = data<TWalkBackData>();
    if (!d)
        d = &typeData.emplace<TWalkBackData>();
    // A work loaded in mid-walk skips this block and goes on along its saved path.
    if (phase == 0) {
        state = 1;
        d->path = std::make_unique<CBackWalkPath>();
        d->path->build(this);
        phase = kWalkHome;
    }
    if (phase != kWalkHome) {
        phase = 0;
        return kWalkBackOver;
    }
    if (walkhome::step(*this, d->path) == walkhome::kStepped)
        return 0;
    d->path.reset();
    // Home is read, and the arrival reported, before reset() clears the work.
    const CCity* home = getCity();
    if (general && CCity::isValid(home) && home->isPlayerCapital()) {
        char name[256];
        char line[1024];
        general->getFullName(name, sizeof name);
        reportToCity(home, formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kHomeText), name));
    }
    reset();
    phase = 0;
    return kWalkBackOver;
}
