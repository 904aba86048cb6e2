// The fan in the project file and in the user's list: read key by key, kept through a
// save, and every kind of bad curve refused with its place.
#include "network/FanList.h"
#include "network/NetworkFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace flowsizer {
namespace {

const std::string kHead = R"({"format": "flowsizer-network", "version": 1,
 "air": {"t": 20, "p": 990},
 "autosize": {"maxVelocity": 5, "round": "RoundDuct.txt", "rect": "Duct.txt"},
 "sections": [], "fan": )";

NetworkProject WithFan(const std::string& fan) {
    return ParseNetworkProject(kHead + fan + "}");
}

TEST(FanFile, ReadsTheFanAndKeepsItThroughASave) {
    const NetworkProject project = WithFan(R"({"name": "ВР 80-75 №4", "model": "A1",
        "points": [{"Q": 2000, "P": 600, "efficiency": 0.7}, {"Q": 4000, "P": 450,
        "efficiency": 0.78}], "pressureReserve": 0.15, "leakage": 0.05})");
    ASSERT_TRUE(project.fan);
    const ProjectFan& fan = *project.fan;
    EXPECT_EQ(fan.fan.name, "ВР 80-75 №4");
    ASSERT_EQ(fan.fan.points.size(), 2U);
    EXPECT_EQ(fan.fan.points[1].flow, 4000);
    EXPECT_EQ(fan.fan.points[1].pressure, 450);
    EXPECT_EQ(fan.fan.points[1].efficiency, 0.78);
    EXPECT_FALSE(fan.fan.points[1].power);
    EXPECT_EQ(fan.pressureReserve, 0.15);
    EXPECT_EQ(fan.leakage, 0.05);
    EXPECT_EQ(fan.fan.extras.Value(), nlohmann::ordered_json({{"model", "A1"}}));

    const std::string text = NetworkProjectText(project);
    EXPECT_EQ(NetworkProjectText(ParseNetworkProject(text)), text);
    const NetworkProject again = ParseNetworkProject(text);
    EXPECT_EQ(again.fan->fan.extras, fan.fan.extras);
    EXPECT_EQ(again.fan->leakage, 0.05);

    const NetworkProject defaults = WithFan(R"({"name": "", "points": [{"Q": 0, "P": 100},
        {"Q": 1000, "P": 100}]})");
    EXPECT_EQ(defaults.fan->pressureReserve, 0.1);
    EXPECT_EQ(defaults.fan->leakage, 0);
    EXPECT_FALSE(ParseNetworkProject(kHead + "null}").fan);
}

