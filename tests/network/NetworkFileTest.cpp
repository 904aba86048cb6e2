// The project file: its example read key by key, defaults, unknown keys kept through a
// load and a save, the project's own decimal separator, and every kind of bad file.
#include "network/NetworkFile.h"
#include "network/NetworkCalculation.h"

#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace flowsizer {
namespace {

// Feeds project texts to ParseNetworkProject, NetworkProjectText and the load and save functions,
// and checks the fields, the saved JSON and the error messages. Most tests start from kExample and
// replace a piece of it, so its exact spelling matters: the pieces are searched for literally,
// some with a fixed length, and one case counts the characters of its last line. Errors are
// expected as ENetworkFileError with a Russian message that names the place in the text or the
// path of the key; the load and save functions put the file's path in front.
const std::string kExample = R"({"format": "flowsizer-network", "version": 1,
 "decimalSeparator": ".", "air": {"t": 20, "p": 990}, "balance": {"tolerance": 0.1},
 "autosize": {"maxVelocity": 5, "maxR": null, "round": "RoundDuct.txt", "rect": "Duct.txt"},
 "gravity": null,
 "sections": [{"id": 1, "next": null, "flow": "1000", "length": "10", "shape": "round",
   "size": "250", "material": 0, "kms": "1", "pdop": "0", "fittings": [], "note": ""}]})";

// The example with every key that has a default left out, and keys of a later version.
const std::string kSparseWithUnknownKeys = R"({"format": "flowsizer-network", "version": 1,
 "decimalSeparator": ",", "author": {"name": "Иванов", "tags": [1, 2]},
 "air": {"t": -5.5, "p": 1013, "humidity": 40},
 "autosize": {"maxVelocity": 4, "round": "RoundDuct.txt", "rect": "BrickDuct.txt"},
 "gravity": {"height": 9, "tOut": 5},
 "sections": [
  {"id": 2, "next": 1, "flow": "1,5*1000", "length": "2,5", "shape": "rect", "size": "250x200",
   "material": 2, "kms": "0", "pdop": "0", "maxVelocity": 3.5, "color": "red",
   "fittings": [{"code": "elbow.round", "parameters": {"angle": 90, "rd": 1.5}, "mark": "A1"}]},
  {"id": 1, "next": null, "flow": "", "length": "1", "shape": "round", "size": "auto",
   "material": 0, "kms": "0,5", "pdop": "0"}]})";

TEST(NetworkFile, ReadsTheExampleKeyByKey) {
    const NetworkProject project = ParseNetworkProject(kExample);
    EXPECT_EQ(project.decimalSeparator, '.');
    EXPECT_EQ(project.air.t, 20);
    EXPECT_EQ(project.air.p, 990);
    EXPECT_EQ(project.tolerance, 0.1);
    EXPECT_EQ(project.autosize.maxVelocity, 5);
    // A null maxR means sizing without a friction limit, which is why the field is optional and
    // not zero.
    EXPECT_FALSE(project.autosize.maxR);
    EXPECT_EQ(project.autosize.roundCatalogue, "RoundDuct.txt");
    EXPECT_EQ(project.autosize.rectCatalogue, "Duct.txt");
    EXPECT_FALSE(project.gravity);
    ASSERT_EQ(project.sections.size(), 1u);
    const NetworkSection& section = project.sections[0];
    EXPECT_EQ(section.id, 1);
    EXPECT_FALSE(section.next);
    EXPECT_EQ(section.flow, "1000");
    EXPECT_EQ(section.length, "10");
    EXPECT_EQ(section.shape, SectionShape::Round);
    EXPECT_EQ(section.size, "250");
    EXPECT_EQ(section.kms, "1");
    EXPECT_EQ(section.pdop, "0");
    EXPECT_TRUE(section.fittings.Empty());

    // The example is also a tree of one section that can be calculated without catalogues, as its
    // size is typed. Its total equals the loss of the fork's section 2 in the calculation tests,
    // which has the same flow, size, length and kms.
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    ASSERT_TRUE(result.computed);
    EXPECT_NEAR(result.total, 34.03343545624689, 1e-12);
}

