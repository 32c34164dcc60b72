#include "platform/cipher.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kPassword = "tembrolix-aie";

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
    EXPECT_EQ(sealed.substr(0, 4), "QVX1");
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
    cases.push_back({"other magic", "QVX2" + sealed.substr(4), kPassword});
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

TEST(Cipher, RepeatedOpensReuseTheDerivedKey) {
    const std::string sealed = platform::SealBytes("abc", kPassword);
    const int afterSeal = platform::detail::KeyDerivationCount();
    std::string opened;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(platform::OpenSealed(sealed, kPassword, opened), 1);
        EXPECT_EQ(opened, "abc");
    }
    EXPECT_EQ(platform::detail::KeyDerivationCount(), afterSeal);

    // Another password with the same salt is a different key, derived once.
    EXPECT_EQ(platform::OpenSealed(sealed, "other", opened), 0);
    EXPECT_EQ(platform::detail::KeyDerivationCount(), afterSeal + 1);
    EXPECT_EQ(platform::OpenSealed(sealed, "other", opened), 0);
    EXPECT_EQ(platform::detail::KeyDerivationCount(), afterSeal + 1);
    EXPECT_EQ(platform::OpenSealed(sealed, kPassword, opened), 1);
    EXPECT_EQ(opened, "abc");
}

TEST(Cipher, SameTextForSealedAndPlainIsSafe) {
    std::string block = platform::SealBytes("xyz", kPassword);
    EXPECT_EQ(platform::OpenSealed(block, kPassword, block), 1);
    EXPECT_EQ(block, "xyz");
}

}  // namespace
