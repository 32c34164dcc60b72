#include "platform/cipher.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kPassword = "tembrolix-aie";

std::string FromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Sealed by another implementation of each format: "format 1\0\xFF" in format 1 (Argon2id key)
// with the default password, and "format 2\0\xFE" in format 2 (salt 00..0F, nonce 64..7B, key
// BLAKE2b-256 of salt then password) with the password "学校的口令".
const std::string kFormat1Block = FromHex(
    "51565831634dfd83652eb3963c77c69be0d782ac4a8ae3709833da6e7776dd0cb1d7792bef9ecec545bdd8cebaa2220b"
    "b6cda74e548afb999c1a5aa580e2dd8daa7fd3e5058e");
const std::string kFormat2Block = FromHex(
    "51565832000102030405060708090a0b0c0d0e0f6465666768696a6b6c6d6e6f707172737475767778797a7b615760fc"
    "19047da79b648a75dbd7bf3d4c299b0648624389bc21");

std::string SampleBytes() {
    std::string s = "■电源1|3|0‖\n";
    s.push_back('\0');  // scene bytes may hold zeros; they survive as they are
    for (int i = 0; i < 300; ++i) s.push_back(static_cast<char>(i * 37));
    return s;
}

TEST(Cipher, SealedBlockOpensByteForByte) {
    const std::string plain = SampleBytes();
    const std::string sealed = platform::SealBytes(plain, kPassword);
    ASSERT_EQ(sealed.size(), 60 + plain.size());
    EXPECT_EQ(sealed.substr(0, 4), "QVX2");
    EXPECT_EQ(sealed.find("电源1"), std::string::npos);

    std::string opened = "stale";
    EXPECT_EQ(platform::OpenSealed(sealed, kPassword, opened), 1);
    EXPECT_EQ(opened, plain);

    // Salt and nonce are fresh each time: a second seal differs and opens too.
    const std::string again = platform::SealBytes(plain, kPassword);
    EXPECT_NE(again, sealed);
    EXPECT_EQ(platform::OpenSealed(again, kPassword, opened), 1);
    EXPECT_EQ(opened, plain);
}

TEST(Cipher, EmptyPlainAndChinesePasswordRoundTrip) {
    const std::string sealed = platform::SealBytes("", "学校的口令");
    ASSERT_EQ(sealed.size(), 60u);
    std::string opened = "stale";
    EXPECT_EQ(platform::OpenSealed(sealed, "学校的口令", opened), 1);
    EXPECT_EQ(opened, "");
}

TEST(Cipher, DamagedForeignOrWronglyKeyedBlocksGiveNothing) {
    const std::string plain = SampleBytes();
    const std::string sealed = platform::SealBytes(plain, kPassword);
    ASSERT_FALSE(sealed.empty());

    struct Case {
        const char* what;
        std::string block;
        std::string password;
    };
    std::vector<Case> cases;
    // One flipped byte in each region: magic, salt, nonce, MAC, body, last byte.
    for (size_t pos : {size_t{2}, size_t{10}, size_t{30}, size_t{50}, size_t{100}, sealed.size() - 1}) {
        std::string b = sealed;
        b[pos] = static_cast<char>(b[pos] ^ 0x01);
        cases.push_back({"flipped byte", b, kPassword});
    }
    cases.push_back({"cut by one byte", sealed.substr(0, sealed.size() - 1), kPassword});
    cases.push_back({"header only", sealed.substr(0, 59), kPassword});
    cases.push_back({"empty", "", kPassword});
    cases.push_back({"later format", "QVX3" + sealed.substr(4), kPassword});
    cases.push_back({"format 1 header", "QVX1" + sealed.substr(4), kPassword});
    std::string format1 = kFormat1Block;
    format1[format1.size() - 1] ^= 0x40;
    cases.push_back({"format 1, flipped byte", format1, kPassword});
    cases.push_back({"format 1, wrong password", kFormat1Block, "tembrolix-aiE"});
    cases.push_back({"plain text file", std::string(200, 'a'), kPassword});
    cases.push_back({"wrong password", sealed, "tembrolix-aiE"});
    cases.push_back({"empty password", sealed, ""});
    cases.push_back({"longer block", sealed + "x", kPassword});

    for (const Case& c : cases) {
        std::string opened = "stale";
        EXPECT_EQ(platform::OpenSealed(c.block, c.password, opened), 0) << c.what;
        EXPECT_EQ(opened, "") << c.what;
    }
}

// Both formats open as their own implementations sealed them; sealing and opening format 2
// derive no memory-hard key.
TEST(Cipher, BothFormatsOpenAndOnlyTheFirstDerivesAKey) {
    std::string opened;
    ASSERT_EQ(platform::OpenSealed(kFormat2Block, "学校的口令", opened), 1);
    EXPECT_EQ(opened, std::string("format 2\0\xFE", 10));
    ASSERT_EQ(platform::OpenSealed(kFormat1Block, kPassword, opened), 1);
    EXPECT_EQ(opened, std::string("format 1\0\xFF", 10));

    const int before = platform::detail::KeyDerivationCount();
    const std::string sealed = platform::SealBytes("abc", kPassword);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(platform::OpenSealed(sealed, kPassword, opened), 1);
        EXPECT_EQ(opened, "abc");
        ASSERT_EQ(platform::OpenSealed(kFormat2Block, "学校的口令", opened), 1);
    }
    EXPECT_EQ(platform::detail::KeyDerivationCount(), before);

    // A format-1 file opened again reuses its derived key; another password is another key,
    // derived once.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(platform::OpenSealed(kFormat1Block, kPassword, opened), 1);
    EXPECT_EQ(platform::detail::KeyDerivationCount(), before);
    EXPECT_EQ(platform::OpenSealed(kFormat1Block, "other", opened), 0);
    EXPECT_EQ(platform::OpenSealed(kFormat1Block, "other", opened), 0);
    EXPECT_EQ(platform::detail::KeyDerivationCount(), before + 1);
}

TEST(Cipher, SameTextForSealedAndPlainIsSafe) {
    std::string block = platform::SealBytes("xyz", kPassword);
    EXPECT_EQ(platform::OpenSealed(block, kPassword, block), 1);
    EXPECT_EQ(block, "xyz");
}

}  // namespace
