// Reading and replacing whole files: what is refused, what a save keeps, what it never follows.
#include "platform/WholeFile.h"

#include "support/OrdinaryUser.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace flowsizer {
namespace {

namespace fs = std::filesystem;

void ExpectRefused(const std::function<void()>& action, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "nothing was refused";
    } catch (const EFileRefused& error) {
        EXPECT_EQ(error.Message(), message);
    }
}

struct stat StatOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

TEST(ReadWholeFile, RefusesPipesAndDevicesAtOnce) {
    const TempFolder folder;
    const fs::path pipe = folder.Path() / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const fs::path linkToZero = folder.Path() / "zero.txt";
    fs::create_symlink("/dev/zero", linkToZero);
    for (const fs::path& path : {pipe, fs::path("/dev/zero"), linkToZero, fs::path("/dev/null")}) {
        SCOPED_TRACE(path);
        ExpectRefused([&] { ReadWholeFile(path); },
                      "Cannot read " + path.string() + ": not a regular file");
    }
}

TEST(ReadWholeFile, RefusesAFileAboveTheCap) {
    const TempFolder folder;
    const fs::path huge = folder.Write("huge.txt", "");
    fs::resize_file(huge, kMaxReadBytes + 1); // sparse: takes no room
    ExpectRefused([&] { ReadWholeFile(huge); },
                  "Cannot read " + huge.string() + ": the file is larger than 64 MiB");

    const fs::path small = folder.Write("small.txt", std::string(3 << 20, 'x'));
    EXPECT_EQ(ReadWholeFile(small, 3 << 20).size(), std::size_t{3} << 20)
        << "the cap itself is read";
    ExpectRefused([&] { ReadWholeFile(small, (3 << 20) - 1); },
                  "Cannot read " + small.string() + ": the file is larger than 2 MiB");
}

TEST(ReadWholeFile, ReadsThroughALinkAndReportsAMissingFile) {
    const TempFolder folder;
    folder.Write("real.txt", std::string("a\0b\r\n", 5));
    fs::create_symlink("real.txt", folder.Path() / "link.txt");
    EXPECT_EQ(ReadWholeFile(folder.Path() / "link.txt"), std::string("a\0b\r\n", 5));
    try {
        ReadWholeFile(folder.Path() / "missing.txt");
        ADD_FAILURE() << "a missing file was read";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.Message(), "The specified file was not found");
    }
}

TEST(ReplaceFileContent, FollowsNoPlantedLinkAndNoStaleTemporary) {
    const TempFolder folder;
    const TempFolder elsewhere;
    const fs::path victim = elsewhere.Write("victim", "precious");
    const fs::path target = folder.Write("settings.ini", "old");
    // The names earlier versions chose, and leftovers of crashed saves.
    const std::string pid = std::to_string(::getpid());
    fs::create_symlink(victim, folder.Path() / ("settings.ini.tmp" + pid));
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::create_symlink(victim, folder.Path() / (".settings.ini." + pid + "." +
                                                    std::to_string(attempt) + ".tmp"));
    }
    const std::set<std::string> before = folder.Names();

    ReplaceFileContent(target, "new");

    EXPECT_EQ(folder.Read("settings.ini"), "new");
    EXPECT_EQ(elsewhere.Read("victim"), "precious");
    EXPECT_EQ(folder.Names(), before) << "no temporary is left, no planted link removed";
}

