/*
 * Puts the ruler's boxes in a queue and shows them strictly one after another. askJanuaryQuestion
 * and announcePromotion decide whether a box is due and queue a closure for it; showNext starts
 * the front one and clears continueFlag. When the box calls onClosed, onBoxClosed reports to the
 * turn and starts the next. A box that never calls onClosed blocks the queue. Boxes go to the
 * installed screens or, without any, to headless ones that close at once.
 */
#include "game/RulerQuestions.h"

#include "common/OfficialManager.h"
#include "game/CTurnBased.h"
#include "game/CampEvents.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <deque>
#include <utility>

namespace rulerquestions {
namespace {

constexpr int kCountryOffice = 335;

using Box = std::function<void(std::function<void()> onClosed)>;

struct Boxes {
    std::deque<Box> waiting;
    bool showing = false;
};

Boxes& boxes()
{
    static Boxes state;
    return state;
}

IRulerScreens*& installedScreens()
{
    static IRulerScreens* installed = nullptr;
    return installed;
}

IRulerScreens& screens()
{
    static IRulerScreens headless;
    return installedScreens() ? *installedScreens() : headless;
}

void showNext();

void onBoxClosed()
{
    // Cleared before showNext, which returns at once while a box counts as showing.
    boxes().showing = false;
    CTurnBased::getInstance()->onTalkClosed();
    showNext();
}

// One box at a time: a second would let the turn go on as soon as the first is closed.
void showNext()
{
    Boxes& b = boxes();
    if (b.showing || b.waiting.empty())
        return;
    Box box = std::move(b.waiting.front());
    b.waiting.pop_front();
    // Set before the box runs: a headless box calls onClosed inside the call below, and setting it
    // afterwards would leave the queue marked busy with nothing open.
    b.showing = true;
    CTurnBased::getInstance()->continueFlag = 0;
    box([] { onBoxClosed(); });
}

void queue(Box box)
{
    boxes().waiting.push_back(std::move(box));
    showNext();
}

// A ruler without a country yet is given one before his office is named.
void announce(CCamp* camp, std::function<void()> onClosed)
{
    const CGeneral* leader = camp->getLeader();
    const COfficial* office = leader ? leader->getOfficial() : nullptr;
    if (office && office->isLeaderOffice() && camp->getCountryId() <= 0)
        CCampManager::getInstance()->pickCountryId(camp);
    screens().announceRulerOffice(camp, std::move(onClosed));
}

} // namespace

void IRulerScreens::ask(Question, CCamp*, std::function<void()> onClosed)
{
    if (onClosed)
        onClosed();
}

void IRulerScreens::chooseCountryTitleForOffice(CCamp*, std::function<void()> onClosed)
{
    if (onClosed)
        onClosed();
}

void IRulerScreens::announceRulerOffice(CCamp*, std::function<void()> onClosed)
{
    if (onClosed)
        onClosed();
}

void IRulerScreens::chooseCountryTitle(CWork*, std::function<void()> onClosed)
{
    if (onClosed)
        onClosed();
}

void setScreens(IRulerScreens* screens)
{
    installedScreens() = screens;
}

IRulerScreens& currentScreens()
{
    return screens();
}

Question askJanuaryQuestion(CCamp* camp, int month)
{
    if (month != 1 || !camp || !camp->isPlayerCamp())
        return Question::None;
    // The first condition that holds wins, so at most one question is asked in a January.
    Question question = Question::None;
    if (canFoundCountry(camp)) {
        // The founding is offered once in a game.
        CCampManager::getInstance()->counters.haseveraskedabandonment = 1;
        question = Question::FoundCountry;
    } else if (canTakeSupremeOffice(camp)) {
        question = Question::TakeSupremeOffice;
    } else if (canProclaimSupremeOffice(camp)) {
        question = Question::ProclaimSupremeOffice;
    }
    // The screens are looked up when the box is shown, not when it is queued, so a change by
    // setScreens reaches boxes still waiting.
    if (question != Question::None)
        queue([question, camp](std::function<void()> onClosed) { screens().ask(question, camp, std::move(onClosed)); });
    return question;
}

void announcePromotion(CCamp* camp, const COfficial* before)
{
    const CGeneral* leader = camp && camp->isPlayerCamp() ? camp->getLeader() : nullptr;
    const COfficial* now = leader ? leader->getOfficial() : nullptr;
    // Only a higher ID than before counts as a rise; without an office before, any office with a
    // non-zero ID does.
    if (!now || now->ID == 0 || (before && before->ID >= now->ID))
        return;
    if (now->ID != kCountryOffice) {
        queue([camp](std::function<void()> onClosed) { announce(camp, std::move(onClosed)); });
        return;
    }
    // Choice and announcement form one box: onClosed is handed on to the announcement, so no other
    // box can come between them.
    queue([camp](std::function<void()> onClosed) {
        screens().chooseCountryTitleForOffice(
            camp, [camp, onClosed = std::move(onClosed)]() mutable { announce(camp, std::move(onClosed)); });
    });
}

bool open()
{
    return boxes().showing || !boxes().waiting.empty();
}

void reset()
{
    // Waiting boxes are dropped without being shown.
    boxes() = Boxes{};
}

} // namespace rulerquestions
