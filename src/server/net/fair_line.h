#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include <boost/asio/execution.hpp>

#include "server/fair_queue.h"

namespace server {

/// Steps of work that wait in the lines of their address blocks and groups and are taken in their turns (see
/// FairQueue), by threads that wait for them or by one that looks in between other work. Any thread may add to it.
class FairLine {
    /// The address block and group that work comes from.
    using From = std::pair<std::string, std::string>;

public:
    using Step = std::function<void()>;

    /// An executor in Asio's sense, whose work waits in the line of one address. A completion handler bound to one
    /// has every step of its operation after the first made wherever the line is served, since Asio runs them
    /// through that executor.
    class Executor {
    public:
        template <class Work>
        void execute(Work work) const {
            // A std::function must be copyable, and Asio's steps need not be.
            line_->Add(*from_, [held = std::make_shared<Work>(std::move(work))] { (*held)(); });
        }

        /// Work never runs within `execute`, as Asio asks of some of what it hands over.
        Executor require(boost::asio::execution::blocking_t::never_t) const { return *this; }
        static constexpr boost::asio::execution::blocking_t query(boost::asio::execution::blocking_t) {
            return boost::asio::execution::blocking.never;
        }

        friend bool operator==(const Executor& one, const Executor& other) noexcept {
            return one.line_ == other.line_ && *one.from_ == *other.from_;
        }

    private:
        friend class FairLine;

        Executor(std::shared_ptr<FairLine> line, std::shared_ptr<const From> from)
            : line_(std::move(line)), from_(std::move(from)) {}

        // Asio copies executors freely and wants that never to throw.
        std::shared_ptr<FairLine> line_;
        std::shared_ptr<const From> from_;
    };

    /// `added` is called after each step that joins the line, on the thread that added it and with no lock held.
    explicit FairLine(std::function<void()> added = {}) : added_(std::move(added)) {}

    /// Where work from that address waits. Its executors hold the line.
    static Executor For(const std::shared_ptr<FairLine>& line, const std::string& address);

    /// The next step, once there is one; none once the line has stopped.
    std::optional<Step> Wait();

    /// The next step, if one waits.
    std::optional<Step> Take();

    std::size_t size() const;

    /// Drops the steps that wait, on this thread, and from now on those that are added, on the thread that adds them.
    void Stop();

private:
    void Add(const From& from, Step step);

    const std::function<void()> added_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    FairQueue<Step> waiting_;
    bool stopped_ = false;
};

}  // namespace server
