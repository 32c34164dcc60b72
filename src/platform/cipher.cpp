/*
 * Seals a string under a password into a self-contained byte string, and opens it again. Sealing
 * draws a salt, derives a key from password and salt, and writes magic, salt and nonce in the
 * clear ahead of the authenticated ciphertext. Opening reads the magic to choose the key
 * derivation, takes salt and nonce from the header, and hands back text only if the authentication
 * tag matches. New data is written in format 2 only; format 1 is still opened, and its costly keys
 * go through a process-wide cache guarded by a mutex. Libsodium must be initialised before any of
 * this, so the entry points check that first.
 */
#include "platform/cipher.h"

#include <sodium.h>

#include <array>
#include <atomic>
#include <cstring>
#include <list>
#include <mutex>
#include <utility>

namespace platform {
namespace {

constexpr char kMagicFormat1[4] = {'Q', 'V', 'X', '1'};
constexpr char kMagicFormat2[4] = {'Q', 'V', 'X', '2'};
constexpr size_t kMagicBytes = sizeof(kMagicFormat2);
constexpr size_t kSaltBytes = crypto_pwhash_SALTBYTES;
constexpr size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr size_t kHeaderBytes = kMagicBytes + kSaltBytes + kNonceBytes;
constexpr size_t kMinSealedBytes = kHeaderBytes + crypto_secretbox_MACBYTES;
// Pins the stored layout: 4 + 16 + 24 = 44 header bytes, plus a 16-byte tag, makes 60. A library
// with other sizes would stop the build instead of misreading existing data.
static_assert(kSaltBytes == 16 && kNonceBytes == 24 && kMinSealedBytes == 60);

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;
using Salt = std::array<unsigned char, kSaltBytes>;
// The password is remembered only as its digest, never as itself.
using PasswordDigest = std::array<unsigned char, crypto_generichash_BYTES>;

bool SodiumReady() {
    // Being a function-local static, the initialisation runs once even with several threads, and a
    // failure is remembered rather than retried.
    static const int state = sodium_init();  // 0 first time, 1 when already started, -1 failure
    return state >= 0;
}

// Derived keys, most recently used first. Derivation costs tens of megabytes and a good
// fraction of a second, so a handful of entries covers reopening the files of a session.
struct CachedKey {
    PasswordDigest password;
    Salt salt;
    Key key;
};
constexpr size_t kCacheEntries = 8;

class KeyCache {
  public:
    ~KeyCache() {
        // Freeing the list would leave the key bytes in memory, so they are overwritten first.
        for (auto& e : entries_) sodium_memzero(e.key.data(), e.key.size());
    }

    bool Lookup(const PasswordDigest& pw, const Salt& salt, Key& out) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (sodium_memcmp(it->password.data(), pw.data(), pw.size()) == 0 && it->salt == salt) {
                out = it->key;
                // Splicing relinks the node at the front without copying the key, which keeps the
                // list in order of last use.
                entries_.splice(entries_.begin(), entries_, it);
                return true;
            }
        }
        return false;
    }

    // Does not look for an equal entry: two threads that miss together both store the same pair,
    // and Lookup takes the first.
    void Store(const PasswordDigest& pw, const Salt& salt, const Key& key) {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.push_front(CachedKey{pw, salt, key});
        while (entries_.size() > kCacheEntries) {
            // A ninth entry pushes out the one unused for longest; its key is wiped while the node
            // still exists.
            sodium_memzero(entries_.back().key.data(), entries_.back().key.size());
            entries_.pop_back();
        }
    }

  private:
    std::mutex mutex_;
    std::list<CachedKey> entries_;
};

KeyCache& Cache() {
    static KeyCache cache;
    return cache;
}

PasswordDigest DigestOf(const std::string& password) {
    PasswordDigest d{};
    crypto_generichash(d.data(), d.size(), reinterpret_cast<const unsigned char*>(password.data()),
                       password.size(), nullptr, 0);
    return d;
}

std::atomic<int> g_derivations{0};

