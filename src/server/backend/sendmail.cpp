#include "server/backend/sendmail.h"

#include <chrono>
#include <csignal>
#include <iterator>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace server {
namespace {

constexpr std::chrono::seconds kPatience{8};

/// A pipe that holds the whole text already, so that nobody waits for the command to read it. Returns the read end.
int FilledPipe(std::string_view text) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const bool fits = write(ends[1], text.data(), text.size()) == std::ssize(text);
    close(ends[1]);
    if (fits) return ends[0];
    close(ends[0]);
    throw std::length_error("the mail is too long");
}

pid_t Spawn(const std::string& command, std::string_view input) {
    std::istringstream line(command);
    std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
    if (words.empty()) throw std::invalid_argument("the mail command is blank");
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // The command inherits neither the clients' sockets nor the signals that the server keeps blocked, and its
    // standard output, which may repeat the mail, stays out of the log.
    const int pipe = FilledPipe(input);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, pipe, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    close(pipe);
    if (error) throw std::system_error(error, std::generic_category(), "cannot run " + words.front());
    return child;
}

}  // namespace

void Sendmail(const std::string& command, std::string_view mail) {
    const pid_t child = Spawn(command, mail);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    int status = -1;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) kill(child, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (status != 0) throw std::runtime_error("the mail command failed or took too long");
}

}  // namespace server
