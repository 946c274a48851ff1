// TSandParameterPage: the sand page of the soil parameters dialog. Above the
// values the user picks the side friction procedure (Ko method, Beta method,
// Chen and Kulhawy (2002) method); only the coefficient the procedure uses
// can be entered, the notes follow the procedure, and on writing back the
// coefficients of the other procedures are cleared. The interface angle is
// kept with the layer but never shown.
#pragma once

#include "soil_parameter_page.h"

class QRadioButton;

class TSandParameterPage : public TSoilParameterPage {
    Q_OBJECT

public:
    explicit TSandParameterPage(QWidget* parent = nullptr);

    // Checks the button of the stored method (any other value leaves the
    // current one) and applies the method rule.
    void Load(const TGridTable& parameters) override;
    void Store(TGridTable& parameters) override;
    // Refused while the Ko method is selected and Ko is 0 at the top and at
    // the bottom.
    bool CloseAllowed() override;

    // The selected procedure, 1 to 3.
    int Method() const;
    QRadioButton* MethodButton(int method) const;

private:
    void applyMethodRule();
    void clearUnusedCoefficients();

    QRadioButton* fMethodButtons[3] = {};
};
