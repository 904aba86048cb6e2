// «Создать по шаблону…» through the headless window: the dialog's fields make the command
// line's template project, bad fields are refused by name, and the new project is a new one.
#include "app/steps/HeadlessNetworkForm.h"

#include "network/NetworkFile.h"
#include "network/StoreyChannels.h"

#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace flowsizer {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class StoreyTemplate : public ::testing::Test {
protected:
    void Run(std::initializer_list<std::string> steps) {
        for (const std::string& step : steps) {
            form_.RunStep(step);
        }
    }

    NetworkWindowLogic& Logic() { return form_.Logic(); }
    std::string Title() { return form_.Controls().Text(NetCtl::NetworkForm); }
    const std::vector<std::string>& Notices() { return form_.Controls().Notices(); }
    bool DialogOpen() {
        const auto lines = form_.Output();
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("net.template.floors=");
        });
    }
    // The project the window holds, as its file would keep it.
    std::string WindowProject() { return NetworkProjectText(Logic().Project().project); }

    SeparatorGuard point_{'.'};
    TempFolder folder_;
    HeadlessNetworkForm form_{FLOWSIZER_DATA_DIR};
};

TEST_F(StoreyTemplate, TheDefaultsMakeTheCommandLinesFiveStoreyBlock) {
    Run({"net:template"});
    EXPECT_THAT(form_.Output(), Contains("net.template.shaft-height=2.5"));
    EXPECT_THAT(form_.Output(), Contains("net.template.material=Кирпичный"));
    Run({"net:template:ok"});
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(WindowProject(), NetworkProjectText(StoreyChannelsProject(StoreyChannels{})));
    ASSERT_EQ(Logic().RowCount(), 7);
    // The top floor's path is the short one (hand values in tests/network/NaturalDraughtTest).
    EXPECT_THAT(form_.Controls().Text(NetCtl::SummaryLabel),
                HasSubstr("Основное направление: 5 → 6 → 7;"));
}

// Every field typed, numbers with the user's comma; the sizes reach the project with ".".
TEST_F(StoreyTemplate, EveryFieldReachesTheProjectWithTheUsersSeparator) {
    SeparatorGuard comma(',');
    Run({"net:template", "net:template:floors=9", "net:template:floor-height=2,8",
         "net:template:grille=2", "net:template:shaft-height=3", "net:template:flow=90",
         "net:template:channel=140x270", "net:template:material=Оштукатуренный",
         "net:template:collector=270x540,5", "net:template:collector-length=4,5",
         "net:template:shaft=400", "net:template:t=18", "net:template:t-out=-2,5",
         "net:template:p=1010", "net:template:reserve=0,15", "net:template:ok"});
    StoreyChannels building;
    building.floors = 9;
    building.floorHeight = 2.8;
    building.grilleHeight = 2;
    building.shaftHeight = 3;
    building.flow = 90;
    building.channelSize = "140x270";
    building.material = 3;
    building.collectorSize = "270x540.5";
    building.collectorLength = 4.5;
    building.shaftSize = "400";
    building.tInside = 18;
    building.tOutside = -2.5;
    building.pressure = 1010;
    building.reserve = 0.15;
    EXPECT_EQ(WindowProject(), NetworkProjectText(StoreyChannelsProject(building)));
    // By hand: the ground floor's channel climbs 9 · 2.8 − 2 = 23.2 m, the top one's
    // 2.8 − 2 = 0.8 m; shown with the user's comma.
    ASSERT_EQ(Logic().RowCount(), 11);
    EXPECT_EQ(Logic().Cell(0, ColumnIndex(NetworkColumn::Rise)).text, "23,2");
    EXPECT_EQ(Logic().Cell(8, ColumnIndex(NetworkColumn::Rise)).text, "0,8");
}

