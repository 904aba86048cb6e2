// One project's results as the network window, the command line's TSV, CSV and JSON, and
// the calculation note show them: each value of a result column the same text everywhere.
#include "app/steps/HeadlessNetworkForm.h"

#include "network/NetworkFile.h"
#include "network/NetworkReport.h"
#include "network/ResultColumns.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"
#include "report/NetworkNote.h"

#include "network/NetworkBuilder.h"

#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

using ::testing::HasSubstr;
using Cells = std::map<std::string, std::string>; // by caption

// Rows of a TSV or CSV table by their first cell, the section's id.
std::map<std::string, Cells> ReadTable(const std::string& text, char separator) {
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> captions;
    std::map<std::string, Cells> rows;
    // Reading stops for good at the first line that starts with "#", so rows must come before such
    // a line.
    while (std::getline(lines, line) && !line.starts_with("#")) {
        // Fields split at the separator outside quotes, as RFC 4180 reads them.
        std::vector<std::string> cells(1);
        // The quote state starts afresh on each line, so a quoted field has to end on the line
        // where it began.
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            // A doubled quote inside a quoted field stands for one quote: "a""b" reads as a"b. The
            // extra ++i skips the second of the pair, which would otherwise close the field.
            if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == separator && !quoted) {
                cells.emplace_back();
            } else {
                cells.back() += c;
            }
        }
        // A row shorter than the captions is padded with empty cells, so cells[c] below stays in
        // range. On the first line captions is still empty and the size does not change.
        cells.resize(std::max(cells.size(), captions.size()));
        if (captions.empty()) {
            captions = cells;
            continue;
        }
        for (std::size_t c = 0; c < captions.size(); ++c) {
            // Rows are keyed by the first cell, so a repeated id would overwrite the earlier row's
            // cells.
            rows[cells[0]][captions[c]] = cells[c];
        }
    }
    return rows;
}

// The note's table after `heading`, its rows by the cell in `keyColumn`.
std::map<std::string, Cells> NoteTable(const NoteDocument& note, const std::string& heading,
                                       const std::string& keyColumn) {
    const auto found = std::find_if(note.blocks.begin(), note.blocks.end(),
                                    [&](const NoteBlock& block) { return block.text == heading; });
    // The search starts at the heading and takes the first table from there on. If the heading is
    // not found, the range is empty and the function returns no rows.
    const auto table = std::find_if(found, note.blocks.end(), [](const NoteBlock& block) {
        return block.kind == NoteBlock::Kind::Table;
    });
    std::map<std::string, Cells> rows;
    if (table == note.blocks.end()) {
        return rows;
    }
    const std::vector<std::string>& header = table->table.header;
    const auto key = std::find(header.begin(), header.end(), keyColumn) - header.begin();
    for (const auto& row : table->table.rows) {
        for (std::size_t c = 0; c < header.size(); ++c) {
            // Both lookups use at(), so a row with fewer cells than the header throws. An unknown
            // keyColumn gives an index equal to the header's size, which throws too for rows of
            // the header's length.
            rows[row.at(key)][header[c]] = row.at(c);
        }
    }
    return rows;
}

