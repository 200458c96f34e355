/*
 * Finds a work's target general through its type's table row, or null without one.
 */
#include "general/CWork.h"

#include "game/WorkTypeTable.h"

CGeneral* CWork::getTargetGeneral() const
{
    const TWorkTypeRow* row = workTypeRow(type);
    return row && row->targetGeneral ? row->targetGeneral(*this) : nullptr;
}
