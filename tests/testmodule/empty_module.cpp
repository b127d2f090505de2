// A plug-in whose callback table is empty: everything it answers is the
// adapter's neutral default, and its processing entries leave outputs untouched.
#include "adapter/plux.h"
#include "tests/testmodule/test_entry.h"

AEffect* createTestPlugin(audioMasterCallback host) {
  static const PluxCallbacks empty{};
  return Plux_GetAEffect(Plux_Create(nullptr, &empty, host, 1, 2));
}
