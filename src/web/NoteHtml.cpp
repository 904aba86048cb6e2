// The calculation note as a printable HTML page.
#include "NoteHtml.h"

#include "platform/WholeFile.h"

#include <string>
#include <string_view>

namespace flowsizer {
namespace {

// Builds a note's markup as one string and writes it to a file at the end. WriteNoteHtml puts the
// title lines first, then passes each block through Block, which picks an element or a table by
// the block's kind. The note's texts, table cells included, go through Escaped on their way into
// the markup. It works byte by byte, which suits UTF-8, since no byte of a multi-byte character
// equals one of the four replaced.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Element(std::string_view tag, std::string_view text, std::string_view kind = {}) {
    // Only the text is escaped: tag and kind go in as they are, so they must be plain names such
    // as the literals passed here.
    const std::string attribute = kind.empty() ? "" : " class=\"" + std::string(kind) + "\"";
    return "<" + std::string(tag) + attribute + ">" + Escaped(text) + "</" + std::string(tag) +
           ">\n";
}

std::string Table(const ReportTable& table) {
    std::string html = "<table>\n";
    // An untitled table gets no caption element; HTML wants a caption first inside the table,
    // hence before the head.
    if (!table.title.empty()) {
        html += Element("caption", table.title);
    }
    html += "<thead><tr>";
    for (const std::string& caption : table.header) {
        html += "<th>" + Escaped(caption) + "</th>";
    }
    html += "</tr></thead>\n<tbody>\n";
    for (const auto& row : table.rows) {
        html += "<tr>";
        for (const std::string& cell : row) {
            html += "<td>" + Escaped(cell) + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

std::string Block(const NoteBlock& block) {
    switch (block.kind) {
    case NoteBlock::Kind::Heading:
        return Element("h2", block.text);
    case NoteBlock::Kind::Paragraph:
        return Element("p", block.text);
    case NoteBlock::Kind::Formula:
        return Element("p", block.text, "formula");
    case NoteBlock::Kind::Error:
        return Element("p", block.text, "error");
    case NoteBlock::Kind::Table:
        return Table(block.table);
    case NoteBlock::Kind::FanChart:
    // Both drawings are represented by their text alone, in a paragraph of class chart.
    case NoteBlock::Kind::Schematic:
        return Element("p", block.text, "chart");
    }
    // Reached only by a kind outside the cases above, which adds nothing to the page.
    return {};
}

} // namespace

void WriteNoteHtml(const NoteDocument& note, const std::filesystem::path& file) {
    std::string html = "<article class=\"note\">\n";
    html += Element("h1", note.title);
    html += Element("p", note.subtitle, "subtitle");
    html += Element("p", note.date, "date");
    for (const NoteBlock& block : note.blocks) {
        html += Block(block);
    }
    html += "</article>\n";
    // The file is touched only once the whole page is built, so an exception while building leaves
    // its old content.
    ReplaceFileContent(file, html);
}

} // namespace flowsizer
