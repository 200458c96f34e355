#pragma once

// Which item ids live for the whole run and which belong to one campaign. The tests take the id as unsigned,
// so a negative id belongs to no fixed range.

// Ids below 80,000, 90,138..90,140, 90,146..91,002, 91,007..92,200 and 92,297..99,999: made when the
// definitions load, kept (with their owners cleared) when a campaign ends, never saved.
bool isFixedItemId(int id);
// The fixed ids and 85,000..89,999: the unique instances made from the definitions at load (and, for the
// campaign ones, again when a new game starts).
bool isMadeAtLoadItemId(int id);
// Ids of 80,000 and above that are not fixed: deleted when a campaign ends, written in the save.
bool isCampaignItemId(int id);