// Format 1: Argon2id at the interactive limits (tens of megabytes, a good fraction of a
// second), so its keys are cached.
bool DeriveFormat1Key(const std::string& password, const Salt& salt, Key& key) {
    const PasswordDigest digest = DigestOf(password);
    if (Cache().Lookup(digest, salt, key)) return true;
    // Counted before the attempt, so failed derivations are included; cache hits and format 2 keys
    // are not.
    ++g_derivations;
    if (crypto_pwhash(key.data(), key.size(), password.data(), password.size(), salt.data(),
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return false;
    Cache().Store(digest, salt, key);
    return true;
}

// Format 2: the digest of the salt followed by the password.
bool MakeFormat2Key(const std::string& password, const Salt& salt, Key& key) {
    // The hash output is used directly as the key, so 32 bytes must be a length the hash can
    // produce.
    static_assert(crypto_secretbox_KEYBYTES == 32 && crypto_generichash_BYTES_MIN <= 32 &&
                  crypto_generichash_BYTES_MAX >= 32);
    crypto_generichash_state state;
    const bool made =
        crypto_generichash_init(&state, nullptr, 0, key.size()) == 0 &&
        crypto_generichash_update(&state, salt.data(), salt.size()) == 0 &&
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(password.data()),
                                  password.size()) == 0 &&
        crypto_generichash_final(&state, key.data(), key.size()) == 0;
    // The state has absorbed the password, so it is wiped whether or not the chain succeeded.
    sodium_memzero(&state, sizeof state);
    return made;
}

// Returns an empty string on failure, which can't be confused with a result: even an empty text
// seals to 60 bytes.
std::string SealWithSalt(const std::string& plain, const std::string& password, const Salt& salt) {
    Key key;
    if (!MakeFormat2Key(password, salt, key)) return {};

    // A 5-byte text gives 65 bytes: 44 of header, 16 of tag and 5 of ciphertext.
    std::string sealed(kMinSealedBytes + plain.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    std::memcpy(out, kMagicFormat2, kMagicBytes);
    std::memcpy(out + kMagicBytes, salt.data(), kSaltBytes);
    unsigned char* nonce = out + kMagicBytes + kSaltBytes;
    // Drawn anew for each call, so sealing twice with the same salt and password still gives
    // different bytes.
    randombytes_buf(nonce, kNonceBytes);
    crypto_secretbox_easy(out + kHeaderBytes, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), nonce, key.data());
    sodium_memzero(key.data(), key.size());
    return sealed;
}

}  // namespace

std::string SealBytes(const std::string& plain, const std::string& password) {
    if (!SodiumReady()) return {};
    Salt salt;
    randombytes_buf(salt.data(), salt.size());
    return SealWithSalt(plain, password, salt);
}

int OpenSealed(const std::string& sealed, const std::string& password, std::string& plain) {
    // `plain` is written only at the end: a caller may pass the same text for both.
    auto fail = [&plain] {
        plain.clear();
        return 0;
    };
    // Must come first: the magic comparison, the header reads and the size subtraction below all
    // rely on at least 60 bytes.
    if (sealed.size() < kMinSealedBytes) return fail();
    const bool format1 = std::memcmp(sealed.data(), kMagicFormat1, kMagicBytes) == 0;
    const bool format2 = std::memcmp(sealed.data(), kMagicFormat2, kMagicBytes) == 0;
    if (!format1 && !format2) return fail();
    if (!SodiumReady()) return fail();

    const auto* in = reinterpret_cast<const unsigned char*>(sealed.data());
    Salt salt;
    std::memcpy(salt.data(), in + kMagicBytes, kSaltBytes);
    const unsigned char* nonce = in + kMagicBytes + kSaltBytes;
    Key key;
    if (!(format1 ? DeriveFormat1Key(password, salt, key) : MakeFormat2Key(password, salt, key))) {
        sodium_memzero(key.data(), key.size());
        return fail();
    }

    std::string out(sealed.size() - kMinSealedBytes, '\0');
    // The length passed covers tag and ciphertext: for 65 sealed bytes it is 21, and 5 bytes of
    // text come out.
    const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(out.data()), in + kHeaderBytes,
                                              sealed.size() - kHeaderBytes, nonce, key.data());
    sodium_memzero(key.data(), key.size());
    // A wrong password and altered data both end here, indistinguishable to the caller.
    if (rc != 0) return fail();
    plain = std::move(out);
    return 1;
}

namespace detail {
int KeyDerivationCount() {
    return g_derivations.load();
}

// Takes the salt from the caller, which must be exactly 16 bytes; any other length yields an empty
// string.
std::string SealBytesWithSalt(const std::string& plain, const std::string& password,
                              const std::string& salt) {
    if (!SodiumReady() || salt.size() != kSaltBytes) return {};
    Salt fixed;
    std::memcpy(fixed.data(), salt.data(), kSaltBytes);
    return SealWithSalt(plain, password, fixed);
}
}  // namespace detail

}  // namespace platform
