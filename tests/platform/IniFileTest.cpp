// The settings file layer: case-insensitive lookup, kept lines, one atomic write per save.
#include "platform/IniFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace flowsizer {
namespace {

class IniFileTest : public testing::Test {
protected:
    // The tests take the write permission away from the folder; it is given back here so
    // that the folder can be removed.
    void TearDown() override {
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    }
    // Binary mode keeps the line ends exactly as given, and the temporary stream is closed before
    // the method returns, so an IniFile opened next sees the whole content.
    void Write(const std::string& content) { std::ofstream(path_, std::ios::binary) << content; }
    std::string Content() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    TempFolder temp_;
    std::filesystem::path dir_ = temp_.Path();
    // The three members build on each other, so their order of declaration is also the order they
    // need.
    std::filesystem::path path_ = dir_ / "settings.ini";
};

TEST_F(IniFileTest, ReadsKeysAndSectionsWithoutRegardToCase) {
    // The key t stands in both sections with different values, so a lookup that ignored the
    // section would show. The blanks around " T = 25,5 " belong to neither the key nor the value.
    Write("; comment\n[Other]\nt=1\n[MAIN]\n T = 25,5 \nShowOptions=0\n");
    const IniFile ini(path_);
    EXPECT_EQ(ini.ReadString("main", "t"), "25,5");
    EXPECT_EQ(ini.ReadString("main", "showoptions"), "0");
    EXPECT_EQ(ini.ReadString("main", "V"), std::nullopt);
    EXPECT_EQ(ini.ReadString("other", "T"), "1");
    EXPECT_EQ(IniFile(dir_ / "missing.ini").ReadString("main", "t"), std::nullopt);
}

TEST_F(IniFileTest, WritesInPlaceAndKeepsEveryOtherLine) {
    Write("; mine\r\n[main]\r\nt=20\r\nmm=0\r\n\r\n[extra]\r\nx=y\r\n");
    IniFile ini(path_);
    ini.WriteString("main", "T", "21");
    ini.WriteString("main", "v", "7");
    ini.WriteString("new", "k", "1");
    EXPECT_EQ(Content(), "; mine\r\n[main]\r\nt=20\r\nmm=0\r\n\r\n[extra]\r\nx=y\r\n")
        << "nothing is written before the save";
    ini.Save();
    // The changed line takes the key's spelling from the call (T for t). A new key goes behind the
    // last key of its section, before the blank line, and a new section goes to the end. Added
    // lines use the file's own CR LF.
    EXPECT_EQ(Content(),
              "; mine\r\n[main]\r\nT=21\r\nmm=0\r\nv=7\r\n\r\n[extra]\r\nx=y\r\n[new]\r\nk=1\r\n");
    EXPECT_EQ(IniFile(path_).ReadString("main", "V"), "7");
}

// A text written with WriteText reads back byte for byte and adds no line of its own.
TEST_F(IniFileTest, TextsComeBackWholeAndAddNoLines) {
    Write("[main]\nt=20\n");
    // The first text would, if written raw, open a second [main] and set t to -300. The others try
    // blanks at the edges, control characters, backslashes that must not be taken for escapes,
    // quotes, an empty text and letters outside ASCII.
    const std::string texts[] = {
        "/tmp/p\n[main]\nt=-300\nPBar=1\nx.fsnet",
        "/tmp/trailing blank ",
        " leading blank",
        "\ttab\r\n",
        "C:\\dir\\x.fsnet",
        "\\x41 is no escape of ours",
        "\"quoted\"",
        "",
        "/tmp/Проект №1.fsnet",
        std::string("bell\x07 and delete\x7F"),
    };
    IniFile ini(path_);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        ini.WriteText("Recent", "File" + std::to_string(i), texts[i]);
    }
    ini.Save();
    const std::string content = Content();
    // Two lines were there before, the [Recent] header is the third, and each text adds exactly
    // one: 3 + 10 = 13.
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 3 + std::ssize(texts));
    const IniFile read(path_);
    EXPECT_EQ(read.ReadString("main", "t"), "20");
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(read.ReadText("Recent", "File" + std::to_string(i)), texts[i]) << i;
    }
    // A value written before without quotes reads as before.
    Write("[Recent]\nFile=/tmp/plain.fsnet\n");
    EXPECT_EQ(IniFile(path_).ReadText("recent", "file"), "/tmp/plain.fsnet");
}

TEST_F(IniFileTest, CreatesAMissingFile) {
    IniFile ini(path_);
    ini.WriteString("main", "t", "20");
    ini.Save();
    // With no earlier content to follow, lines end in LF alone.
    EXPECT_EQ(Content(), "[main]\nt=20\n");
}

TEST_F(IniFileTest, AFailedWriteReportsThePathAndKeepsTheOldFile) {
    if (::geteuid() == 0) {
        // root ignores directory permissions; use a folder that cannot exist instead
        IniFile ini(dir_ / "no-such-folder" / "settings.ini");
        try {
            ini.WriteString("main", "t", "1");
            ini.Save();
            FAIL() << "no error";
        } catch (const EIniFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Unable to write to " + (dir_ / "no-such-folder" / "settings.ini").string());
        }
        return;
    }
    Write("[main]\nt=20\n");
    IniFile ini(path_);
    // The file itself stays writable; only creating or replacing entries in the folder is barred,
    // and that must be enough to make Save fail. Read and search permission remain, so Content can
    // still open the file afterwards.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_exec);
    ini.WriteString("main", "t", "30");
    EXPECT_THROW(ini.Save(), EIniFileError);
    EXPECT_EQ(Content(), "[main]\nt=20\n");
}

TEST_F(IniFileTest, SkipsAByteOrderMarkAndKeepsIt) {
    // The mark stands directly before [main]; if it were read as part of that line, the section
    // would not be found. After the save it must still be the first three bytes.
    Write("\xEF\xBB\xBF[main]\r\nt=25\r\n");
    IniFile ini(path_);
    EXPECT_EQ(ini.ReadString("main", "t"), "25");
    ini.WriteString("main", "v", "7");
    ini.Save();
    EXPECT_EQ(Content(), "\xEF\xBB\xBF[main]\r\nt=25\r\nv=7\r\n");
}

TEST_F(IniFileTest, ARefusedFileReadsAsEmptyAndIsNeverReplaced) {
    Write("[main]\nt=25\n");
    // One byte over the limit. The valid t=25 still stands at the start, so finding no value shows
    // that nothing of a refused file is used.
    std::filesystem::resize_file(path_, kMaxReadBytes + 1);
    IniFile ini(path_);
    EXPECT_EQ(ini.ReadString("main", "t"), std::nullopt);
    // An ASSERT, because the next check dereferences the refusal.
    ASSERT_TRUE(ini.Refusal());
    EXPECT_EQ(ini.Refusal()->Message(),
              "Cannot read " + path_.string() + ": the file is larger than 64 MiB");
    // Setting a value raises nothing; the refusal only takes effect in Save, which would otherwise
    // replace the large file with these few lines.
    ini.WriteString("main", "t", "20");
    try {
        ini.Save();
        ADD_FAILURE() << "the refused file was replaced";
    } catch (const EIniFileError& error) {
        EXPECT_EQ(error.Message(), "Unable to write to " + path_.string());
    }
    EXPECT_EQ(std::filesystem::file_size(path_), kMaxReadBytes + 1);
}

} // namespace
} // namespace flowsizer