TEST(ReplaceFileContent, KeepsALinkAndWritesItsTarget) {
    struct Case {
        const char* name;
        std::function<fs::path(const TempFolder& folder, const fs::path& real)> makeLink;
    };
    const Case cases[] = {
        {"absolute",
         [](const TempFolder& folder, const fs::path& real) {
             fs::create_symlink(real, folder.Path() / "link");
             return folder.Path() / "link";
         }},
        {"relative",
         [](const TempFolder& folder, const fs::path& real) {
             fs::create_symlink(fs::path("..") / real.parent_path().filename() / real.filename(),
                                folder.Path() / "link");
             return folder.Path() / "link";
         }},
        {"chain of two",
         [](const TempFolder& folder, const fs::path& real) {
             fs::create_symlink(real, folder.Path() / "second");
             fs::create_symlink("second", folder.Path() / "link");
             return folder.Path() / "link";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const TempFolder other;
        const fs::path real = other.Write("real.ini", "old");
        const fs::path link = c.makeLink(folder, real);
        ReplaceFileContent(link, "new");
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        EXPECT_EQ(other.Read("real.ini"), "new");
        EXPECT_EQ(other.Names(), std::set<std::string>{"real.ini"});
    }
}

TEST(ReplaceFileContent, CreatesTheMissingTargetOfALink) {
    const TempFolder folder;
    fs::create_symlink("Duct.txt", folder.Path() / "link.txt");
    ReplaceFileContent(folder.Path() / "link.txt", "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.Path() / "link.txt")));
    EXPECT_EQ(folder.Read("Duct.txt"), "new");
}

TEST(ReplaceFileContent, KeepsThePermissionBits) {
    const TempFolder folder;
    for (const mode_t mode : {0600, 0640, 0660, 0604, 0755}) {
        SCOPED_TRACE(mode);
        const fs::path file = folder.Write("file", "old");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ReplaceFileContent(file, "new");
        EXPECT_EQ(StatOf(file).st_mode & 07777, mode);
        EXPECT_EQ(folder.Read("file"), "new");
    }
    const mode_t mask = ::umask(022);
    ReplaceFileContent(folder.Path() / "created", "new");
    ::umask(mask);
    EXPECT_EQ(StatOf(folder.Path() / "created").st_mode & 07777, 0644u)
        << "a new file gets what the umask leaves of 666";
}

TEST(ReplaceFileContent, KeepsTheOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser may give a file to someone else";
    }
    const TempFolder folder;
    const fs::path file = folder.Write("file", "old");
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    ReplaceFileContent(file, "new");
    EXPECT_EQ(StatOf(file).st_uid, kNobody);
    EXPECT_EQ(StatOf(file).st_gid, kNobody);
}

// A shared folder: the user may write the file but not the folder that holds it.
class SharedFolder : public testing::Test {
protected:
    void SetUp() override {
        writable_ = folder_.Write("shared.ini", "old content that is longer");
        readOnly_ = folder_.Write("readonly.ini", "kept");
        ::chmod(writable_.c_str(), 0666);
        ::chmod(readOnly_.c_str(), 0444);
        ::chmod(folder_.Path().c_str(), 0555);
    }
    void TearDown() override { ::chmod(folder_.Path().c_str(), 0700); }

    TempFolder folder_;
    fs::path writable_;
    fs::path readOnly_;
};

TEST_F(SharedFolder, AWritableFileIsRewrittenInPlace) {
    const fs::path file = writable_;
    EXPECT_TRUE(AsOrdinaryUser([&file] {
        ReplaceFileContent(file, "new");
        return true;
    }));
    EXPECT_EQ(folder_.Read("shared.ini"), "new");
    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"readonly.ini", "shared.ini"}));
}

TEST_F(SharedFolder, AFileTheUserMayNotWriteIsRefused) {
    const fs::path file = readOnly_;
    EXPECT_TRUE(AsOrdinaryUser([&file] {
        try {
            ReplaceFileContent(file, "new");
            return false;
        } catch (const EInOutError& error) {
            return error.Message() == "File access denied";
        }
    }));
    EXPECT_EQ(folder_.Read("readonly.ini"), "kept");
}

TEST(ReplaceFileContent, RefusesAPipeAndKeepsIt) {
    const TempFolder folder;
    const fs::path pipe = folder.Path() / "settings.ini";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    fs::create_symlink("settings.ini", folder.Path() / "link.ini");
    for (const fs::path& path : {pipe, folder.Path() / "link.ini"}) {
        SCOPED_TRACE(path);
        ExpectRefused([&] { ReplaceFileContent(path, "new"); },
                      "Cannot write " + path.string() + ": not a regular file");
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.Path() / "link.ini")));
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"link.ini", "settings.ini"}));
}

} // namespace
} // namespace flowsizer
