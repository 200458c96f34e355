#pragma once

#include "leafcard/LeafCardRules.h"

// The computer's choice of its card in a leaf-card round: six choosing rules, one drawn per round with weights
// that rise in cunning with the AI level. Every rule reads only where the cards lie, the player's played card
// and the computer's card of the round before; its draws go through the game's generator.

struct TLeafChoiceView {
    int place[kLeafCardCount] = {}; // an ELeafCardPlace per card number
    int played = -1;                // the player's card of this round, in the battle
    int previous = -1;              // the computer's card of the round before; -1 in the first round
};

enum ELeafChoosingRule {
    LEAF_RULE_YIELDING = 0,
    LEAF_RULE_DOMINANT,
    LEAF_RULE_MOST_BEATEN,
    LEAF_RULE_HAND_RULES,
    LEAF_RULE_MOST_OR_LEAST,
    LEAF_RULE_CHEAPEST_WIN
};

struct TLeafChoosingWeights {
    float dominant = 0.f;
    float mostBeaten = 0.f;
    float handRules = 0.f;
    float yielding = 0.f;
    float mostOrLeast = 0.f;
    float cheapestWin = 0.f; // kept for the record: the cheapest win takes whatever the others leave
};

// The weights of an AI level 0..5; all 0 for any other level, which leaves every round to the cheapest win.
TLeafChoosingWeights leafChoosingWeights(int level);
// The rule a draw x in [0, 1) picks under the weights.
int leafPickRule(const TLeafChoosingWeights& weights, float x);

int leafChooseYielding(const TLeafChoiceView& view);
int leafChooseDominant(const TLeafChoiceView& view);
int leafChooseMostBeaten(const TLeafChoiceView& view);
int leafChooseMostOrLeast(const TLeafChoiceView& view);
int leafChooseByHandRules(const TLeafChoiceView& view);
int leafChooseCheapestWin(const TLeafChoiceView& view);
// The card the rule picks; -1 only when the computer holds no card.
int leafChooseByRule(int rule, const TLeafChoiceView& view);