TEST(NetworkFile, DefaultsForLeftOutKeys) {
    const NetworkProject project = ParseNetworkProject(kSparseWithUnknownKeys);
    // The text has no "balance" object at all, so the default must also hold when the parent key
    // is missing.
    EXPECT_EQ(project.tolerance, 0.1);
    EXPECT_FALSE(project.autosize.maxR);
    ASSERT_TRUE(project.gravity);
    EXPECT_EQ(project.gravity->reserve, 0.1);
    // The project keeps the order of the file: index 0 is section 2, and index 1 is section 1,
    // which leaves the optional keys out.
    EXPECT_EQ(project.sections[1].note, "");
    EXPECT_TRUE(project.sections[1].fittings.Empty());
    EXPECT_FALSE(project.sections[1].maxVelocity);
    EXPECT_EQ(project.sections[0].maxVelocity, 3.5);
}

TEST(NetworkFile, ExpressionsUseTheFilesSeparatorWhateverTheUsers) {
    const NetworkProject project = ParseNetworkProject(kSparseWithUnknownKeys);
    NetworkCatalogues catalogues;
    // Section 1 sums 1500 m³/h. That is 13.3 m/s in 200 mm, over the file's limit of 4, and 2.1
    // m/s in 500 mm, hence the size "500". Section 2 has a typed size and needs no rectangular
    // catalogue.
    catalogues.round = {{0.2, 0}, {0.5, 0}};
    for (const char user : {'.', ','}) {
        const SeparatorGuard guard(user);
        // Created anew for each user separator, so that nothing compiled under the first one can
        // answer for the second.
        NetworkExpressions expressions;
        const NetworkResult result = CalculateNetwork(project, catalogues, expressions);
        ASSERT_TRUE(result.computed) << result.issues.front().text;
        // Results are ordered by id, unlike the file: index 1 is now section 2, with "1,5*1000" =
        // 1500 and "2,5" = 2.5.
        EXPECT_EQ(result.sections[1].Q, 1500);
        EXPECT_EQ(result.sections[1].L, 2.5);
        EXPECT_EQ(result.sections[0].sumKms, 0.5);
        EXPECT_EQ(result.sections[0].size, "500");
    }
}

TEST(NetworkFile, UnknownKeysAndFittingsSurviveALoadAndASave) {
    const NetworkProject project = ParseNetworkProject(kSparseWithUnknownKeys);
    const std::string saved = NetworkProjectText(project);
    // ordered_json keeps keys in the order of the text, so comparing "author" and "fittings"
    // covers the order of their keys too.
    const auto json = nlohmann::ordered_json::parse(saved);
    const auto original = nlohmann::ordered_json::parse(kSparseWithUnknownKeys);
    EXPECT_EQ(json["author"], original["author"]);
    EXPECT_EQ(json["air"]["humidity"], 40);
    EXPECT_EQ(json["sections"][0]["color"], "red");
    EXPECT_EQ(json["sections"][0]["fittings"], original["sections"][0]["fittings"]);
    // Expressions are written back as typed, not as their value, and with the file's own comma.
    EXPECT_EQ(json["sections"][0]["flow"], "1,5*1000");
    EXPECT_EQ(json["decimalSeparator"], ",");
    // The file left the reserve out; saving writes the default explicitly.
    EXPECT_EQ(json["gravity"]["reserve"], 0.1);
    // Reading the saved text again changes nothing more.
    EXPECT_EQ(NetworkProjectText(ParseNetworkProject(saved)), saved);
}

