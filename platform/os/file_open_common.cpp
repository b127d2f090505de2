/*
 * Opens files through systemPath and reads whole ones in 64 KiB pieces, the handle closing itself
 * on each return.
 */
#include "platform/os/file_open.h"

#include <memory>

#include "platform/os/system_path.h"

std::FILE* openFile(const std::string& path, const char* mode) {
  if (mode == nullptr) return nullptr;
  return std::fopen(systemPath(path).c_str(), mode);
}

bool readFileBytes(const std::string& path, std::vector<unsigned char>& bytes) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(openFile(path, "rb"), &std::fclose);
  if (!file) return false;
  unsigned char buffer[65536];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
    bytes.insert(bytes.end(), buffer, buffer + count);
  // fread gives 0 at the end and on an error alike; only ferror tells them apart.
  return std::ferror(file.get()) == 0;
}
