#pragma once

class CCity;

// 1 when the city has recruits left (its soldiers count) and the money is above 0; the food plays no part.
int canStartConscription(const CCity* city, int food, int money);

// The unrest raising soldiers leaves behind: support falls by soldiers / 70 and safety by soldiers / 120 + 20
// (computer cities lose 0.7 of that safety). Nothing when a recruitment item raised them.
void applyConscriptionUnrest(CCity* city, int soldiers, int isusedliteitem);
