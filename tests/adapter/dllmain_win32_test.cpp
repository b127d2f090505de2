// The library entry keeps the module handle the loader gives it, whatever the
// reason of the call, and never refuses to load.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "platform/os/module.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

namespace {

TEST(DllMain, StoresTheHandleForEveryReasonAndAnswersTrue) {
  void* const original = hInstance;
  const DWORD reasons[] = {DLL_PROCESS_ATTACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH,
                           DLL_PROCESS_DETACH};
  std::uintptr_t fake = 0x10000;
  for (DWORD reason : reasons) {
    fake += 0x1000;
    const auto instance = reinterpret_cast<HINSTANCE>(fake);
    EXPECT_TRUE(DllMain(instance, reason, nullptr)) << reason;
    EXPECT_EQ(hInstance, instance) << reason;
  }
  hInstance = original;
}

}  // namespace
