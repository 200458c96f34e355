#pragma once

class CGameItem;
class CellText;

// Texts of an item's bonus rows, shared by the item and item holder columns.
// "<ability caption>+<amount>" of an ability bonus row; empty when the row names no ability.
const char* abilityBonusText(const CGameItem& item, int row, CellText& out);
// The caption of the skill a skill bonus row names; "---" when it names none.
const char* skillBonusText(const CGameItem& item, int row, CellText& out);
