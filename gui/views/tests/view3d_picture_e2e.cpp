// Draws the 3-D view of a project with OpenGL under a virtual X server and
// checks its picture: the translucent layer colours over the white
// background, and the dark grey of the shaft once the layers are hidden.
// Usage: view3d_picture_e2e project.kv8d
#include "dlg_block.h"
#include "plot_models.h"
#include "program_data.h"
#include "project_tables.h"
#include "view3d_gl_window.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace {

// Pixels within 3 of `expected` in every channel.
int pixelsOf(const QImage& image, QColor expected) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - expected.red()) <= 3 &&
                std::abs(c.green() - expected.green()) <= 3 &&
                std::abs(c.blue() - expected.blue()) <= 3)
                ++count;
        }
    return count;
}

// A colour half over white, as a translucent face shows it.
QColor overWhite(double r, double g, double b) {
    return QColor::fromRgbF(static_cast<float>((r + 1) / 2), static_cast<float>((g + 1) / 2),
                            static_cast<float>((b + 1) / 2));
}

bool expectPresent(const QImage& image, const char* what, QColor colour) {
    const int count = pixelsOf(image, colour);
    std::printf("%-28s %s: %d pixels\n", what, qPrintable(colour.name()), count);
    return count >= 200;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: view3d_picture_e2e project.kv8d\n");
        return 2;
    }
    TProjectTables tables;
    QString error;
    const auto project =
        TProgramData::CreateFromFile(tables, QString::fromLocal8Bit(argv[1]), 1, error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    TPlotModels plots;
    TDlgBlock view(
        {*project, tables.D(), plots[TPlotModels::pltCombine], plots[TPlotModels::pltCombineD]});
    view.show();
    QApplication::processEvents();

    bool ok = true;
    const QImage layers = view.gl->grabFramebuffer();
    if (!view.gl->Ready()) {
        std::fprintf(stderr, "no OpenGL 2.1 context\n");
        return 1;
    }
    ok &= expectPresent(layers, "first layer over white", overWhite(0.8, 0.55, 0.0));
    ok &= expectPresent(layers, "second layer over white", overWhite(0.55, 0.4, 0.2));
    view.ShowSoilLayersOption();
    const QImage shaft = view.gl->grabFramebuffer();
    ok &= expectPresent(shaft, "shaft", QColor::fromRgbF(0.25F, 0.25F, 0.25F));
    if (argc > 2)
        layers.save(QString::fromLocal8Bit(argv[2]));
    return ok ? 0 : 1;
}
