#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace server {

/// Threads for the steps of TLS handshakes, whose public-key work takes milliseconds that the network thread cannot
/// spare. The steps wait in the lines of their address groups, and the blocks and groups are served in turn (see
/// FairQueue): an address that opens connections by the hundred makes only its own handshakes wait, and another
/// address's waits for at most one step of each block at a time.
class HandshakeWorkers {
public:
    /// An executor in Asio's sense, whose work runs on the workers in its group's turn. A handshake whose completion
    /// handler is bound to one makes every step after its first there, since Asio runs them through that executor.
    class Executor {
    public:
        template <class Step>
        void execute(Step step) const {
            // A std::function must be copyable, and Asio's steps need not be.
            Push([held = std::make_shared<Step>(std::move(step))] { (*held)(); });
        }

        friend bool operator==(const Executor& one, const Executor& other) noexcept {
            return one.line_ == other.line_ && *one.from_ == *other.from_;
        }

    private:
        friend class HandshakeWorkers;
        struct Line;

        /// The address block and group that the work comes from.
        using From = std::pair<std::string, std::string>;

        Executor(std::shared_ptr<Line> line, From from)
            : line_(std::move(line)), from_(std::make_shared<const From>(std::move(from))) {}

        void Push(std::function<void()> step) const;

        // Asio copies executors freely and wants that never to throw.
        std::shared_ptr<Line> line_;
        std::shared_ptr<const From> from_;
    };

    explicit HandshakeWorkers(std::size_t threads);

    /// Stops them.
    ~HandshakeWorkers();

    /// Where the handshakes of a connection from that address are to be made.
    Executor For(const std::string& address) const;

    /// Waits for the steps that are running and drops those that wait, now and from now on. A dropped step lets go of
    /// what it holds on the thread that calls this.
    void Stop();

private:
    void Work();

    const std::shared_ptr<Executor::Line> line_;
    std::vector<std::jthread> threads_;
};

}  // namespace server
