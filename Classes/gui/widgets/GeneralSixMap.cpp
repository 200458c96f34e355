/*
 * Keeps one DrawNode per holder and redraws it for whichever general is passed. Frame, shape and
 * numbers all take their points from corner(), so they share one centre and one set of directions.
 * The labels are made once with the chart and found again by tag, kLabelTag plus the corner's
 * number.
 */
#include "gui/widgets/GeneralSixMap.h"

#include "general/CGeneral.h"
#include "gui/framework/LayoutHelpers.h"

#include "2d/CCDrawNode.h"
#include "2d/CCLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace cocos2d;

namespace {

constexpr int kCorners = 6;
constexpr int kLabelTag = 100;
constexpr int kNumberFontSize = 18;
constexpr float kFullValue = 120.f;
constexpr float kPi = 3.14159265f;

// Corner 0 points straight up and the others follow clockwise. For a size of 200 x 100 and part 1
// the radius is 38: corner 0 lies at (100, 88), corner 1 at about (132.9, 69).
Vec2 corner(const Size& size, int k, float part)
{
    const float radius = std::min(size.width, size.height) * 0.38f * part;
    const float angle = kPi / 2 - float(k) * 2 * kPi / kCorners;
    return Vec2(size.width / 2 + radius * std::cos(angle), size.height / 2 + radius * std::sin(angle));
}

} // namespace

int sixMapValue(const CGeneral& g, int k)
{
    switch (k) {
    case 0:
        return g.getMilitaryAptitude();
    case 1:
        return g.getMartialAptitude();
    case 2:
        return g.getStrategyAptitude();
    case 3:
        return g.getRecruitAptitude();
    case 4:
        return g.getDiplomacyAptitude();
    case 5:
        return g.getAdministrationAptitude();
    default:
        return 0;
    }
}

Node* loadGeneralSixMap(Node* holder)
{
    if (holder == nullptr)
        return nullptr;
    if (Node* made = holder->getChildByTag(kSixMapChartTag))
        return made;
    DrawNode* chart = DrawNode::create();
    // The size is taken over once; a chart found by a later call keeps it even if the holder has
    // changed.
    chart->setContentSize(holder->getContentSize());
    holder->addChild(chart, 1, kSixMapChartTag);
    for (int k = 0; k < kCorners; ++k) {
        Label* number = createGameLabel(0, kNumberFontSize);
        if (number == nullptr)
            continue;
        number->setAnchorPoint(Vec2(0.5f, 0.5f));
        // At 1.2 the number stands outside the frame, 0.456 of the shorter side from the centre.
        number->setPosition(corner(holder->getContentSize(), k, 1.2f));
        chart->addChild(number, 2, kLabelTag + k);
    }
    return chart;
}

void drawGeneralSixMap(Node* chart, const CGeneral* general, bool numbers, bool filled)
{
    // The cast turns away a null chart as well as a node of another kind.
    auto* draw = dynamic_cast<DrawNode*>(chart);
    if (draw == nullptr)
        return;
    draw->clear();
    const Size size = draw->getContentSize();
    Vec2 frame[kCorners];
    Vec2 shape[kCorners];
    for (int k = 0; k < kCorners; ++k) {
        frame[k] = corner(size, k, 1.f);
        const int value = general != nullptr ? sixMapValue(*general, k) : 0;
        // 120 reaches the frame, 90 three quarters of the way. A higher value stops at the frame,
        // while its label still shows the full number.
        shape[k] = corner(size, k, std::clamp(float(value) / kFullValue, 0.f, 1.f));
        if (auto* label = dynamic_cast<Label*>(draw->getChildByTag(kLabelTag + k))) {
            // A page drawn smaller than its design would take the numbers under the smallest size.
            const int size = readableFontSize(draw, kNumberFontSize);
            if (int(label->getTTFConfig().fontSize) != size) {
                TTFConfig config = label->getTTFConfig();
                config.fontSize = float(size);
                label->setTTFConfig(config);
            }
            label->setString(general != nullptr ? std::to_string(value) : "");
            label->setVisible(numbers);
        }
    }
    // The frame is drawn before the general is checked, so an empty chart still shows its hexagon.
    draw->drawPoly(frame, kCorners, true, Color4F(0.8f, 0.75f, 0.6f, 1.f));
    if (general == nullptr)
        return;
    if (filled)
        draw->drawPolygon(shape, kCorners, Color4F(0.85f, 0.55f, 0.2f, 0.6f), 1.f, Color4F(1.f, 0.8f, 0.4f, 1.f));
    else
        draw->drawPoly(shape, kCorners, true, Color4F(1.f, 0.8f, 0.4f, 1.f));
}
