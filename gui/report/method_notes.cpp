/*
 * Supplies the "Methods" note of each soil type: its name, the side, tip and load-transfer method
 * texts, and its list of source references. MethodNote maps a soil type code to a builder. Sand's
 * builder also takes the side method code, and clay, strong rock and gravelly soils take a flag
 * that picks between two variants. Sentences shared by several soil types are defined once as
 * constants and joined by concatenation, so every note that repeats them says the same. Each
 * builder fills a fresh TMethodNote and returns it by value.
 */
#include "method_notes.h"

namespace {

// Published sources, each written once and listed by every soil type whose
// methods come from it.
const QString kReeseONeill1988 = QStringLiteral(
    "Reese, L.C. and O'Neill, M.W. (1988). Drilled Shafts: Construction Procedures and Design "
    "Methods. Publication FHWA-HI-88-042, Federal Highway Administration.");
// Each reference is one complete string; notes list these constants instead of their own copies,
// so a correction here reaches every soil type citing it.
const QString kONeillReese1999 = QStringLiteral(
    "O'Neill, M.W. and Reese, L.C. (1999). Drilled Shafts: Construction Procedures and Design "
    "Methods. Publication FHWA-IF-99-025, Federal Highway Administration.");
const QString kONeillEtAl1996 = QStringLiteral(
    "O'Neill, M.W., Townsend, F.C., Hassan, K.M., Buller, A. and Chan, P.S. (1996). Load "
    "Transfer for Drilled Shafts in Intermediate Geomaterials. Publication FHWA-RD-95-172, "
    "Federal Highway Administration.");
const QString kCoyleReese1966 = QStringLiteral(
    "Coyle, H.M. and Reese, L.C. (1966). Load transfer for axially loaded piles in clay. "
    "Journal of the Soil Mechanics and Foundations Division, ASCE, 92(SM2).");
const QString kChenKulhawy2002 = QStringLiteral(
    "Chen, Y.-J. and Kulhawy, F.H. (2002). Evaluation of drained axial capacity for drilled "
    "shafts. Deep Foundations 2002, ASCE.");
const QString kMayneKulhawy1982 = QStringLiteral(
    "Mayne, P.W. and Kulhawy, F.H. (1982). K0-OCR relationships in soil. Journal of the "
    "Geotechnical Engineering Division, ASCE, 108(GT6).");
const QString kGibbsHoltz1957 = QStringLiteral(
    "Gibbs, H.J. and Holtz, W.G. (1957). Research on determining the density of sands by spoon "
    "penetration testing. Proceedings of the 4th International Conference on Soil Mechanics and "
    "Foundation Engineering, London.");
const QString kRollinsEtAl2005 = QStringLiteral(
    "Rollins, K.M., Clayton, R.J., Mikesell, R.C. and Blaise, B.C. (2005). Drilled shaft side "
    "friction in gravelly soils. Journal of Geotechnical and Geoenvironmental Engineering, "
    "ASCE.");
const QString kHorvathKenney1979 = QStringLiteral(
    "Horvath, R.G. and Kenney, T.C. (1979). Shaft resistance of rock-socketed drilled piers. "
    "Symposium on Deep Foundations, ASCE.");
const QString kCanadianManual1985 = QStringLiteral(
    "Canadian Geotechnical Society (1985). Canadian Foundation Engineering Manual, 2nd edition. "
    "Canadian Geotechnical Society.");
const QString kKulhawyMayne1990 = QStringLiteral(
    "Kulhawy, F.H. and Mayne, P.W. (1990). Manual on Estimating Soil Properties for Foundation "
    "Design. Report EL-6800, Electric Power Research Institute.");
const QString kRandolphWroth1978 = QStringLiteral(
    "Randolph, M.F. and Wroth, C.P. (1978). Analysis of deformation of vertically loaded piles. "
    "Journal of the Geotechnical Engineering Division, ASCE, 104(GT12).");

// The load-settlement analysis of a shaft tipped in soil, common to the soil
// types whose note describes it.
const QString kTzAnalysis = QStringLiteral(
    "A shaft tipped in soil is analysed by the load-transfer (t-z) method (Coyle and Reese, "
    "1966): fifteen assumed tip movements are carried up the segmented shaft through nonlinear "
    "side (t-z) and base (Q-w) curves, each taken as a trend line and as its upper and lower "
    "bounds.");

// The side curves of the cohesive shape, which the t-z analysis gives every
// layer other than sand.
const QString kCohesiveSideCurves = QStringLiteral(
    "the normalised side load-transfer curves for cohesive soil of Reese and O'Neill (1988), "
    "which peak at about 0.8 % of the shaft diameter and soften up to 2 %");

// What a layer of rock or intermediate geomaterial contributes when the tip
// stands in soil below it.
const QString kCohesiveCurvesAboveSoilTip =
    QStringLiteral("Above a tip in soil, a layer of this type takes ") + kCohesiveSideCurves +
    QStringLiteral(", the t-z shape the analysis gives every layer other than sand.");

// Sand, gravelly sand and gravel: the unit end bearing from the blow count
// (without its full stop, which sand follows with the rule without one) and
// the optional reduction of large and shallow bases.
const QString kEndBearingFromBlowCount = QStringLiteral(
    "Unit end bearing 0.6 N tsf (57.5 N kPa), at most 30 tsf (2.87 MPa) (O'Neill and Reese, "
    "1999)");
// The leading space lets this follow a full stop directly: sand appends it after its own sentence,
// and gravelly soils after an added '.'.
const QString kLargeBaseReduction = QStringLiteral(
    " With the large-base option, bases wider than 50 in (1.27 m) are reduced by the ratio of "
    "50 in to the base diameter (Reese and O'Neill, 1988) and bases less than ten diameters "
    "deep by their depth over ten diameters.");

// The Q-w curve when the deepest layer of the profile is cohesionless.
const QString kCohesionlessBaseCurve = QStringLiteral(
    "the Q-w curve is their normalised base curve for cohesionless soil, which reaches the "
    "ultimate tip resistance at about 5 % of the base diameter and keeps rising beyond it.");

// The load transfer of gravelly sand and gravel.
const QString kGravellyLoadTransfer =
    kTzAnalysis + QStringLiteral(" In this soil the t-z curves are ") + kCohesiveSideCurves +
    QStringLiteral(" (the shape the analysis gives every layer other than sand); when it is "
                   "the deepest layer of the profile, ") +
    kCohesionlessBaseCurve;

// The unit side resistance of strong rock, both design modes.
const QString kStrongRockSide = QStringLiteral(
    "Unit side resistance from the smaller of the rock's and the concrete's unconfined "
    "compressive strength qu: 0.15 qu up to 280 psi (1.93 MPa) (Reese and O'Neill, 1988) and "
    "2.5 √qu, qu in psi, above it (Horvath and Kenney, 1979).");

// The end bearing of strong rock, both design modes.
const QString kStrongRockTip = QStringLiteral(
    "Ultimate end bearing 3 qu Ksp over the socket area, with Ksp = (3 + s/B) / (10 √(1 + "
    "300 t/s)), s the spacing and t the aperture of the discontinuities and B the socket "
    "diameter (Canadian Geotechnical Society, 1985).");

// The load-settlement of a shaft tipped in strong rock, both design modes.
const QString kStrongRockLoadTransfer =
    QStringLiteral(
        "When the tip stands in this rock, the load–settlement curve comes from the "
        "rock-socket settlement procedure of Reese and O'Neill (1988): up to the socket's "
        "ultimate capacity its head moves by P I / (Em B) plus the elastic shortening of the "
        "shaft, with the influence factor I from the socket's length over diameter and the "
        "ratio of the concrete modulus to Em, the socket's average intact modulus reduced for "
        "its RQD; the side resistance of the layers above the socket is mobilised with the head "
        "movement through normalised side curves, as lower and upper bounds. ") +
    kCohesiveCurvesAboveSoilTip;

// Globals in one file are initialised in the order they are defined, so this list and every
// composed text above must stay below the constants they are built from.
const QStringList kStrongRockSources = {kReeseONeill1988, kHorvathKenney1979, kCanadianManual1985};

// The side method of a sand layer and the sources it adds.
struct SandSide {
    // One or two sentences naming the side method.
    QString text;
    // The references this side method adds beyond those sandNote always lists.
    QStringList sources;
};

// Codes 1, 2 and 3 choose Ko, β and Chen and Kulhawy; any other code, zero included, gets a note
// saying the layer has no side resistance and adds no sources.
SandSide sandSide(int sandMethod) {
    switch (sandMethod) {
    case 1:
        return {QStringLiteral(
                    "Ko method: unit side resistance Ko σ'v tan δ, with the coefficient of "
                    "lateral earth pressure Ko given for the layer and the interface angle δ "
                    "equal to the friction angle φ when not given; φ, when not given, is read "
                    "from the blow count and the effective overburden (Gibbs and Holtz, 1957)."),
                {kGibbsHoltz1957}};
    // The β method adds no source because the reference it cites is already among those sandNote
    // appends.
    case 2:
        return {QStringLiteral(
                    "β method (O'Neill and Reese, 1999): unit side resistance β σ'v, at most "
                    "2.1 tsf (201 kPa). Where β is not given, β = 1.5 − 0.135 √z (z in ft), "
                    "multiplied by N/15 for blow counts under 15 and kept between 0.25 "
                    "and 1.2."),
                {}};
    // The Chen and Kulhawy text cites three works, so it adds all three, in the order the text
    // names them.
    case 3:
        return {QStringLiteral(
                    "Chen and Kulhawy method (Chen and Kulhawy, 2002): unit side resistance "
                    "K σ'v tan δ, with K = (1 − sin φ) OCR^sin φ (Mayne and Kulhawy, 1982) and "
                    "at most the passive coefficient tan²(45° + φ/2). The overconsolidation "
                    "ratio comes from the blow count, OCR = 0.47 pa N^m / σ'v and at least 1, "
                    "with the preconsolidation stress exponent m given for the layer; φ, when "
                    "not given, is read from the blow count and the effective overburden "
                    "(Gibbs and Holtz, 1957)."),
                {kChenKulhawy2002, kMayneKulhawy1982, kGibbsHoltz1957}};
    default:
        return {QStringLiteral("The layer's side friction method is not one of Ko, β or Chen "
                               "and Kulhawy, so the layer is given no side resistance."),
                {}};
    }
}

// Builds the sand note; only the side text and the front of the source list depend on sandMethod.
TMethodNote sandNote(int sandMethod) {
    const SandSide side = sandSide(sandMethod);
    TMethodNote note;
    note.soilType = QStringLiteral("Sand");
    note.side = side.text;
    // The blow count sentence has no full stop of its own, so it continues with the clause for a
    // missing blow count, which then ends with one before the large-base sentence.
    note.tip = kEndBearingFromBlowCount +
               QStringLiteral(", or, without a blow count, from the friction angle: none up to "
                              "30°, rising to 30 tsf above 41°.") +
               kLargeBaseReduction;
    // Sand is the one soil whose t-z text names the cohesionless side curves instead of the
    // cohesive ones the other soils use.
    note.loadTransfer =
        kTzAnalysis +
        QStringLiteral(" In sand the t-z curves are the normalised side load-transfer curves "
                       "for cohesionless soil of Reese and O'Neill (1988), which peak at about "
                       "1 % of the shaft diameter and hold nearly level up to 10 %; when sand "
                       "is the deepest layer of the profile, ") +
        kCohesionlessBaseCurve;
    note.sources = side.sources;
    // Side-method sources come first, then the three shared by every sand note; with the three
    // side choices this never repeats a reference.
    note.sources << kONeillReese1999 << kReeseONeill1988 << kCoyleReese1966;
    return note;
}

// Clay and clay shale share the alpha method and Nc cu, and differ in the
// strength taken from the blow count and in the end-bearing cap.
TMethodNote clayeyNote(bool shale) {
    // The flag changes the name, the strength taken without a measurement, and whether end bearing
    // is capped; the load transfer and sources are the same for both.
    TMethodNote note;
    note.soilType = shale ? QStringLiteral("Clay Shale") : QStringLiteral("Clay");
    note.side =
        QStringLiteral(
            "α method (O'Neill and Reese, 1999): unit side resistance α cu. Where α is not "
            "given it is 0.55 for cu/pa up to 1.5, 0.55 − 0.1 (cu/pa − 1.5) from 1.5 to 2.5 and "
            "0.4 beyond; ") +
        (shale ? QStringLiteral("without a measured strength cu is taken as 2000 N / 53 psf "
                                "(about 1.8 N kPa).")
               : QStringLiteral("a strength of 2.5 pa or more is reported as better designed "
                                "as an intermediate geomaterial, and without a measured "
                                "strength cu is taken as 200 N psf (9.6 N kPa), which the "
                                "report flags as not suitable for final design."));
    // The first sentence picks the capped or uncapped form, and the shared Nc sentence follows
    // after its leading space.
    note.tip =
        (shale ? QStringLiteral("Unit end bearing Nc cu, without an upper limit (O'Neill and "
                                "Reese, 1999).")
               : QStringLiteral("Unit end bearing Nc cu, at most 40 tsf (3.83 MPa) (O'Neill "
                                "and Reese, 1999).")) +
        QStringLiteral(
            " Where Nc is not given it rises with the undrained strength from 6.5 to 9 (9 from "
            "cu = 2000 psf, 96 kPa) for a base three or more diameters deep and is reduced by "
            "(2/3)(1 + z/6D) for a shallower one; bases wider than 75 in (1.9 m) are reduced "
            "by the large-base factor of the same manual.");
    note.loadTransfer =
        kTzAnalysis + QStringLiteral(" In this soil the t-z curves are ") + kCohesiveSideCurves +
        QStringLiteral("; when it is the deepest layer of the profile, the Q-w curve is their "
                       "normalised base curve for cohesive soil, which approaches the ultimate "
                       "tip resistance from below, nearly reaching it at 5 % of the base "
                       "diameter.");
    note.sources = {kONeillReese1999, kReeseONeill1988, kCoyleReese1966};
    return note;
}

// Code 4 passes true (either side or end bearing) and code 7 passes false (both together); only
// the soil name and the mode sentences added to side and tip differ.
TMethodNote strongRockNote(bool sideOrEndBearing) {
    TMethodNote note;
    if (sideOrEndBearing) {
        note.soilType = QStringLiteral("Strong Rock (side friction or end bearing)");
        note.side = kStrongRockSide +
                    QStringLiteral(" In this design mode rock stronger than 1000 psi "
                                   "(6.89 MPa) is designed on end bearing and gives no side "
                                   "resistance under compression.");
        note.tip = kStrongRockTip +
                   QStringLiteral(" In this design mode rock up to 1000 psi (6.89 MPa) is "
                                  "designed on side resistance and gives no end bearing.");
    } else {
        note.soilType = QStringLiteral("Strong Rock (side friction plus end bearing)");
        note.side =
            kStrongRockSide + QStringLiteral(" In this design mode the socket carries its side "
                                             "resistance and its end bearing together.");
        // In the combined mode the shared end bearing text stands alone, since both parts act
        // together.
        note.tip = kStrongRockTip;
    }
    // Both modes share the load-settlement text and the same three sources.
    note.loadTransfer = kStrongRockLoadTransfer;
    note.sources = kStrongRockSources;
    return note;
}

// The side text carries its own references inline; the source list covers those and the ones cited
// by the load-transfer text and the shared sentence on rock above a soil tip.
TMethodNote decomposedRockNote() {
    TMethodNote note;
    note.soilType = QStringLiteral("Decomposed Rock/Gravel");
    note.side = QStringLiteral(
        "Treated as a cohesionless intermediate geomaterial (O'Neill et al., 1996; O'Neill and "
        "Reese, 1999). The friction angle comes from the blow count, φ' = arctan{[N / (12.2 + "
        "20.3 σ'v/pa)]^0.34} (Kulhawy and Mayne, 1990), and the unit side resistance is "
        "σ'v K0 tan(0.75 φ') with K0 = (1 − sin φ') (0.2 N pa / σ'v)^sin φ'.");
    note.tip = QStringLiteral("Unit end bearing 0.59 (N pa / σ'v)^0.8 σ'v over the socket area "
                              "(O'Neill and Reese, 1999).");
    note.loadTransfer =
        QStringLiteral(
            "When the tip stands in this material, the load–settlement curve follows the "
            "closed-form elastic solution for a compressible pile in a soil whose modulus varies "
            "with depth (Randolph and Wroth, 1978), as O'Neill et al. (1996) apply it to "
            "cohesionless intermediate geomaterials: with the modulus given for the layer, or "
            "22 pa N^0.82, the elastic branch ends where the side resistance is fully mobilised "
            "and a straight base branch follows up to the side and base capacities together. ") +
        kCohesiveCurvesAboveSoilTip;
    note.sources = {kONeillEtAl1996, kONeillReese1999, kKulhawyMayne1990, kRandolphWroth1978,
                    kReeseONeill1988};
    return note;
}

// Both the side and tip texts cite the same socket method; the load transfer reuses the shared
// sentence for rock above a soil tip.
TMethodNote weakRockNote() {
    TMethodNote note;
    note.soilType = QStringLiteral("Weak Rock");
    note.side = QStringLiteral(
        "Treated as a cohesive intermediate geomaterial in a rock socket by the method of "
        "O'Neill et al. (1996), as given by O'Neill and Reese (1999). The peak side stress is "
        "0.5 qu for a rough socket, or α qu tan φrc / tan 30° for a smooth one with α from the "
        "pressure of the fluid concrete (by slump and depth), reduced for jointing through the "
        "rock-mass modulus by RQD; a rough socket gives the side stress mobilised at a movement "
        "of 5 % of the socket diameter. Sockets outside the ranges the method was fitted to "
        "(length 2 to 20 diameters, Ec/Em 10 to 500, diameter at least 0.5 m) are reported.");
    note.tip = QStringLiteral(
        "The tip resistance is the base load that the socket's base stiffness gives at a "
        "settlement of 5 % of the socket diameter, at most 2.5 qu over the socket area (O'Neill "
        "et al., 1996).");
    note.loadTransfer =
        QStringLiteral(
            "When the tip stands in weak rock, the same socket method gives the load–settlement "
            "curve at fifteen socket movements up to 5 % of the socket diameter: the socket's "
            "mobilised side force and base force plus the side resistance above the socket, the "
            "side part never exceeding the shaft's ultimate side resistance, with the elastic "
            "shortening of the shaft above the socket added to the movement. ") +
        kCohesiveCurvesAboveSoilTip;
    note.sources = {kONeillEtAl1996, kONeillReese1999, kReeseONeill1988};
    return note;
}

// The flag picks only the name and the β side text; tip, load transfer and sources are the same
// for gravel and gravelly sand.
TMethodNote gravellyNote(bool gravel) {
    TMethodNote note;
    if (gravel) {
        note.soilType = QStringLiteral("Gravel");
        note.side = QStringLiteral(
            "β method for gravel of Rollins et al. (2005): unit side resistance β σ'v, without "
            "an upper limit. Where β is not given, β = 3.4 e^(−0.085 z) (z in m), kept between "
            "0.25 and 3.0.");
    } else {
        note.soilType = QStringLiteral("Gravelly Sand");
        note.side = QStringLiteral(
            "β method for gravelly sand of Rollins et al. (2005): unit side resistance β σ'v, "
            "at most 2.1 tsf (201 kPa). Where β is not given, β = 2.0 − 0.15 z^0.75 (z in m), "
            "kept between 0.25 and 1.8.");
    }
    // The character '.' is appended to the QString to close the blow count sentence before the
    // large-base sentence starts with its space.
    note.tip = kEndBearingFromBlowCount + '.' + kLargeBaseReduction;
    note.loadTransfer = kGravellyLoadTransfer;
    note.sources = {kRollinsEtAl2005, kONeillReese1999, kReeseONeill1988, kCoyleReese1966};
    return note;
}

} // namespace

// Codes 1 to 9 each map to one builder; sandMethod is read only for code 1, and any other code
// returns a default note whose texts and sources are all empty.
TMethodNote MethodNote(int soilType, int sandMethod) {
    switch (soilType) {
    case 1:
        return sandNote(sandMethod);
    case 2:
        return clayeyNote(false);
    case 3:
        return clayeyNote(true);
    case 4:
        return strongRockNote(true);
    case 5:
        return decomposedRockNote();
    case 6:
        return weakRockNote();
    case 7:
        return strongRockNote(false);
    case 8:
        return gravellyNote(false);
    case 9:
        return gravellyNote(true);
    default:
        return {};
    }
}
