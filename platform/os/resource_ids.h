// The naming rules both resource lookups share.
#pragma once

#include <cstdint>

// Integer ids run from 0 to 65535: Windows keeps only 16 bits of an id, so a
// larger one would find another resource.
constexpr bool validResourceId(std::int32_t id) { return id >= 0 && id <= 0xffff; }

// "#123" names the id 123. Windows reads "#" plus anything as a number ("#x"
// would be the id 0), so here only "#" and decimal digits name an id.
bool parseResourceIdName(const char* name, std::int32_t& id);
