// A shared library opened at run time, with its functions looked up by name.
#pragma once

#include <filesystem>
#include <string>

namespace zarna {

// Owns one dlopen handle. A library that failed to open, or a name it does not export, gives a null
// address and an error text; callers test for it and never call through a null address.
class DynamicLibrary {
  public:
    DynamicLibrary() = default;
    ~DynamicLibrary() { Close(); }
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Opens the library at an absolute path (no search of the system's library folders).
    bool Open(const std::filesystem::path& file);
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }

    // The address of an exported function, or null with Error() telling why.
    void* Symbol(const char* name);
    template <typename Fn>
    Fn* Bind(const char* name) {
        return reinterpret_cast<Fn*>(Symbol(name));
    }

    const std::string& Error() const { return error_; }

  private:
    void* handle_ = nullptr;
    std::string error_;
    std::string openError_;  // why the last Open failed
};

}  // namespace zarna
