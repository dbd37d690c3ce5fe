#include "game/ui/first_start/word_list.h"

#include "support/engine_test.h"

namespace game {
namespace {

using testing::Contains;

class WordListTest : public support::EngineTest {
protected:
    /// Puts these lists in place of the build's own.
    void UseLists(const std::map<std::string, std::string>& lists) {
        support::MemoryFolder& resources = testHost.resourceFiles;
        for (const std::string& name : resources.List("minganci")) resources.files[name] = std::nullopt;
        for (const auto& [name, text] : lists) resources.files["minganci/" + name] = text;
    }
};

// Lists written on other systems end their lines differently, and may leave lines empty.
TEST_F(WordListTest, EveryLineEndingSeparatesWordsAndEmptyLinesBlockNothing) {
    UseLists({{"a.txt", "dog\r\n\r\ncat\rbird\n\n"}, {"b.txt", "\r\nemu"}});
    const WordList words;
    const std::pair<const char*, bool> cases[] = {
        {"hotdogs", true}, {"cat", true}, {"bird", true}, {"emus", true}, {"Dog", false}, {"Ann", false},
    };
    for (const auto& [name, blocked] : cases) EXPECT_EQ(words.Blocks(name), blocked) << name;

    log.clear();
    EXPECT_TRUE(words.Blocks("emucatdog"));
    EXPECT_THAT(log, Contains(testing::HasSubstr("包含敏感词汇:dog,需要进行替换"))) << "the lists are read in order";
}

}  // namespace
}  // namespace game
