#include <windows.h>

#include "platform/os/module.h"

void* hInstance = nullptr;

void* moduleHandle() { return hInstance; }

// The loader calls this for every reason (attach, detach, threads); the handle
// is the same each time, and storing it is all we do here. GDI+ and anything
// else that may take the loader lock is started elsewhere.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD /*reason*/, LPVOID /*reserved*/) {
  hInstance = instance;
  return TRUE;
}
