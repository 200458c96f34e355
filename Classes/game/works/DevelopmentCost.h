#pragma once

class CCity;

// The money price of one month of a development work of kind 0..4 (agriculture, business, irrigation,
// safety, defence) at the intensity; 0 for no city or another kind.
int developmentCost(const CCity* city, int intensity, int kind);

// Whether a city can start an agriculture, business, defence, irrigation, safety or intelligence work with that
// much money: no officer of the city on that work, the figure below its level's limit, and the money covering
// the lowest intensity's price.
int canStartAgricultureWork(const CCity* city, int money);
int canStartBusinessWork(const CCity* city, int money);
int canStartDefenceWork(const CCity* city, int money);
int canStartIrrigationWork(const CCity* city, int money);
int canStartSafetyWork(const CCity* city, int money);
int canStartIntelligenceWork(const CCity* city, int money);