TEST(NetworkFile, MalformedFilesNameThePlace) {
    struct Case {
        const char* name;
        std::string text;
        const char* words;
    };
    // Far beyond the limit of 64 levels. Such a text has to end in an error message, not in
    // exhausting the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The short texts also fix the order of the checks. Version 2 is reported although "air" and
    // "sections" are missing, so a newer file is named as such before its content is judged, and a
    // bad separator is likewise reported before the missing "air".
    const Case cases[] = {
        {"empty", "", "строка 1, столбец 1: это не JSON"},
        {"truncated", kExample.substr(0, 120), "это не JSON"},
        {"not JSON", "format = flowsizer-network\n", "это не JSON"},
        {"error on a later line", "{\"format\": \"flowsizer-network\",\n \"version\": 1,,\n}",
         "строка 2, столбец"},
        {"deep nesting", deep, "вложенность глубже 64 уровней"},
        {"root is an array", "[1, 2]", "корень файла: ожидается объект, а не массив"},
        {"another format", R"({"format": "other", "version": 1})", "это не файл сети Flowsizer"},
        {"no format", R"({"version": 1})", "это не файл сети Flowsizer"},
        {"newer version", R"({"format": "flowsizer-network", "version": 2})",
         "более новой версией Flowsizer (версия формата 2)"},
        {"version zero", R"({"format": "flowsizer-network", "version": 0})",
         "version: версия формата 0 не существует"},
        {"version as text", R"({"format": "flowsizer-network", "version": "1"})",
         "version: ожидается целое число, а не строка"},
        {"bad separator",
         R"({"format": "flowsizer-network", "version": 1, "decimalSeparator": ";"})",
         "decimalSeparator: ожидается «.» или «,»"},
        {"no air", R"({"format": "flowsizer-network", "version": 1})", "нет ключа «air»"},
        // The parser alone stops at a NUL and would take the rest for nothing. The last line
        // of the example has 87 characters: the NUL is the 88th.
        {"NUL after the text", kExample + std::string(1, '\0') + "}",
         "строка 6, столбец 88: нулевой байт"},
        {"NUL alone after the text", kExample + std::string(1, '\0'), "нулевой байт"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Passed as std::string, so the length travels with the text and the NUL cases arrive
            // whole.
            ParseNetworkProject(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const ENetworkFileError& error) {
            // The table holds a part of each message; the full text is printed on a mismatch.
            EXPECT_NE(error.Message().find(c.words), std::string::npos) << error.Message();
        }
    }
}

// A section's rise is kept as typed; a section without one is written as before, so a
// project without rises keeps its old text. The gravity check's height may be left out.
TEST(NetworkFile, RisesKeptAndLeftOutWhenEmpty) {
    // The replaced lengths are those of the searched pieces: 15 characters for the gravity key
    // with its null, 11 for the pdop key with its value. Changing a piece means changing its
    // number.
    std::string text = kExample;
    text.replace(text.find(R"("gravity": null)"), 15, R"("gravity": {"tOut": 5})");
    text.replace(text.find(R"("pdop": "0")"), 11, R"("pdop": "0", "rise": "2*3")");
    const NetworkProject project = ParseNetworkProject(text);
    EXPECT_EQ(project.sections[0].rise, "2*3");
    // A height left out is read as 0, whereas tOut is required.
    EXPECT_EQ(project.gravity->height, 0);
    const auto saved = nlohmann::ordered_json::parse(NetworkProjectText(project));
    EXPECT_EQ(saved["sections"][0]["rise"], "2*3");
    // A rise does not raise the format version, so the number stays 1.
    EXPECT_EQ(saved["version"], 1);

    const auto plain =
        nlohmann::ordered_json::parse(NetworkProjectText(ParseNetworkProject(kExample)));
    EXPECT_FALSE(plain["sections"][0].contains("rise"));
}

// The note's title block is kept in "title", left out while empty so older files stay
// as they were; an older version keeps it as a key it does not know.
TEST(NetworkFile, TheTitleBlockIsReadWrittenAndLeftOutWhenEmpty) {
    EXPECT_FALSE(nlohmann::ordered_json::parse(NetworkProjectText(ParseNetworkProject(kExample)))
                     .contains("title"));
    // "stamp" is a key the title block does not know. It has to survive inside "title", just as
    // unknown keys do at the other levels, while "system" is left out and reads as empty.
    std::string text = kExample;
    text.replace(
        text.find(R"("gravity": null)"), 15,
        R"("gravity": null, "title": {"object": "Дом", "engineer": "Петров", "stamp": 1})");
    const NetworkProject project = ParseNetworkProject(text);
    EXPECT_EQ(project.title.object, "Дом");
    EXPECT_EQ(project.title.system, "");
    EXPECT_EQ(project.title.engineer, "Петров");
    const auto saved = nlohmann::ordered_json::parse(NetworkProjectText(project));
    EXPECT_EQ(saved["title"]["object"], "Дом");
    EXPECT_EQ(saved["title"]["stamp"], 1);
    const std::string object = R"("object": "Дом")";
    text.replace(text.find(object), object.size(), R"("object": 5)");
    // The inner catch compares the message and throws again, because EXPECT_THROW checks the type
    // but gives no access to the exception. Without the second throw the outer check would see no
    // exception and fail.
    EXPECT_THROW(
        {
            try {
                ParseNetworkProject(text);
            } catch (const ENetworkFileError& error) {
                EXPECT_EQ(error.Message(), "title.object: ожидается строка, а не число");
                throw;
            }
        },
        ENetworkFileError);
}

TEST(NetworkFile, WrongTypesNameTheKeyPath) {
    struct Case {
        const char* from;
        const char* to;
        const char* words;
    };
    // Each row swaps one piece of the example for another and names words the message must
    // contain. Replacements have to leave valid JSON, or the parser's error would come before the
    // type check; that is why the "sections" row moves the old array under the key "x". 1e999 is
    // the exception: it does not fit a double and is expected without a key path. In the rows on
    // repeated keys, equal keys in sibling objects are no repetition, and a nested value between
    // two equal keys must not hide the second one.
    const Case cases[] = {
        {R"("flow": "1000")", R"("flow": 1000)", "sections[0].flow: ожидается строка, а не число"},
        {R"("id": 1)", R"("id": 1.5)", "sections[0].id: ожидается целое число, а не число"},
        {R"("id": 1)", R"("id": 99999999999)", "sections[0].id: целое число вне"},
        {R"("next": null)", R"("next": "1")", "sections[0].next: ожидается целое число"},
        {R"("shape": "round")", R"("shape": "oval")", "sections[0].shape: ожидается «round»"},
        {R"("fittings": [])", R"("fittings": {})", "sections[0].fittings: ожидается массив"},
        {R"("pdop": "0")", R"("pdop": "0", "rise": 3)", "sections[0].rise: ожидается строка"},
        {R"("t": 20)", R"("t": "20")", "air.t: ожидается число, а не строка"},
        {R"("p": 990)", R"("p": 1e999)", "число вне допустимого диапазона"},
        {R"("tolerance": 0.1)", R"("tolerance": true)", "balance.tolerance: ожидается число"},
        {R"("maxR": null)", R"("maxR": [])", "autosize.maxR: ожидается число, а не массив"},
        {R"("gravity": null)", R"("gravity": 9)", "gravity: ожидается объект"},
        {R"("gravity": null)", R"("gravity": {"height": 9})", "gravity: нет ключа «tOut»"},
        {R"("length": "10", )", "", "sections[0]: нет ключа «length»"},
        {R"("sections": [)", R"("sections": 5, "x": [)", "sections: ожидается массив"},
        // A repeated key, even spelt with an escape, is named where it stands.
        {R"("id": 1)", R"("id": 1, "\u0069d": 2)", "sections[0]: ключ «id» повторяется"},
        {R"("version": 1,)", R"("version": 1, "version": 1,)",
         "корень файла: ключ «version» повторяется"},
        {R"("fittings": [])",
         R"("fittings": [{"code": "grille", "parameters": {"zeta": 1}}, {"code": "grille", )"
         R"("parameters": {"zeta": 1, "zeta": 2}}])",
         "sections[0].fittings[1].parameters: ключ «zeta» повторяется"},
        {R"("tolerance": 0.1)", R"("tolerance": 0.1, "x": [[1], {"t": 1}], "tolerance": 0.2)",
         "balance: ключ «tolerance» повторяется"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = kExample;
        const std::size_t at = text.find(c.from);
        // Stops when the example no longer holds the piece; replace would otherwise throw
        // out_of_range on npos.
        ASSERT_NE(at, std::string::npos);
        // The first occurrence is replaced, so a piece must be long enough to stand first where it
        // is meant.
        text.replace(at, std::string(c.from).size(), c.to);
        try {
            ParseNetworkProject(text);
            ADD_FAILURE() << "accepted";
        } catch (const ENetworkFileError& error) {
            EXPECT_NE(error.Message().find(c.words), std::string::npos) << error.Message();
        }
    }
}

TEST(NetworkFile, LoadAndSaveKeepTheOldFileOnFailure) {
    const TempFolder folder;
    const auto path = folder.Write("net.fsnet", kExample);
    NetworkProject project = LoadNetworkProject(path);
    // A changed note shows that the second load reads what was saved and not the text written at
    // the start.
    project.sections[0].note = "приточная";
    SaveNetworkProject(path, project);
    EXPECT_EQ(LoadNetworkProject(path).sections[0].note, "приточная");

    const std::string before = folder.Read("net.fsnet");
    // The folder "missing" does not exist, and saving is expected to fail instead of creating it.
    EXPECT_THROW(SaveNetworkProject(folder.Path() / "missing" / "net.fsnet", project),
                 ENetworkFileError);
    EXPECT_EQ(folder.Read("net.fsnet"), before);

    try {
        LoadNetworkProject(folder.Path() / "none.fsnet");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const ENetworkFileError& error) {
        EXPECT_NE(error.Message().find("none.fsnet"), std::string::npos) << error.Message();
    }

    // A file of 100 MB is refused by its size, before anything is read.
    const auto huge = folder.Write("huge.fsnet", "");
    // 100 << 20 is 104857600 bytes. resize_file extends the empty file with zeros, so the test
    // never builds a text of that size in memory.
    std::filesystem::resize_file(huge, std::uintmax_t{100} << 20);
    try {
        LoadNetworkProject(huge);
        ADD_FAILURE() << "loaded a huge file";
    } catch (const ENetworkFileError& error) {
        EXPECT_NE(error.Message().find("huge.fsnet"), std::string::npos) << error.Message();
    }

    const auto broken = folder.Write("broken.fsnet", "{\"format\": ");
    try {
        LoadNetworkProject(broken);
        ADD_FAILURE() << "loaded a broken file";
    } catch (const ENetworkFileError& error) {
        // The position found by the parser follows directly after the file name, so the message
        // leads to both.
        EXPECT_NE(error.Message().find("broken.fsnet: строка 1"), std::string::npos)
            << error.Message();
    }
}

// The network's files speak Russian about what went wrong, and name the file.
TEST(NetworkFile, FailuresNameTheFileAndTheCauseInRussian) {
    const TempFolder folder;
    const std::filesystem::path dir = folder.Path();
    std::filesystem::create_directory(dir / "folder.fsnet");
    // Each link points to the other, so following either never reaches a file. A link can be
    // created before its target exists, which is what lets the first one be made.
    std::filesystem::create_symlink(dir / "b.fsnet", dir / "a.fsnet");
    std::filesystem::create_symlink(dir / "a.fsnet", dir / "b.fsnet");
    // Loaded from a good file, so that in the save cases below the target is the sole reason to
    // fail.
    const NetworkProject project = LoadNetworkProject(folder.Write("net.fsnet", kExample));
    struct Case {
        std::string what;
        std::function<void()> run;
        std::string message;
    };
    // The lambdas hold references to dir and project, both of which outlive the table. The same
    // cause gives the same words for loading and saving, as the folder and missing path cases
    // show.
    const std::vector<Case> cases = {
        {"missing", [&] { LoadNetworkProject(dir / "none.fsnet"); },
         (dir / "none.fsnet").string() + ": нет такого файла или папки"},
        {"a folder", [&] { LoadNetworkProject(dir / "folder.fsnet"); },
         (dir / "folder.fsnet").string() + ": это папка, а не файл"},
        {"a link loop", [&] { LoadNetworkProject(dir / "a.fsnet"); },
         (dir / "a.fsnet").string() + ": символические ссылки образуют петлю"},
        {"saved over a folder", [&] { SaveNetworkProject(dir / "folder.fsnet", project); },
         (dir / "folder.fsnet").string() + ": это папка, а не файл"},
        {"saved into no folder", [&] { SaveNetworkProject(dir / "no" / "x.fsnet", project); },
         (dir / "no" / "x.fsnet").string() + ": нет такого файла или папки"},
    };
    for (const Case& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ENetworkFileError& error) {
            // Compared in full: the path as passed in, a colon, then the cause, with no system
            // text added.
            EXPECT_EQ(error.Message(), c.message) << c.what;
        }
    }
}

} // namespace
} // namespace flowsizer
