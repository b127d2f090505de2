/*
 * Shares one registered class among all frames of the module by counting its users. The first
 * acquireFrameClass registers it, later calls only add to the count and ignore their procedure
 * argument, and the last releaseFrameClass unregisters it.
 */
#include "platform/gui/win32/window_class.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/os/module.h"

namespace {

// Guards both the count and the name below.
std::mutex classMutex;
int classUsers = 0;
std::wstring className;

std::wstring nameFor(HINSTANCE module) {
  // The fixed part takes 20 characters, which leaves ample room for a 64-bit address.
  wchar_t text[48];
  std::swprintf(text, sizeof text / sizeof text[0], L"QuentarophonicsFrame%p",
                static_cast<void*>(module));
  return text;
}

bool registerClass(HINSTANCE module, const std::wstring& name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // Double clicks arrive as their own messages only with this style.
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = module;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = name.c_str();
  if (RegisterClassExW(&windowClass) != 0) return true;
  // A copy of us loaded before at this address and unloaded without its
  // frames going away left its class, pointing at code that is gone.
  if (GetLastError() != ERROR_CLASS_ALREADY_EXISTS || !UnregisterClassW(name.c_str(), module))
    return false;
  return RegisterClassExW(&windowClass) != 0;
}

}  // namespace

HINSTANCE frameModule() {
  if (void* module = moduleHandle()) return static_cast<HINSTANCE>(module);
  HMODULE own = nullptr;
  // Finds the module from this function's own address; leaving the reference count alone means
  // there is no handle to free.
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&frameModule), &own);
  return own;
}

const wchar_t* acquireFrameClass(WNDPROC procedure) {
  std::lock_guard<std::mutex> lock(classMutex);
  if (classUsers == 0) {
    const HINSTANCE module = frameModule();
    std::wstring name = nameFor(module);
    // Failure leaves the count at 0, so the next call tries again.
    if (!registerClass(module, name, procedure)) return nullptr;
    className = std::move(name);
  }
  ++classUsers;
  // The pointer stays valid until the last release clears the name.
  return className.c_str();
}

void releaseFrameClass() {
  std::lock_guard<std::mutex> lock(classMutex);
  if (classUsers == 0 || --classUsers > 0) return;
  UnregisterClassW(className.c_str(), frameModule());
  className.clear();
}
