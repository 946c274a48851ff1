// markdown_to_pdf: turns one of our manuals, written in Markdown, into a PDF
// with Qt's own document classes: A4 pages, a table of contents with page
// numbers where the text holds a paragraph "[TOC]", every chapter (level-1
// heading after the first) on a new page, figures scaled to the text width,
// and a footer with the manual's title and the page number.
// Usage: markdown_to_pdf INPUT.md OUTPUT.pdf --title TEXT [--figures DIR]...
// Every figure must be found (beside INPUT.md or in a --figures folder);
// a missing one is an error, so that a manual never ships without it.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QTextTable>

#include <vector>

namespace {

constexpr int kResolution = 300;          // dots per inch of the PDF's layout
constexpr double kMarginMm = 20.0;
constexpr double kFooterPoints = 24.0;    // room kept below the text for the footer
const QString kTocMarker = QStringLiteral("[TOC]");

struct Options {
    QString input;
    QString output;
    QString title;
    QStringList figureFolders;
};

bool parse(const QStringList& args, Options& o) {
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--title") && i + 1 < args.size())
            o.title = args[++i];
        else if (args[i] == QLatin1String("--figures") && i + 1 < args.size())
            o.figureFolders << args[++i];
        else if (o.input.isEmpty())
            o.input = args[i];
        else if (o.output.isEmpty())
            o.output = args[i];
        else
            return false;
    }
    return !o.input.isEmpty() && !o.output.isEmpty() && !o.title.isEmpty();
}

// Loads every image the text names into the document, scaled to fit the
// text width; returns the names that could not be found.
QStringList loadFigures(QTextDocument& doc, const QString& markdown, const Options& o, double textWidth,
                        double pageHeight) {
    QStringList missing;
    QStringList folders{QFileInfo(o.input).absolutePath()};
    folders << o.figureFolders;
    static const QRegularExpression image(QStringLiteral(R"(!\[([^\]]*)\]\(([^)\s]+)\))"));
    QHash<QString, QString> captions;
    for (auto it = image.globalMatch(markdown); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(2);
        captions.insert(name, match.captured(1));
        QImage picture;
        for (const QString& folder : folders)
            if (picture.load(QDir(folder).filePath(name)))
                break;
        if (picture.isNull()) {
            missing << name;
            continue;
        }
        doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    }
    // The importer leaves the images at their pixel size: fit them to 85 %
    // of the text width and at most 55 % of the page height, keeping the
    // proportions. Image sizes count in pixels at 96 dpi, as tab positions.
    std::vector<QTextBlock> figureBlocks;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto frag = block.begin(); !frag.atEnd(); ++frag) {
            const QTextFragment f = frag.fragment();
            if (!f.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = f.charFormat().toImageFormat();
            const QImage picture = doc.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            if (picture.isNull())
                continue;
            const double toLayout = 96.0 / kResolution;
            double width = textWidth * 0.85 * toLayout;
            const double tallest = pageHeight * 0.55 * toLayout;
            if (width * picture.height() / picture.width() > tallest)
                width = tallest * picture.width() / picture.height();
            format.setWidth(width);
            format.setHeight(width * picture.height() / picture.width());
            QTextCursor cursor(&doc);
            cursor.setPosition(f.position());
            cursor.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
        if (block.text().trimmed() == QChar(QChar::ObjectReplacementCharacter))
            figureBlocks.push_back(block);
    }
    // A figure stands centred, with its numbered caption (the image's text)
    // below it.
    int number = 0;
    for (const QTextBlock& block : figureBlocks) {
        QTextCursor cursor(block);
        QTextBlockFormat centred = block.blockFormat();
        centred.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(centred);
        const QTextImageFormat format = block.begin().fragment().charFormat().toImageFormat();
        cursor.movePosition(QTextCursor::EndOfBlock);
        QTextBlockFormat caption = centred;
        caption.setBottomMargin(textWidth / 50);
        QTextCharFormat italic;
        italic.setFontItalic(true);
        cursor.insertBlock(caption, italic);
        cursor.insertText(QStringLiteral("Figure %1. %2").arg(++number).arg(captions.value(format.name())), italic);
    }
    return missing;
}

struct Heading {
    int level;
    QString text;
    QTextBlock block;
};

std::vector<Heading> headings(const QTextDocument& doc) {
    std::vector<Heading> list;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (const int level = block.blockFormat().headingLevel(); level >= 1 && level <= 2)
            list.push_back({level, block.text(), block});
    return list;
}

// Tables get single ruled borders and some room in their cells.
void collapseTableBorders(QTextDocument& doc) {
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorderCollapse(true);
        format.setBorder(1);
        format.setBorderBrush(Qt::gray);
        format.setCellPadding(8);
        format.setCellSpacing(0);
        table->setFormat(format);
    }
}

// Chapters (level-1 headings after the title) start on a new page.
void breakBeforeChapters(QTextDocument& doc) {
    bool first = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1)
            continue;
        if (first) {
            first = false;
            continue;
        }
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(format);
    }
}

int pageOf(const QTextDocument& doc, const QTextBlock& block) {
    const QRectF r = doc.documentLayout()->blockBoundingRect(block);
    return static_cast<int>(r.top() / doc.pageSize().height()) + 1;
}

