#include "framework/sanitizer_death_callbacks.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// Defined only where a sanitizer's runtime is linked in.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace fw {
namespace {

using Setter = void (*)(void (*)());

// Each sanitizer runtime keeps its own callback, and GCC links the address
// and the undefined-behaviour sanitizers' as separate libraries, of which
// the weak symbol finds only the first. They are looked up once, and the
// loader is asked nothing while it walks its list of libraries: it holds
// its lock then, and a thread that loads a library meanwhile would wait
// for that walk while the walk waited for it.
std::vector<Setter> FindSetters() {
    std::vector<Setter> setters;
    if (!__sanitizer_set_death_callback) {
        return setters;
    }
    setters.push_back(__sanitizer_set_death_callback);
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "san")) {
                static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &names);
    for (const std::string& name : names) {
        void* const library = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (!library) {
            continue;
        }
        const auto set = reinterpret_cast<Setter>(dlsym(library, "__sanitizer_set_death_callback"));
        if (set && std::find(setters.begin(), setters.end(), set) == setters.end()) {
            setters.push_back(set);
        }
        dlclose(library);
    }
    return setters;
}

}  // namespace

void SetSanitizerDeathCallbacks(void (*callback)()) {
    static const std::vector<Setter> setters = FindSetters();
    for (const Setter set : setters) {
        set(callback);
    }
}

}  // namespace fw
