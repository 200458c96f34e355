#include "game/CTurnBased.h"

CTurnBased* CTurnBased::getInstance()
{
    static CTurnBased instance;
    return &instance;
}
