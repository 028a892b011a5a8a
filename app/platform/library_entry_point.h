#pragma once

#include "platform/library_loader.h"

#include <type_traits>

// Defines `name`, the entry point of one of the application's own libraries, answering `object`
// as the library's interface `Interface` (see library_loader.h). Used once per library, outside
// any namespace.
#if defined(_WIN32)
#define TAVRINEX_LIBRARY_EXPORT __declspec(dllexport)
#else
#define TAVRINEX_LIBRARY_EXPORT __attribute__((visibility("default")))
#endif

#define TAVRINEX_LIBRARY_ENTRY_POINT(name, Interface, object)                                  \
    extern "C" TAVRINEX_LIBRARY_EXPORT const void* name()                                      \
    {                                                                                          \
        return static_cast<const Interface*>(&(object));                                       \
    }                                                                                          \
    static_assert(std::is_same_v<decltype(&name), ::tavrinex::LibraryEntryPoint>)
