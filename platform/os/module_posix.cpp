/*
 * Finds the module's base address from the address of its own function, and keeps it.
 */
#include <dlfcn.h>

#include "platform/os/module.h"

void* hInstance = nullptr;

void* moduleHandle() {
  if (hInstance == nullptr) {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&moduleHandle), &info) != 0) hInstance = info.dli_fbase;
  }
  return hInstance;
}
