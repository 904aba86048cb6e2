// The network's note shows its own figures, whatever arithmetic ran before it was made.
#include "report/NetworkNote.h"

#include "network/NetworkBuilder.h"
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <string>

namespace flowsizer {
namespace {

std::string CellBeside(const NoteDocument& note, const std::string& caption) {
    for (const NoteBlock& block : note.blocks) {
        for (const auto& row : block.table.rows) {
            if (row.size() == 2 && row[0] == caption) {
                return row[1];
            }
        }
    }
    return "(none)";
}

TEST(NetworkNote, AFaultThatEarlierArithmeticLeftPendingDoesNotReachTheNote) {
    NetworkProject project;
    project.sections = {Section(1, std::nullopt, "1000", "10", kRound, "250", "1")};
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    ASSERT_TRUE(result.computed);
    // The main window's recalculation of an empty field leaves an invalid operation pending
    // (0/0 from a conversion, so the compiler cannot fold it). A network window opened from
    // it printed «ошибка: Invalid floating point operation» as the air temperature.
    const double zero = ReadNumber("0");
    const volatile double invalid = zero / zero;
    static_cast<void>(invalid);
    const NoteDocument note = NetworkNote(project, result, "fault", "");
    EXPECT_EQ(CellBeside(note, "Температура воздуха t,[°C]"), "20");
    EXPECT_EQ(CellBeside(note, "Барометрическое давление p,[гПа]"), "990");
}

} // namespace
} // namespace flowsizer
