// Exported names of a Windows test module. VSTPluginMain (and main, the same
// code by the .def file) is the stack probe of stack_probe_win32.cpp, which
// ends in testEntry; MAIN calls in directly.
#include "tests/testmodule/test_entry.h"

extern "C" AEffect* testEntry(audioMasterCallback host) { return createTestPlugin(host); }

extern "C" AEffect* MAIN(audioMasterCallback host) { return createTestPlugin(host); }
