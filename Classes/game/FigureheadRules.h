#pragma once

class CCamp;

// The ruler office of the player's leader around the figurehead general kept in a capital. Each reports to
// the city task report; without a player camp or leader nothing happens.

// Taken by force: the figurehead leaves his city, the leader takes the ruler office, every other camp turns
// against the player's camp and the leader's notoriety grows by 10000.
void seizeThroneByForce();
// Handed over: the figurehead leaves his city, the leader takes the ruler office and 5000 prestige, and the
// ruler's seal goes into the player's storehouse when nobody holds it.
void receiveThrone();
// Proclaimed: the leader takes the ruler office and every other camp turns against the player's camp; the
// notoriety (7000) is only paid while the figurehead still sits in a valid city, which he leaves.
void proclaimThrone();
// The camp took the city holding the figurehead general: that city becomes its capital.
void takeGeneral8007(CCamp& camp);
