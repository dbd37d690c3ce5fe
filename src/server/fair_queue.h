#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace server {

/// Work that waits, taken one address group after another, and each group's in the order that it came. However much
/// one group has waiting, the others wait for at most one of its items each time round.
template <class Item>
class FairQueue {
public:
    void Push(const std::string& group, Item item) {
        auto [waiting, fresh] = waiting_.try_emplace(group);
        if (fresh) turns_.push_back(waiting);
        waiting->second.push_back(std::move(item));
        ++size_;
    }

    /// The front item of the group whose turn it is; that group's turn then comes again after all the others'.
    std::optional<Item> Pop() {
        if (turns_.empty()) return std::nullopt;
        const auto waiting = turns_.front();
        turns_.pop_front();
        Item item = std::move(waiting->second.front());
        waiting->second.pop_front();
        --size_;
        if (waiting->second.empty()) {
            waiting_.erase(waiting);
        } else {
            turns_.push_back(waiting);
        }
        return item;
    }

    /// Takes the item out of its group's line, if it waits there.
    void Remove(const std::string& group, const Item& item) {
        const auto waiting = waiting_.find(group);
        if (waiting == waiting_.end()) return;
        size_ -= std::erase(waiting->second, item);
        if (waiting->second.empty()) {
            std::erase(turns_, waiting);
            waiting_.erase(waiting);
        }
    }

    std::size_t size() const { return size_; }

private:
    using Lines = std::map<std::string, std::deque<Item>>;

    Lines waiting_;
    std::deque<typename Lines::iterator> turns_;  ///< The groups with work, the next first.
    std::size_t size_ = 0;
};

}  // namespace server
