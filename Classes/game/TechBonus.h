#pragma once

class CCamp;

// The summed bonus of one kind over a camp's researched technologies; 0 for a null camp.
float campTechBonus(const CCamp* camp, int kind);