// Replaces the "[TOC]" paragraph with the chapters and sections and the
// pages they start on. Two passes: the entries go in with placeholder page
// numbers, the document is laid out, then the numbers are written.
void insertContents(QTextDocument& doc, double textWidth) {
    QTextBlock marker;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (block.text().trimmed() == kTocMarker)
            marker = block;
    if (!marker.isValid())
        return;
    std::vector<Heading> list = headings(doc);
    if (!list.empty() && list.front().level == 1)
        list.erase(list.begin()); // the manual's title
    QTextCursor cursor(marker);
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QTextBlockFormat entry;
    // Tab positions count in pixels at 96 dpi, scaled to the device by the
    // layout; a right tab at the very edge would wrap the number onto a line
    // of its own.
    entry.setTabPositions({QTextOption::Tab(textWidth * 0.97 * 96.0 / kResolution, QTextOption::RightTab)});
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextBlockFormat heading = entry;
    heading.setBottomMargin(textWidth / 60);
    cursor.setBlockFormat(heading);
    QTextCharFormat title;
    title.setFontWeight(QFont::Bold);
    title.setFontPointSize(14);
    cursor.insertText(QStringLiteral("Contents"), title);
    std::vector<int> numberPositions;
    for (const Heading& h : list) {
        // Sections are set in by blanks: an indent would move the tab stop.
        QTextBlockFormat f = entry;
        f.setTopMargin(h.level == 1 ? textWidth / 80 : 0);
        cursor.insertBlock(f, plain);
        const QString inset = h.level == 1 ? QString() : QStringLiteral("      ");
        cursor.insertText(inset + h.text + QLatin1Char('\t'), h.level == 1 ? bold : plain);
        numberPositions.push_back(cursor.position());
        cursor.insertText(QStringLiteral("000"), h.level == 1 ? bold : plain);
    }
    // Later entries move as earlier numbers change length: write from the end.
    for (std::size_t i = list.size(); i-- > 0;) {
        QTextCursor number(&doc);
        number.setPosition(numberPositions[i]);
        number.setPosition(numberPositions[i] + 3, QTextCursor::KeepAnchor);
        const QTextCharFormat format = number.charFormat();
        number.insertText(QString::number(pageOf(doc, list[i].block)), format);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    Options o;
    if (!parse(QGuiApplication::arguments().mid(1), o)) {
        err << "usage: markdown_to_pdf INPUT.md OUTPUT.pdf --title TEXT [--figures DIR]...\n";
        return 2;
    }
    QFile file(o.input);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << o.input << ": cannot be read\n";
        return 1;
    }
    const QString markdown = QString::fromUtf8(file.readAll());

    // Written to a temporary name, renamed when complete.
    const QString partial = o.output + QStringLiteral(".part");
    int pageCount = 0;
    {
        QPdfWriter writer(partial);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
        writer.setResolution(kResolution);
        writer.setTitle(o.title);
        writer.setCreator(QStringLiteral("Qarvo 2017"));
        const QRect paper = writer.pageLayout().paintRectPixels(kResolution);
        const double footer = kFooterPoints * kResolution / 72.0;

        QTextDocument doc;
        doc.documentLayout()->setPaintDevice(&writer);
        QFont body(QStringLiteral("DejaVu Sans"));
        body.setPointSizeF(9.5);
        doc.setDefaultFont(body);
        doc.setDocumentMargin(0);
        doc.setPageSize(QSizeF(paper.width(), paper.height() - footer));
        doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
        const QStringList missing = loadFigures(doc, markdown, o, paper.width(), paper.height());
        if (!missing.isEmpty()) {
            err << o.input << ": figure not found: " << missing.join(QStringLiteral(", ")) << "\n";
            QFile::remove(partial);
            return 1;
        }
        collapseTableBorders(doc);
        breakBeforeChapters(doc);
        insertContents(doc, paper.width());

        QPainter painter(&writer);
        if (!painter.isActive()) {
            err << o.output << ": cannot be written\n";
            return 1;
        }
        const double pageHeight = doc.pageSize().height();
        pageCount = doc.pageCount();
        QFont small = body;
        small.setPointSizeF(8);
        for (int page = 0; page < pageCount; ++page) {
            if (page > 0)
                writer.newPage();
            painter.save();
            painter.translate(0, -page * pageHeight);
            QAbstractTextDocumentLayout::PaintContext context;
            // A line that starts a hair above the page's end belongs to the next page.
            context.clip = QRectF(0, page * pageHeight, paper.width(), pageHeight - 2);
            painter.setClipRect(context.clip);
            doc.documentLayout()->draw(&painter, context);
            painter.restore();
            painter.setFont(small);
            painter.setPen(Qt::darkGray);
            const QRectF foot(0, paper.height() - footer * 0.6, paper.width(), footer * 0.6);
            painter.drawLine(QPointF(0, foot.top()), QPointF(paper.width(), foot.top()));
            painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, o.title);
            painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                             QStringLiteral("%1 / %2").arg(page + 1).arg(pageCount));
        }
    }
    QFile::remove(o.output);
    if (!QFile::rename(partial, o.output)) {
        err << o.output << ": cannot be written\n";
        QFile::remove(partial);
        return 1;
    }
    QTextStream(stdout) << o.output << ": " << pageCount << " pages\n";
    return 0;
}
