/*
 * Looks resources up in the module's own section: both findResource forms check their arguments,
 * then load() finds, loads and locks. The bytes lie in the mapped module, so they need no freeing
 * but are gone once it is unloaded.
 */
#include <windows.h>

#include "platform/os/module.h"
#include "platform/os/resource_ids.h"
#include "platform/os/resources.h"

namespace {

ResourceBytes load(LPCSTR name, LPCSTR type) {
  // A null handle means the program itself, which is what a test executable
  // with the resources linked in wants.
  const auto module = static_cast<HMODULE>(moduleHandle());
  HRSRC info = FindResourceA(module, name, type);
  if (info == nullptr) return {};
  HGLOBAL loaded = LoadResource(module, info);
  if (loaded == nullptr) return {};
  const void* data = LockResource(loaded);
  const DWORD size = SizeofResource(module, info);
  if (data == nullptr || size == 0) return {};
  return {static_cast<const unsigned char*>(data), static_cast<std::size_t>(size)};
}

}  // namespace

ResourceBytes findResource(const char* type, std::int32_t id) {
  if (type == nullptr || !validResourceId(id)) return {};
  return load(MAKEINTRESOURCEA(id), type);
}

ResourceBytes findResource(const char* type, const char* name) {
  if (type == nullptr || name == nullptr || *name == '\0') return {};
  if (name[0] == '#') {
    std::int32_t id = 0;
    // FindResourceA would read a number out of "#x" itself, so a "#" name that does not parse ends
    // here.
    return parseResourceIdName(name, id) ? findResource(type, id) : ResourceBytes{};
  }
  return load(name, type);
}