TEST(ResultRenderings, EveryResultColumnShowsTheSameTextInEveryRendering) {
    // The expected texts below are made with '.', while the window follows the user's separator,
    // so the guard has to last for the whole test.
    const SeparatorGuard point('.');
    TempFolder folder;
    // A junction with a round reference branch, a round branch throttled by a diaphragm with
    // an opening d0 and a rectangular one with an opening area F0.
    NetworkProject written;
    written.sections = {Section(1, std::nullopt, "", "10", kRound, "400", "0"),
                        Section(2, 1, "1000", "5", kRound, "250", "0"),
                        Section(3, 1, "300", "3", kRect, "200x100", "0"),
                        Section(4, 1, "600", "2", kRound, "200", "1.5")};
    // The project goes through the file first, so the direct calculation and the window, which
    // opens that file, start from the same values.
    const std::string file = (folder.Path() / "fork.fsnet").string();
    SaveNetworkProject(file, written);
    const NetworkProject project = LoadNetworkProject(file);
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    ASSERT_TRUE(result.computed);
    // Three branches meet at section 1 and the reference one has no balance entry, which leaves
    // two. The diaphragm columns get values to compare only from these entries.
    ASSERT_EQ(result.balance.size(), 2u);

    HeadlessNetworkForm form(folder.Path());
    form.RunStep("net:open=" + file);
    const NetworkWindowLogic& window = form.Logic();
    const auto tsv = ReadTable(NetworkTable(result, {}), '\t');
    TableOptions csvOptions;
    csvOptions.format = TableFormat::Csv;
    const auto csv = ReadTable(NetworkTable(result, csvOptions), ',');
    const auto json = nlohmann::json::parse(NetworkJson(result));
    const NoteDocument note = NetworkNote(project, result, "fork", "17.12.2026");
    // The headings and key columns must match the note's text exactly, numbering included. Without
    // its table noteSections would be empty and its at(id) below would throw.
    const auto noteSections = NoteTable(note, "3. Таблица участков", "№");
    const auto noteBalance = NoteTable(note, "5. Увязка ответвлений", "Ветвь");

    int compared = 0;
    for (std::size_t row = 0; row < result.sections.size(); ++row) {
        const SectionResult& section = result.sections[row];
        const std::string id = std::to_string(section.id);
        const auto branch =
            std::find_if(result.balance.begin(), result.balance.end(),
                         [&](const BranchBalance& b) { return b.branch == section.id; });
        // JSON's values in the units the columns show: Δ and the openings in mm, % of imbalance.
        nlohmann::json values = json["sections"][row];
        // The comparison with the column's value is exact, so each conversion must give the same
        // double as the column's own arithmetic.
        values["roughness"] = values["roughness"].get<double>() * 1000;
        if (branch != result.balance.end()) {
            const auto& b = json["balance"][branch - result.balance.begin()];
            values["imbalance"] = b["imbalance"].get<double>() * 100;
            for (const std::string key : {"zeta", "f", "F0", "d0", "a0", "b0"}) {
                const bool mm = key == "d0" || key == "a0" || key == "b0";
                // A null stays null, to be compared later as "no value" instead of failing in
                // get<double>().
                values[key] = b[key].is_null()
                                  ? b[key]
                                  : nlohmann::json(b[key].get<double>() * (mm ? 1000 : 1));
            }
            if (!b["zeta"].is_null()) {
                // The fitted loss is the branch's own loss plus the diaphragm's: with pBranch 10,
                // ζ 1.5 and Pd 20 it is 10 + 1.5 · 20 = 40.
                values["critFitted"] = b["pBranch"].get<double>() +
                                       b["zeta"].get<double>() * values["Pd"].get<double>();
            }
        }
        std::string windowDiaphragm;
        for (int column = 0; column < kNetworkColumns; ++column) {
            if (static_cast<NetworkColumn>(column) == NetworkColumn::Diaphragm) {
                windowDiaphragm = window.Cell(static_cast<int>(row), column).text;
            }
        }
        for (const ResultColumn& column : ResultColumns()) {
            const std::string caption(column.caption);
            const std::string key(column.key);
            SCOPED_TRACE("section " + id + ", " + key);
            // JSON keeps every value unrounded, the very double the columns round.
            const SectionRecord record{section,
                                       branch == result.balance.end() ? nullptr : &*branch};
            const std::optional<double> value = column.value(record);
            // Columns whose key the JSON lacks are skipped here; their texts are still compared
            // below.
            if (values.contains(key)) {
                EXPECT_EQ(values[key].is_null() ? std::nullopt
                                                : std::optional(values[key].get<double>()),
                          value);
            }
            // The JSON's double has just been matched with the column's value, so this text stands
            // for it and is what each rendering is compared with.
            const std::string fromJson = ResultText(column, record, '.');
            if (tsv.at(id).contains(caption)) {
                EXPECT_EQ(tsv.at(id).at(caption), fromJson);
                // The CSV lookup throws if a caption found in the TSV is absent, so both tables
                // must carry the same columns.
                EXPECT_EQ(csv.at(id).at(caption), fromJson);
                ++compared;
            }
            for (int c = 0; c < kNetworkColumns; ++c) {
                // Columns are matched by address, so the loop must hold a reference into
                // ResultColumns(); a copy would match nothing.
                if (NetworkResultColumn(c) == &column) {
                    EXPECT_EQ(window.Cell(static_cast<int>(row), c).text, fromJson);
                    ++compared;
                }
            }
            if (noteSections.at(id).contains(caption)) {
                EXPECT_EQ(noteSections.at(id).at(caption), fromJson);
                ++compared;
            }
            if (noteBalance.contains(id) && noteBalance.at(id).contains(caption)) {
                EXPECT_EQ(noteBalance.at(id).at(caption), fromJson);
            }
            // The diaphragm's cell joins ζ, f and d0 (a round duct) or F0 (a rectangle).
            const bool rect = section.shape == SectionShape::Rect;
            const bool inDiaphragmCell =
                key == "zeta" || key == "f" || key == "d0" || (rect && key == "F0");
            if (!fromJson.empty() && inDiaphragmCell) {
                // The label precedes the number: a ζ of 3.2 is looked for as "ζ 3.2", an opening
                // area as "F0 " and its text.
                EXPECT_THAT(windowDiaphragm,
                            HasSubstr((key == "zeta" ? std::string("ζ") : key) + " " + fromJson));
            }
            if (!fromJson.empty() && key == "a0") {
                // The sides are checked in two halves: for 150 by 80 this looks for "; 150×" and
                // the next check for "×80 мм".
                EXPECT_THAT(windowDiaphragm, HasSubstr("; " + fromJson + "×"));
            }
            if (!fromJson.empty() && key == "b0") {
                EXPECT_THAT(windowDiaphragm, HasSubstr("×" + fromJson + " мм"));
            }
        }
    }
    // Captions that are not found are skipped silently, so a count of zero would mean the test had
    // compared nothing.
    EXPECT_GT(compared, 0);
}

} // namespace
} // namespace flowsizer
