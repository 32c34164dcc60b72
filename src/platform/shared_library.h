#pragma once
// Libraries opened when first needed rather than at start: a library the program links loads
// (and relocates) at every start, whether or not anything uses it.

namespace platform {

// The address of `symbol` in the library `library` (a file name the dynamic loader finds,
// "libname.so.N", or a path), opened on the first call and kept open; nullptr when either is
// missing.
void* SharedLibrarySymbol(const char* library, const char* symbol);

}  // namespace platform
