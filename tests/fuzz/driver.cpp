// A small mutating fuzzer that needs no compiler support: `NAME_fuzz [RUNS [SEED]]`. The same arguments give the same
// inputs, so a crash can be repeated under a debugger.

#include <cstdio>
#include <iterator>
#include <random>

#include "fuzz/fuzz.h"

namespace {

class Mutator {
public:
    explicit Mutator(unsigned long seed) : random_(seed) {}

    std::string Next() {
        std::string input = AnySeed();
        for (std::size_t changes = 1 + Below(3); changes > 0 && !input.empty(); --changes) Change(input);
        return input;
    }

private:
    /// The MessagePack bytes that begin each kind of value, and the ends of the small integers' range.
    static constexpr unsigned char kTelling[] = {0x00, 0x01, 0x7F, 0x80, 0x90, 0x91, 0xA0, 0xC0, 0xC2, 0xC3, 0xC4,
                                                 0xCA, 0xCB, 0xCF, 0xD2, 0xD3, 0xDB, 0xDC, 0xDD, 0xDF, 0xE0, 0xFF};

    std::size_t Below(std::size_t limit) { return random_() % limit; }
    const std::string& AnySeed() { return seeds_[Below(seeds_.size())]; }

    void Change(std::string& input) {
        const std::size_t at = Below(input.size());
        const std::string& other = AnySeed();
        switch (Below(8)) {
            case 0: input[at] = static_cast<char>(kTelling[Below(std::size(kTelling))]); break;
            case 1: input[at] = static_cast<char>(random_()); break;
            case 2: input.erase(at, 1 + Below(16)); break;
            case 3: input.insert(at, other, Below(other.size()), 1 + Below(32)); break;
            // Small changes most often leave a message well-formed, and so reach what lies behind the decoder.
            case 4:
            case 5: input[at] = static_cast<char>(Below(16)); break;
            default: input[at] ^= static_cast<char>(1 << Below(8)); break;
        }
    }

    std::mt19937_64 random_;
    std::vector<std::string> seeds_ = fuzz::Seeds();
};

void Try(const std::string& input) {
    // A buffer of the exact size, so that a sanitizer sees a read past its end.
    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned long runs = argc > 1 ? std::stoul(argv[1]) : 10'000;
    Mutator mutator(argc > 2 ? std::stoul(argv[2]) : 1);
    for (const std::string& seed : fuzz::Seeds()) Try(seed);
    for (unsigned long run = 0; run < runs; ++run) Try(mutator.Next());
    std::printf("%lu inputs, no crash\n", runs);
}
