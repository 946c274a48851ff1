// Weak rock (soil type 6) as a cohesive intermediate geomaterial in a rock
// socket: the method of O'Neill, Townsend, Hassan, Buller and Chan (1996),
// "Load transfer for drilled shafts in intermediate geomaterials"
// (FHWA-RD-95-172), as summarised by O'Neill and Reese (1999).
//
// For every one-foot increment of the depth walk in a weak-rock layer the
// method gives the base stress s (psf) of the side resistance and the tip
// force Qb (tons) for a tip at that depth, and checks the socket's length,
// stiffness ratio and diameter against the ranges the method was fitted to.
//
// Units: depths and lengths in ft, stresses in psf, the rock and concrete
// moduli in tsf, the slump in inches, angles in degrees, forces in tons.
//
// Deviations from the published method, all guards against inputs outside
// its range; each is reported as a warning text and the evaluation goes on
// with the guarded value:
// - an interface condition index outside 1..4, or neither a socket nor a
//   shaft diameter, gives no side or tip resistance (and no range checks);
// - no socket diameter: the shaft diameter is used;
// - a zero socket length (no rock layer reaches the depth) becomes 1 ft;
// - a non-positive qu, rock mass modulus or (smooth socket) tan of the
//   interface friction angle is taken as 0; log10(Ec/Em) is taken as 0 when
//   either modulus is not positive;
// - zero fluid-concrete pressure: n of a smooth socket from the 3000 column;
// - n = sigmaN / qu of a rough socket is limited to 1, which keeps the
//   mobilised side stress at or below fa;
// - Gamma not positive or Omega_s negative gives Theta = 0 (no mobilised
//   side stress), and a negative J - Omega_s gives Kb = 0 (no tip force).
// Chart n's interval from 3000 to 4000 and beyond has no column of its own:
// the 3000 column is used at and above 3000.
#pragma once

#include "input/project_input.h"

#include <span>
#include <string>
#include <vector>

