#pragma once

// What the tutorial hands out and demonstrates on its own stage. The step machine fills these; the rules
// change the records.
namespace orders {

// Items into the camp's storehouse (nothing when no camp has that id or no item that id), then one more token
// of each of the six visitor kinds whatever the camp.
void giveTutorialItems(int campId, int itemId, int count);
// The general's health falls to that state; nothing when no general has the id.
void worsenTutorialHealth(int generalId, int healthState);

} // namespace orders
