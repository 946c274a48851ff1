// The methods the analysis applies to a layer of each soil type, as the
// calculation report's "Methods" section gives them: for every soil type
// present in the project, the method of its unit side resistance, of its tip
// resistance and of its load-transfer curves or load-settlement analysis,
// each named with its published source. The texts live here and only here,
// so the report and any other view of them say the same.
#pragma once
#include <QString>
#include <QStringList>

struct TMethodNote {
    QString soilType;     // "Sand", "Clay", ...
    QString side;         // the side resistance method, one or two sentences
    QString tip;          // the tip resistance method
    QString loadTransfer; // the load-transfer curves / load-settlement method
    QStringList sources;  // "Author(s) (year). Title. Publisher or journal."
};

// The note of soil type `soilType` (1..9); for sand, `sandMethod` (1 Ko, 2 beta,
// 3 Chen and Kulhawy) chooses the side method named. An empty note for other codes.
TMethodNote MethodNote(int soilType, int sandMethod = 2);
