// Reference counting shared by the kit's objects. Creation gives one reference;
// whoever keeps a pointer beyond a call takes one with remember() and drops it
// with forget(), and the last forget() deletes the object.
#pragma once

#include "platform/gui/guitypes.h"

class CBaseObject {
 public:
  CBaseObject() = default;
  virtual ~CBaseObject() = default;

  CBaseObject(const CBaseObject&) = delete;
  CBaseObject& operator=(const CBaseObject&) = delete;

  void remember() { ++nbReference; }
  void forget();
  int32 getNbReference() const { return nbReference; }

 private:
  int32 nbReference = 1;
};
