// The schematic laid out in the font it is drawn with and saved by its file's extension.
#include "SchematicFile.h"

#include "FanChartFile.h"

#include "render/SchematicExport.h"
#include "render/SchematicPainter.h"

namespace flowsizer {

std::string WriteSchematic(const NetworkProject& project, const NetworkResult& result,
                           char separator, const std::string& title,
                           const std::filesystem::path& file) {
    const auto format = FanChartFormat(file);
    if (!format || *format == ChartFileFormat::Png) {
        return file.string() + ": нужен файл .svg или .pdf";
    }
    const Schematic schematic =
        LayOutSchematicForPainting(SchematicContentOf(project, result, separator));
    return SaveSchematic(schematic, *format, title, file).toStdString();
}

} // namespace flowsizer
