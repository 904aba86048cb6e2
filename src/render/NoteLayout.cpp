// Page layout of a calculation note: blocks flow down the page, tables break between rows.
#include "NoteLayout.h"

#include "ChartExport.h"
#include "FanChartPainter.h"
#include "SchematicPainter.h"

#include "platform/Version.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace flowsizer {
namespace {

// Margins of a note to be filed: the wide one on the left for binding, in mm.
const QMarginsF kMarginsMm(20, 15, 10, 15);
constexpr double kBandMm = 9; // running header above the text, page number below
constexpr double kCellPaddingMm = 1.2;
constexpr double kParagraphGapMm = 1.5;
constexpr double kHeadingGapMm = 5;
constexpr std::size_t kWideTableColumns = 8; // more columns take a smaller font
constexpr double kChartWidthMm = 160;
// The chart is drawn as an exported chart of this many pixels, scaled to its place, so its
// lines and labels keep the proportions of the files the command line writes.
const QSizeF kChartPixels(800, 600);
// The schematic's unit at most, so its labels of 10 units print at 8 pt.
constexpr double kSchematicUnitMm = 0.8 * 25.4 / 72;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Numbers and sizes ("250x200") stand right-aligned in their column, other texts left.
bool LooksNumeric(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }) &&
           std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.isDigit() || QStringLiteral(".,-+Ex").contains(c); });
}

class Layout {
public:
    Layout(const NoteDocument& note, QPagedPaintDevice& device)
        : note_(note), device_(device), mm_(device.logicalDpiY() / 25.4), width_(device.width()),
          bottom_(device.height() - kBandMm * mm_) {}

    std::vector<NotePage> Run() {
        NewPage();
        AddTitle();
        for (std::size_t i = 0; i < note_.blocks.size(); ++i) {
            AddBlock(note_.blocks[i], i + 1 < note_.blocks.size() ? &note_.blocks[i + 1] : nullptr);
        }
        Number();
        return std::move(pages_);
    }

private:
    double Height(const QString& text, NoteFont font, double width, int flags) const {
        const QFontMetricsF metrics(NoteFontOf(font), &device_);
        return metrics.boundingRect(QRectF(0, 0, width, 1e6), flags | Qt::TextWordWrap, text)
            .height();
    }

