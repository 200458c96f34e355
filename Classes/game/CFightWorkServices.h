#pragma once

#include <functional>
#include <memory>

class CCity;
class CTextBuffer;
class CWork;
class CXMLNode;

// The automatic fight as a fight work drives it, one day per tick. The battlefield subsystem supplies the
// computer's and the player's kinds.
class IFightAutoRun {
public:
    virtual ~IFightAutoRun() = default;
    // attacker, defender (null when a city fights alone), type 1 for a siege and 0 for a field battle.
    virtual void init(CWork* attacker, CWork* defender, int type) = 0;
    virtual void start() = 0;
    virtual void beginDay() = 0;
    // 1 while the day is still being fought (call again this tick), 4 when it is over.
    static constexpr int kDayGoesOn = 1;
    static constexpr int kDayOver = 4;
    virtual int dayStep(float frameSeconds) = 0;
    virtual void endDay() = 0;
    // 1 undecided, 2 the attacker lost, 3 the attacker won, 6 go to the battle map.
    virtual int getFightResult() const = 0;
    // Settles both sides; the fight's statistics then go to the battle report list.
    virtual void finish() = 0;
    virtual void reportStatistics() = 0;
    virtual bool isPlayerKind() const = 0;
    virtual CWork* getAttacker() const = 0;
    virtual CWork* getDefender() const = 0;
    virtual CWork* getAttackerReinforcement() const = 0;
    virtual CWork* getDefenderReinforcement() const = 0;
    virtual void save(CTextBuffer& out) const = 0;
    // false (with a log line) when the element does not check out.
    virtual bool load(const CXMLNode& element) = 0;
    // Links again what the save kept by id, once every work is read.
    virtual void restoreAfterLoad() = 0;
};

// The fight on the battle map as a fight work drives it: opened by both camps' affairs, one battle-map round a
// campaign day, its result from the attacker's view (EFIGHTRESULT).
class IFightManualRun {
public:
    virtual ~IFightManualRun() = default;
    virtual void init(CWork* attacker, CWork* defender, int type) = 0;
    virtual void start() = 0;
    // 1 while the day runs, 4 once it is over, else the battle's result (2, 3, or 5 to fight on automatically).
    virtual int poll() = 0;
    virtual void endDay() = 0;
    virtual void nextDay() = 0;
    virtual void finish() = 0;
    virtual int getFightResult() const = 0;
    virtual void reportStatistics() = 0;
    // The work fights in this battle: either side or a reinforcement.
    virtual bool involves(const CWork* work) const = 0;
};

// What a fight work needs of the battlefield subsystem and of the screens. The battlefield subsystem installs
// its own; until then a quiet stand-in answers (no battlefield records, no automatic fight, a fast fight
// that the attacker loses, every question answered "no" at once).
class IFightWorkServices {
public:
    virtual ~IFightWorkServices() = default;
    // The battlefield record under the tile: true, with the id of the city it belongs to.
    virtual bool battlefieldAt(int tileX, int tileY, int& cityId) = 0;
    // A fresh automatic fight of the kind, not yet initialised; null when none can be made.
    virtual std::unique_ptr<IFightAutoRun> newAutoFight(bool playerKind) = 0;
    // A fresh fight on the battle map, not yet initialised; null when the battle map cannot be had (the fight is
    // then fought automatically).
    virtual std::unique_ptr<IFightManualRun> newManualFight() { return nullptr; }
    // The fast fight, resolved and settled at once; its result (the attacker always loses).
    virtual int fastFight(CWork* attacker, CWork* defender, int type) = 0;
    // The capture of a city that does not resist, settled at once.
    virtual void unopposedCapture(CWork* attacker, CWork* defender, int type) = 0;
    // The player's question whether to seize the figurehead of the city just taken.
    virtual void askSeizeFigurehead(CWork* work, std::function<void(bool)> onAnswer) = 0;
    // The main screen's choice of a country title after a yes; onDone when it closes.
    virtual void chooseCountryTitle(CWork* work, std::function<void()> onDone) = 0;
    // The policy page of a city that took in a garrison; onClosed when the player leaves it.
    virtual void openPolicyPage(CWork* work, std::function<void()> onClosed) = 0;
    // The game end screen after the player's camp has fallen.
    virtual void showGameVictory(int kind) = 0;
};

// The page a march waits on after it garrisoned one of the player's cities: that city's policy. The window
// installs it; without one (no window) the march goes on at once.
class IGarrisonPolicyScreen {
public:
    virtual ~IGarrisonPolicyScreen() = default;
    // Opens the page for the city; onClosed is called once, when the player leaves it.
    virtual void open(CCity* city, std::function<void()> onClosed) = 0;
};

namespace fightworkservices {
IFightWorkServices* get();
// Null restores the stand-in. The caller keeps ownership and must reset before the object goes away.
void set(IFightWorkServices* services);
// The stand-in's answer to openPolicyPage: the installed page, or (null) the march goes on at once. The
// caller keeps ownership and resets before the object goes away.
void setPolicyScreen(IGarrisonPolicyScreen* screen);
IGarrisonPolicyScreen* policyScreen();
} // namespace fightworkservices
