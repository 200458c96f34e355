#pragma once

#include "leafcard/CLeafTable.h"
#include "leafcard/LeafCardAI.h"

// The leaf-card match against the computer: the split of the deck from the two generals' abilities, the seeded
// deal, the timed sequence (speech, deal, showdown, settlement, pause, result) and the computer's answer to each
// played card. All its draws go through the game's generator.
class CAITable : public CTable {
public:
    static constexpr float kSpeechSeconds = 2.75f;
    static constexpr float kShowdownSeconds = 3.f;
    static constexpr float kPauseSeconds = 1.f;
    static constexpr float kGameOverSeconds = 3.f;

    // level: the AI strategy level (leafAiLevel() in play); it picks the choosing weights at Init.
    explicit CAITable(int level) : m_level(level) {}

    void Init() override;
    void Release() override {}
    // Splits the deck by the sums of abilities 27 and 26 of the two generals (either may be null: sum 0).
    void Start(CGeneral* first, CGeneral* second) override;
    void StartWithSums(int playerAbilitySum, int opponentAbilitySum);
    void PlayCard() override;
    void OnClick(float x, float y) override;
    void Update(float seconds) override;
    void Deal();

    const TLeafChoosingWeights& weights() const { return m_weights; }
    int playerCardCount() const { return m_playerCardCount; }
    float timer() const { return m_timer; }
    // The rule the computer used in the last round; -1 before its first card.
    int lastRule() const { return m_lastRule; }

private:
    int m_level = 0;
    int m_playerAbilitySum = 0;
    float m_timer = 0.f;
    TLeafChoosingWeights m_weights;
    int m_lastRule = -1;
};

// The AI strategy level of the game settings; 0 while the tutorial guide runs.
int leafAiLevel();

// The code a finished match answers with: 1, 2 or 3 for a match won 3, 4 or 5 rounds to the rest, 0 a loss.
int leafMatchResultCode(unsigned playerWins);
