#include <windows.h>

#include "platform/os/module.h"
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

// Windows reads "#" plus anything as a number, so "#x" would find the id 0;
// only "#" and decimal digits name an id here, as on Linux.
bool parseIdName(const char* name, std::int32_t& id) {
  long value = 0;
  if (name[1] == '\0') return false;
  for (const char* c = name + 1; *c; ++c) {
    if (*c < '0' || *c > '9') return false;
    value = value * 10 + (*c - '0');
    if (value > 0xffff) return false;
  }
  id = static_cast<std::int32_t>(value);
  return true;
}

}  // namespace

ResourceBytes findResource(const char* type, std::int32_t id) {
  // MAKEINTRESOURCE keeps only 16 bits: a larger id would find another one.
  if (type == nullptr || id < 0 || id > 0xffff) return {};
  return load(MAKEINTRESOURCEA(id), type);
}

ResourceBytes findResource(const char* type, const char* name) {
  if (type == nullptr || name == nullptr || *name == '\0') return {};
  if (name[0] == '#') {
    std::int32_t id = 0;
    return parseIdName(name, id) ? findResource(type, id) : ResourceBytes{};
  }
  return load(name, type);
}
