#pragma once

#include <string>

namespace engine {

// A shared library opened at run time, for code a run loads only when it first needs it. It stays loaded
// until the process ends, so the functions and objects it hands out never outlive their code.
class SharedLibrary {
public:
    // Opens a file by path, or by a name the system's library search finds ("libcurl.so.4"). A library
    // that cannot be opened, or misses a symbol it needs, leaves the reason in error().
    explicit SharedLibrary(const std::string& file);

    bool isOpen() const { return m_handle != nullptr; }
    const std::string& error() const { return m_error; }

    // Sets function to the library's symbol name; false, with the reason in error(), when it has none.
    template <class Function>
    bool bind(const char* name, Function*& function) {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name);

    void* m_handle = nullptr;
    std::string m_error;
};

}  // namespace engine
