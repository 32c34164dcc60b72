#pragma once
// Sealing a whole byte block with a password text (the experiment files).
//
// A sealed block is a four-byte magic, a 16-byte salt, a 24-byte nonce and the secret-box of
// the plain bytes under a key made from the password and the salt. Blocks are sealed in
// format 2 ("QVX2"): the key is the BLAKE2b digest of the salt followed by the password, which
// costs next to nothing. The cipher only hides the format from casual editing, so a
// memory-hard derivation would buy nothing but time and memory. Blocks of format 1 ("QVX1",
// the key derived with Argon2id at the interactive limits) still open; their derived keys are
// kept per (password, salt), so opening such a file again does not pay for it twice.
#include <string>

namespace platform {

// The sealed block; the empty text only when the cipher library cannot start or derive a key.
std::string SealBytes(const std::string& plain, const std::string& password);

// 1 and the plain bytes; 0 and `plain` empty for a block that is too short, has another
// header, was sealed with another password or was changed in any byte.
int OpenSealed(const std::string& sealed, const std::string& password, std::string& plain);

namespace detail {
// How many format-1 keys were derived so far (the cache's misses); lets tests see the cache work.
int KeyDerivationCount();
// A block sealed with the given 16-byte salt instead of a fresh one (fuzzing); the empty text
// for a salt of another length.
std::string SealBytesWithSalt(const std::string& plain, const std::string& password, const std::string& salt);
}  // namespace detail

}  // namespace platform
