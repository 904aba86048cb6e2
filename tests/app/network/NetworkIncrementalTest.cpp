// The network window recalculates only what an edit changed and makes the cells of a row
// again only when its texts or results changed: after every step of random edits of random
// trees its results, cells and summary are, bit for bit, those of a calculation from
// scratch of the same rows.
#include "app/network/NetworkWindowLogic.h"
#include "app/steps/HeadlessNetworkControls.h"

#include "catalog/CatalogueFile.h"
#include "network/NetworkFile.h"
#include "network/SectionCatalogue.h"
#include "network/ValidSections.h"
#include "platform/DecimalSeparators.h"

#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

using Random = std::mt19937;

int Below(Random& random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

template <typename T> const T& Pick(Random& random, const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(random, static_cast<int>(items.size())))];
}

// A tree of `count` sections in a shuffled row order: each hangs from an earlier one, the
// far ends have flows, some junctions too; sizes fixed and «auto», both shapes.
NetworkProject RandomTree(Random& random, int count) {
    std::vector<int> ids(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ids[static_cast<std::size_t>(i)] = 10 + 3 * i;
    }
    std::vector<bool> junction(ids.size(), false);
    std::vector<std::optional<int>> next(ids.size());
    for (std::size_t i = 1; i < ids.size(); ++i) {
        const auto down = static_cast<std::size_t>(Below(random, static_cast<int>(i)));
        next[i] = ids[down];
        junction[down] = true;
    }
    NetworkProject project;
    project.autosize.maxR = 1.5;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        NetworkSection section;
        section.id = ids[i];
        section.next = next[i];
        if (!junction[i] || Below(random, 5) == 0) {
            section.flow = std::to_string(200 + 50 * Below(random, 20));
        }
        section.length = Pick(random, std::vector<std::string>{"3", "7.5", "2+0.5", "12"});
        section.shape = Below(random, 3) == 0 ? SectionShape::Rect : SectionShape::Round;
        const bool round = section.shape == SectionShape::Round;
        section.size = Below(random, 3) == 0 ? "auto"
                       : round ? Pick(random, std::vector<std::string>{"200", "315", "500"})
                               : Pick(random, std::vector<std::string>{"300x200", "600x400"});
        section.kms = Pick(random, std::vector<std::string>{"0", "1.5", "0.3+0.2"});
        section.material = Below(random, 3);
        project.sections.push_back(std::move(section));
    }
    std::shuffle(project.sections.begin(), project.sections.end(), random);
    return project;
}

// A text for a cell of `column`, now and then one the reader refuses.
std::string RandomText(Random& random, NetworkColumn column, const NetworkWindowLogic& logic) {
    using Texts = std::vector<std::string>;
    switch (column) {
    case NetworkColumn::Id:
        return Pick(random, Texts{"5", "77", "1000", "x", logic.EditText(0, 0)});
    case NetworkColumn::Next:
        return Below(random, 6) == 0
                   ? Pick(random, Texts{"", "999", "a"})
                   : logic.EditText(Below(random, logic.RowCount()), ColumnIndex(column));
    case NetworkColumn::Flow:
        return Pick(random, Texts{"", "100", "350*1.1", "900", "4*", "-5", "1e400"});
    case NetworkColumn::Length:
        return Pick(random, Texts{"3", "7.5", "0", "4*", "-1"});
    case NetworkColumn::Shape:
        return Pick(random, Texts{"круглый", "прямоугольный", "овал"});
    case NetworkColumn::Size:
        return Pick(random, Texts{"авто", "250", "400", "300x200", "0", "abc"});
    case NetworkColumn::Material:
        return Below(random, 5) == 0 ? "картон" : Pick(random, MaterialCellTexts());
    case NetworkColumn::Kms:
        return Pick(random, Texts{"0", "1.5", "2*", "0.3+1"});
    case NetworkColumn::Pdop:
        return Pick(random, Texts{"0", "10", "x"});
    default:
        return Pick(random, Texts{"", "заметка"});
    }
}

// One random step: mostly a typed cell, sometimes a row operation, undo or redo.
void RandomStep(Random& random, NetworkWindowLogic& logic) {
    const int rows = logic.RowCount();
    const int row = rows == 0 ? 0 : Below(random, rows);
    switch (Below(random, 20)) {
    case 0:
        logic.InsertRow(row);
        return;
    case 1:
        logic.DeleteRows(row, 1 + Below(random, 2));
        return;
    case 2:
        logic.MoveRow(row, rows == 0 ? 0 : Below(random, rows));
        return;
    case 3:
        logic.Paste(row, ColumnIndex(NetworkColumn::Flow), "500\t4\n\t6\n700\t2\n");
        return;
    case 4:
    case 5:
        logic.Undo();
        return;
    case 6:
        logic.Redo();
        return;
    default:
        break;
    }
    if (rows == 0) {
        logic.AddRow();
        return;
    }
    // Texts mostly, ids and nexts now and then.
    const int column = Below(random, 4) == 0 ? Below(random, kNetworkInputColumns)
                                             : 2 + Below(random, kNetworkInputColumns - 2);
    const auto typed = static_cast<NetworkColumn>(column);
    logic.EditCell(row, column, RandomText(random, typed, logic));
}

