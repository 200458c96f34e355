#pragma once

// Gives the rule formulas that price, weigh or hand out items the real item instances: the diplomacy price
// lookup, the duel gear reader and the tournament prize giver. The start-up installs them with the campaign's
// services; a test that replaced one installs them again with this.
void installItemRuleLinks();
