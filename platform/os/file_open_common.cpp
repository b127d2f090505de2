#include "platform/os/file_open.h"

#include "platform/os/system_path.h"

std::FILE* openFile(const std::string& path, const char* mode) {
  if (mode == nullptr) return nullptr;
  return std::fopen(systemPath(path).c_str(), mode);
}