NetworkCatalogues CataloguesFor(const NetworkProject& project) {
    NetworkCatalogues catalogues;
    const std::filesystem::path folder = FLOWSIZER_DATA_DIR;
    for (const CatalogueKind kind : kCatalogueKinds) {
        if (NeedsCatalogue(project, kind)) {
            CatalogueEntriesOf(catalogues, kind) =
                ReadCatalogue(CataloguePath(folder, CatalogueFileOf(project.autosize, kind)),
                              CatalogueInfo(kind).numbersPerLine);
        }
    }
    return catalogues;
}

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// What the window shows, made from scratch: a new evaluator, no kept state.
void ExpectAsFromScratch(const NetworkWindowLogic& logic, const std::string& step) {
    const RowsProject rows = logic.Project();
    NetworkExpressions expressions;
    const NetworkResult fresh = CalculateValidSections(rows.project, CataloguesFor(rows.project),
                                                       expressions, rows.invalid);
    const NetworkResult& kept = logic.Result();
    ASSERT_EQ(kept.computed, fresh.computed) << step;
    ASSERT_EQ(kept.sections, fresh.sections) << step;
    ASSERT_EQ(kept.balance, fresh.balance) << step;
    ASSERT_EQ(kept.issues, fresh.issues) << step;
    ASSERT_EQ(kept.mainPath, fresh.mainPath) << step;
    ASSERT_EQ(Bits(kept.total), Bits(fresh.total)) << step;
    ASSERT_EQ(Bits(kept.rho), Bits(fresh.rho)) << step;

    for (int r = 0; r < logic.RowCount(); ++r) {
        NetworkRow row;
        for (int c = 0; c < kNetworkInputColumns; ++c) {
            row.texts[static_cast<std::size_t>(c)] = logic.EditText(r, c);
        }
        const NetworkSection& section = rows.project.sections[static_cast<std::size_t>(r)];
        const auto result =
            std::find_if(fresh.sections.begin(), fresh.sections.end(),
                         [&](const SectionResult& s) { return s.id == section.id; });
        const auto branch =
            std::find_if(fresh.balance.rbegin(), fresh.balance.rend(),
                         [&](const BranchBalance& b) { return b.branch == section.id; });
        const NetworkCellRow expected =
            NetworkRowCells(row, section, result == fresh.sections.end() ? nullptr : &*result,
                            branch == fresh.balance.rend() ? nullptr : &*branch, nullptr,
                            rows.project.decimalSeparator, UserDecimalSeparator());
        for (int c = 0; c < kNetworkColumns; ++c) {
            ASSERT_EQ(logic.Cell(r, c), expected[static_cast<std::size_t>(c)])
                << step << ", row " << r << ", column " << c;
        }
    }
    ASSERT_EQ(logic.Summary(), NetworkSummary(fresh, rows.issues.size(), logic.RowCount() == 0,
                                              UserDecimalSeparator()))
        << step;
}

TEST(NetworkIncremental, RandomEditsOfRandomTreesShowWhatACalculationFromScratchShows) {
    const SeparatorGuard comma(',');
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        Random random(seed);
        const TempFolder folder;
        const auto file = folder.Path() / "random.fsnet";
        NetworkProject project = RandomTree(random, 25);
        project.decimalSeparator = '.';
        SaveNetworkProject(file, project);
        HeadlessNetworkControls controls;
        NetworkWindowLogic logic(controls, FLOWSIZER_DATA_DIR);
        ASSERT_TRUE(logic.Open(file));
        ASSERT_NO_FATAL_FAILURE(ExpectAsFromScratch(logic, "opened, seed " + std::to_string(seed)));
        for (int step = 1; step <= 150; ++step) {
            // Rows shown now and then, as a view does, so that kept cells are checked too.
            if (step % 3 == 0) {
                ASSERT_NO_FATAL_FAILURE(ExpectAsFromScratch(
                    logic, "seed " + std::to_string(seed) + ", step " + std::to_string(step - 1)));
            }
            RandomStep(random, logic);
        }
        ASSERT_NO_FATAL_FAILURE(
            ExpectAsFromScratch(logic, "seed " + std::to_string(seed) + ", last step"));
    }
}

} // namespace
} // namespace flowsizer
