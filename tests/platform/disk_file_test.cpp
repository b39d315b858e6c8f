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

    fs::path folder = fs::temp_directory_path() / ("vorpla-test-" + std::to_string(getpid()));
    DiskFile file{folder / "new" / "store"};
};

TEST_F(DiskFileTest, AFailingWriteLosesNothing) {
    EXPECT_EQ(text(), "");
    ASSERT_TRUE(file.replace("sohigh=9\n"));
    const auto writeToAFullDisk = [&] {
        const rlimit fourBytes{4, 4};
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fourBytes);
        _exit(file.replace("sohigh=10\n") ? 1 : 0);
    };
    EXPECT_EXIT(writeToAFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(text(), "sohigh=9\n");
}

TEST_F(DiskFileTest, BeingKilledWhileSavingLeavesTheOldTextOrTheNew) {
    const std::array<std::string, 2> texts{"sohigh=9\n", "sohigh=10\nmusicon=0\n"};
    ASSERT_TRUE(file.replace(texts[0]));
    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        close(started[1]);
        if (saver == 0)
            for (std::size_t save = 0;; ++save) file.replace(texts[save % 2]);

        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 37));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_THAT(text(), testing::AnyOfArray(texts));
    }
}

}  // namespace
}  // namespace vorpla
