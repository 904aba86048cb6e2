// Tab-separated text written and read with the quoting of spreadsheets.
#include "NetworkTsv.h"

#include "platform/NumberText.h"

namespace flowsizer {
namespace {

std::string TsvCell(const std::string& cell) {
    if (cell.find_first_of("\t\r\n\"") == std::string::npos) {
        return cell;
    }
    std::string quoted = "\"";
    for (const char c : cell) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

} // namespace

std::string TsvText(const TsvRows& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            text += (i == 0 ? "" : "\t") + TsvCell(row[i]);
        }
        text += '\n';
    }
    return text;
}

TsvRows ParseTsv(std::string_view text) {
    TsvRows rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    bool cellStarted = false;
    const auto endRow = [&] {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
        row = {};
        cell.clear();
        cellStarted = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && !cellStarted) {
            quoted = true;
            cellStarted = true;
        } else if (c == '\t') {
            row.push_back(std::move(cell));
            cell.clear();
            cellStarted = false;
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            i += c == '\r' ? 1 : 0;
            endRow();
        } else {
            cell += c;
            cellStarted = true;
        }
    }
    if (cellStarted || !cell.empty() || !row.empty()) {
        endRow();
    }
    return rows;
}

std::string WithDecimalSeparator(const std::string& cell, char from, char to) {
    if (from == to || !TryReadNumber(cell, from)) {
        return cell;
    }
    std::string converted = cell;
    for (char& c : converted) {
        if (c == from) {
            c = to;
        }
    }
    return converted;
}

} // namespace flowsizer
