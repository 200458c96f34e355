#pragma once

class CGeneral;

// The prestige and notoriety the rules weigh; 0 for a null general.
int totalPrestigeOf(const CGeneral* general);
int totalNotorietyOf(const CGeneral* general);
