#pragma once

class CCity;

// Whether one more officer may start training in the city: up to three trainers for every garrison unit of
// army types 1..31 that has soldiers and is short of 100 experience or morale.
bool canStartTrainingWork(CCity* city);
