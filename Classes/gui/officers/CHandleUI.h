#pragma once

#include <vector>

class CGeneral;

// What the captive screens need of the general-handling page: executing and releasing captives with their
// effects on relations, prestige and notoriety. The page itself (its lists and screen) is not built yet; a
// test puts its own instance in to see the calls.
class CHandleUI {
public:
    virtual ~CHandleUI() = default;

    static CHandleUI* getInstance();
    // Puts another instance in its place (null puts the game's own back); returns the one it replaces.
    static CHandleUI* replaceInstance(CHandleUI* instance);

    // Each general dies; those close to him turn against the player's leader, his camp's relation toward the
    // player's falls. With announce, illustration 64, his leader's grudge and a report line. The leader then
    // loses 50 prestige times the count of the page's last handling and gains 50 notoriety per general.
    virtual void executeGenerals(const std::vector<CGeneral*>& generals, int announce);
    // Each general goes free; the player's leader gains prestige and the captive's friends think better of
    // him. With announce, illustration 68 and a report line. The leader loses 10 notoriety per general.
    virtual void releaseGenerals(const std::vector<CGeneral*>& generals, int announce);

    // How many generals the page handled last; the execution's prestige loss is counted by it.
    int handledCount = 0;
};
