#pragma once

#include "works/AwayFixture.h"
#include "works/ScriptedDraws.h"

#include "common/FormatText.h"
#include "common/IllustrationManager.h"
#include "game/works/AwayText.h"

#include <string>
#include <vector>

// The illustration screen of the raid and diplomacy tests: records each show with the caption the work's text
// callback writes at that moment.
class RecordingIllustrationScreen : public IIllustrationScreen {
public:
    void present(const TIllustrationEntry& illustration) override;
    void setFinished(bool value) override { finished = value; }
    bool isFinished() const override { return finished; }

    std::vector<int> shown;
    std::vector<std::string> captions;
    bool finished = true;
};

// The away works' world with the raid and diplomacy texts, every illustration up to 71 present, the recording
// screen installed and every camp's affairs created (the player's camp manual).
class EnvoyWorkFixture : public AwayFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    int relation(int a, int b) const;
    void setRelation(int a, int b, int value);
    // The shipped text of an id formatted with the arguments, as the works write it.
    template <class... Args> static std::string textOf(int id, const Args&... args)
    {
        char line[1024];
        return formatText(line, sizeof line, awaytext::text(id), args...);
    }
    // Raises every ability of the general to value.
    static void setAbilities(CGeneral* general, int value);

    RecordingIllustrationScreen illustrations;
};
