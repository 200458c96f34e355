#pragma once

class CCity;

// Up to two of the player's cities join an attack on the target with forces the camp AI composes; each joint
// city that sends a force declares the attack on the target's camp itself. One talk line per city and one
// report line each. Null cities are skipped.
void launchJointAttacks(CCity* target, CCity* joint0, CCity* joint1);
