// The pieces a 3-D scene is made of, in model coordinates (project length
// unit; x and y horizontal, z up, the ground surface at z = 0): coloured
// primitives that the drawing surface compiles once per rebuild, and text
// placed at a 3-D point that is written over the picture.
#pragma once

#include <QString>

#include <vector>

struct TVec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Red, green, blue and opacity, each 0..1.
struct TRgba {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;
};

enum class TPrimitiveKind {
    Lines,     // pairs of points
    LineStrip, // an open polyline
    LineLoop,  // a closed outline
    Triangles, // faces, counter-clockwise as seen from their visible side
};

struct TPrimitive {
    TPrimitiveKind kind = TPrimitiveKind::Lines;
    TRgba colour;
    std::vector<TVec3> points;
};

// Text whose first character stands at `at`; never hidden by the model.
struct TSceneLabel {
    TVec3 at;
    QString text;
    TRgba colour;
};

// One display list: its primitives in drawing order and whether they are
// blended by their opacity.
struct TSceneList {
    std::vector<TPrimitive> primitives;
    bool blended = false;
};
