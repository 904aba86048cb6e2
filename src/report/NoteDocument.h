// A calculation note as content: headings, paragraphs, tables and charts in reading order,
// laid out on pages by whoever prints it.
#pragma once

#include "ReportTable.h"

#include "chart/FanChartModel.h"
#include "schematic/SchematicContent.h"

#include <memory>
#include <string>
#include <vector>

namespace flowsizer {

struct NoteBlock {
    enum class Kind { Heading, Paragraph, Formula, Error, Table, FanChart, Schematic };
    Kind kind = Kind::Paragraph;
    std::string text; // all kinds but Table; of a chart, what a writer that draws none says
    ReportTable table;
    std::shared_ptr<const FanChart> fanChart;
    // Laid out by whoever draws it, in the font it is drawn with.
    std::shared_ptr<const SchematicContent> schematic;
};

struct NoteDocument {
    std::string title;    // «Расчётная записка»
    std::string subtitle; // what was calculated
    std::string date;     // as it is printed, "dd.mm.yyyy"
    std::vector<NoteBlock> blocks;

    void AddHeading(std::string text) {
        blocks.push_back({NoteBlock::Kind::Heading, std::move(text), {}, {}, {}});
    }
    void AddParagraph(std::string text) {
        blocks.push_back({NoteBlock::Kind::Paragraph, std::move(text), {}, {}, {}});
    }
    void AddFormula(std::string text) {
        blocks.push_back({NoteBlock::Kind::Formula, std::move(text), {}, {}, {}});
    }
    void AddError(std::string text) {
        blocks.push_back({NoteBlock::Kind::Error, std::move(text), {}, {}, {}});
    }
    void AddTable(ReportTable table) {
        blocks.push_back({NoteBlock::Kind::Table, {}, std::move(table), {}, {}});
    }
    void AddFanChart(FanChart chart, std::string instead) {
        blocks.push_back({NoteBlock::Kind::FanChart,
                          std::move(instead),
                          {},
                          std::make_shared<const FanChart>(std::move(chart)),
                          {}});
    }
    void AddSchematic(SchematicContent content, std::string instead) {
        blocks.push_back({NoteBlock::Kind::Schematic,
                          std::move(instead),
                          {},
                          {},
                          std::make_shared<const SchematicContent>(std::move(content))});
    }
};

// Today's date in the local time zone, "dd.mm.yyyy".
std::string TodayText();

} // namespace flowsizer
