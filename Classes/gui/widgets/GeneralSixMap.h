#pragma once

namespace cocos2d {
class Node;
}

class CGeneral;

// The six-attribute chart of a general's header: his six aptitudes (military, martial, strategy, recruiting,
// diplomacy, administration) as a hexagon over its frame, each corner with its number.
inline constexpr int kSixMapChartTag = 77;
// Makes the chart into the holder (once; a second call finds the first) and returns it.
cocos2d::Node* loadGeneralSixMap(cocos2d::Node* holder);
// Draws the general's aptitudes; with numbers set the corners show them. Without a general the chart is empty.
void drawGeneralSixMap(cocos2d::Node* chart, const CGeneral* general, bool numbers, bool filled);
// The aptitude of corner k (0..5) that the chart draws, 0 outside.
int sixMapValue(const CGeneral& general, int corner);
