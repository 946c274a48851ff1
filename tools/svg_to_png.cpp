// svg_to_png: renders an SVG drawing into a square PNG of a given size, for
// the desktop icon at the sizes the icon theme asks for.
// Usage: svg_to_png INPUT.svg SIZE OUTPUT.png
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream err(stderr);
    bool sizeOk = false;
    const int size = args.size() == 3 ? args[1].toInt(&sizeOk) : 0;
    if (!sizeOk || size < 16 || size > 4096) {
        err << "usage: svg_to_png INPUT.svg SIZE OUTPUT.png (SIZE 16 to 4096)\n";
        return 2;
    }
    QSvgRenderer renderer(args[0]);
    if (!renderer.isValid()) {
        err << args[0] << ": not a readable SVG drawing\n";
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!image.save(args[2], "PNG")) {
        err << args[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
