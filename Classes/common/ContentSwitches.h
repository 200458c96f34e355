#pragma once

// The campaign's content switches: bit n is set while downloadable content n is played; -1 before a campaign
// sets them. The camp manager owns the value (its dlcinfo refers to it), saves it and writes it; the records
// below the world read it here.
int& campaignContentBits();
// Bit n (0..31) of a switch value; nothing is on in -1.
bool testContentBit(int value, int n);
inline bool isContentOn(int n)
{
    return testContentBit(campaignContentBits(), n);
}
