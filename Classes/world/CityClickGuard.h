#pragma once

// The city manager's click handlers put aside while a world-map pick runs, and given back exactly once:
// whichever of the pick, the pick table's answer, the cancel or the right click ends the pick first, or the
// guard's end. A later end gives nothing back again, so the handlers saved before the pick are never dropped.
class CCityClickGuard {
public:
    CCityClickGuard();
    ~CCityClickGuard();
    CCityClickGuard(const CCityClickGuard&) = delete;
    CCityClickGuard& operator=(const CCityClickGuard&) = delete;

    // Gives the handlers back, the first time only.
    void restore();
    bool holding() const { return m_holding; }

private:
    bool m_holding = true;
};
