// «Параметры проекта…» through the headless window: every field reaches the project as one
// edit, a project made in the window gets its natural-draught check, and fields that do not
// read are refused by name with the dialog kept open.
#include "app/steps/HeadlessNetworkForm.h"

#include "network/NetworkFile.h"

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
using ::testing::Not;

class ProjectSettings : public ::testing::Test {
protected:
    void Run(std::initializer_list<std::string> steps) {
        for (const std::string& step : steps) {
            form_.RunStep(step);
        }
    }

    NetworkWindowLogic& Logic() { return form_.Logic(); }
    std::string Summary() { return form_.Controls().Text(NetCtl::SummaryLabel); }
    bool DialogOpen() {
        const auto lines = form_.Output();
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("net.settings.t=");
        });
    }
    NetworkProject WindowProject() { return Logic().Project().project; }

    SeparatorGuard point_{'.'};
    TempFolder folder_;
    HeadlessNetworkForm form_{FLOWSIZER_DATA_DIR};
};

// A new project's fields are the file's defaults: the tolerance and reserve in per cent,
// the draught check off with its defaults ready.
TEST_F(ProjectSettings, TheFieldsShowTheProjectWithTheUsersSeparator) {
    SeparatorGuard comma(',');
    Run({"net:settings"});
    const auto lines = form_.Output();
    for (const char* line :
         {"net.settings.t=20", "net.settings.p=990", "net.settings.max-velocity=5",
          "net.settings.max-r=", "net.settings.round=RoundDuct.txt", "net.settings.rect=Duct.txt",
          "net.settings.brick=BrickDuct.txt", "net.settings.tolerance=10", "net.settings.gravity=0",
          "net.settings.t-out=5", "net.settings.reserve=10", "net.settings.height=0",
          "net.settings.object="}) {
        EXPECT_THAT(lines, Contains(line));
    }
    // OK on what was shown changes nothing.
    Run({"net:settings:ok"});
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(Logic().Modified());
}

// Every field typed with the user's comma reaches the project, its file and its note's
// title block; one undo takes all of it back.
TEST_F(ProjectSettings, EveryFieldIsOneEditThatTheFileKeeps) {
    SeparatorGuard comma(',');
    Run({"net:settings", "net:settings:object=Жилой дом, ул. Садовая, 5", "net:settings:system=ВЕ1",
         "net:settings:engineer=Иванов И. И.", "net:settings:t=18,5", "net:settings:p=1010",
         "net:settings:max-velocity=4", "net:settings:max-r=1,2", "net:settings:round=round.txt",
         "net:settings:rect=rect.txt", "net:settings:brick=bricks.txt", "net:settings:tolerance=15",
         "net:settings:gravity=1", "net:settings:t-out=-2,5", "net:settings:reserve=12,5",
         "net:settings:height=9", "net:settings:ok"});
    EXPECT_FALSE(DialogOpen());
    const NetworkProject project = WindowProject();
    EXPECT_EQ(project.title.object, "Жилой дом, ул. Садовая, 5");
    EXPECT_EQ(project.title.system, "ВЕ1");
    EXPECT_EQ(project.title.engineer, "Иванов И. И.");
    EXPECT_EQ(project.air.t, 18.5);
    EXPECT_EQ(project.air.p, 1010);
    EXPECT_EQ(project.autosize.maxVelocity, 4);
    EXPECT_EQ(project.autosize.maxR, 1.2);
    EXPECT_EQ(project.autosize.roundCatalogue, "round.txt");
    EXPECT_EQ(project.autosize.rectCatalogue, "rect.txt");
    EXPECT_EQ(project.autosize.brickCatalogue, "bricks.txt");
    EXPECT_DOUBLE_EQ(project.tolerance, 0.15);
    ASSERT_TRUE(project.gravity.has_value());
    EXPECT_EQ(project.gravity->tOut, -2.5);
    EXPECT_DOUBLE_EQ(project.gravity->reserve, 0.125);
    EXPECT_EQ(project.gravity->height, 9);
    EXPECT_TRUE(Logic().Modified());
    EXPECT_EQ(form_.Controls().Text(NetCtl::UndoAction), "Отменить: параметры проекта");

    const auto file = folder_.Path() / "settings.fsnet";
    Run({"net:saveas=" + file.string(), "net:new", "net:open=" + file.string()});
    EXPECT_EQ(NetworkProjectText(WindowProject()), NetworkProjectText(project));

    Run({"net:undo"});
    EXPECT_EQ(NetworkProjectText(WindowProject()), NetworkProjectText(project));
    Run({"net:answer=Нет", "net:new", "net:settings", "net:settings:gravity=1", "net:settings:ok",
         "net:undo"});
    EXPECT_FALSE(WindowProject().gravity.has_value());
    EXPECT_FALSE(Logic().Modified());
    Run({"net:redo"});
    EXPECT_TRUE(WindowProject().gravity.has_value());
}

