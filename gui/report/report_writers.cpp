/*
 * Writes the calculation report to one file as a PDF, an HTML page or an ODT document. WriteReport
 * picks the kind from the file's extension, builds the figures and then the text from them, and
 * hands a QSaveFile to writePdf, htmlPage or writeOdt. The file is committed only when no error
 * was recorded and is otherwise cancelled. The PDF paints a QTextDocument body band by band and
 * then the appendix tables through TTablePages, with the margins on every page. HTML inlines each
 * figure as base64 SVG in place of its image source, and ODT adds each figure as a raster image
 * resource.
 */
#include "report_writers.h"

#include "report_document.h"
#include "pdf_compression.h"
#include "plot_image.h"
#include "report_figures.h"
#include "report_table.h"
#include "shaped_text.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextObjectInterface>

#include <algorithm>
#include <utility>

namespace {

// Pixel rates of the three outputs. scaled() turns point sizes into pixels at these rates, and
// every coordinate in writePdf is in 1/300 in.
constexpr int kPdfDotsPerInch = 300;
constexpr int kSvgDotsPerInch = 96;
constexpr int kOdtDotsPerInch = 150;
constexpr double kPointsPerInch = 72.0;
constexpr int kBodyPointSize = 10;
constexpr int kMarginPointSize = 8;
// The object type under which writePdf registers the figure handler, and the format property that
// carries a figure's name to that handler.
constexpr int kFigureObject = QTextFormat::UserObject + 1;
constexpr int kFigureName = QTextFormat::UserProperty + 1;

// Used twice: as the QTextDocument's default style sheet and inside the HTML page's style block.
const char* const kStyle =
    "h1 { font-size: 18pt; } h2 { font-size: 14pt; margin-top: 14pt; } h3 { font-size: 11pt; } "
    "th { background-color: #e8e8e8; } td, th { padding: 2pt; }";

// FigureSource of an empty name serves as the prefix of every figure source. A source without that
// prefix gives an empty name, which useFigureObjects takes to mean the image is not a figure.
QString figureName(const QString& source) {
    const QString prefix = FigureSource(QString());
    return source.startsWith(prefix) ? source.mid(prefix.size()) : QString();
}

// Linear search by name. On no match the callers give an empty size or paint nothing.
const TReportFigure* findFigure(const std::vector<TReportFigure>& figures, const QString& name) {
    const auto found = std::find_if(figures.begin(), figures.end(),
                                    [&](const TReportFigure& f) { return f.name == name; });
    return found == figures.end() ? nullptr : &*found;
}

// Points to pixels: 360×216 pt at 300 dpi is multiplied by 300/72 and becomes 1500×900 pixels,
// with toSize rounding.
QSize scaled(QSize points, int dotsPerInch) {
    return (QSizeF(points) * (dotsPerInch / kPointsPerInch)).toSize();
}

// A figure laid out as one character of the text, painted by its own
// drawing on whatever device the text is painted on: vectors on a PDF page.
class TFigureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Keeps a reference to the figures, so the vector must outlive every layout or paint of the
    // document. In writePdf both are locals of the same call.
    TFigureObject(const std::vector<TReportFigure>& figures, int dotsPerInch)
        : fFigures(figures), fDotsPerInch(dotsPerInch) {}

    // The layout asks this for the object's size in the device's pixels, taken from the figure's
    // size in points. An unknown name gives an empty size.
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        const TReportFigure* figure = findFigure(fFigures, format.stringProperty(kFigureName));
        return figure ? QSizeF(scaled(figure->size_pt, fDotsPerInch)) : QSizeF();
    }

    // The figure paints from its own origin, so the painter is moved to the object's corner. save
    // and restore keep that move from shifting the rest of the text.
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        const TReportFigure* figure = findFigure(fFigures, format.stringProperty(kFigureName));
        if (!figure)
            return;
        painter->save();
        painter->translate(rect.topLeft());
        figure->paint(*painter, rect.size().toSize(), fDotsPerInch);
        painter->restore();
    }

private:
    const std::vector<TReportFigure>& fFigures;
    int fDotsPerInch;
};

// Every image of a figure becomes a figure object.
void useFigureObjects(QTextDocument& document) {
    // Positions are gathered first and replaced afterwards from the last one. Each replacement
    // edits the document, and working backwards leaves the positions still to be handled
    // unchanged. Each image is taken as the single character at its fragment's position.
    std::vector<std::pair<int, QString>> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QString name = figureName(fragment.charFormat().toImageFormat().name());
            if (!name.isEmpty())
                images.emplace_back(fragment.position(), name);
        }
    for (auto image = images.rbegin(); image != images.rend(); ++image) {
        QTextCursor cursor(&document);
        cursor.setPosition(image->first);
        cursor.setPosition(image->first + 1, QTextCursor::KeepAnchor);
        QTextCharFormat object;
        object.setObjectType(kFigureObject);
        object.setProperty(kFigureName, image->second);
        // Inserting with a selection replaces the image character with an object character that
        // carries the figure's name. The layout then sizes and draws it through TFigureObject.
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
    }
}

