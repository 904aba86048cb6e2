// The chart's files read back by independent readers: an XML parser for the SVG, the
// image reader for the PNG, poppler's pdftotext for the PDF.
#include "support/QtPrinting.h"

#include "chart/FrictionChartModel.h"
#include "chart/RoundCatalogue.h"
#include "render/ChartExport.h"
#include "render/ChartPainter.h"
#include "support/SeparatorGuard.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace flowsizer {
namespace {

// Exports one friction chart, built in the fixture from a round and a rectangular duct, and checks
// the SVG, PNG and PDF results by parsing them back. RenderChart yields the bytes in memory, while
// SaveChart writes a file and returns an error text that is empty on success. ChartFrame holds the
// mapping between chart values and pixels; the PNG test uses it to find a mark, and the last test
// checks the mapping itself in both directions.
const QString kTitle = "t = 20 °C, p = 990 гПа, ρ = 1.178 кг/м³, Стальной (Δ = 0.1 мм)";

class ChartExportTest : public testing::Test {
protected:
    // guard_ is declared before chart_, so the point is already the separator when the chart is
    // built and its texts contain "0.1" and "9.42".
    ChartExportTest() : guard_('.') {
        ChartInputs inputs;
        inputs.diameters = ReadRoundDiameters(FLOWSIZER_DATA_DIR);
        inputs.roundDuct = ChartRoundDuct{1000, 0.25};
        // The sides 0.2 and 0.3 m give the equivalent diameter 2·0.2·0.3 / (0.2 + 0.3) = 0.24 m,
        // shown in the label as De 240.
        inputs.rectangularDuct = ChartRectangularDuct{1000, 0.2, 0.3, DuctMaterials[0]};
        chart_ = BuildFrictionChart(inputs);
    }

    SeparatorGuard guard_;
    FrictionChart chart_;
    QTemporaryDir folder_;
};

TEST_F(ChartExportTest, SvgHoldsOnePolylinePerDiameterAndPerVelocity) {
    const QByteArray svg = RenderChart(chart_, ChartFileFormat::Svg, QSize(800, 600));
    QXmlStreamReader reader(svg);
    int polylines = 0;
    QString title;
    // Qt writes a text in runs of one script each: Latin, Cyrillic, Greek.
    QString texts;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == u"polyline") {
            ++polylines;
        } else if (reader.name() == u"title") {
            // readElementText reads up to the closing tag and raises a reader error on a nested
            // element, which the check after the loop reports.
            title = reader.readElementText();
        } else if (reader.name() == u"text") {
            texts += reader.readElementText();
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // The 26 diameters and 11 velocities account for every polyline, so a grid or frame drawn as a
    // polyline would break the count.
    EXPECT_EQ(polylines, 26 + 11);
    EXPECT_EQ(title, kTitle);
    EXPECT_TRUE(texts.contains(kTitle));
    EXPECT_TRUE(texts.contains("4 м/с · 9.42 Па"));
    EXPECT_TRUE(texts.contains("D 250"));
    EXPECT_TRUE(texts.contains("200×300, De 240"));
}

TEST_F(ChartExportTest, PngHasTwiceTheRequestedSize) {
    // The second size has odd sides and another aspect ratio, so a mapping that suits only 800x600
    // fails.
    for (const QSize size : {QSize(800, 600), QSize(333, 517)}) {
        QImage image;
        ASSERT_TRUE(image.loadFromData(RenderChart(chart_, ChartFileFormat::Png, size), "PNG"));
        EXPECT_EQ(image.size(), size * 2);
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
        // The round duct's green mark, where the frame of the logical size puts it, at 2x.
        const ChartFrame frame(chart_, QRectF(QPointF(0, 0), QSizeF(size)), ChartExportFont());
        // The frame works in logical units, so its point is doubled to land on the image's pixel.
        const QPointF mark = frame.ToPixel(chart_.marks.front().point) * 2;
        EXPECT_EQ(image.pixelColor(mark.toPoint()), QColor(0, 140, 60))
            << size.width() << "x" << size.height();
    }
}

TEST_F(ChartExportTest, PdfTextHoldsTheTitle) {
    const QString path = folder_.filePath("chart.pdf");
    ASSERT_EQ(SaveChart(chart_, ChartFileFormat::Pdf, QSize(800, 600), path.toStdString()), "");
    QProcess pdftotext;
    // The final "-" sends the text to standard output, in the UTF-8 that fromUtf8 expects.
    pdftotext.start("pdftotext", {"-enc", "UTF-8", path, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(kTitle)) << text.toStdString();
    EXPECT_TRUE(text.contains("L, м³/ч")) << text.toStdString();
}

TEST_F(ChartExportTest, SavingReplacesAFileWholeOrLeavesItAlone) {
    const QString path = folder_.filePath("chart.svg");
    {
        // The inner scope closes the old file before the save replaces it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    ASSERT_EQ(SaveChart(chart_, ChartFileFormat::Svg, QSize(400, 300), path.toStdString()), "");
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("<polyline"));

    // The folder "missing" does not exist, so the save must fail, name the path in its error and
    // leave nothing behind.
    const QString unwritable = folder_.filePath("missing/chart.png");
    const QString error =
        SaveChart(chart_, ChartFileFormat::Png, QSize(400, 300), unwritable.toStdString());
    EXPECT_TRUE(error.contains("«" + unwritable + "»")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));
}

TEST_F(ChartExportTest, FrameMapsTheBoxCornersAndBack) {
    const ChartFrame frame(chart_, QRectF(0, 0, 460, 500), ChartExportFont());
    const QRectF& plot = frame.Plot();
    EXPECT_TRUE(QRectF(0, 0, 460, 500).contains(plot));
    EXPECT_GT(plot.top(), frame.TitleArea().bottom());
    // The plot's corners are flow 10 to 100000 and loss 0.01 to 30, on logarithmic axes. Pixel y
    // grows downwards, so the smallest loss lies at the bottom.
    EXPECT_EQ(frame.ToPixel({10, 0.01}), plot.bottomLeft());
    const QPointF topRight = frame.ToPixel({100000, 30});
    EXPECT_NEAR(topRight.x(), plot.right(), 1e-9);
    EXPECT_NEAR(topRight.y(), plot.top(), 1e-9);
    // L 1000 is two of the four decades across.
    EXPECT_NEAR(frame.ToPixel({1000, 1}).x(), plot.left() + 0.5 * plot.width(), 1e-9);
    // A point inside the plot must survive the way to pixels and back, apart from rounding in the
    // logarithms and powers.
    const ChartPoint back = frame.FromPixel(frame.ToPixel({706.86, 0.8046}));
    EXPECT_NEAR(back.flow, 706.86, 1e-9);
    EXPECT_NEAR(back.loss, 0.8046, 1e-12);
}

} // namespace
} // namespace flowsizer
