#include "game/CWork.h"

#include "game/works/AwayWorkData.h"
#include "game/works/SwayWorkData.h"

CGeneral* CWork::getTargetGeneral() const
{
    if (const auto* d = data<TEmployData>())
        return d->targetGeneral;
    if (const auto* d = data<TCajoleData>())
        return d->targetGeneral;
    if (const auto* d = data<TIntrigueData>())
        return type == 37 ? d->targetGeneral : nullptr;
    return nullptr;
}
