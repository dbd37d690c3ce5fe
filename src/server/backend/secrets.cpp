/*
 * Makes random row ids and tokens, and hashes secrets in two ways: tokens with an unsalted,
 * repeatable hash that can be looked up by equality, passwords with a salted one that needs
 * MatchesPassword.
 */
#include "server/backend/secrets.h"

#include <stdexcept>

#include <sodium.h>

namespace server {
namespace {

void NeedSodium() {
    // Calling this again is cheap: sodium_init returns 1 once it has run, and only a negative
    // result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string RandomText(std::size_t length) {
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    NeedSodium();
    std::string text(length, ' ');
    // Each of the 62 characters is equally likely; a random byte's remainder would favour the
    // first 8, as 256 = 4 * 62 + 8.
    for (char& letter : text) letter = kAlphabet[randombytes_uniform(kAlphabet.size())];
    return text;
}

}  // namespace

std::string NewRowId() {
    return RandomText(16);
}

std::string NewToken() {
    return RandomText(40);
}

std::string HashToken(std::string_view token) {
    NeedSodium();
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                       0);
    char digits[2 * sizeof hash + 1];
    return sodium_bin2hex(digits, sizeof digits, hash, sizeof hash);
}

std::string HashPassword(std::string_view password) {
    NeedSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::bad_alloc();
    }
    return hash;
}

bool MatchesPassword(const std::string& hash, std::string_view password) {
    NeedSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
