/*
 * Builds the "Combined Plots" dialog, which edits a TPileDiagramOptions held by reference. The
 * controls are built first, FormActivate copies the options into them with signals blocked, and
 * only then are the controls connected, so filling them never writes back. Each connected change
 * stores its value in the options and calls the redraw callback, and the Show Plots box also
 * enables or disables the other option controls. The size factor is typed or stepped with the
 * arrow buttons, parsed in the user's locale, and refused with an error message when it is not a
 * number. The dialog reloads its controls whenever it becomes active and deletes itself when
 * closed.
 */
#include "dlg_pile_diagrams.h"

#include "general_format.h"
#include "message_seam.h"
#include "pile_diagrams.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize(293, 390);
constexpr int kFontPixels = 11;
// The factor is shown with as many digits as a double carries reliably.
constexpr int kFactorDigits = 15;

QLabel* underlinedLabel(const char* caption, const char* name) {
    auto* label = new QLabel(QString::fromLatin1(caption));
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

QCheckBox* checkBox(const char* caption, const char* name) {
    auto* box = new QCheckBox(QString::fromLatin1(caption));
    box->setObjectName(QLatin1String(name));
    return box;
}

QToolButton* arrowButton(Qt::ArrowType arrow, const char* name) {
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setFixedSize(17, 12);
    return button;
}

} // namespace

TDlgPileDiagrams::TDlgPileDiagrams(TPileDiagramOptions& options,
                                   std::function<void()> redrawComplete, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      fOptions(options), fRedrawComplete(std::move(redrawComplete)) {
    setWindowTitle(QStringLiteral("Combined Plots"));
    // Closing deletes the dialog, so any QPointer to it, such as the 3-D view's, becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(kFontPixels);
    setFont(arial);
    setFixedSize(kClientSize);

    CheckBoxPileDiagrams = checkBox("Show Plots", "CheckBoxPileDiagrams");
    Button3 = new QPushButton(QStringLiteral("Close"));
    Button3->setObjectName(QStringLiteral("Button3"));
    // fDependent groups the controls below Show Plots, so enableControls can switch them together.
    fDependent = new QWidget;
    auto* dependent = new QVBoxLayout(fDependent);
    dependent->setContentsMargins(0, 0, 0, 0);
    dependent->addWidget(createResultsBox());
    dependent->addWidget(createOptionsBox());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckBoxPileDiagrams);
    layout->addWidget(fDependent);
    layout->addStretch();
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(Button3);
    layout->addLayout(closeRow);

    // FormActivate runs before connectControls, so setting the initial states triggers no handler.
    FormActivate();
    connectControls();
}

QWidget* TDlgPileDiagrams::createResultsBox() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(QStringLiteral("Select Plots"));
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto* groupLayout = new QVBoxLayout(group);
    // The button ids 0 and 1 are stored directly as ShowUltimateResults: 0 for ultimate effects, 1
    // for ASD/LRFD effects.
    RadioGroup1 = new QButtonGroup(this);
    const char* items[] = {"Ultimate Effects", "ASD/LRFD Effects"};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(QString::fromLatin1(items[i]));
        RadioGroup1->addButton(item, i);
        groupLayout->addWidget(item);
    }
    layout->addWidget(group);
    layout->addWidget(underlinedLabel("Select Results", "Label11"));
    CheckBox1 = checkBox("Skin Friction", "CheckBox1");
    CheckBox2 = checkBox("Tip Resistance", "CheckBox2");
    CheckBox3 = checkBox("Total Capacity", "CheckBox3");
    for (QCheckBox* result : {CheckBox1, CheckBox2, CheckBox3})
        layout->addWidget(result);
    return box;
}

QWidget* TDlgPileDiagrams::createOptionsBox() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(underlinedLabel("Options", "Label1"));
    CheckBoxDistValues = checkBox("Show Maximum Values", "CheckBoxDistValues");
    layout->addWidget(CheckBoxDistValues);
    layout->addWidget(createFactorRow());
    return box;
}

QWidget* TDlgPileDiagrams::createFactorRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("Size Factor"));
    label->setObjectName(QStringLiteral("Label2"));
    EditDistFactor = new QLineEdit;
    EditDistFactor->setObjectName(QStringLiteral("EditDistFactor"));
    auto* upDown = new QWidget;
    upDown->setObjectName(QStringLiteral("UpDownDistFactor"));
    auto* arrows = new QVBoxLayout(upDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    UpDownDistFactorUp = arrowButton(Qt::UpArrow, "UpDownDistFactorUp");
    UpDownDistFactorDown = arrowButton(Qt::DownArrow, "UpDownDistFactorDown");
    arrows->addWidget(UpDownDistFactorUp);
    arrows->addWidget(UpDownDistFactorDown);
    layout->addWidget(label);
    layout->addWidget(EditDistFactor);
    layout->addWidget(upDown);
    layout->addStretch();
    return row;
}

