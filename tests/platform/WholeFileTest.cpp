// Reading and replacing whole files: what is refused, what a save keeps, what it never follows.
#include "platform/WholeFile.h"

#include "support/OrdinaryUser.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace flowsizer {
namespace {

namespace fs = std::filesystem;

// Exercises ReadWholeFile and ReplaceFileContent on real files, links, pipes and devices in
// temporary folders, then looks at what is left on disk: content, names, permission bits and
// owners. ExpectRefused runs an action that must throw EFileRefused with exactly the given
// message; an exception of another type passes through and fails the test. Cases that depend on
// permissions run the save as an ordinary user, because root passes permission checks, and cases
// that need files of other owners are skipped or shortened without root.
void ExpectRefused(const std::function<void()>& action, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "nothing was refused";
    } catch (const EFileRefused& error) {
        EXPECT_EQ(error.Message(), message);
    }
}

// Uses lstat, so a symbolic link is described itself and not the file it points at. On failure the
// test is marked failed and the zeroed structure is returned.
struct stat StatOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

TEST(ReadWholeFile, RefusesPipesAndDevicesAtOnce) {
    // Opening a pipe for reading normally blocks until a writer appears, and /dev/zero never ends,
    // so a reader that did not refuse them early would hang the test or read without end.
    const TempFolder folder;
    const fs::path pipe = folder.Path() / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const fs::path linkToZero = folder.Path() / "zero.txt";
    fs::create_symlink("/dev/zero", linkToZero);
    for (const fs::path& path : {pipe, fs::path("/dev/zero"), linkToZero, fs::path("/dev/null")}) {
        SCOPED_TRACE(path);
        // The message holds the path as the caller gave it: for the link that is zero.txt, not
        // /dev/zero.
        ExpectRefused([&] { ReadWholeFile(path); },
                      "Cannot read " + path.string() + ": not a regular file");
    }
}

TEST(ReadWholeFile, RefusesAFileAboveTheCap) {
    const TempFolder folder;
    const fs::path huge = folder.Write("huge.txt", "");
    // One byte above the cap is enough to be refused.
    fs::resize_file(huge, kMaxReadBytes + 1); // sparse: takes no room
    ExpectRefused([&] { ReadWholeFile(huge); },
                  "Cannot read " + huge.string() + ": the file is larger than 64 MiB");

    const fs::path small = folder.Write("small.txt", std::string(3 << 20, 'x'));
    // A file exactly as long as the cap is still accepted: 3 << 20 is 3145728 bytes on both sides.
    EXPECT_EQ(ReadWholeFile(small, 3 << 20).size(), std::size_t{3} << 20)
        << "the cap itself is read";
    // The cap is now 3145727 bytes, one short of 3 MiB, and the message rounds it down to whole
    // MiB, hence 2.
    ExpectRefused([&] { ReadWholeFile(small, (3 << 20) - 1); },
                  "Cannot read " + small.string() + ": the file is larger than 2 MiB");
}

TEST(ReadWholeFile, ReadsThroughALinkAndReportsAMissingFile) {
    const TempFolder folder;
    // The explicit length 5 is needed because the literal contains a NUL, at which a plain C
    // string would end. The bytes also show that the CR LF pair is not converted.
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
    // The victim lives in a second folder, so the listing of the first shows only what the save
    // did beside its target.
    const TempFolder folder;
    const TempFolder elsewhere;
    const fs::path victim = elsewhere.Write("victim", "precious");
    const fs::path target = folder.Write("settings.ini", "old");
    // The names earlier versions chose, and leftovers of crashed saves.
    const std::string pid = std::to_string(::getpid());
    // Each planted link bears a name a save might pick for its temporary file. Opening one of them
    // and following it would overwrite the victim.
    fs::create_symlink(victim, folder.Path() / ("settings.ini.tmp" + pid));
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::create_symlink(victim, folder.Path() / (".settings.ini." + pid + "." +
                                                    std::to_string(attempt) + ".tmp"));
    }
    // Taken after planting, so the later comparison catches both a forgotten temporary file and a
    // removed link.
    const std::set<std::string> before = folder.Names();

    ReplaceFileContent(target, "new");

    EXPECT_EQ(folder.Read("settings.ini"), "new");
    EXPECT_EQ(elsewhere.Read("victim"), "precious");
    EXPECT_EQ(folder.Names(), before) << "no temporary is left, no planted link removed";
}

