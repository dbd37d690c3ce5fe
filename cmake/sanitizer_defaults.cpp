// Linked into every program of a build with the address sanitizer.

/// Memory that is used again soon, and short stack records, take a third off the start of the game.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32:malloc_context_size=12";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// Keeps libraries loaded to the end. What a graphics driver holds in its globals would otherwise count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
