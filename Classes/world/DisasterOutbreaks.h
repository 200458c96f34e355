#pragma once

// The year's disaster outbreaks by map area and kind. They raise later months' disaster rates until July, so
// the campaign's save keeps them: without them a restored game would roll the rest of the year differently.
struct DisasterOutbreaks {
    static constexpr int kAreas = 6;
    static constexpr int kKinds = 5;

    int counts[kAreas][kKinds] = {};

    void reset();
};

// The campaign's one record.
DisasterOutbreaks& disasterOutbreaks();
