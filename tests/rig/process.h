#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace rig {

/// One of the project's programs, running with its standard input and output connected to the test.
class Process {
public:
    Process(const std::string& program, std::vector<std::string> arguments);

    /// Kills it if it still runs.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void WriteLine(std::string_view line);

    /// Throws when the program ends, or stays silent for minutes, before it has printed a line.
    std::string ReadLine();

    void Signal(int number);

    pid_t id() const { return id_; }

    /// The exit code, or the negative number of the signal that ended it.
    int Wait();

private:
    pid_t id_ = 0;
    int channel_ = -1;
    std::optional<int> result_;
};

/// A number from the kernel's account of a process: "VmRSS", "VmHWM" and "RssFile" in KiB, "FDSize" the descriptors
/// that its table has room for. Throws when it gives no such number.
double StatusFigure(pid_t process, const std::string& name);

/// One of the kernel's memory figures for a process, in MiB: "VmRSS" what it holds now, "VmHWM" its peak.
double Mebibytes(pid_t process, const std::string& figure);

/// `passlane-server` on a loopback port, by default a free one, ready for clients.
class ServerProcess : public Process {
public:
    explicit ServerProcess(const std::string& database, const std::string& listen = "127.0.0.1:0",
                           std::vector<std::string> options = {});

    const std::string& url() const { return url_; }

private:
    std::string url_;
};

}  // namespace rig