// The font and the style sheet are set before setHtml because the default style sheet applies when
// the HTML is parsed.
void prepareDocument(QTextDocument& document, const QString& html) {
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), kBodyPointSize));
    document.setDefaultStyleSheet(QString::fromLatin1(kStyle));
    document.setHtml(html);
}

// --- PDF ---

void paintMargins(QPainter& painter, const TShapedText& shaped, const TReportText& text, const QRectF& page,
                  double headerHeight, double footerHeight, int pageNumber, int pages) {
    // Each margin band's text takes its upper or lower 70%. With the band of 100 px computed in
    // writePdf, the header is 70 px tall, with its text on the bottom edge and a rule under it.
    // The footer mirrors this at the page's foot.
    const QFont font(QStringLiteral("DejaVu Sans"), kMarginPointSize);
    const QRectF header(0, 0, page.width(), headerHeight * 0.7);
    shaped.Paint(painter, header, Qt::AlignLeft | Qt::AlignBottom, text.title, font);
    shaped.Paint(painter, header, Qt::AlignRight | Qt::AlignBottom, text.fileName, font);
    painter.drawLine(QPointF(0, header.bottom()), QPointF(page.width(), header.bottom()));
    const QRectF footer(0, page.height() - footerHeight * 0.7, page.width(), footerHeight * 0.7);
    painter.drawLine(QPointF(0, footer.top()), QPointF(page.width(), footer.top()));
    shaped.Paint(painter, footer, Qt::AlignLeft | Qt::AlignTop, text.footer, font);
    shaped.Paint(painter, footer, Qt::AlignRight | Qt::AlignTop,
                 QStringLiteral("page %1 of %2").arg(pageNumber).arg(pages), font);
}

TReportWritten writePdf(QIODevice& file, const TReportData& data, const TReportText& text,
                        const std::vector<TReportFigure>& figures, const TReportProgress& progress) {
    QPdfWriter writer(&file);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setResolution(kPdfDotsPerInch);
    writer.setPageSize(QPageSize(data.project->Units() == UnitSystem::SI ? QPageSize::A4 : QPageSize::Letter));
    writer.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
    writer.setTitle(text.title);
    writer.setCreator(text.footer);

    QTextDocument document;
    // The layout measures in the writer's 300 dpi pixels, so the painting space and the layout
    // space are the same. The handler is registered before the HTML becomes objects so that they
    // can be sized.
    document.documentLayout()->setPaintDevice(&writer);
    TFigureObject figureObject(figures, kPdfDotsPerInch);
    document.documentLayout()->registerHandler(kFigureObject, &figureObject);
    prepareDocument(document, text.body);
    useFigureObjects(document);

    const QRectF page = writer.pageLayout().paintRectPixels(kPdfDotsPerInch);
    // Each margin band is three lines of 8 pt type: 3×8×300/72 = 100 px above and below the body.
    const double margin = 3.0 * kMarginPointSize * kPdfDotsPerInch / kPointsPerInch;
    const double bodyHeight = page.height() - 2 * margin;
    // Paging the document to the body's height makes pageCount the number of body pages. The table
    // pages follow them.
    document.setPageSize(QSizeF(page.width(), bodyHeight));
    const int bodyPages = document.pageCount();
    const TTablePages tables(text.appendix, QSizeF(page.width(), bodyHeight),
                             QFont(QStringLiteral("DejaVu Sans"), kMarginPointSize), writer);
    // The total is known before painting so that every footer can say "page n of N" and progress
    // can be told of it.
    const int pages = bodyPages + tables.PageCount();
    const TShapedText shaped(writer);
    const TFastPdfCompression fast;
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        if (progress && !progress(i, pages))
            return {QStringLiteral("the writing of the report was stopped"), 0};
        // The writer starts on its first page, so a new page is asked for only between pages.
        if (i > 0)
            writer.newPage();
        paintMargins(painter, shaped, text, page, margin, margin, i + 1, pages);
        painter.save();
        if (i < bodyPages) {
            // Body page i is the document's band from i·bodyHeight, moved to sit below the header.
            // With bodyHeight 3000, page 2 moves by margin−6000. The clip keeps the text of the
            // neighbouring bands off the page.
            painter.translate(0, margin - i * bodyHeight);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, i * bodyHeight, page.width(), bodyHeight);
            painter.setClipRect(context.clip);
            document.documentLayout()->draw(&painter, context);
        } else {
            painter.translate(0, margin);
            // Table pages count from 0 after the body pages.
            tables.PaintPage(painter, i - bodyPages, shaped);
        }
        painter.restore();
    }
    // end() finishes the PDF, and false means it could not be produced.
    if (!painter.end())
        return {QStringLiteral("the PDF could not be drawn"), 0};
    return {QString(), pages};
}

// --- HTML ---

QByteArray svgOf(const TReportFigure& figure) {
    // Renders the figure to SVG in memory at 96 dpi and at the figure's pixel size.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QSize pixels = scaled(figure.size_pt, kSvgDotsPerInch);
    WriteSvg(buffer, pixels, kSvgDotsPerInch, figure.caption, [&](QPainter& painter) {
        figure.paint(painter, pixels, kSvgDotsPerInch);
        return true;
    });
    return buffer.data();
}

