// A note's charts drawn for the OpenDocument writer, which knows no Qt.
#include "NoteOdtPictures.h"

#include "ChartExport.h"

#include "report/NoteOdt.h"

namespace flowsizer {

std::string NoteChartPng(const FanChart& chart) {
    // 4:3 as the frame the writer puts it in; the PNG has twice these pixels.
    const QByteArray png = RenderChart(chart, ChartFileFormat::Png, QSize(800, 600));
    return {png.constData(), static_cast<std::size_t>(png.size())};
}

void WriteNoteOdtWithCharts(const NoteDocument& note, const std::filesystem::path& file) {
    WriteNoteOdt(note, file, NoteChartPng);
}

} // namespace flowsizer
