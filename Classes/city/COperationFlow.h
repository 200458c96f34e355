#pragma once

#include "common/ITask.h"
#include "general/CTroops.h"

#include <vector>

class CCity;

// An order that needs two cities picked on the world map, led step by step as a task: the source pick, the
// target pick and what follows them. The attack and transport flows share the picks and their step codes;
// every delegate a flow binds is restored or deleted by the time it ends, so nothing points at it afterwards.
class COperationFlow : public ITask {
public:
    // Step codes of the source and target steps.
    static constexpr int kPicking = 0;
    static constexpr int kDecided = 1;
    static constexpr int kComposed = 2;
    static constexpr int kDeclined = 3;
    static constexpr int kClosed = 10;
    static constexpr int kBack = 20;
    // The world screen's confirm codes.
    static constexpr int kConfirmNone = 0;
    static constexpr int kConfirm = 1;
    static constexpr int kConfirmBack = 2;

    COperationFlow();
    ~COperationFlow() override;

    // ---- what the world screen, the city manager and the dialogs report
    void onSourcePicked(CCity* city);
    virtual void onTargetPicked(CCity* city);
    void onSourceBack();
    void onTargetBack();
    void onSourceClose();
    virtual void onTargetClose();
    void setConfirmCode(int code) { m_confirm = code; }

    CCity* source() const { return m_source; }
    CCity* target() const { return m_target; }
    int sourceStep() const { return m_sourceStep; }
    int targetStep() const { return m_targetStep; }
    const CTroops& troops() const { return m_troops; }

protected:
    struct Pick {
        int mode = 0;
        int panelKind = 0;
        int stepHint = 0;
        std::vector<CCity*> candidates;
    };
    // Opens the world screen for a pick and hands the city clicks to the flow.
    void setUpPick(bool sourcePick, const Pick& pick);
    // The map given back and the main screen shown again.
    void restore();
    // The map's handlers back for a fresh pick.
    void back();
    // Every delegate the flow bound is let go.
    void unbind();
    // What the source pick's step leads to: wait, the target pick, a fresh start or the end.
    enum class SourceOutcome { Wait, TargetPick, Restart, End };
    SourceOutcome stepSourcePick();
    void refreshPanel(int panelKind);
    static void refreshDesk();

    int m_sourceStep = kPicking;
    int m_targetStep = kPicking;
    int m_confirm = kConfirmNone;
    CCity* m_source = nullptr;
    CCity* m_target = nullptr;
    CTroops m_troops;
    bool m_bound = false;
};
