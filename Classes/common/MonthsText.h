#pragma once

// One text counts months on every page that shows a span of them (a route, a loan's term, an alliance, a truce,
// a research, a city's upgrade); a count of one reads from the singular beside it, not "1 months".
constexpr int kMonthsText = 2315;
constexpr int kOneMonthText = 2316;

// The id of the "%d months" format that fits the count.
constexpr int monthsTextId(int months)
{
    return months == 1 ? kOneMonthText : kMonthsText;
}
