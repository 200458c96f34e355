#pragma once

class CCity;

// The camp script manager. Its start hook, which a new game and a restore call last, does nothing. Its
// commands forward to the camp module's routines.
class CCampVMManager {
public:
    static CCampVMManager* getInstance();
    void start() {}

    // Command 8: the target city's neighbours of the city's camp take up the city's attack target and march.
    int joinAttack(CCity* city, CCity* target);
    // Command 9: once the soldiers marching on the city reach its garrison, its neighbours of the same camp
    // march to it.
    int requestReinforcements(CCity* city);

private:
    CCampVMManager() = default;
};
