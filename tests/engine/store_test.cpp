/*
 * Checks that saved values outlast the Store that wrote them, and that a killed, failed or damaged
 * write does not lose the last good ones. The stores work on a real folder in a temporary
 * directory. The coins are read back through a freshly opened Store, so they show what reached the
 * disk and not what another one holds in memory.
 */
#include "engine/storage/store.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/native/temp_dir.h"
#include "engine/host/disk_folder.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class StoreTest : public testing::Test {
protected:
    void SaveCoins(int coins) {
        Store store(folder);
        store.SetInt("coins", coins);
        ASSERT_TRUE(store.Save());
    }
    int CoinsOnDisk() { return Store(folder).GetInt("coins", -1); }

    app::TempDir dir;
    DiskFolder folder{dir.path()};
};

/// While it lives, the system refuses to let this process write a file beyond that size.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // The hard limit stays as it was, so that the destructor may raise the soft one again
        // without privileges.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

TEST_F(StoreTest, KeepsEachTypeAndReadsAnyOtherAsMissing) {
    dir.Put("store.json", R"({"huge": 1e300, "big": 99999999999, "list": [1], "nothing": null})");
    {
        Store store(folder);
        store.SetInt("int", 7);
        store.SetFloat("float", 1);
        store.SetText("text", "车神 \"\n");
        store.Save();
    }
    const Store store(folder);
    EXPECT_EQ(store.GetInt("int"), 7);
    EXPECT_EQ(store.GetFloat("float"), 1);
    EXPECT_EQ(store.GetText("text"), "车神 \"\n");
    // A whole number beyond int is cut to INT_MAX, while 1e300, beyond float, reads as missing.
    EXPECT_EQ(store.GetInt("big"), INT_MAX);
    for (const char* key : {"float", "text", "list", "nothing", "absent"}) EXPECT_EQ(store.GetInt(key, -1), -1) << key;
    for (const char* key : {"text", "huge"}) EXPECT_EQ(store.GetFloat(key, -1), -1) << key;
    EXPECT_EQ(store.GetText("int", "missing"), "missing");
}

TEST_F(StoreTest, FlushedFrameIsSavedWholeAndOtherChangesWithinASecond) {
    Store store(folder);
    store.SetInt("coins", 100);
    // Flush asks for a save at the end of the frame, so the car set after it goes into the same
    // file.
    store.Flush();
    store.SetInt("car", 1);
    EXPECT_EQ(CoinsOnDisk(), -1) << "the price was saved without the car";
    store.EndFrame(0);
    EXPECT_EQ(CoinsOnDisk(), 100);
    EXPECT_EQ(Store(folder).GetInt("car"), 1);

    store.SetInt("coins", 200);
    store.EndFrame(1);
    EXPECT_EQ(CoinsOnDisk(), 200);
}

TEST_F(StoreTest, KillInTheMiddleOfAWriteLeavesTheLastGoodFile) {
    SaveCoins(100);
    const pid_t child = fork();
    if (child == 0) {
        Store store(folder);
        store.SetInt("coins", 200);
        store.SetText("padding", std::string(10000, 'x'));
        // The padding crosses 5000 bytes, the system sends SIGXFSZ, and SIGKILL then ends the
        // child inside Save, without any cleanup. Had Save returned, _exit would give a normal
        // exit and the parent's check would fail.
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        const FileSizeLimit limit(5000);
        store.Save();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(CoinsOnDisk(), 100);
    EXPECT_FALSE(folder.Has("store.damaged-1.json"));
}

TEST_F(StoreTest, FailedWriteKeepsTheFileAndIsTriedAgain) {
    SaveCoins(100);
    Store store(folder);
    store.SetInt("coins", 200);
    {
        // With the signal ignored, the write past 4 bytes fails with an error instead of ending
        // the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const FileSizeLimit fullDisk(4);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(CoinsOnDisk(), 100);
    store.EndFrame(10);
    EXPECT_EQ(CoinsOnDisk(), 200);
}

TEST_F(StoreTest, EveryDamagedFileIsSetAsideAndTheGoodCopyUsed) {
    SaveCoins(100);
    const std::string damages[] = {R"({"coins": 2)", "", "[1]", std::string(100000, '[')};
    int count = 0;
    for (const std::string& damage : damages) {
        dir.Put("store.json", damage);
        // Opening the store is what sets the damaged file aside, so this must come before the read
        // below. Earlier ones stay, and the number goes up to 4.
        EXPECT_EQ(CoinsOnDisk(), 100);
        EXPECT_EQ(folder.Read(fmt::format("store.damaged-{}.json", ++count)), damage);
    }
}

}  // namespace
}  // namespace engine
