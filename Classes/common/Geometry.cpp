/*
 * Stateless helpers for integers, distances, angles, polygon tests, sorting and byte packing. None
 * calls another, so each can change alone. Both angle functions take atan2 of the differences from
 * the first point to the second.
 */
#include "common/Geometry.h"

#include <algorithm>
#include <cmath>

int absInt(int v)
{
    // Negating as unsigned keeps INT_MIN defined: it comes back unchanged, still negative.
    return v < 0 ? static_cast<int>(0u - static_cast<unsigned>(v)) : v;
}

int signOf(int v)
{
    return (v > 0) - (v < 0);
}

int floatToInt(float v)
{
    // The negated test also catches NaN, which gives 0; -2^31 and below give INT_MIN.
    if (!(v > -2147483648.0f)) {
        return v != v ? 0 : -2147483647 - 1;
    }
    if (v >= 2147483648.0f) {
        return 2147483647;
    }
    return static_cast<int>(v);
}

float pointDistance(float x1, float y1, float x2, float y2)
{
    float dy = y1 - y2;
    float dx = x1 - x2;
    return std::sqrt(dy * dy + dx * dx);
}

float angleDegrees(float x1, float y1, float x2, float y2)
{
    float dx = x2 - x1;
    float dy = y2 - y1;
    if (dx == 0.0f && dy == 0.0f) {
        return 0.0f;
    }
    // atan2 answers in -180 to 180, so -90 becomes 270 below.
    float a = static_cast<float>(std::atan2(dy, dx) * 57.295776f);
    if (a < 0.0f) {
        a += 360.0f;
    }
    // Below a full turn the remainder is the angle itself; only a turn rounded up to 360 needs it.
    return a < 360.0f ? a : std::fmod(a, 360.0f);
}

float angleRadians(float x1, float y1, float x2, float y2)
{
    return std::atan2(y2 - y1, x2 - x1);
}

void rotatePoint(float cx, float cy, float px, float py, float angle, float* outX, float* outY)
{
    float c = std::cos(angle);
    float s = std::sin(angle);
    float dx = px - cx;
    float dy = py - cy;
    *outX = dx * c - dy * s + cx;
    *outY = dx * s + dy * c + cy;
}

bool pointInPolygon(float x, float y, const float* vertices, int n)
{
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        float xi = vertices[2 * i], yi = vertices[2 * i + 1];
        float xj = vertices[2 * j], yj = vertices[2 * j + 1];
        // One end must lie strictly under y and the other not: a vertex shared by two edges is not
        // counted twice, and horizontal edges drop out, so yj - yi is never zero below.
        if (((yi < y && y <= yj) || (yj < y && y <= yi)) && (xi <= x || xj <= x)) {
            if (xi + (y - yi) / (yj - yi) * (xj - xi) < x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

void sortInts(int* values, int n, int)
{
    if (n > 1) {
        std::sort(values, values + n);
    }
}

std::uint64_t packBytesToUInt64(int b0, int b1, int b2, int b3, int b4, int b5, int b6, int b7)
{
    const int bytes[] = {b0, b1, b2, b3, b4, b5, b6, b7};
    std::uint64_t v = 0;
    for (int b : bytes) {
        // The mask stops a negative int from spreading its sign bits.
        v = (v << 8) | (static_cast<std::uint64_t>(b) & 0xFF);
    }
    return v;
}
