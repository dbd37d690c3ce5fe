/*
 * Checks a journal that writes each record as a line of JSON through a worker queue. Nothing
 * reaches a file until the queue is drained or the journal is destroyed, so the tests choose the
 * moment of writing and then read the files back from the test host.
 */
#include "services/reporting/journal.h"

#include <nlohmann/json.hpp>

#include "engine/host/worker.h"
#include "support/engine_test.h"

namespace services {
namespace {

class JournalTest : public support::EngineTest {
protected:
    std::string File(const std::string& name) { return testHost.dataFiles.Read(name).value_or(""); }

    engine::TaskQueue worker;
};

TEST_F(JournalTest, LeavesTheWritingToTheWorkerAndKeepsAnyTextOnOneLine) {
    {
        Journal journal(testHost, worker, "j");
        // The line break must come out escaped, and the byte that is not valid UTF-8 as the
        // replacement character.
        journal.Record("first", {{"text", "two\nlines \xff"}});
        journal.Record("second", {});
        EXPECT_EQ(File("j"), "");
    }
    EXPECT_EQ(File("j"),
              "{\"time\":1800000000,\"call\":\"first\",\"text\":\"two\\nlines \uFFFD\"}\n"
              "{\"time\":1800000000,\"call\":\"second\"}\n");
}

TEST_F(JournalTest, KeepsTheNewestLinesInBoundedSpace) {
    Journal journal(testHost, worker, "j");
    // A line is a little over a tenth of the limit, so 45 lines overflow it repeatedly. In the end
    // j.old stops at 39 and j at 44.
    const std::string padding(Journal::kMaxFileBytes / 10, '.');
    for (int i = 0; i < 45; ++i) {
        journal.Record("line", {{"padding", padding}, {"number", i}});
        worker.Drain();
    }
    EXPECT_THAT(File("j"), testing::EndsWith("\"number\":44}\n"));
    EXPECT_THAT(File("j.old"), testing::EndsWith("\"number\":39}\n"));
    EXPECT_LT(File("j").size() + File("j.old").size(), 2 * Journal::kMaxFileBytes);
}

TEST_F(JournalTest, AFullDiskCostsOneWarning) {
    struct FullDisk : support::MemoryFolder {
        std::size_t Append(const std::string&, std::string_view) override { throw std::runtime_error("disk full"); }
    };
    struct FullHost : support::TestHost {
        engine::Folder& data() override { return disk; }
        FullDisk disk;
    } host;
    Journal journal(host, worker, "j");
    // Draining after each record gives each its own chance to fail, yet one warning is logged.
    for (int i = 0; i < 3; ++i) {
        journal.Record("line", {});
        worker.Drain();
    }
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("disk full")));
}

}  // namespace
}  // namespace services