void TDlgPileDiagrams::connectControls() {
    // Ties a check box to one bool field of the options through a pointer to member; each toggle
    // stores the new state and redraws.
    const auto option = [this](QCheckBox* box, bool TPileDiagramOptions::*field) {
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
            fOptions.*field = on;
            changed();
        });
    };
    option(CheckBoxPileDiagrams, &TPileDiagramOptions::ShowUltimateEffects);
    option(CheckBox1, &TPileDiagramOptions::ShowSkinFriction);
    option(CheckBox2, &TPileDiagramOptions::ShowTipResistance);
    option(CheckBox3, &TPileDiagramOptions::ShowTotalCapacity);
    option(CheckBoxDistValues, &TPileDiagramOptions::ShowUltimateEffectsValues);
    // The Show Plots box has two connections: one sets its option field and this one sets the
    // enabled state of the dependent controls.
    connect(CheckBoxPileDiagrams, &QCheckBox::toggled, this, &TDlgPileDiagrams::enableControls);
    connect(RadioGroup1, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // idToggled also fires for the button being unchecked; ignoring that call leaves one store
        // and one redraw for each switch.
        if (!on)
            return;
        fOptions.ShowUltimateResults = id;
        changed();
    });
    // textChanged fires on every edit, including the setText done by the arrow buttons, so
    // stepping also goes through EditDistFactorChange.
    connect(EditDistFactor, &QLineEdit::textChanged, this, &TDlgPileDiagrams::EditDistFactorChange);
    connect(UpDownDistFactorUp, &QToolButton::clicked, this, [this] { UpDownDistFactorClick(1); });
    connect(UpDownDistFactorDown, &QToolButton::clicked, this,
            [this] { UpDownDistFactorClick(-1); });
    // Close goes through QDialog::close, so WA_DeleteOnClose applies.
    connect(Button3, &QPushButton::clicked, this, &QDialog::close);
}

void TDlgPileDiagrams::FormActivate() {
    // The blockers keep all these controls silent while they are set from the options, and release
    // them when the function ends.
    const QSignalBlocker blockers[] = {QSignalBlocker(CheckBoxPileDiagrams),
                                       QSignalBlocker(CheckBox1),
                                       QSignalBlocker(CheckBox2),
                                       QSignalBlocker(CheckBox3),
                                       QSignalBlocker(CheckBoxDistValues),
                                       QSignalBlocker(EditDistFactor),
                                       QSignalBlocker(RadioGroup1)};
    CheckBoxPileDiagrams->setChecked(fOptions.ShowUltimateEffects);
    CheckBox1->setChecked(fOptions.ShowSkinFriction);
    CheckBox2->setChecked(fOptions.ShowTipResistance);
    CheckBox3->setChecked(fOptions.ShowTotalCapacity);
    CheckBoxDistValues->setChecked(fOptions.ShowUltimateEffectsValues);
    EditDistFactor->setText(formatGeneral(fOptions.UltimateEffectsFactor, kFactorDigits));
    // An id with no button, anything other than 0 or 1, leaves the radio buttons as they are.
    if (QAbstractButton* item = RadioGroup1->button(fOptions.ShowUltimateResults))
        item->setChecked(true);
    enableControls();
}

void TDlgPileDiagrams::enableControls() {
    // Unchecking Show Plots greys out the plot and result choices, the maximum values box and the
    // size factor together.
    fDependent->setEnabled(CheckBoxPileDiagrams->isChecked());
}

void TDlgPileDiagrams::changed() {
    // When the callback is empty, changes only update the options.
    if (fRedrawComplete)
        fRedrawComplete();
}

// The text as a number in the user's format; any other text is refused with
// a message.
std::optional<double> TDlgPileDiagrams::readFactor(const QString& text) {
    bool ok = false;
    // Parsed with the default QLocale, so the decimal separator is the user's.
    const double factor = QLocale().toDouble(text, &ok);
    if (ok)
        return factor;
    showMessage(this, TMessageKind::Error, QStringLiteral("Error"),
                QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return std::nullopt;
}

// A number becomes the factor; an empty text changes nothing; any other text
// leaves the factor as it was.
void TDlgPileDiagrams::EditDistFactorChange(const QString& text) {
    // An empty field is the only text that passes without a message, so the user can clear it
    // before typing a new value.
    if (text.isEmpty())
        return;
    if (const std::optional<double> factor = readFactor(text)) {
        // A refused text keeps the previous factor and triggers no redraw.
        fOptions.UltimateEffectsFactor = *factor;
        changed();
    }
}

void TDlgPileDiagrams::UpDownDistFactorClick(int direction) {
    // Steps from the number currently shown; writing the result fires textChanged, which stores it
    // and redraws. Text that cannot be read shows the error, and nothing changes.
    if (const std::optional<double> factor = readFactor(EditDistFactor->text()))
        EditDistFactor->setText(formatGeneral(StepSizeFactor(*factor, direction), kFactorDigits));
}

void TDlgPileDiagrams::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Each activation reloads every control from the options, so values changed elsewhere while
    // the dialog was inactive appear in it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}
