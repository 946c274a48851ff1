// How the elevation view shows each soil type code of the layer table: the
// name in the layer's text line, and the hatch of its band with the colour
// of the hatch lines, drawn over the background.
#pragma once

#include <QBrush>
#include <QColor>
#include <QString>

struct TSoilTypeLook {
    QString Name;
    Qt::BrushStyle Hatch;
    QColor HatchColour;
};

// The look of soil type `code` (1..9); any other code is a solid black band
// with an empty name.
TSoilTypeLook SoilTypeLook(int code);
