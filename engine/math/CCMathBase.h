/*
 * Angle conversion macros and float tolerances, plus M_PI for platforms whose <cmath> leaves it
 * undefined.
 */
#pragma once

#include <cmath>

// Shared constants of the math types.
#define MATH_DEG_TO_RAD(x) ((x) * 0.0174532925f)
#define MATH_RAD_TO_DEG(x) ((x) * 57.29577951f)
#define MATH_FLOAT_SMALL 1.0e-37f
#define MATH_TOLERANCE 2e-37f
#define MATH_PIOVER2 1.57079632679489661923f
#define MATH_EPSILON 0.000001f

#ifndef M_PI
#define M_PI 3.14159265358979323846
#endif