    double NaturalWidth(const QString& text, NoteFont font) const {
        const QFontMetricsF metrics(NoteFontOf(font), &device_);
        return metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, text).width();
    }

    void Place(const QRectF& rect, const QString& text, NoteFont font, int flags, bool cell = false,
               bool shaded = false) {
        pages_.back().texts.push_back({rect, text, font, flags | Qt::TextWordWrap, cell, shaded});
    }

    void NewPage() {
        pages_.emplace_back();
        const QString header =
            Text(ApplicationTitle() + std::string(" — ") + note_.title + ": " + note_.subtitle);
        Place(QRectF(0, 0, width_, kBandMm * mm_ * 0.6), header, NoteFont::Margin,
              Qt::AlignLeft | Qt::AlignTop);
        Place(QRectF(0, 0, width_, kBandMm * mm_ * 0.6), Text(note_.date), NoteFont::Margin,
              Qt::AlignRight | Qt::AlignTop);
        y_ = kBandMm * mm_;
    }

    // Starts a new page unless `height` still fits on this one.
    void Reserve(double height) {
        if (y_ + height > bottom_ && y_ > kBandMm * mm_) {
            NewPage();
        }
    }

    void Flow(const QString& text, NoteFont font, int flags, double gapBefore) {
        const double height = Height(text, font, width_, flags);
        Reserve(gapBefore + height);
        y_ += y_ > kBandMm * mm_ ? gapBefore : 0;
        Place(QRectF(0, y_, width_, height), text, font, flags);
        y_ += height;
    }

    void AddTitle() {
        Flow(Text(note_.title), NoteFont::Title, Qt::AlignHCenter, 0);
        Flow(Text(note_.subtitle), NoteFont::Subtitle, Qt::AlignHCenter, kParagraphGapMm * mm_);
        Flow(Text("Дата: " + note_.date), NoteFont::Body, Qt::AlignRight, kHeadingGapMm * mm_);
    }

    void AddBlock(const NoteBlock& block, const NoteBlock* next) {
        const double gap = kParagraphGapMm * mm_;
        switch (block.kind) {
        case NoteBlock::Kind::Heading: {
            // A heading stays with at least five lines of what follows it, or with the
            // first band of a drawing.
            const QString text = Text(block.text);
            double following = 5 * QFontMetricsF(NoteFontOf(NoteFont::Body), &device_).height();
            if (next != nullptr && next->kind == NoteBlock::Kind::Schematic) {
                const ScaledSchematic& scaled = Scaled(*next->schematic);
                if (!scaled.bands.empty()) {
                    following = gap + scaled.bands.front().Height() * scaled.scale;
                }
            }
            Reserve(kHeadingGapMm * mm_ + Height(text, NoteFont::Heading, width_, 0) + following);
            Flow(text, NoteFont::Heading, Qt::AlignLeft, kHeadingGapMm * mm_);
            break;
        }
        case NoteBlock::Kind::Paragraph:
            Flow(Text(block.text), NoteFont::Body, Qt::AlignLeft, gap);
            break;
        case NoteBlock::Kind::Formula:
            Flow(Text(block.text), NoteFont::Formula, Qt::AlignLeft, gap);
            break;
        case NoteBlock::Kind::Error:
            Flow(Text(block.text), NoteFont::Error, Qt::AlignLeft, gap);
            break;
        case NoteBlock::Kind::Table:
            AddTable(block.table);
            break;
        case NoteBlock::Kind::FanChart:
            AddChart(block.fanChart);
            break;
        case NoteBlock::Kind::Schematic:
            AddSchematic(*block.schematic);
            break;
        }
    }

    struct ScaledSchematic {
        std::shared_ptr<const Schematic> schematic;
        double scale = 1;
        std::vector<SchematicBand> bands; // none when the drawing is a message
    };

    // As wide as the text at most, in bands of rows that each fit a page below a heading.
    const ScaledSchematic& Scaled(const SchematicContent& content) {
        if (scaledFor_ == &content) {
            return scaled_;
        }
        scaledFor_ = &content;
        scaled_.schematic = std::make_shared<const Schematic>(LayOutSchematicForPainting(content));
        scaled_.bands.clear();
        if (!scaled_.schematic->message.empty()) {
            return scaled_;
        }
        scaled_.scale =
            std::min(kSchematicUnitMm * mm_, width_ / std::max(scaled_.schematic->width, 1.0));
        const double heading = kHeadingGapMm * mm_ + kParagraphGapMm * mm_ +
                               QFontMetricsF(NoteFontOf(NoteFont::Heading), &device_).height();
        const double pageBody = bottom_ - kBandMm * mm_ - heading;
        scaled_.bands = SchematicBands(*scaled_.schematic, pageBody / scaled_.scale);
        return scaled_;
    }

    void AddSchematic(const SchematicContent& content) {
        const ScaledSchematic& scaled = Scaled(content);
        if (scaled.bands.empty()) {
            Flow(Text(scaled.schematic->message), NoteFont::Body, Qt::AlignLeft,
                 kParagraphGapMm * mm_);
            return;
        }
        for (const SchematicBand& band : scaled.bands) {
            const double height = band.Height() * scaled.scale;
            Reserve(kParagraphGapMm * mm_ + height);
            y_ += kParagraphGapMm * mm_;
            pages_.back().schematics.push_back(
                {QRectF(0, y_, scaled.schematic->width * scaled.scale, height), scaled.schematic,
                 band, scaled.scale});
            y_ += height;
        }
    }

    void AddChart(const std::shared_ptr<const FanChart>& chart) {
        const double width = std::min(width_, kChartWidthMm * mm_);
        const double height = width * kChartPixels.height() / kChartPixels.width();
        Reserve(kParagraphGapMm * mm_ + height);
        y_ += kParagraphGapMm * mm_;
        pages_.back().charts.push_back({QRectF((width_ - width) / 2, y_, width, height), chart});
        y_ += height;
    }

    // Columns as wide as their texts need, shrunk in proportion to their excess over an
    // equal share when the page is too narrow, widened in proportion when it is wider.
    std::vector<double> ColumnWidths(const ReportTable& table, NoteFont cells,
                                     NoteFont header) const {
        const std::size_t count = table.header.size();
        const double padding = 2 * kCellPaddingMm * mm_;
        std::vector<double> natural(count, 0);
        const auto widen = [&](const std::vector<std::string>& row, NoteFont font) {
            for (std::size_t c = 0; c < count && c < row.size(); ++c) {
                natural[c] = std::max(natural[c], NaturalWidth(Text(row[c]), font) + padding);
            }
        };
        widen(table.header, header);
        for (const auto& row : table.rows) {
            widen(row, cells);
        }
        const double total = std::accumulate(natural.begin(), natural.end(), 0.0);
        if (total <= width_) {
            for (double& w : natural) {
                w *= width_ / total;
            }
            return natural;
        }
        const double share = width_ / static_cast<double>(count);
        double fixed = 0;
        double excess = 0;
        for (const double w : natural) {
            fixed += std::min(w, share);
            excess += std::max(0.0, w - share);
        }
        std::vector<double> widths(count);
        for (std::size_t c = 0; c < count; ++c) {
            const double over = std::max(0.0, natural[c] - share);
            widths[c] = std::min(natural[c], share) + over * (width_ - fixed) / excess;
        }
        return widths;
    }

    double RowHeight(const std::vector<std::string>& row, const std::vector<double>& widths,
                     NoteFont font) const {
        const double padding = 2 * kCellPaddingMm * mm_;
        double height = 0;
        for (std::size_t c = 0; c < widths.size() && c < row.size(); ++c) {
            height = std::max(height, Height(Text(row[c]), font, widths[c] - padding, 0));
        }
        return height + padding;
    }

    void PlaceRow(const std::vector<std::string>& row, const std::vector<double>& widths,
                  NoteFont font, double height, bool header) {
        double x = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QString text = c < row.size() ? Text(row[c]) : QString();
            const int align = header                        ? Qt::AlignHCenter
                              : c > 0 && LooksNumeric(text) ? Qt::AlignRight
                                                            : Qt::AlignLeft;
            Place(QRectF(x, y_, widths[c], height), text, font, align | Qt::AlignVCenter, true,
                  header);
            x += widths[c];
        }
        y_ += height;
    }

    void AddTable(const ReportTable& table) {
        if (table.header.empty()) {
            return;
        }
        const bool wide = table.header.size() > kWideTableColumns;
        const NoteFont cells = wide ? NoteFont::WideTable : NoteFont::Table;
        const NoteFont header = wide ? NoteFont::WideTableHeader : NoteFont::TableHeader;
        const std::vector<double> widths = ColumnWidths(table, cells, header);
        const double headerHeight = RowHeight(table.header, widths, header);
        y_ += kParagraphGapMm * mm_;
        // A table starts on a page where its header and first two rows fit together.
        double opening = headerHeight;
        for (std::size_t r = 0; r < std::min<std::size_t>(2, table.rows.size()); ++r) {
            opening += RowHeight(table.rows[r], widths, cells);
        }
        Reserve(opening);
        bool headerOnPage = false;
        for (const auto& row : table.rows) {
            const double height = RowHeight(row, widths, cells);
            if (y_ + (headerOnPage ? 0 : headerHeight) + height > bottom_) {
                NewPage();
                headerOnPage = false;
            }
            if (!headerOnPage) {
                PlaceRow(table.header, widths, header, headerHeight, true);
                headerOnPage = true;
            }
            PlaceRow(row, widths, cells, height, false);
        }
    }

    void Number() {
        const int count = static_cast<int>(pages_.size());
        for (int i = 0; i < count; ++i) {
            const QString text = QString("Страница %1 из %2").arg(i + 1).arg(count);
            pages_[static_cast<std::size_t>(i)].texts.push_back(
                {QRectF(0, bottom_ + kBandMm * mm_ * 0.4, width_, kBandMm * mm_ * 0.6), text,
                 NoteFont::Margin, Qt::AlignHCenter | Qt::AlignBottom, false, false});
        }
    }

    const NoteDocument& note_;
    QPagedPaintDevice& device_;
    double mm_;
    double width_;
    double bottom_;
    double y_ = 0;
    std::vector<NotePage> pages_;
    const SchematicContent* scaledFor_ = nullptr;
    ScaledSchematic scaled_;
};

