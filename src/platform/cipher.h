#pragma once
// Sealing a whole byte block with a password text (the experiment files).
//
// A sealed block is "QVX1", a 16-byte salt, a 24-byte nonce and the secret-box of the
// plain bytes under a key derived from the password and the salt (Argon2id, interactive
// limits). Derived keys are kept per (password, salt), so opening the same file again, or a
// file just saved, does not pay for the derivation twice.
#include <string>

namespace platform {

// The sealed block; the empty text only when the cipher library cannot start or derive a key.
std::string SealBytes(const std::string& plain, const std::string& password);

// 1 and the plain bytes; 0 and `plain` empty for a block that is too short, has another
// header, was sealed with another password or was changed in any byte.
int OpenSealed(const std::string& sealed, const std::string& password, std::string& plain);

namespace detail {
// How many keys were derived so far (the cache's misses); lets tests see the cache work.
int KeyDerivationCount();
// A block sealed with the given 16-byte salt instead of a fresh one (fuzzing: one salt keeps
// the key derived once); the empty text for a salt of another length.
std::string SealBytesWithSalt(const std::string& plain, const std::string& password, const std::string& salt);
}  // namespace detail

}  // namespace platform
