/*
 * Reads the command line, then either serves until SIGTERM or SIGINT arrives, or opens the
 * database for one change and ends. Parsing fills variables in main that the options are bound to;
 * with no subcommand they go to ServeUntilStopped, and with one only the database's name is used
 * of the server options. An exception on either path ends in main's handler, as a message on
 * stderr and a failing exit code.
 */
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include "server/backend/tables.h"
#include "server/net/origins.h"
#include "server/server.h"

namespace {

/// Every client takes a descriptor, and the usual soft limit is about a thousand.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails, the server goes on with the limit it has.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void ServeUntilStopped(server::ServerOptions options, const std::string& listen) {
    const auto address = protocol::HostPort::Parse(listen);
    if (!address) throw std::invalid_argument("--listen wants HOST:PORT, not " + listen);
    options.listen.address = *address;
    // Line and newline go out in one call, so that lines from different threads do not run into
    // each other.
    options.log = [](std::string_view line) { std::fputs(fmt::format("{}\n", line).c_str(), stderr); };
    RaiseDescriptorLimit();
    server::GiveLargeBuffersPagesOfTheirOwn();

    // Blocked before the server's threads start, so that these signals reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // A signal that arrives while the server is starting stays pending, and sigwait then returns
    // at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection that the other side has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    const server::Server server(options);
    fmt::print("listening on {}\n", server.url());
    // Into a pipe or a file the line would otherwise sit in the buffer for as long as sigwait
    // blocks.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

// The options keep references to `options` and `listen`, so both must outlive the parsing. A check
// returns an empty text to accept a value and a message to refuse it.
void AddServerOptions(CLI::App& app, server::ServerOptions& options, std::string& listen) {
    // An unset shell variable must not give a server that forgets everything when it stops, or one without TLS.
    const auto named = [](const std::string& file) { return file.empty() ? "the file's name is empty" : ""; };
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", listen, "Where to listen; port 0 takes a free one")->type_name("HOST:PORT");
    app.add_option("--db", options.database, "The database; made if it is not there")->type_name("FILE")->check(named);
    auto* certificate = app.add_option("--tls-cert", options.listen.tlsCertificate, "The certificate chain, as PEM");
    auto* key = app.add_option("--tls-key", options.listen.tlsKey, "The certificate's private key, as PEM");
    // Each needs the other, so giving only one of the two is an error at parsing.
    certificate->type_name("FILE")->check(named)->needs(key);
    key->type_name("FILE")->check(named)->needs(certificate);
    app.add_option("--web", options.webFolder, "The phone build to serve")->type_name("DIR");
    app.add_option("--sendmail", options.sendmail, "Gets each mail on standard input, such as \"sendmail -t\"")
        ->type_name("COMMAND");
    app.add_option("--public-url", options.publicUrl, "What links in mails start with")
        ->type_name("URL")
        ->check([](const std::string& url) {
            return server::PublicSite(url) ? "" : "wants ws://, wss://, http:// or https:// and a host, not " + url;
        });
    app.add_option("--allow-origin", options.listen.origins,
                   "Another site whose web pages may connect, such as https://race.example.org; repeatable")
        ->type_name("ORIGIN")
        ->default_str("")
        ->check([](const std::string& origin) {
            return server::Origins::Canonical(origin) ? "" : "wants http:// or https:// and a host, not " + origin;
        });
    app.add_option("--connections-per-address", options.listen.connectionsPerAddress, "The most from one IP address")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    constexpr std::size_t kMebibyte = 1024 * 1024;
    // Capped before multiplying so that the product cannot wrap round: 3 gives 3145728 bytes, and
    // with a 64-bit size_t anything from 2^44 up gives 2^44 - 1 MiB.
    const auto setUnsent = [&](std::size_t mebibytes) {
        options.listen.queuedBytes =
            std::min(mebibytes, std::numeric_limits<std::size_t>::max() / kMebibyte) * kMebibyte;
    };
    app.add_option_function<std::size_t>("--unsent-mib", setUnsent,
                                         "The most that all clients together may have yet to receive, in MiB")
        ->type_name("N")
        ->default_str(std::to_string(options.listen.queuedBytes / kMebibyte))
        ->check(CLI::PositiveNumber);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("The Passlane server: rooms, leaderboards, redeem codes and accounts.");
    // Server options such as --db may also follow a subcommand's name, as in add-code CODE --type
    // 0 --amount 50 --db FILE.
    app.fallthrough()->require_subcommand(0, 1);
    server::ServerOptions options{.database = "passlane.db"};
    std::string listen = protocol::HostPort{"127.0.0.1", server::kDefaultPort}.ToString();
    AddServerOptions(app, options, listen);

    std::string code;
    int type = 0;
    int amount = 0;
    CLI::App* addCode = app.add_subcommand("add-code", "Add a redeem code that pays once");
    addCode->add_option("CODE", code, "What the player types")->required();
    addCode->add_option("--type", type, "0 coins, 1 a car, 2 a player level")->required()->check(CLI::Range(0, 2));
    addCode->add_option("--amount", amount, "The coins, car ID or level")->required()->check(CLI::NonNegativeNumber);

    std::string version;
    std::string versionRow = protocol::backend::kVersionRowId;
    CLI::App* setVersion = app.add_subcommand("set-version", "Tell older games that this version is out");
    setVersion->add_option("VERSION", version, "Such as 1.2.0")->required();
    setVersion->add_option("--row", versionRow, "The row id in the game's settings");
    // Returns from main on a bad command line and for --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    if (app.get_subcommands().empty()) {
        ServeUntilStopped(options, listen);
        return EXIT_SUCCESS;
    }
    server::Database database(options.database);
    server::Tables tables(database);
    *addCode ? tables.AddCode(code, type, amount) : tables.SetVersion(versionRow, version);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "passlane-server: {}\n", error.what());
    return EXIT_FAILURE;
}
