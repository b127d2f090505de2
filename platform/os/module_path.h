#pragma once

#include <string>

// The full file path of the module behind a handle (a module's base address on
// Linux), as the system reports it; empty when the system cannot tell. On
// Windows the path is limited to 259 characters, as the system's own calls are.
std::string moduleFilePath(void* module);
