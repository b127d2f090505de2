/*
 * Keeps a table of embedded resources, which registerResource fills and both findResource forms
 * search from the front. Of two entries with the same type and key, the one registered first wins.
 * The result points at the registered data, which is not copied.
 */
#include <cctype>
#include <string>
#include <vector>

#include "platform/os/resource_ids.h"
#include "platform/os/resources.h"

namespace {

struct ResourceEntry {
  std::string type;
  std::int32_t id;
  std::string name;
  ResourceBytes bytes;
};

// Filled by static initialisers of the generated sources, so it must exist
// before any of them runs.
std::vector<ResourceEntry>& table() {
  // A local static is built on first use, so registration works whichever source is initialised
  // first.
  static std::vector<ResourceEntry> entries;
  return entries;
}

bool sameText(const std::string& a, const char* b) {
  const std::size_t length = std::char_traits<char>::length(b);
  if (a.size() != length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    // toupper is undefined for negative values other than EOF, hence the unsigned char.
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (std::toupper(x) != std::toupper(y)) return false;
  }
  return true;
}

}  // namespace

ResourceBytes findResource(const char* type, std::int32_t id) {
  if (type == nullptr || !validResourceId(id)) return {};
  for (const ResourceEntry& entry : table())
    if (entry.id == id && sameText(entry.type, type)) return entry.bytes;
  return {};
}

ResourceBytes findResource(const char* type, const char* name) {
  if (type == nullptr || name == nullptr || *name == '\0') return {};
  std::int32_t id = 0;
  if (parseResourceIdName(name, id)) return findResource(type, id);
  for (const ResourceEntry& entry : table())
    if (!entry.name.empty() && sameText(entry.name, name) && sameText(entry.type, type))
      return entry.bytes;
  return {};
}

void registerResource(const char* type, std::int32_t id, const char* name,
                      const unsigned char* data, std::size_t size) {
  if (type == nullptr || data == nullptr) return;
  // An id out of range is stored as -1, which no id lookup can match; a null name becomes empty,
  // which the name lookup skips.
  table().push_back({type, validResourceId(id) ? id : -1, name ? name : "", {data, size}});
}
