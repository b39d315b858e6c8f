/*
 * Checks that a save either takes effect as a whole or leaves the old text, when the disk is full,
 * the file is unreadable, links are involved, others save too or the process is killed. Tests that
 * change limits or users do so in a child process, which reports through its exit code.
 */
#include "platform/posix/disk_file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace vorpla {
namespace {

namespace fs = std::filesystem;

struct DiskFileTest : testing::Test {
    ~DiskFileTest() override { fs::remove_all(folder); }

    std::string text() { return {std::istreambuf_iterator(*file.open()), {}}; }
    bool save(const std::string& next) {
        return file.replace([&](std::istream&) { return next; });
    }

    // The process number keeps test runs at the same time out of each other's folder. The folder
    // `new` does not exist yet, so the first save has to create it.
    fs::path folder = fs::temp_directory_path() / ("vorpla-test-" + std::to_string(getpid()));
    fs::path path = folder / "new" / "store";
    DiskFile file{path};
};

TEST_F(DiskFileTest, AFailingWriteLosesNothing) {
    EXPECT_EQ(text(), "");
    ASSERT_TRUE(save("sohigh=9\n"));
    const auto writeToAFullDisk = [&] {
        const rlimit fourBytes{4, 4};
        // Without this the signal for an oversized file would end the process; ignored, it lets
        // the write fail instead. The limit of 4 bytes is less than the 10 to be saved.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fourBytes);
        _exit(save("sohigh=10\n") ? 1 : 0);
    };
    EXPECT_EXIT(writeToAFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(text(), "sohigh=9\n");
}

TEST_F(DiskFileTest, AFileThatCannotBeReadIsKeptAndThatIsToldOnce) {
    ASSERT_TRUE(save("sohigh=9\n"));
    // The folder is open to everybody, so that only the file itself stands in the way.
    fs::permissions(path.parent_path(), fs::perms::all);
    fs::permissions(path, fs::perms::none);
    const auto saveTwiceAsAnOrdinaryUser = [&] {
        constexpr uid_t nobody = 65534;
        // Root may read any file, so the child gives up that right first.
        if (getuid() == 0 && setuid(nobody) != 0) _exit(2);
        // The second save runs only if the first fails, and 0 means that both did. The message
        // must still appear once.
        _exit(save("musicon=0\n") || save("musicon=1\n") ? 1 : 0);
    };
    EXPECT_EXIT(saveTwiceAsAnOrdinaryUser(), testing::ExitedWithCode(0),
                testing::Eq("vorpla: cannot save " + path.string() + ": Permission denied\n"));
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(text(), "sohigh=9\n");
}

TEST_F(DiskFileTest, ALinkStaysALink) {
    fs::create_directories(path.parent_path());
    // The link is relative to `new`, so it leads to `elsewhere` in the folder above. The first
    // save goes through a link without a target, the second to an existing file.
    fs::create_symlink("../elsewhere", path);
    for (const char* next : {"sohigh=2\n", "sohigh=3\n"}) {
        EXPECT_TRUE(save(next));
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(text(), next);
    }
    fs::remove(folder / "elsewhere");
    fs::create_symlink(path, folder / "elsewhere");
    EXPECT_FALSE(save("in a circle"));
}

TEST_F(DiskFileTest, NoSaveComesBetweenTheReadingAndTheWritingOfAnother) {
    const auto addFifty = [&] {
        // Each thread has its own DiskFile, so the saves must exclude each other through the file
        // system. One lost update would leave fewer than 100 letters.
        DiskFile copy(path);
        for (int round = 0; round < 50; ++round)
            copy.replace([](std::istream& old) {
                return std::string(std::istreambuf_iterator(old), {}) + "x";
            });
    };
    std::thread other(addFifty);
    addFifty();
    other.join();
    EXPECT_EQ(text().size(), 100);
}

TEST_F(DiskFileTest, BeingKilledWhileSavingLeavesTheOldTextOrTheNew) {
    const std::array<std::string, 2> texts{"sohigh=9\n", "sohigh=10\nmusicon=0\n"};
    ASSERT_TRUE(save(texts[0]));
    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Both processes close their writing end. The read below returns 0 once the child has done
        // so too, which shows that it is running before the wait begins.
        close(started[1]);
        if (saver == 0)
            for (std::size_t turn = 0;; ++turn) save(texts[turn % 2]);

        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // The wait grows from 0 to about 7.4 milliseconds over the rounds, so that the kill
        // strikes at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 37));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_THAT(text(), testing::AnyOfArray(texts));
    }
}

}  // namespace
}  // namespace vorpla
