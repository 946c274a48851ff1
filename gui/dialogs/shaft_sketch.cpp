/*
 * Paints a fixed 260 by 250 picture: a ground line at y 30, a belled shaft centred at x 75 (260/4
 * + 10) and a straight shaft at x 195 (3*260/4), each with dimension lines and labels. Every size
 * is a fixed pixel constant rather than a project value, so the sketch does not change with the
 * data.
 */
#include "shaft_sketch.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 260;
constexpr int kHeight = 250;
constexpr int kGround = 30;     // y of the ground surface
constexpr int kShaftWidth = 36; // B
constexpr int kStemBottom = 170;
constexpr int kBellBottom = 215;
constexpr int kBellWidth = 90; // Bb
constexpr int kUpperZone = 65; // y of the bottom of Lue
constexpr int kLowerZone = 135; // y of the top of Lle, belled shaft

void drawDimension(QPainter& p, QPoint from, QPoint to, const QString& text) {
    p.drawLine(from, to);
    // Each label sits 4 pixels right of and below the line's midpoint.
    const QPoint middle = (from + to) / 2;
    p.drawText(middle + QPoint(4, 4), text);
}

void drawStraightShaft(QPainter& p, int centre) {
    const int left = centre - kShaftWidth / 2;
    // The straight shaft runs down to the bell base, kBellBottom, so both shafts end at y 215.
    p.drawRect(left, kGround, kShaftWidth, kBellBottom - kGround);
    drawDimension(p, {left, kGround - 10}, {left + kShaftWidth, kGround - 10}, "B");
    const int x = left + kShaftWidth + 8;
    drawDimension(p, {x, kGround}, {x, kUpperZone}, "Lue");
    // Lle spans the same 35 pixels as on the belled shaft (kStemBottom minus kLowerZone), but is
    // measured up from the base: from y 180 to y 215.
    drawDimension(p, {x, kBellBottom - (kStemBottom - kLowerZone)}, {x, kBellBottom}, "Lle");
}

void drawBelledShaft(QPainter& p, int centre) {
    const int left = centre - kShaftWidth / 2;
    const int right = centre + kShaftWidth / 2;
    QPainterPath outline;
    outline.moveTo(left, kGround);
    outline.lineTo(left, kStemBottom);
    outline.lineTo(centre - kBellWidth / 2, kBellBottom);
    outline.lineTo(centre + kBellWidth / 2, kBellBottom);
    outline.lineTo(right, kStemBottom);
    outline.lineTo(right, kGround);
    p.drawPath(outline);
    drawDimension(p, {left, kGround - 10}, {right, kGround - 10}, "B");
    drawDimension(p, {centre - kBellWidth / 2, kBellBottom + 12}, {centre + kBellWidth / 2, kBellBottom + 12},
                  "Bb");
    const int x = left - 12;
    drawDimension(p, {x, kGround}, {x, kUpperZone}, "Lue");
    drawDimension(p, {x, kLowerZone}, {x, kStemBottom}, "Lle");
    // A vertical line from the stem corner down to the base level; the bell's slope against it
    // shows the angle Ang.
    p.drawLine(right, kStemBottom, right, kBellBottom);
    p.drawText(right + 2, kStemBottom + 28, "Ang");
}

} // namespace

TShaftSketch::TShaftSketch(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
}

QSize TShaftSketch::sizeHint() const {
    return {kWidth, kHeight};
}

void TShaftSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawLine(0, kGround, kWidth, kGround);
    drawBelledShaft(p, kWidth / 4 + 10);
    drawStraightShaft(p, 3 * kWidth / 4);
}
