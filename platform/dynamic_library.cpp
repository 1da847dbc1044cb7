#include "platform/dynamic_library.h"

#include <dlfcn.h>

namespace zarna {

bool DynamicLibrary::Open(const std::filesystem::path& file) {
    Close();
    if (!file.is_absolute()) {
        error_ = openError_ = file.string() + ": not an absolute path";
        return false;
    }
    handle_ = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = ::dlerror();
        error_ = openError_ = reason ? reason : file.string() + ": cannot be opened";
        return false;
    }
    error_.clear();
    openError_.clear();
    return true;
}

void DynamicLibrary::Close() {
    if (handle_) ::dlclose(handle_);
    handle_ = nullptr;
    openError_.clear();
}

void* DynamicLibrary::Symbol(const char* name) {
    if (!handle_) {
        error_ = std::string(name) + ": " + (openError_.empty() ? "no library is open" : openError_);
        return nullptr;
    }
    ::dlerror();
    void* address = ::dlsym(handle_, name);
    if (!address) {
        const char* reason = ::dlerror();
        error_ = reason ? reason : std::string(name) + ": not exported";
    }
    return address;
}

}  // namespace zarna
