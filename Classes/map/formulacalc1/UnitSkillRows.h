#pragma once

// The rows of the special skills a unit or its side holds, as the formula files ask them. They ask the unit, so
// they stand apart from the tables (FormulaTables), which the units' own rules read.

struct TSpecialSkill;
class CMapSprite;

// The row of a special skill the unit has active itself / its side has; null when inactive or without a row.
const TSpecialSkill* OwnSkill(const CMapSprite* unit, int type);
const TSpecialSkill* SideSkill(const CMapSprite* unit, int type);
