/*
 * Turns a blow count and an effective vertical stress into a friction angle by reading three
 * piecewise-linear curves, one per overburden of 0, 20 and 40 psi. The overburden in psi picks one
 * of three bands. Each band blends the two curves that bound it in proportion to where p lies
 * between them, and uses fixed rules where a curve has no points. No rule gives more than 45
 * degrees.
 */
#include "input/friction_angle.h"

#include "input/unit_factors.h"

#include <algorithm>
#include <span>

namespace qarvo::input {

namespace {

struct ChartPoint {
    double N;
    double phi_deg;
};

// Curve C, overburden p = 0.
constexpr ChartPoint kCurveC[] = {
    {0, 0}, {2, 32}, {4, 34}, {6, 36}, {10, 38}, {15, 42}, {20, 45},
};

// Curve B, p = 20 psi.
constexpr ChartPoint kCurveB[] = {
    {6, 30},  {10, 32}, {15, 34}, {20, 36}, {25, 37}, {30, 39},
    {35, 40}, {40, 41}, {45, 42}, {50, 44}, {55, 45},
};

// Curve A, p = 40 psi.
constexpr ChartPoint kCurveA[] = {
    {10, 31}, {15, 32}, {20, 34}, {25, 35}, {30, 36}, {35, 36}, {40, 37}, {45, 38}, {50, 39},
    {55, 39}, {60, 40}, {65, 41}, {70, 42}, {75, 42}, {80, 43}, {85, 44}, {90, 44},
};

constexpr double kLowOverburden_psi = 20.0;
constexpr double kHighOverburden_psi = 40.0;
constexpr double kCurveSpan_psi = 20.0;
constexpr double kMaximumAngle_deg = 45.0;
constexpr double kCurveAtSixBlows_deg = 30.0; // where curve B begins

// Linear in N between the points of a curve; the rules below only read a
// curve inside its own range of N.
double curve(std::span<const ChartPoint> points, double N) {
    // Below the first point the first angle holds and beyond the last point the last angle; e.g.
    // curve C at N = 3 lies between (2, 32) and (4, 34) and gives 33.
    if (N <= points.front().N)
        return points.front().phi_deg;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (N <= points[i].N) {
            const ChartPoint& a = points[i - 1];
            const ChartPoint& b = points[i];
            return a.phi_deg + (b.phi_deg - a.phi_deg) * (N - a.N) / (b.N - a.N);
        }
    }
    return points.back().phi_deg;
}

double C(double N) {
    return curve(kCurveC, N);
}
double B(double N) {
    return curve(kCurveB, N);
}
double A(double N) {
    return curve(kCurveA, N);
}

double lowOverburden(double N, double p) {
    const double share = p / kCurveSpan_psi;
    // Curve B starts at six blows, so below that the blend aims at its first angle, 30 degrees.
    if (N < 6)
        return C(N) - share * (C(N) - kCurveAtSixBlows_deg);
    // Example: N = 10 and p = 10 psi give share 0.5 and 38 − 0.5 × (38 − 32) = 35.
    if (N <= 20)
        return C(N) - share * (C(N) - B(N));
    // Curve C ends at 45 degrees at N = 20, so past it the blend runs from 45 at p = 0 to curve B
    // at p = 20.
    if (N <= 55)
        return B(N) + (1.0 - share) * (kMaximumAngle_deg - B(N));
    return kMaximumAngle_deg;
}

double middleOverburden(double N, double p) {
    if (N <= 6)
        return 5.0 * N;
    if (N < 10)
        return kCurveAtSixBlows_deg + 0.5 * (N - 6.0);
    if (N <= 55)
        return B(N) - ((p - kLowOverburden_psi) / kCurveSpan_psi) * (B(N) - A(N));
    if (N <= 90)
        return A(N) + ((kHighOverburden_psi - p) / kCurveSpan_psi) * (kMaximumAngle_deg - A(N));
    return kMaximumAngle_deg;
}

double highOverburden(double N) {
    if (N <= 10)
        return 3.0 * N;
    if (N <= 90)
        return A(N);
    return kMaximumAngle_deg;
}

} // namespace

double frictionAngleFromBlowCount_deg(double N, double sigmaV_psf) {
    const double blows = std::max(0.0, N);
    const double p_psi = std::max(0.0, sigmaV_psf) / units::kPsfPerPsi;
    if (p_psi <= kLowOverburden_psi)
        return lowOverburden(blows, p_psi);
    if (p_psi < kHighOverburden_psi)
        return middleOverburden(blows, p_psi);
    return highOverburden(blows);
}

} // namespace qarvo::input
