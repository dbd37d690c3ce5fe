#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace server {

/// Work that waits, taken one address block after another, within a block one address group after another, and each
/// group's in the order that it came. However much one group has waiting, the others wait for at most one of its
/// items each time round; and however many groups of one block have work, the other blocks wait for at most one item
/// of that block. See AddressGroup and AddressBlock.
template <class Item>
class FairQueue {
public:
    void Push(const std::string& block, const std::string& group, Item item) {
        Block& groups = Enter(blocks_, blockTurns_, block);
        Enter(groups.lines, groups.turns, group).push_back(std::move(item));
        ++size_;
    }

    /// The front item of the group whose turn it is in the block whose turn it is; that group's turn then comes again
    /// after all the others' of its block, and that block's after all the other blocks'.
    std::optional<Item> Pop() {
        if (blockTurns_.empty()) return std::nullopt;
        const auto block = blockTurns_.front();
        Block& groups = block->second;
        const auto group = groups.turns.front();
        Item item = std::move(group->second.front());
        group->second.pop_front();
        --size_;
        NextTurn(groups.lines, groups.turns, group->second.empty());
        NextTurn(blocks_, blockTurns_, groups.lines.empty());
        return item;
    }

    /// Takes the item out of its group's line, if it waits there.
    void Remove(const std::string& block, const std::string& group, const Item& item) {
        const auto inBlock = blocks_.find(block);
        if (inBlock == blocks_.end()) return;
        Block& groups = inBlock->second;
        const auto inGroup = groups.lines.find(group);
        if (inGroup == groups.lines.end()) return;
        size_ -= std::erase(inGroup->second, item);
        if (inGroup->second.empty()) Forget(groups.lines, groups.turns, inGroup);
        if (groups.lines.empty()) Forget(blocks_, blockTurns_, inBlock);
    }

    std::size_t size() const { return size_; }

private:
    using Lines = std::map<std::string, std::deque<Item>>;

    struct Block {
        Lines lines;
        std::deque<typename Lines::iterator> turns;  ///< The groups with work, the next first.
    };

    using Blocks = std::map<std::string, Block>;

    template <class Map>
    static typename Map::mapped_type& Enter(Map& waiting, std::deque<typename Map::iterator>& turns,
                                            const std::string& name) {
        auto [entry, fresh] = waiting.try_emplace(name);
        if (fresh) turns.push_back(entry);
        return entry->second;
    }

    /// The front of the turns has had its turn: it goes to the back, or away once it has nothing left.
    template <class Map>
    static void NextTurn(Map& waiting, std::deque<typename Map::iterator>& turns, bool done) {
        const auto entry = turns.front();
        turns.pop_front();
        if (done) {
            waiting.erase(entry);
        } else {
            turns.push_back(entry);
        }
    }

    template <class Map>
    static void Forget(Map& waiting, std::deque<typename Map::iterator>& turns, typename Map::iterator entry) {
        std::erase(turns, entry);
        waiting.erase(entry);
    }

    Blocks blocks_;
    std::deque<typename Blocks::iterator> blockTurns_;  ///< The blocks with work, the next first.
    std::size_t size_ = 0;
};

}  // namespace server
