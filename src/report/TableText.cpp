// The three text forms of the exported tables.
#include "TableText.h"

#include "platform/CsvField.h"

#include <string_view>

namespace flowsizer {
namespace {

using Row = std::vector<std::string>;

// Writes every table as its title (when there is one), its header and its rows, with an
// empty line between tables; `line` writes one row.
template <typename WriteLine>
std::string JoinTables(const std::vector<ReportTable>& tables, std::string_view blankLine,
                       WriteLine&& line) {
    std::string text;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const ReportTable& table = tables[i];
        // The blank line goes before each table but the first, so two tables have one between them
        // and none at the end.
        if (i > 0) {
            text += blankLine;
        }
        if (!table.title.empty()) {
            // The title travels as a row of one cell, so `line` cleans or quotes it just as it
            // does the other cells.
            line(text, Row{table.title});
        }
        if (!table.header.empty()) {
            line(text, table.header);
        }
        for (const Row& row : table.rows) {
            line(text, row);
        }
    }
    return text;
}

// Replaces characters one for one, so a CR LF inside a cell becomes two blanks.
std::string PlainCell(const std::string& cell) {
    std::string plain = cell;
    for (char& c : plain) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return plain;
}

// A single pass over the source: the "&" of an entity just written is not met again, so "<"
// becomes "&lt;" and not "&amp;lt;".
std::string EscapedHtml(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Cells are escaped here, so callers pass raw text; the tag, "th" or "td", is inserted as it is.
std::string HtmlRow(const Row& row, const char* cellTag) {
    std::string html = "<tr>";
    for (const std::string& cell : row) {
        html += std::string("<") + cellTag + ">" + EscapedHtml(cell) + "</" + cellTag + ">";
    }
    return html + "</tr>\n";
}

} // namespace

std::string TabSeparatedText(const std::vector<ReportTable>& tables) {
    return JoinTables(tables, "\n", [](std::string& text, const Row& row) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The cell is cleaned before it is joined, so a tab in the output can only be a
            // separator.
            text += (i > 0 ? "\t" : "") + PlainCell(row[i]);
        }
        text += '\n';
    });
}

// Does not use JoinTables, because the rows need a table element around them and the title stands
// before it as a paragraph of its own.
std::string HtmlText(const std::vector<ReportTable>& tables) {
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body>\n";
    for (const ReportTable& table : tables) {
        if (!table.title.empty()) {
            html += "<p><b>" + EscapedHtml(table.title) + "</b></p>\n";
        }
        html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n";
        if (!table.header.empty()) {
            html += HtmlRow(table.header, "th");
        }
        for (const Row& row : table.rows) {
            html += HtmlRow(row, "td");
        }
        html += "</table>\n";
    }
    return html + "</body></html>\n";
}

std::string CsvText(const std::vector<ReportTable>& tables) {
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    // The blank line is CR LF, to match the row endings written below.
    return byteOrderMark + JoinTables(tables, "\r\n", [](std::string& text, const Row& row) {
               for (std::size_t i = 0; i < row.size(); ++i) {
                   // Unlike the tab-separated form, a cell goes on with its tabs and line breaks
                   // unchanged. CsvField is told the same separator that is written between the
                   // cells; the two must change together.
                   text += (i > 0 ? ";" : "") + CsvField(row[i], ';');
               }
               text += "\r\n";
           });
}

} // namespace flowsizer