// The body with the appendix's tables after it.
QString withTables(const TReportText& text) {
    // Used for HTML and ODT. The PDF lays out the appendix itself through TTablePages instead.
    QString html = text.body;
    for (const TReportTable& table : text.appendix)
        html += ReportTableHtml(table);
    return html;
}

QString htmlPage(const TReportText& text, const std::vector<TReportFigure>& figures) {
    // Only an exact src="…" made by FigureSource is replaced. It gains a size in points and
    // becomes a data URI of the figure's SVG.
    QString body = withTables(text);
    for (const TReportFigure& figure : figures)
        body.replace(QStringLiteral("src=\"%1\"").arg(FigureSource(figure.name)),
                     QStringLiteral("style=\"width:%1pt;height:%2pt\" src=\"data:image/svg+xml;base64,%3\"")
                         .arg(figure.size_pt.width())
                         .arg(figure.size_pt.height())
                         .arg(QString::fromLatin1(svgOf(figure).toBase64())));
    // The multi-argument arg fills every placeholder in one pass, so a "%" inside the body or
    // title is not read as a placeholder. %1 appears twice: in the title and in the margin line.
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title><style>"
                          "body { font-family: serif; max-width: 50em; margin: auto; } "
                          "table { border-collapse: collapse; } %2 "
                          ".margin { font-family: sans-serif; font-size: 8pt; color: #444; }"
                          "</style></head><body>\n<p class=\"margin\">%1 &mdash; %3</p>\n%4\n"
                          "<hr><p class=\"margin\">%5</p>\n</body></html>\n")
        .arg(text.title.toHtmlEscaped(), QString::fromLatin1(kStyle), text.fileName.toHtmlEscaped(), body,
             text.footer.toHtmlEscaped());
}

// --- ODT ---

QImage imageOf(const TReportFigure& figure) {
    // An opaque white canvas at 150 dpi, with the rate stored as 150/0.0254 ≈ 5906 dots per metre.
    QImage image(scaled(figure.size_pt, kOdtDotsPerInch), QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = qRound(kOdtDotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    figure.paint(painter, image.size(), kOdtDotsPerInch);
    return image;
}

bool writeOdt(QIODevice& file, const TReportText& text, const std::vector<TReportFigure>& figures) {
    QTextDocument document;
    // Each image is registered under its figure's source URL before the HTML is parsed, so that
    // the <img> tags resolve to these images.
    for (const TReportFigure& figure : figures)
        document.addResource(QTextDocument::ImageResource, QUrl(FigureSource(figure.name)), imageOf(figure));
    prepareDocument(document, QStringLiteral("<p><small>%1 &mdash; %2<br>%3</small></p>")
                                  .arg(text.title.toHtmlEscaped(), text.fileName.toHtmlEscaped(),
                                       text.footer.toHtmlEscaped()) +
                                  withTables(text));
    // The ODF writer closes its device when done, which a save file may
    // not be: the document is put together in memory first.
    QBuffer odf;
    QTextDocumentWriter writer(&odf, "odf");
    // Succeeds only when the ODF writer succeeded and every byte reached the file.
    return writer.write(&document) && file.write(odf.data()) == odf.data().size();
}

} // namespace

// The extension is compared in lower case, so "Report.PDF" gives Pdf. A name with no or another
// extension gives nullopt.
std::optional<TReportKind> ReportKindOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return TReportKind::Pdf;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return TReportKind::Html;
    if (suffix == QLatin1String("odt"))
        return TReportKind::Odt;
    return std::nullopt;
}

TReportWritten WriteReport(const TReportData& data, const TReportSigners& signers, const QString& fileName,
                           const TReportProgress& progress) {
    const std::optional<TReportKind> kind = ReportKindOf(fileName);
    if (!kind)
        return {QStringLiteral("%1 is not a .pdf, .html or .odt file").arg(fileName), 0};
    // The figures come first because the text is built from them.
    const std::vector<TReportFigure> figures = ReportFigures(data);
    const TReportText text = ReportText(data, signers, figures);
    // QSaveFile writes aside and replaces the target only on commit.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return {QStringLiteral("%1 cannot be written: %2").arg(fileName, file.errorString()), 0};
    TReportWritten written;
    switch (*kind) {
    case TReportKind::Pdf:
        written = writePdf(file, data, text, figures, progress);
        break;
    case TReportKind::Html:
        file.write(htmlPage(text, figures).toUtf8());
        break;
    case TReportKind::Odt:
        if (!writeOdt(file, text, figures))
            written.error = QStringLiteral("the ODT document could not be written");
        break;
    }
    // Commit happens only when the writer reported no error. A failed commit becomes the error.
    if (written.error.isEmpty() && !file.commit())
        written.error = QStringLiteral("%1 cannot be written: %2").arg(fileName, file.errorString());
    // Cancelling drops the written data, so a stopped or failed write leaves no file behind.
    if (!written.error.isEmpty())
        file.cancelWriting();
    return written;
}

#include "report_writers.moc"
