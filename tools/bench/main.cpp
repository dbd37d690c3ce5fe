/*
 * Turns the command line into one of four benchmarks: frame, memory, server or menu. Each
 * subcommand binds its options to local variables that already hold the defaults, and its callback
 * passes them to the matching Run function. The callbacks run during the parse, so those variables
 * have to live until it ends.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "bench/frame_bench.h"
#include "bench/handshake_bench.h"
#include "bench/memory_bench.h"
#include "bench/menu_bench.h"
#include "bench/rooms_bench.h"
#include "bench/tables_bench.h"
#include "bench/web_flood_bench.h"

int main(int argc, char** argv) try {
    CLI::App app("Measures the game and its server.");
    app.require_subcommand(1);

    bench::FrameOptions frames;
    CLI::App* frame = app.add_subcommand("frame", "Times the frames of a race in every scene, from every camera.");
    frame->add_option("--scene", frames.scenes, "Only these scenes")->check(CLI::Range(1, 3));
    frame->add_option("--camera", frames.cameras, "Only these views: 0 cockpit, 1 chase, 2 high")
        ->check(CLI::Range(0, 2));
    frame->add_option("--seconds", frames.seconds, "Driving time in each race")->check(CLI::Range(1, 600));
    frame->callback([&] { bench::RunFrames(frames); });

    int sceneChanges = 100, minutes = 60;
    CLI::App* memory = app.add_subcommand("memory", "Watches the heap over many scene changes and a long drive.");
    memory->add_option("--changes", sceneChanges, "Scene changes")->check(CLI::NonNegativeNumber);
    memory->add_option("--minutes", minutes, "Minutes of endless driving")->check(CLI::NonNegativeNumber);
    memory->callback([&] { bench::RunMemory(sceneChanges, minutes); });

    bench::RoomsOptions rooms;
    CLI::App* server = app.add_subcommand("server", "Loads a server with real clients on loopback.");
    server->add_option("--players", rooms.players, "Racing players in the first run")->check(CLI::Range(5, 4000));
    server->add_option("--seconds", rooms.seconds, "Length of each run")->check(CLI::Range(1, 60));
    // The leading exclamation mark makes the flag store false, so giving --no-search turns
    // rooms.search off.
    server->add_flag("!--no-search", rooms.search, "Do not look for the most players that the server holds");
    int rows = 1'000'000;
    std::string only;
    server->add_option("--rows", rows, "Players in the leaderboards' table")->check(CLI::PositiveNumber);
    server->add_option("--only", only, "One part of the server")
        ->check(CLI::IsMember({"rooms", "handshakes", "web", "tables"}));
    server->callback([&] {
        // An empty `only` matches every part, so without --only all four run, one after another in
        // this order. --seconds sets the length of the first three, and --rows concerns the tables
        // alone.
        const auto runs = [&](std::string_view part) { return only.empty() || only == part; };
        if (runs("rooms")) bench::RunRooms(rooms);
        if (runs("handshakes")) bench::RunHandshakes(rooms.seconds);
        if (runs("web")) bench::RunWebFlood(rooms.seconds);
        if (runs("tables")) bench::RunTables(rows);
    });

    std::vector<std::string> languages{"CHINESE", "KOREA", "ENGLISH"};
    CLI::App* menu = app.add_subcommand("menu", "Times the launch and every panel of the menu, in each language.");
    menu->add_option("--language", languages, "Only these languages")->check(CLI::IsMember(languages));
    menu->callback([&] { bench::RunMenu(languages); });

    // The macro handles errors in the arguments, and the request for help, by returning from main
    // with CLI11's exit code. What a benchmark throws passes through it to the handler below,
    // which prints the message and returns 1.
    CLI11_PARSE(app, argc, argv);
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