// A channel typed in the window, 3.5 m up, with the check turned on in the dialog: its
// gravitational pressure is the five-storey block's top floor's, 2.185 Pa at +20 °C inside,
// +5 °C outside and 990 hPa (hand values in tests/network/NaturalDraughtTest.cpp). A larger
// limit of velocity lets «авто» take a smaller size.
TEST_F(ProjectSettings, AProjectMadeInTheWindowGetsItsDraughtCheckAndItsLimits) {
    Run({"net:add", "net:[1][flow]=60", "net:[1][length]=3.5", "net:[1][shape]=прямоугольный",
         "net:[1][material]=Кирпичный", "net:[1][size]=140x140", "net:[1][rise]=3.5",
         "net:[1][kms]=2"});
    EXPECT_THAT(Summary(), Not(HasSubstr("гравитационное давление")));
    Run({"net:settings", "net:settings:gravity=1", "net:settings:ok"});
    EXPECT_THAT(Summary(), HasSubstr("гравитационное давление 2.185 Па"));

    // 1000 m³/h within 5 m/s: 280 mm (4.51 m/s); within 4 m/s: 315 mm (3.56 m/s).
    Run({"net:add", "net:[2][next]=1", "net:[2][flow]=1000", "net:[2][length]=1",
         "net:[1][size]=auto"});
    Run({"net:settings", "net:settings:gravity=0", "net:settings:ok"});
    EXPECT_EQ(Logic().Cell(1, ColumnIndex(NetworkColumn::Size)).text, "280");
    Run({"net:settings", "net:settings:max-velocity=4", "net:settings:ok"});
    EXPECT_EQ(Logic().Cell(1, ColumnIndex(NetworkColumn::Size)).text, "315");
}

// Each field that does not read is named in one error box; the dialog keeps what was typed
// and the project is unchanged.
TEST_F(ProjectSettings, FieldsThatDoNotReadAreNamedAndTheDialogStaysOpen) {
    Run({"net:settings", "net:settings:p=0", "net:settings:max-velocity=5м",
         "net:settings:tolerance=100", "net:settings:rect=", "net:settings:gravity=да",
         "net:settings:ok"});
    EXPECT_TRUE(DialogOpen());
    EXPECT_FALSE(Logic().Modified());
    const std::string& error = form_.Controls().Notices().back();
    EXPECT_THAT(error, HasSubstr("Параметры проекта не приняты: "));
    EXPECT_THAT(error, HasSubstr("поле «Барометрическое давление, гПа» = «0» не прочитано: "
                                 "нужно число больше 0"));
    EXPECT_THAT(error, HasSubstr("поле «Наибольшая скорость, м/с» = «5м» не прочитано: "
                                 "нужно число"));
    EXPECT_THAT(error, HasSubstr("«Допустимая невязка, %» = «100» не прочитано: нужно от 0"));
    EXPECT_THAT(error, HasSubstr("«Каталог прямоугольных» = «» не прочитано"));
    EXPECT_THAT(error, HasSubstr("«Проверка естественной тяги» = «да» не прочитано"));
    EXPECT_THAT(form_.Output(), Contains("net.settings.max-velocity=5м"));
    Run({"net:settings:cancel"});
    EXPECT_FALSE(DialogOpen());
    EXPECT_THROW(Run({"net:settings:ok"}), StepError);
    EXPECT_THROW(Run({"net:settings", "net:settings:speed=1"}), StepError);
}

} // namespace
} // namespace flowsizer
