/*
 * Keeps one program-wide outbreak record, created with zero counts on first use and cleared in
 * place by reset().
 */
#include "world/DisasterOutbreaks.h"

#include <algorithm>
#include <iterator>

void DisasterOutbreaks::reset()
{
    for (auto& area : counts)
        std::fill(std::begin(area), std::end(area), 0);
}

DisasterOutbreaks& disasterOutbreaks()
{
    static DisasterOutbreaks outbreaks;
    return outbreaks;
}
