#pragma once

// The commanders' address before a battle's first round: each side's commanding unit earns its side a
// morale gain by its main general's military aptitude; the player's commander speaks on illustration 19,
// and then every fighting unit of both sides takes its side's gain.

#include "map/IBattleRoundParts.h"

#include <array>
#include <cstdint>
#include <vector>

class CGeneral;
struct TIllustrationInfo;

// The military aptitude of a general as the general table's column shows it (0 for "---"). The start-up
// installs the screens' reader; without one every aptitude reads 0. The setter answers the one it replaces.
using MilitaryAptitudeReader = int (*)(const CGeneral& general);
MilitaryAptitudeReader setMilitaryAptitudeReader(MilitaryAptitudeReader reader);
int militaryAptitude(const CGeneral& general);

class COpeninginSpiration : public IRoundAction {
public:
    static constexpr int kIllustration = 19;
    static constexpr int kSpeechText = 2814;
    static constexpr int kSpeechTailText = 3025;

    // Collects the units and the two gains from the current layer.
    void Start();
    int Step(CMapLayer* layer, float dt) override;
    // The caption of the speech page: text 2814 formatted with the speaker's name and text 3025; other pages
    // alone.
    void WriteText(const TIllustrationInfo* page, char* buffer, int size) const;
    // trunc((A + 10) / 5) - 10, at least 3.
    static int GainFor(int aptitude);

    int Gain(int side) const { return m_gain[side == 0 ? 0 : 1]; }
    bool HasSpeaker() const { return m_hasSpeaker != 0; }

private:
    void ApplyGains();

    bool m_started = false;
    int m_step = 0;
    std::int64_t m_wakeTime = 0;
    std::vector<CMapSprite*> m_units;
    CMapLayer* m_layer = nullptr;
    int m_hasSpeaker = 0;
    std::array<int, 2> m_gain{};
    const CGeneral* m_speaker = nullptr;
};
