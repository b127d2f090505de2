// opendir, readdir and stat come with the C library on both systems (mingw-w64
// provides them on Windows).
#include <dirent.h>
#include <sys/stat.h>

#include "platform/os/directory.h"
#include "platform/os/system_path.h"

bool listDirectory(const std::string& folder, std::vector<std::string>& names) {
  DIR* dir = opendir(systemPath(folder).c_str());
  if (dir == nullptr) return false;
  while (const dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
  closedir(dir);
  return true;
}

FileStatus fileStatus(const std::string& path) {
  struct stat status {};
  if (stat(systemPath(path).c_str(), &status) != 0) return FileStatus{};
  return FileStatus{true, S_ISDIR(status.st_mode)};
}
