#pragma once
// Libraries opened when first needed rather than at start: a library the program links loads
// (and relocates) at every start, whether or not anything uses it.

namespace platform {

// The address of `symbol` in the library `library` (a file name the dynamic loader finds,
// "libname.so.N", or a path), opened on the first call and kept open; nullptr when either is
// missing.
void* SharedLibrarySymbol(const char* library, const char* symbol);

// The same as a function of the type of `fn`, stored in `fn`: true when found.
template <typename Fn>
bool SharedLibraryFunction(const char* library, const char* symbol, Fn*& fn) {
    fn = reinterpret_cast<Fn*>(SharedLibrarySymbol(library, symbol));
    return fn != nullptr;
}

}  // namespace platform
