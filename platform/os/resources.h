// Resources embedded in the module of hInstance: on Windows the module's own
// resource section, on Linux a table that generated sources fill at load time
// (see cmake/resources.cmake).
#pragma once

#include <cstddef>
#include <cstdint>

struct ResourceBytes {
  const unsigned char* data = nullptr;
  std::size_t size = 0;

  explicit operator bool() const { return data != nullptr && size > 0; }
};

// Integer ids run from 0 to 65535, as on Windows; anything else finds nothing.
ResourceBytes findResource(const char* type, std::int32_t id);
// Names compare without regard to case, as on Windows, and "#123" names the
// id 123. A null or empty name finds nothing.
ResourceBytes findResource(const char* type, const char* name);

// Linux only, called by the generated sources: adds a resource to the table. name
// may be null for a resource known by its id only, and id negative for one
// known by its name only. data must outlive the module.
void registerResource(const char* type, std::int32_t id, const char* name,
                      const unsigned char* data, std::size_t size);
