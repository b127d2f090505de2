// The module (DLL or shared object) this code was linked into.
#pragma once

// The module instance handle. On Windows the library entry stores it at every
// call; on Linux it is the module's base address, found through dladdr on the
// first call of moduleHandle().
extern void* hInstance;

// hInstance, making sure it is set first.
void* moduleHandle();
