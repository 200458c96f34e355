#pragma once

#include "works/AwayFixture.h"
#include "works/ScriptedDraws.h"

#include "common/IllustrationManager.h"

#include <string>
#include <vector>

// The illustration screen of the discord and cajoling tests: records what was shown and can hold the show
// open, so that a test sees the work wait on it and reads the caption its text callback writes.
class HeldIllustrationScreen : public IIllustrationScreen {
public:
    void present(const TIllustrationEntry& illustration) override;
    void setFinished(bool value) override;
    bool isFinished() const override { return finished; }
    // The caption the manager's text callback writes now (empty without one).
    static std::string currentCaption();

    std::vector<int> shown;
    std::vector<std::string> captions;
    bool hold = false;
    bool finished = true;
};

// The away works' world with the discord and cajoling texts, illustrations 80..93 present and the screen above.
class SwayFixture : public AwayFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs days until the work's phase is `phase`; that day, or -1.
    int runUntilPhase(CWork& work, int phase, int from = 1, int limit = 60);
    int relation(int a, int b) const;
    std::string name(int campIndex) const;
    void setRelation(int a, int b, int value);

    HeldIllustrationScreen illustrations;
};