void PaintNoteChart(QPainter& painter, const PlacedChart& placed) {
    painter.save();
    painter.translate(placed.rect.topLeft());
    painter.scale(placed.rect.width() / kChartPixels.width(),
                  placed.rect.height() / kChartPixels.height());
    PaintFanChart(painter, *placed.chart, QRectF(QPointF(0, 0), kChartPixels), ChartExportFont());
    painter.restore();
}

} // namespace

void PrepareNotePage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMarginsMm,
                                     QPageLayout::Millimeter));
}

QFont NoteFontOf(NoteFont font) {
    // Fonts with Cyrillic that every machine of ours has (scripts/bootstrap installs them).
    QFont chosen;
    chosen.setFamilies({"Liberation Serif", "DejaVu Serif"});
    chosen.setPointSizeF(11);
    switch (font) {
    case NoteFont::Title:
        chosen.setPointSizeF(16);
        chosen.setBold(true);
        break;
    case NoteFont::Subtitle:
        chosen.setPointSizeF(13);
        break;
    case NoteFont::Heading:
        chosen.setPointSizeF(12);
        chosen.setBold(true);
        break;
    case NoteFont::Body:
        break;
    case NoteFont::Formula:
        chosen.setItalic(true);
        break;
    case NoteFont::Error:
        chosen.setBold(true);
        break;
    case NoteFont::Table:
        chosen.setPointSizeF(10);
        break;
    case NoteFont::TableHeader:
        chosen.setPointSizeF(10);
        chosen.setBold(true);
        break;
    case NoteFont::WideTable:
        chosen.setPointSizeF(7.5);
        break;
    case NoteFont::WideTableHeader:
        chosen.setPointSizeF(7.5);
        chosen.setBold(true);
        break;
    case NoteFont::Margin:
        chosen.setPointSizeF(8.5);
        break;
    }
    return chosen;
}

