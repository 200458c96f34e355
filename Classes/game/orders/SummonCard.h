#pragma once

class CCamp;
class CGameItem;
class CGeneral;

namespace orders {

// A summoning card of the camp's storehouse used: the general it names comes into the player's capital and
// one card of the stack goes to the camp's leader. Null, and nothing changed, when the card is not stored or
// its general cannot come.
CGeneral* summonFromCard(CCamp* camp, CGameItem* card);

} // namespace orders