// A refused OK lists every problem in one error box and keeps the dialog with its texts.
TEST_F(StoreyTemplate, BadFieldsAreRefusedByName) {
    struct Case {
        std::string step;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"floor-height=3м", "поле «Высота этажа, м» = «3м» не прочитано: нужно число"},
        {"flow=", "поле «Расход с этажа, м³/ч» = «» не прочитано: нужно число"},
        {"floors=5.5", "поле «Число этажей» = «5.5» не прочитано: нужно целое число"},
        {"material=Дерево",
         "поле «Материал» = «Дерево» не прочитано: нужен один из материалов списка"},
        {"floors=0", "число этажей 0 вне пределов от 1 до 100"},
        {"grille=3", "высота решётки над полом 3 м должна быть от 0 до высоты этажа"},
        {"channel=140x", "размер канала «140x» не прочитан"},
        {"reserve=1", "запас 1 должен быть от 0 до 1"},
    };
    for (const Case& c : cases) {
        Run({"net:template", "net:template:" + c.step, "net:template:ok"});
        EXPECT_THAT(Notices().back(),
                    StartsWith("error: Проект по шаблону не создан: " + c.problem))
            << c.step;
        EXPECT_TRUE(DialogOpen()) << c.step;
        EXPECT_EQ(Logic().RowCount(), 0) << c.step;
        Run({"net:template:cancel"});
    }
    // Every field that does not read is named, in the dialog's order; the building's own
    // rules speak once they all read.
    Run({"net:template", "net:template:shaft=x", "net:template:flow=6O",
         "net:template:floors=", "net:template:ok"});
    EXPECT_EQ(Notices().back(),
              "error: Проект по шаблону не создан: поле «Число этажей» = «» не прочитано: "
              "нужно целое число; поле «Расход с этажа, м³/ч» = «6O» не прочитано: нужно число");
    EXPECT_THAT(form_.Output(), Contains("net.template.shaft=x"));
    Run({"net:template:floors=3", "net:template:flow=60", "net:template:ok"});
    EXPECT_EQ(Notices().back(),
              "error: Проект по шаблону не создан: размер шахты «x» не прочитан: нужен диаметр "
              "в мм, например 250, или две стороны, например 140x140");
    Run({"net:template:shaft=270x540", "net:template:ok"});
    EXPECT_EQ(Logic().RowCount(), 5);
    EXPECT_FALSE(DialogOpen());
}

// OK over unsaved changes asks as «Новый» does; Отмена keeps both the project and the dialog.
TEST_F(StoreyTemplate, OkOverUnsavedChangesAsksFirst) {
    Run({"net:add", "net:[1][note]=моё", "net:template", "net:answer=Отмена", "net:template:ok"});
    EXPECT_EQ(Notices().back(), "ask: Сохранить изменения? | Отмена");
    EXPECT_EQ(Logic().RowCount(), 1);
    EXPECT_TRUE(DialogOpen());

    const auto file = folder_.Path() / "mine.fsnet";
    Run({"net:answer=Да", "net:file=" + file.string(), "net:template:ok"});
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Logic().RowCount(), 7);
    EXPECT_EQ(LoadNetworkProject(file).sections.at(0).note, "моё");

    // An unchanged project is replaced without a question.
    const std::size_t noticesBefore = Notices().size();
    Run({"net:template", "net:template:floors=2", "net:template:ok"});
    EXPECT_EQ(Notices().size(), noticesBefore);
    EXPECT_EQ(Logic().RowCount(), 4);
}

// The block is a new project, as «Новый» leaves one: no file, nothing to undo, unchanged
// until edited.
TEST_F(StoreyTemplate, TheBlockIsANewUnchangedProject) {
    const auto file = folder_.Path() / "old.fsnet";
    Run({"net:add", "net:saveas=" + file.string(), "net:[1][note]=x", "net:answer=Нет",
         "net:template", "net:template:ok"});
    EXPECT_EQ(Title(), "Расчёт по участкам — Новый проект");
    EXPECT_FALSE(Logic().File().has_value());
    EXPECT_FALSE(Logic().Modified());
    EXPECT_FALSE(form_.Controls().Enabled(NetCtl::UndoAction));
    EXPECT_FALSE(form_.Controls().Enabled(NetCtl::RedoAction));

    Run({"net:[5][size]=140x270"});
    EXPECT_EQ(Title(), "Расчёт по участкам — Новый проект*");
    Run({"net:undo"});
    EXPECT_EQ(Title(), "Расчёт по участкам — Новый проект");
    EXPECT_EQ(WindowProject(), NetworkProjectText(StoreyChannelsProject(StoreyChannels{})));
    // Saved, it is the file the command line's template writes.
    const auto saved = folder_.Path() / "block.fsnet";
    Run({"net:saveas=" + saved.string()});
    EXPECT_EQ(folder_.Read("block.fsnet"),
              NetworkProjectText(StoreyChannelsProject(StoreyChannels{})));
}

TEST_F(StoreyTemplate, MalformedTemplateStepsAreRefused) {
    for (const std::string step :
         {"net:template:ok", "net:template:cancel", "net:template:floors=3", "net:template=1"}) {
        EXPECT_THROW(form_.RunStep(step), StepError) << step;
    }
    Run({"net:template"});
    for (const std::string step :
         {"net:template:bogus=1", "net:template:floors", "net:template:", "net:template:=3"}) {
        EXPECT_THROW(form_.RunStep(step), StepError) << step;
    }
    Run({"net:template:floors=9", "net:template:cancel"});
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Logic().RowCount(), 0);
}

} // namespace
} // namespace flowsizer
