#pragma once

#include <cstdint>

// Small math helpers shared by the map, battle and screen code.

int absInt(int v);
int signOf(int v);       // -1, 0 or 1
int floatToInt(float v); // truncation toward zero
float pointDistance(float x1, float y1, float x2, float y2);
// Direction from the first point to the second in degrees [0, 360); 0 when both points are the same.
float angleDegrees(float x1, float y1, float x2, float y2);
float angleRadians(float x1, float y1, float x2, float y2);
// Rotates (px, py) about (cx, cy) by angle radians.
void rotatePoint(float cx, float cy, float px, float py, float angle, float* outX, float* outY);
// Even-odd rule over n vertices given as x, y pairs; a point on a left edge counts as outside that edge.
bool pointInPolygon(float x, float y, const float* vertices, int n);
// Ascending sort; the flag selects one of two identical orders.
void sortInts(int* values, int n, int flag);
// The first byte ends up most significant.
std::uint64_t packBytesToUInt64(int b0, int b1, int b2, int b3, int b4, int b5, int b6, int b7);
