// Libraries opened when first needed.
#include "platform/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>

// Looks functions up by library and symbol name, expecting a callable address for one that exists
// and null when either name cannot be found.
TEST(SharedLibrary, FindsASymbolAndAnswersNothingForWhatIsMissing) {
    using Length = size_t (*)(const char*);
    auto length = reinterpret_cast<Length>(platform::SharedLibrarySymbol("libc.so.6", "strlen"));
    ASSERT_NE(length, nullptr);
    // Calling through the pointer shows it behaves as strlen, which the null check alone cannot.
    EXPECT_EQ(length("电源"), std::strlen("电源"));
    EXPECT_EQ(platform::SharedLibrarySymbol("libc.so.6", "no_such_symbol_here"), nullptr);
    EXPECT_EQ(platform::SharedLibrarySymbol("libno-such-library.so.9", "strlen"), nullptr);
    EXPECT_EQ(platform::SharedLibrarySymbol("libno-such-library.so.9", "strlen"), nullptr);  // asked again
}
