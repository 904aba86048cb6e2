// The start-up load, the settings file and the size type switch, through the headless window.
#include "FormFixture.h"

#include <vector>

#include <sys/stat.h>

namespace flowsizer {
namespace {

using StartUpTest = FormFixture;

TEST_F(StartUpTest, FirstStartWithoutSettingsTakesTheDefaults) {
    SetUserDecimalSeparator(',');
    Start();
    EXPECT_EQ(Text("tEdit"), "20");
    EXPECT_EQ(Text("OutTempLe"), "-38,5");
    EXPECT_EQ(Text("DeltaLe"), "1");
    EXPECT_EQ(Text("PBarEdit"), "990");
    EXPECT_EQ(Text("ShagLe"), "90");
    EXPECT_EQ(Text("VEdit"), "5");
    EXPECT_TRUE(Controls().Checked("UproschCb"));
    EXPECT_TRUE(Controls().Checked("chk_options"));
    EXPECT_EQ(Controls().WindowWidth(), 793);
    EXPECT_EQ(Controls().ClientHeight(), 564) << "the design layout until the view rule runs";
    EXPECT_EQ(Controls().ItemIndex("m_mmRg"), 1);
    EXPECT_EQ(Controls().ItemIndex("ABRadioGroup"), 1);
    EXPECT_EQ(Text("ABLabel"), "BxA");
    EXPECT_EQ(Controls().Items("DuctCb"), (std::vector<std::string>{"150x100", "200x200"}));
    EXPECT_EQ(Text("DuctCb"), "150x100");
    EXPECT_EQ(Controls().Items("DEdit"), (std::vector<std::string>{"100", "200"}));
    EXPECT_EQ(Text("DEdit"), "100");
    EXPECT_EQ(Controls().Items("ZakrepitRazmerRg"),
              (std::vector<std::string>{"Стандартный", "Закрепить \"B\"", "Закрепить \"A\""}));
    EXPECT_EQ(Controls().ItemIndex("ZakrepitRazmerRg"), 0);
    EXPECT_FALSE(Controls().Enabled("ShagLe"));
    EXPECT_EQ(Controls().Cell("DuctSG", 0, 0), "Параметр");
    EXPECT_EQ(Controls().Cell("DuctSG", 10, 0), "Площадь живого сеч-я,[м2]");
    EXPECT_EQ(Controls().Cell("DuctSizesSg", 0, 3), "F");
    EXPECT_TRUE(Controls().Notices().empty());
}

TEST_F(StartUpTest, SettingsChooseTheViewTheUnitAndTheOrder) {
    struct Case {
        const char* file;
        bool expert;
        bool options;
        int width;
        int clientHeight;
    };
    const Case cases[] = {
        {"[main]\nExpert=0\nShowOptions=0\n", false, false, 629, 300},
        // ShowOptions is read after Expert and checks the box again.
        {"[main]\nExpert=0\n", false, true, 793, 300},
        {"[MAIN]\nexpert=$1\nshowoptions=0x0\n", true, false, 629, 564},
    };
    for (const Case& c : cases) {
        WriteFile("settings.ini", c.file);
        Start();
        EXPECT_EQ(Controls().Checked("UproschCb"), c.expert) << c.file;
        EXPECT_EQ(Controls().Checked("chk_options"), c.options) << c.file;
        EXPECT_EQ(Controls().WindowWidth(), c.width) << c.file;
        EXPECT_EQ(Controls().ClientHeight(), c.clientHeight) << c.file;
    }
}

TEST_F(StartUpTest, UnreadableValuesTakeTheirDefaults) {
    WriteFile("settings.ini", "[main]\nt=abc\ntnar=\nShag=1.5\nmm=0\nAB=0\nPBar=1013,5\n");
    Start();
    EXPECT_EQ(Text("tEdit"), "20");
    EXPECT_EQ(Text("OutTempLe"), "-38.5");
    EXPECT_EQ(Text("ShagLe"), "90");
    EXPECT_EQ(Text("PBarEdit"), "990") << "a comma is no separator under '.'";
    EXPECT_EQ(Controls().Items("DuctCb"), (std::vector<std::string>{"0.1x0.15", "0.2x0.2"}));
    EXPECT_EQ(Text("ABLabel"), "AxB");
}

TEST_F(StartUpTest, CloseWritesTheSettingsAndTheNextStartReadsThem) {
    Start();
    Form().Edit("VEdit", "7");
    Form().Edit("tEdit", "020");
    Form().Select("UproschCb", 0);
    ASSERT_TRUE(Form().Close());
    EXPECT_EQ(ReadFile("settings.ini"),
              "[main]\nt=20\ntnar=-38.5\nv=7\ndelta=1\nShag=90\nPBar=990\nExpert=0\n"
              "ShowOptions=0\n");
    Start();
    EXPECT_EQ(Text("VEdit"), "7");
    EXPECT_FALSE(Controls().Checked("UproschCb"));
}

TEST_F(StartUpTest, AFieldThatDoesNotConvertAbandonsTheClose) {
    WriteFile("settings.ini", "[main]\nt=25\n");
    Start();
    Form().Edit("tEdit", "21");
    Form().Edit("VEdit", "2*3");
    EXPECT_FALSE(Form().Close());
    ASSERT_EQ(Controls().Notices().size(), 1u);
    EXPECT_EQ(Controls().Notices()[0],
              "box: Flowsizer 2.5 | '2*3' is not a valid floating point value.");
    EXPECT_EQ(ReadFile("settings.ini"), "[main]\nt=21\ntnar=-38.5\n")
        << "the keys before the failing one are written";
}

TEST_F(StartUpTest, AnIntegerFieldUsesTheIntegerMessage) {
    Start();
    Form().Controls().SetText("ShagLe", "5.5");
    EXPECT_FALSE(Form().Close());
    EXPECT_EQ(Controls().Notices().back(),
              "box: Flowsizer 2.5 | ''5.5'' is not a valid integer value.");
}

// The close names the file and the reason and lets the user leave without saving; the
// default answer (Нет) keeps the window open so the cause can be mended.
TEST_F(StartUpTest, AnUnwritableSettingsFileAsksWhetherToCloseWithoutSaving) {
    const auto settings = folder_ / "settings.ini";
    std::filesystem::create_directories(settings);
    Start();
    EXPECT_FALSE(Form().Close());
    const std::string& question = Controls().Notices().back();
    EXPECT_TRUE(question.starts_with("ask: Flowsizer 2.5 | Unable to write to " +
                                     settings.string() + ".\n"))
        << question;
    EXPECT_TRUE(question.ends_with(".\n\nЗакрыть программу, не сохранив настройки? | Нет"))
        << question;
    Controls().AnswerNext(Answer::Yes);
    EXPECT_TRUE(Form().Close());
    EXPECT_TRUE(std::filesystem::is_directory(settings));
}

TEST_F(StartUpTest, ASettingsFileWithAByteOrderMarkIsReadAndKeepsOneMainSection) {
    WriteFile("settings.ini", "\xEF\xBB\xBF[main]\r\nt=25\r\nExpert=0\r\n");
    Start();
    EXPECT_EQ(Text("tEdit"), "25");
    EXPECT_FALSE(Controls().Checked("UproschCb"));
    ASSERT_TRUE(Form().Close());
    EXPECT_EQ(ReadFile("settings.ini"),
              "\xEF\xBB\xBF[main]\r\nt=25\r\nExpert=0\r\ntnar=-38.5\r\nv=5\r\ndelta=1\r\n"
              "Shag=90\r\nPBar=990\r\nShowOptions=1\r\n");
}

TEST_F(StartUpTest, APipeAsSettingsFileIsReportedAndTheWindowOpensWithTheDefaults) {
    const auto pipe = folder_ / "settings.ini";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    Start();
    EXPECT_EQ(Controls().Notices(),
              std::vector<std::string>{"box: Flowsizer 2.5 | Cannot read " + pipe.string() +
                                       ": not a regular file."});
    EXPECT_EQ(Text("tEdit"), "20");
    EXPECT_EQ(Controls().Items("DuctCb"), (std::vector<std::string>{"150x100", "200x200"}));
    EXPECT_EQ(Controls().Cell("DuctSG", 0, 0), "Параметр") << "the load goes on to its end";
    EXPECT_FALSE(Form().Close()) << "the pipe is not replaced by a file";
    EXPECT_EQ(Controls().Notices().back(),
              "ask: Flowsizer 2.5 | Unable to write to " + pipe.string() + ".\nCannot read " +
                  pipe.string() +
                  ": not a regular file.\n\nЗакрыть программу, не сохранив "
                  "настройки? | Нет");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST_F(StartUpTest, SwitchingTheSizeTypeReloadsTheSettingsAndTheLists) {
    WriteFile("settings.ini", "[main]\nt=18\n");
    Start();
    Form().Edit("tEdit", "25");
    Form().Select("ZakrepitRazmerRg", 1);
    Form().Select("TiporazmerRg", 1);
    EXPECT_EQ(Text("tEdit"), "18");
    EXPECT_EQ(Text("MaterialCb"), "Кирпичный");
    EXPECT_EQ(Controls().Items("DuctCb"), (std::vector<std::string>{"270x140", "270x270"}));
    EXPECT_EQ(Controls().ItemIndex("ZakrepitRazmerRg"), 0);
    EXPECT_FALSE(Controls().Enabled("ShagLe"));
    Form().Select("TiporazmerRg", 0);
    EXPECT_EQ(Text("MaterialCb"), "Стальной");
    EXPECT_EQ(Controls().Items("DuctCb"), (std::vector<std::string>{"150x100", "200x200"}));
}

TEST_F(StartUpTest, AMissingCatalogueShowsTheErrorAndKeepsTheOldList) {
    std::filesystem::remove(folder_ / "BrickDuct.txt");
    Start();
    Form().Select("TiporazmerRg", 1);
    EXPECT_EQ(Controls().Notices(),
              std::vector<std::string>{"box: Flowsizer 2.5 | The specified file was not found."});
    EXPECT_EQ(Controls().Items("DuctCb"), (std::vector<std::string>{"150x100", "200x200"}));
}

TEST_F(StartUpTest, NoCataloguesOpenTheWindowWithEmptyLists) {
    for (const char* name : {"Duct.txt", "BrickDuct.txt", "RoundDuct.txt"}) {
        std::filesystem::remove(folder_ / name);
    }
    Start();
    EXPECT_EQ(Controls().Notices(),
              std::vector<std::string>{"box: Flowsizer 2.5 | The specified file was not found."});
    EXPECT_TRUE(Controls().Items("DEdit").empty());
    EXPECT_TRUE(Controls().Items("DuctCb").empty());
    EXPECT_EQ(Controls().Cell("DuctSG", 0, 0), "") << "the later steps do not run";
    EXPECT_EQ(Text("tEdit"), "20") << "the settings are read before";
}

TEST_F(StartUpTest, TheRoundCatalogueIsFoundWhateverItsLetterCase) {
    std::filesystem::rename(folder_ / "RoundDuct.txt", folder_ / "ROUNDDUCT.TXT");
    Start();
    EXPECT_EQ(Controls().Items("DEdit"), (std::vector<std::string>{"100", "200"}));
}

} // namespace
} // namespace flowsizer
