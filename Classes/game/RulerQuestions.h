#pragma once

#include <functional>

class CCamp;
class COfficial;
class CWork;

// What the player's rule brings up at his camp's month end: in January whether to found a country, take the
// supreme office from the figurehead or proclaim it; after a promotion by towns, the choice of a country
// title (office 335) or the announcement of the leader's new office. The turn waits while any is open; they
// are shown one after another.
namespace rulerquestions {

enum class Question { None, FoundCountry, TakeSupremeOffice, ProclaimSupremeOffice };

// The main screen's boxes. Each calls onClosed when the player is done with it and with what his answer
// opened. The headless screens close at once: every question declined, the title left to the camp manager.
class IRulerScreens {
public:
    virtual ~IRulerScreens() = default;
    // The query box of the camp's im-office holder (texts 9968, 9962 and 9969).
    virtual void ask(Question question, CCamp* camp, std::function<void()> onClosed);
    // The country title table, which cannot be cancelled; the announcement follows the choice.
    virtual void chooseCountryTitleForOffice(CCamp* camp, std::function<void()> onClosed);
    // The talk box of the camp's office-0 holder naming the leader's office (text 8757).
    virtual void announceRulerOffice(CCamp* camp, std::function<void()> onClosed);
    // The country title table after the player chose to found a country with the city his fight work took.
    virtual void chooseCountryTitle(CWork* work, std::function<void()> onClosed);
};
// Null restores the headless screens. The caller keeps ownership.
void setScreens(IRulerScreens* screens);
// The screens that ask now: the installed ones or the headless ones.
IRulerScreens& currentScreens();

// The January question of the player's camp, when it has one; asked (or queued behind a box still open).
Question askJanuaryQuestion(CCamp* camp, int month);
// After the leader of the player's camp rose from the office he held before the settlement.
void announcePromotion(CCamp* camp, const COfficial* before);
// A box of these is open or waiting.
bool open();
void reset();

} // namespace rulerquestions