namespace qarvo::capacity {

// Concrete slump in inches from the value as stored: inches in an English
// project, metres in an SI project.
double slumpInches(double storedSlump, input::UnitSystem units);

// Chart M: lateral pressure factor of the fluid concrete at depth zc.
double lateralPressureFactorM(double slump_in, double zc_ft);
// Chart alpha: adhesion factor of a smooth socket.
double adhesionFactorAlpha(double sigmaNOverPa, double qu_psf);
// Chart n: parameter n of a smooth socket at a = 2000 Em / sigmaN.
double smoothSocketN(double stiffnessRatioA, double quOverPa);
// Joint tables: rock mass modulus over rock core modulus, Em / Ei.
double rockMassModulusRatio(double RQD_percent, bool openJoints);
// Reduction factor Omega of the side resistance by Em / Ei.
double sideReductionFactorOmega(double modulusRatioEmOverEi);

// The interface condition index: 1 rough with closed joints, 2 smooth with
// closed joints, 3 rough with open joints, 4 smooth with open joints.
bool isValidInterfaceCondition(int ic);
bool isSmoothSocket(int ic);
bool hasOpenJoints(int ic);

// A weak-rock layer's values interpolated at the increment.
struct WeakRockValues {
    double rockStrength_psf = 0.0; // qu
    int interfaceCondition = 0;    // ic, 1..4
    double concreteSlump_in = 0.0;
    double interfaceFrictionAngle_deg = 0.0; // phi_rc
    double socketDiameter_ft = 0.0;          // as given, before the socket scale
    double rockCoreModulus_tsf = 0.0;        // Ei
    double RQD_percent = 0.0;
};

// One layer of the profile as the socket geometry walk sees it.
struct SocketLayer {
    int type = 0; // soil type code 1..9
    double top_ft = 0.0;
    double bottom_ft = 0.0;
    double socketDiameterAtBottom_ft = 0.0; // as given, before the socket scale
};

// Socket lengths at an increment: to the tip (L0) and to the increment (L).
struct SocketLengths {
    double toTip_ft = 0.0;
    double toIncrement_ft = 0.0;
};

// Socket top: the top of the first weak-rock or strong-rock (type 7) layer;
// the first such layer reaching down to depth z fixes the lengths.
SocketLengths socketLengths(std::span<const SocketLayer> layers, double depth_ft,
                            double proposedLength_ft);

// zc (ft): depth of the socket's middle below the surface, limited to 0..40 ft.
double fluidConcreteDepth_ft(double shaftLength_ft, double socketLength_ft);

// The socket as the side and base formulas see it.
struct SocketGeometry {
    double length_ft = 0.0;        // L
    double diameter_ft = 0.0;      // B
    double fluidDepth_ft = 0.0;    // zc, depth of the socket's middle, at most 40 ft
    double tipSettlement_ft = 0.0; // wt
};

// Stresses, moduli and shape factors of a socket of given geometry, with
// the guard warnings met on the way.
struct SocketResponse {
    double qu_psf = 0.0;     // rock compressive strength as used (never negative)
    double sigmaN_psf = 0.0; // normal stress of the fluid concrete
    double fa_psf = 0.0;     // side resistance, reduced by Omega
    double Em_tsf = 0.0;     // rock mass modulus
    double n = 0.0;
    double J = 0.0;
    double Gamma = 0.0;
    double OmegaS = 0.0;
    double Theta = 0.0;
    double Kb = 0.0;
    std::vector<std::string> warnings;
};

SocketResponse socketResponse(const WeakRockValues& rock, const SocketGeometry& socket,
                              double averageEi_tsf, double Ec_tsf);

// Mobilised side stress fs (psf) from Theta, n and fa.
double mobilisedSideStress_psf(const SocketResponse& r);

// Tip force (lb): the socket area times the smaller of 2.5 qu and the base
// stiffness stress at the tip settlement.
double socketTipForce_lb(const SocketGeometry& socket, const SocketResponse& r);

// One increment of the depth walk in a weak-rock layer.
struct WeakRockIncrement {
    WeakRockValues rock;
    double depth_ft = 0.0;            // z, lower end of the increment
    double proposedLength_ft = 0.0;   // PD of the case
    double socketScale = 1.0;         // stem diameter of the case over DSTART
    double shaftDiameter_ft = 0.0;    // stem diameter, used when no socket diameter is given
    double concreteModulus_tsf = 0.0; // Ec
    std::span<const SocketLayer> layers;
};

struct WeakRockResult {
    double sideStress_psf = 0.0;               // s; the unit side resistance is s / 2000 tsf
    double tipForce_tons = 0.0;                // Qb
    std::vector<std::string> runNotesLines;    // every range warning met
    std::vector<std::string> rockMessageLines; // the first of each kind in the case
    std::vector<std::string> warnings;         // guarded inputs; the caller adds layer and depth
};

// The weak-rock method within one shaft case: the running average of the
// rock core modulus and the once-per-case range warnings. Each case starts
// with a new one.
class WeakRockCase {
public:
    // Adds an increment's rock core modulus; returns the running average.
    double addRockCoreModulus(double Ei_tsf);
    // The running sum and count of the case.
    double rockCoreModulusSum_tsf() const { return rockCoreModulusSum_tsf_; }
    int rockCoreModulusCount() const { return rockCoreModulusCount_; }

    WeakRockResult evaluate(const WeakRockIncrement& increment);

private:
    void checkRanges(double socketLengthToTip_ft, const SocketGeometry& socket, double Ec_tsf,
                     double Em_tsf, WeakRockResult& result);
    void report(const std::vector<std::string>& block, bool& reported, WeakRockResult& result);

    double rockCoreModulusSum_tsf_ = 0.0;
    int rockCoreModulusCount_ = 0;
    bool socketLengthReported_ = false;
    bool modulusRatioReported_ = false;
    bool diameterReported_ = false;
};

} // namespace qarvo::capacity
