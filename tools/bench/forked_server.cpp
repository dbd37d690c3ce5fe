/*
 * Runs a server in a forked child, which sends its url back through a pipe and then sleeps until
 * it is killed. The constructor waits for that url, so a finished ForkedServer has one that is
 * ready to use. From then on the parent knows the child by its process id alone: it reads memory
 * and processor time through it, and the destructor kills and reaps it.
 */
#include "bench/forked_server.h"

#include <csignal>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "rig/process.h"

namespace bench {
namespace {

[[noreturn]] void Serve(server::ServerOptions options, ForkedServer::AddressLimits limits, int urlPipe) try {
    // Covers a bench that dies without running the destructor: the kernel then kills the server as
    // well.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // As the server's own program does.
    server::GiveLargeBuffersPagesOfTheirOwn();
    if (limits == ForkedServer::AddressLimits::Lifted) {
        const double unbounded = options.listen.connections;
        options.listen.connectionsPerAddress = options.listen.connections;
        options.listen.newConnectionsPerAddress = {.perSecond = unbounded, .burst = unbounded};
        options.listen.requestsPerAddress = {.perSecond = unbounded, .burst = unbounded};
        options.listen.queuedBytesPerAddress = std::numeric_limits<std::size_t>::max();
    }
    const server::Server server(options);
    if (write(urlPipe, server.url().data(), server.url().size()) < 0) _exit(1);
    for (;;) pause();
} catch (const std::exception& error) {
    std::fprintf(stderr, "server: %s\n", error.what());
    _exit(1);
}

}  // namespace

ForkedServer::ForkedServer(const server::ServerOptions& options, AddressLimits limits) {
    int urlPipe[2];
    if (pipe(urlPipe) != 0 || (process_ = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (process_ == 0) Serve(options, limits, urlPipe[1]);

    // The parent's copy of the write end must be closed before the read. Otherwise a child that
    // exits without writing would leave read() waiting forever instead of returning 0.
    close(urlPipe[1]);
    char url[128];
    const ssize_t length = read(urlPipe[0], url, sizeof url);
    close(urlPipe[0]);
    if (length <= 0) throw std::runtime_error("the server did not start");
    url_.assign(url, length);
}

ForkedServer::~ForkedServer() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
}

double ForkedServer::PeakMebibytes() const {
    return rig::Mebibytes(process_, "VmHWM");
}

double ForkedServer::ResidentMebibytes() const {
    return rig::Mebibytes(process_, "VmRSS");
}

double ForkedServer::ProcessorSeconds() const {
    clockid_t clock;
    timespec used;
    if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("cannot read the server's processor time");
    }
    return used.tv_sec + used.tv_nsec * 1e-9;
}

}  // namespace bench