std::vector<NotePage> LayOutNote(const NoteDocument& note, QPagedPaintDevice& device) {
    return Layout(note, device).Run();
}

void PaintNotePages(const std::vector<NotePage>& pages, QPagedPaintDevice& device) {
    QPainter painter(&device);
    const double mm = device.logicalDpiY() / 25.4;
    const double padding = kCellPaddingMm * mm;
    QPen rule(Qt::black);
    rule.setWidthF(0.2 * mm);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            device.newPage();
        }
        for (const PlacedText& placed : pages[i].texts) {
            if (placed.cell) {
                painter.setPen(rule);
                painter.setBrush(placed.shaded ? QBrush(QColor(235, 235, 235)) : Qt::NoBrush);
                painter.drawRect(placed.rect);
            }
            painter.setPen(placed.font == NoteFont::Error ? QColor(160, 0, 0) : QColor(Qt::black));
            painter.setFont(NoteFontOf(placed.font));
            const QRectF inner = placed.cell
                                     ? placed.rect.adjusted(padding, padding, -padding, -padding)
                                     : placed.rect;
            painter.drawText(inner, placed.flags, placed.text);
        }
        for (const PlacedChart& placed : pages[i].charts) {
            PaintNoteChart(painter, placed);
        }
        for (const PlacedSchematic& placed : pages[i].schematics) {
            painter.save();
            painter.translate(placed.rect.topLeft());
            painter.scale(placed.scale, placed.scale);
            PaintSchematic(painter, *placed.schematic, placed.band);
            painter.restore();
        }
    }
}

} // namespace flowsizer
