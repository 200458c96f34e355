#pragma once

class CGeneral;

// Sort keys the command pages share.

// A development or reward candidate: ability x 10000 + id, so equal abilities go to the higher id first
// when sorted highest first.
long long abilityRankKey(const CGeneral* general, int abilityIndex);

// A target among other camps' officers, free generals and captives, sorted lowest first: free generals,
// then captives without a camp, then other generals without a camp, then camp officers from the least loyal.
long long officerTargetKey(const CGeneral* general);
// Lowest key first; equal keys by general id ascending.
bool officerTargetBefore(const CGeneral* a, const CGeneral* b);
