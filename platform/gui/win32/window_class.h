// The frames' window class. Two of our plug-ins may be loaded into one host,
// each a module of its own with its own window procedure, so the class name
// carries the module's address; it is registered on the module with the first
// frame and unregistered with the last, before the module can be unloaded.
#pragma once

#include <windows.h>

// The module our code lives in: hInstance in a plug-in, the program itself
// where no library entry ran (a test executable).
HINSTANCE frameModule();

// The class name, registered with procedure on the first call; null when it
// cannot be registered. Every successful call needs a releaseFrameClass().
const wchar_t* acquireFrameClass(WNDPROC procedure);
void releaseFrameClass();
