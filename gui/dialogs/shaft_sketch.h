// TShaftSketch: the picture beside the shaft properties: a belled shaft and
// a straight shaft with the dimensions B, Lue, Lle, Bb and Ang marked. Lle
// is measured from the top of the bell of the belled shaft and from the base
// of the straight one.
#pragma once

#include <QWidget>

class TShaftSketch : public QWidget {
    Q_OBJECT

public:
    explicit TShaftSketch(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