TEST(FanFile, BadCurvesNameThePlace) {
    struct Case {
        const char* name;
        const char* fan;
        const char* words;
    };
    const Case cases[] = {
        {"not an object", "[1]", "fan: ожидается объект"},
        {"no name", R"({"points": []})", "fan.name: ожидается строка"},
        {"no points", R"({"name": "A"})", "fan.points: ожидается массив"},
        {"one point", R"({"name": "A", "points": [{"Q": 1, "P": 2}]})",
         "fan.points: нужны хотя бы две точки"},
        {"no pressure", R"({"name": "A", "points": [{"Q": 1}, {"Q": 2, "P": 1}]})",
         "fan.points[0]: нет ключа «P»"},
        {"text flow", R"({"name": "A", "points": [{"Q": "1", "P": 2}, {"Q": 2, "P": 1}]})",
         "fan.points[0].Q: ожидается число"},
        {"negative flow", R"({"name": "A", "points": [{"Q": -1, "P": 2}, {"Q": 2, "P": 1}]})",
         "fan.points[0].Q: расход -1 м³/ч не может быть меньше 0"},
        {"flows not rising", R"({"name": "A", "points": [{"Q": 5, "P": 2}, {"Q": 5, "P": 1}]})",
         "fan.points[1].Q: расходы точек должны возрастать"},
        {"pressure rising", R"({"name": "A", "points": [{"Q": 1, "P": 2}, {"Q": 2, "P": 3}]})",
         "fan.points[1].P: давление растёт с расходом"},
        {"efficiency in per cent",
         R"({"name": "A", "points": [{"Q": 1, "P": 2, "efficiency": 72}, {"Q": 2, "P": 1,
         "efficiency": 70}]})",
         "fan.points[0].efficiency: КПД 72 должен быть долей"},
        {"efficiency and power",
         R"({"name": "A", "points": [{"Q": 1, "P": 2, "efficiency": 0.5, "power": 1},
         {"Q": 2, "P": 1}]})",
         "fan.points[0]: задайте либо «efficiency», либо «power»"},
        {"efficiency at one point only",
         R"({"name": "A", "points": [{"Q": 1, "P": 2, "efficiency": 0.5}, {"Q": 2, "P": 1}]})",
         "fan.points[1]: КПД или мощность заданы не во всех точках"},
        {"reserve as per cent",
         R"({"name": "A", "points": [{"Q": 1, "P": 2}, {"Q": 2, "P": 1}],
         "pressureReserve": 10})",
         "fan.pressureReserve: ожидается доля от 0 до 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            WithFan(c.fan);
            ADD_FAILURE() << "accepted";
        } catch (const ENetworkFileError& error) {
            EXPECT_NE(error.Message().find(c.words), std::string::npos) << error.Message();
        }
    }
}

TEST(FanList, ReadsAddsAndWritesTheUsersFans) {
    const TempFolder folder;
    const auto path = UserFanListPath(folder.Path());
    EXPECT_EQ(path, folder.Path() / "flowsizer" / "fans.fsfan");
    EXPECT_TRUE(LoadFanList(path).fans.empty()); // no file yet

    FanList list;
    list.extras = nlohmann::ordered_json{{"owner", "ОВ-1"}};
    Fan fan;
    fan.name = "A";
    fan.points = {{1000, 300, std::nullopt, 0.5}, {2000, 200, std::nullopt, 0.7}};
    PutFan(list, fan);
    fan.name = "B";
    PutFan(list, fan);
    fan.name = "A";
    fan.points[0].pressure = 350;
    PutFan(list, fan); // replaces A in its place
    std::filesystem::create_directories(path.parent_path());
    SaveFanList(path, list);

    const FanList read = LoadFanList(path);
    ASSERT_EQ(read.fans.size(), 2U);
    EXPECT_EQ(read.fans[0].name, "A");
    EXPECT_EQ(read.fans[0].points[0].pressure, 350);
    EXPECT_EQ(read.fans[0].points[1].power, 0.7);
    EXPECT_EQ(FindFan(read, "B")->name, "B");
    EXPECT_EQ(FindFan(read, "C"), nullptr);
    EXPECT_EQ(read.extras, list.extras);
    EXPECT_EQ(FanListText(read), FanListText(list));
}

TEST(FanList, BadListsNameTheFileAndThePlace) {
    const TempFolder folder;
    const auto path = folder.Path() / "fans.fsfan";
    const auto refused = [&](const std::string& text, const std::string& words) {
        std::ofstream(path) << text;
        try {
            LoadFanList(path);
            ADD_FAILURE() << "accepted " << text;
        } catch (const ENetworkFileError& error) {
            EXPECT_NE(error.Message().find(path.string()), std::string::npos);
            EXPECT_NE(error.Message().find(words), std::string::npos) << error.Message();
        }
    };
    refused("{", "это не JSON");
    refused(R"({"format": "flowsizer-network", "version": 1})", "это не список вентиляторов");
    refused(R"({"format": "flowsizer-fans", "version": 9, "fans": []})", "более новой версией");
    refused(R"({"format": "flowsizer-fans", "version": 1, "fans": [{"name": "A",
        "points": [{"Q": 1, "P": 1}]}]})",
            "fans[0].points: нужны хотя бы две точки");
}

} // namespace
} // namespace flowsizer
