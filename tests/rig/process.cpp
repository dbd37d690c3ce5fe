/*
 * A child process gets one end of a socket pair as both its standard input and output, and the
 * parent writes and reads lines at the other end. The exit status is collected once and kept,
 * which also tells Signal when to stop using the process id. ServerProcess adds a wait for the
 * server's first line, which carries its address.
 */
#include "rig/process.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rig {

double StatusFigure(pid_t process, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string word;
    while (status >> word && word != name + ":") continue;
    double figure = 0;
    // For a missing name the loop runs to the end of the file, and for a missing process the file
    // never opens; either way this read fails.
    if (!(status >> figure))
        throw std::runtime_error("the kernel gives no " + name + " of process " + std::to_string(process));
    return figure;
}

double Mebibytes(pid_t process, const std::string& figure) {
    return StatusFigure(process, figure) / 1024;
}

Process::Process(const std::string& program, std::vector<std::string> arguments) {
    std::string path = PROGRAM_FOLDER + program;
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    // Unlike a pipe, a socket has a read time-out and can be written without SIGPIPE after the program has ended.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    channel_ = ends[0];
    const timeval patience{.tv_sec = 300};
    setsockopt(channel_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copies lose the close-on-exec flag, so the child keeps these two and neither original
    // end.
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO})
        posix_spawn_file_actions_adddup2(&files, ends[1], standard);
    const int error = posix_spawn(&id_, path.c_str(), &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // While the parent held this end open, ReadLine could not see the program's end.
    close(ends[1]);
    if (error) {
        close(channel_);
        throw std::runtime_error("cannot run " + path);
    }
}

Process::~Process() {
    Signal(SIGKILL);
    Wait();
    close(channel_);
}

void Process::WriteLine(std::string_view line) {
    const std::string bytes = std::string(line) + '\n';
    send(channel_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Process::ReadLine() {
    std::string line;
    // Reading one byte at a time leaves everything after the newline for the next call.
    for (char next = 0; recv(channel_, &next, 1, 0) == 1; line += next) {
        if (next == '\n') return line;
    }
    throw std::runtime_error("the program ended or fell silent");
}

void Process::Signal(int number) {
    // Once Wait has reaped the process, its id may belong to another one.
    if (!result_) kill(id_, number);
}

int Process::Wait() {
    if (!result_) {
        int status = 0;
        waitpid(id_, &status, 0);
        // An exit code of 3 gives 3, and death by SIGKILL, number 9, gives -9.
        result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *result_;
}

namespace {

std::vector<std::string> ServerArguments(const std::string& database, const std::string& listen,
                                         std::vector<std::string> options) {
    options.insert(options.begin(), {"--listen", listen, "--db", database});
    return options;
}

}  // namespace

// The base class is built first, so ReadLine can wait here for the server's report, whose
// 13-character prefix is cut off.
ServerProcess::ServerProcess(const std::string& database, const std::string& listen, std::vector<std::string> options)
    : Process("passlane-server", ServerArguments(database, listen, std::move(options))),
      url_(ReadLine().substr(std::string_view("listening on ").size())) {}

}  // namespace rig
