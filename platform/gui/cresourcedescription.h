// Names an embedded resource of the module, by integer id or by name.
#pragma once

#include <string>

#include "platform/gui/guitypes.h"

class CResourceDescription {
 public:
  enum Type { kIntegerType, kStringType };

  CResourceDescription(int32 id_) : type(kIntegerType), id(id_) {}
  // The name is copied, so a temporary text will do.
  CResourceDescription(const char* name_) : type(kStringType), name(name_ ? name_ : "") {}

  Type getType() const { return type; }
  int32 getId() const { return id; }
  const char* getName() const { return name.c_str(); }

 private:
  Type type;
  int32 id = 0;
  std::string name;
};
