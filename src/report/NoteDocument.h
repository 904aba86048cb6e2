// A calculation note as content: headings, paragraphs and tables in reading order,
// laid out on pages by whoever prints it.
#pragma once

#include "ReportTable.h"

#include <string>
#include <vector>

namespace flowsizer {

struct NoteBlock {
    enum class Kind { Heading, Paragraph, Formula, Error, Table };
    Kind kind = Kind::Paragraph;
    std::string text; // all kinds but Table
    ReportTable table;
};

struct NoteDocument {
    std::string title;    // «Расчётная записка»
    std::string subtitle; // what was calculated
    std::string date;     // as it is printed, "dd.mm.yyyy"
    std::vector<NoteBlock> blocks;

    void AddHeading(std::string text) {
        blocks.push_back({NoteBlock::Kind::Heading, std::move(text), {}});
    }
    void AddParagraph(std::string text) {
        blocks.push_back({NoteBlock::Kind::Paragraph, std::move(text), {}});
    }
    void AddFormula(std::string text) {
        blocks.push_back({NoteBlock::Kind::Formula, std::move(text), {}});
    }
    void AddError(std::string text) {
        blocks.push_back({NoteBlock::Kind::Error, std::move(text), {}});
    }
    void AddTable(ReportTable table) {
        blocks.push_back({NoteBlock::Kind::Table, {}, std::move(table)});
    }
};

// Today's date in the local time zone, "dd.mm.yyyy".
std::string TodayText();

} // namespace flowsizer
