/*
 * Finds symbols in libraries opened on first request, with one lock guarding the shared map of
 * handles.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>

namespace platform {

void* SharedLibrarySymbol(const char* library, const char* symbol) {
    static std::mutex lock;
    static std::map<std::string, void*> opened;  // a library that failed to open stays nullptr
    std::lock_guard<std::mutex> guard(lock);
    auto it = opened.find(library);
    if (it == opened.end()) it = opened.emplace(library, dlopen(library, RTLD_NOW | RTLD_LOCAL)).first;
    // dlsym takes a null handle as RTLD_DEFAULT and would search the libraries already loaded.
    return it->second ? dlsym(it->second, symbol) : nullptr;
}

}  // namespace platform