TEST(ReplaceFileContent, KeepsALinkAndWritesItsTarget) {
    struct Case {
        const char* name;
        // Creates the link to the real file in the folder and returns the path to save through.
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
             // A relative target is resolved from the folder that holds the link, so this climbs
             // out of it and down into the other one. It works because both temporary folders have
             // the same parent.
             fs::create_symlink(fs::path("..") / real.parent_path().filename() / real.filename(),
                                folder.Path() / "link");
             return folder.Path() / "link";
         }},
        {"chain of two",
         [](const TempFolder& folder, const fs::path& real) {
             fs::create_symlink(real, folder.Path() / "second");
             // The first link names the second one relatively, so reaching the real file takes two
             // steps, the first of them inside the link's own folder.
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
        // The real file's folder is checked too: no temporary file may remain beside the target.
        EXPECT_EQ(other.Names(), std::set<std::string>{"real.ini"});
    }
}

TEST(ReplaceFileContent, CreatesTheMissingTargetOfALink) {
    const TempFolder folder;
    // The link dangles at first. Its relative target has to be created in the link's folder, not
    // in the process's current directory.
    fs::create_symlink("Duct.txt", folder.Path() / "link.txt");
    ReplaceFileContent(folder.Path() / "link.txt", "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.Path() / "link.txt")));
    EXPECT_EQ(folder.Read("Duct.txt"), "new");
}

TEST(ReplaceFileContent, KeepsThePermissionBits) {
    const TempFolder folder;
    // The list mixes modes narrower and wider than a usual umask leaves, so a save that merely
    // created a new file with default bits would fail on some of them.
    for (const mode_t mode : {0600, 0640, 0660, 0604, 0755}) {
        SCOPED_TRACE(mode);
        const fs::path file = folder.Write("file", "old");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ReplaceFileContent(file, "new");
        // The mask 07777 drops the file type from st_mode and keeps the permission, set-id and
        // sticky bits.
        EXPECT_EQ(StatOf(file).st_mode & 07777, mode);
        EXPECT_EQ(folder.Read("file"), "new");
    }
    // The umask belongs to the whole process, so it is put back before the check. With 022 the new
    // file gets 0666 & ~022 = 0644.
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
    // The test runs as root, so a file newly created by the save would belong to root unless the
    // old owner were given back.
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    ReplaceFileContent(file, "new");
    EXPECT_EQ(StatOf(file).st_uid, kNobody);
    EXPECT_EQ(StatOf(file).st_gid, kNobody);
}

// A shared folder: the user may write the file but not the folder that holds it.
class SharedFolder : public testing::Test {
protected:
    // Mode 0555 on the folder stops an ordinary user from creating or renaming anything in it, so
    // no temporary file can be put beside the target. It is set last, after both files exist.
    void SetUp() override {
        // The old content is longer than "new", so a rewrite in place that did not shorten the
        // file would leave a visible tail.
        writable_ = folder_.Write("shared.ini", "old content that is longer");
        readOnly_ = folder_.Write("readonly.ini", "kept");
        ::chmod(writable_.c_str(), 0666);
        ::chmod(readOnly_.c_str(), 0444);
        ::chmod(folder_.Path().c_str(), 0555);
    }
    // Gives back write permission on the folder, without which its entries cannot be removed by an
    // ordinary user.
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

// A save killed at any moment of the in-place rewrite leaves the old content, the new one,
// or the new one's beginning over the rest of the old: never a byte of neither (the room
// used to be reserved by length, which showed NUL bytes). Kills fall at random moments;
// only that promise is checked, after each.
TEST_F(SharedFolder, AKilledRewriteInPlaceLeavesNoByteOfNeitherContent) {
    // Each content is a single repeated letter, so any byte can be attributed to one of them. The
    // new one is 1 MiB longer, so the rewrite both overwrites and extends the file.
    const std::string oldContent(3 << 20, 'o');
    const std::string newContent(4 << 20, 'n');
    // The fixed seed repeats the same delays in each run, though the point a kill reaches still
    // depends on scheduling.
    std::mt19937 random(29);
    for (int kill = 0; kill < 30; ++kill) {
        // The braces destroy the stream, and so flush and close the file, before the fork.
        SCOPED_TRACE(kill);
        { std::ofstream(writable_, std::ios::binary | std::ios::trunc) << oldContent; }
        const pid_t child = ::fork();
        if (child == 0) {
            // Root could write to the folder and would not be confined to the rewrite in place, so
            // the child drops its rights first. Groups go before the user, since after setuid it
            // may no longer change them. If any step fails, the child saves nothing.
            const bool ordinary =
                ::geteuid() != 0 ||
                (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
            // No exception may leave the child, or it would carry on as a second copy of the test
            // program. For the same reason it ends with _exit, which runs no exit handlers and
            // flushes no inherited buffers.
            try {
                if (ordinary) {
                    ReplaceFileContent(writable_, newContent);
                }
            } catch (...) {
            }
            ::_exit(0);
        }
        // The delay is 0 to 19999 microseconds. The child is then waited for, so nothing writes to
        // the file while it is read.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string left = folder_.Read("shared.ini");
        // The leading run of 'n' is what the save managed to write; without any other byte it is
        // the whole file.
        const std::size_t newPart = left.find_first_not_of('n');
        const std::size_t written = newPart == std::string::npos ? left.size() : newPart;
        const bool isOld = left == oldContent;
        const bool isNew = left == newContent;
        // Old length kept, new bytes first and only old ones after them: for example 1 MiB of 'n'
        // and then 2 MiB of 'o'. A NUL byte ends the run of 'n' and is not an 'o', so it fails
        // here.
        const bool newOverOld = written <= oldContent.size() && left.size() == oldContent.size() &&
                                left.find_first_not_of('o', written) == std::string::npos;
        // Past the old length the file may only grow by new bytes, so it must be all 'n' and at
        // most 4 MiB long.
        const bool newBeyondOld = left.size() <= newContent.size() && written == left.size();
        EXPECT_TRUE(isOld || isNew || newOverOld || newBeyondOld)
            << "length " << left.size() << ", new bytes " << written;
    }
}

// Temporary files of our pattern left by killed saves of this file are removed by its next
// save; a link, a file of another pattern, a temporary file a live save holds and one of
// another user stay.
TEST(ReplaceFileContent, RemovesItsOwnLeftoverTemporariesOnly) {
    const TempFolder folder;
    const fs::path target = folder.Write("project.fsnet", "old");
    // The pattern is a dot, the target's name, 16 lowercase hexadecimal digits and .tmp. The names
    // further down each break one part of it: uppercase digits, a trailing tilde, another target.
    folder.Write(".project.fsnet.0123456789abcdef.tmp", "killed save");
    folder.Write(".project.fsnet.fedcba9876543210.tmp", "another killed save");
    folder.Write(".project.fsnet.0123456789ABCDEF.tmp", "not our pattern");
    folder.Write(".project.fsnet.0123456789abcdef.tmp~", "not our pattern");
    folder.Write(".other.fsnet.0123456789abcdef.tmp", "another file's");
    const fs::path held = folder.Write(".project.fsnet.1111111111111111.tmp", "a live save");
    fs::create_symlink(target, folder.Path() / ".project.fsnet.2222222222222222.tmp");
    // The expectation is everything present before the save, less the two abandoned files.
    std::set<std::string> kept = folder.Names();
    kept.erase(".project.fsnet.0123456789abcdef.tmp");
    kept.erase(".project.fsnet.fedcba9876543210.tmp");
    // Giving a file to another user needs root, so without it this part is left out and the rest
    // is still checked.
    if (::geteuid() == 0) {
        const fs::path foreign = folder.Write(".project.fsnet.3333333333333333.tmp", "nobody's");
        ASSERT_EQ(::chown(foreign.c_str(), kNobody, kNobody), 0);
        kept.insert(foreign.filename().string());
    }
    // flock works on a descriptor opened just for reading. The lock lasts until the descriptor is
    // closed, which must therefore come after the save.
    const int fd = ::open(held.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    // A lock of another open file conflicts even within one process, as one of another
    // program's save would.
    ReplaceFileContent(target, "new");
    ::close(fd);
    EXPECT_EQ(folder.Read("project.fsnet"), "new");
    EXPECT_EQ(folder.Names(), kept);
}

// A link another user planted in a sticky folder that everyone may write (a shared /tmp) is
// not followed, as the kernel's fs.protected_symlinks would not: the save would overwrite
// the file it points at, here one of the user's own. The user's own link there and the
// folder owner's are followed. Needs root to give the link and the folder other owners.
TEST(ReplaceFileContent, RefusesAnotherUsersLinkInASharedStickyFolder) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can make links of other users for this test";
    }
    // This owner has to differ from kNobody, who saves, and from 0, who owns the folder, since
    // links of those two are followed.
    constexpr uid_t kPlanter = 65533;
    const TempFolder folder;
    // The ordinary user must be able to pass through the outer folder to reach the shared one and
    // the victim.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    const fs::path shared = folder.Path() / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const fs::path victim = folder.Write("victim.csv", "precious");
    // The saving user owns the victim and could write it directly, so only the check of the link's
    // owner can cause the refusal.
    ASSERT_EQ(::chown(victim.c_str(), kNobody, kNobody), 0);
    struct Link {
        const char* name;
        uid_t owner;
        bool followed;
    };
    // The refused link comes first, while the victim still holds its original content; the
    // followed ones then overwrite it in turn.
    for (const Link link : {Link{"planted.csv", kPlanter, false}, Link{"own.csv", kNobody, true},
                            Link{"folder-owners.csv", 0, true}}) {
        SCOPED_TRACE(link.name);
        const fs::path path = shared / link.name;
        fs::create_symlink(victim, path);
        // lchown changes the link itself; chown would follow it and give away the victim.
        ASSERT_EQ(::lchown(path.c_str(), link.owner, link.owner), 0);
        // An empty text means that the save must succeed.
        const std::string expected = link.followed
                                         ? ""
                                         : "Cannot write " + path.string() +
                                               ": the symbolic link " + path.string() +
                                               " belongs to another user in a shared folder and is "
                                               "not followed";
        EXPECT_TRUE(AsOrdinaryUser([&] {
            try {
                // The content names the link, so a followed save cannot be mistaken for the one
                // before it.
                ReplaceFileContent(path, std::string("by ") + link.name);
                return expected.empty();
            } catch (const EFileRefused& error) {
                return error.Message() == expected;
            }
        }));
        EXPECT_EQ(folder.Read("victim.csv"),
                  link.followed ? std::string("by ") + link.name : "precious");
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
    }
}

TEST(ReplaceFileContent, RefusesAPipeAndKeepsIt) {
    const TempFolder folder;
    const fs::path pipe = folder.Path() / "settings.ini";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    fs::create_symlink("settings.ini", folder.Path() / "link.ini");
    // The pipe is tried directly and through a link; the message names the path that was given,
    // not the resolved one.
    for (const fs::path& path : {pipe, folder.Path() / "link.ini"}) {
        SCOPED_TRACE(path);
        ExpectRefused([&] { ReplaceFileContent(path, "new"); },
                      "Cannot write " + path.string() + ": not a regular file");
    }
    // Replacing by rename would turn the pipe into a regular file, so its type is checked as well
    // as the names.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.Path() / "link.ini")));
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"link.ini", "settings.ini"}));
}

} // namespace
} // namespace flowsizer
