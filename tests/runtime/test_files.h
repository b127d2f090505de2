// Files the tests make next to the test program, where the runtime looks.
#pragma once

#include <filesystem>
#include <string>

#include "runtime/module_paths.h"

inline std::filesystem::path besideModule(const std::string& name) {
  return std::filesystem::path(getModuleDir()) / name;
}

// A folder next to the module, removed again when the test is done.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name) : name_(name), path_(besideModule(name)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& name() const { return name_; }
  const std::filesystem::path& path() const { return path_; }
  void addFile(const std::string& file) const;
  void addFolder(const std::string& folder) const { std::filesystem::create_directories(path_ / folder); }

 private:
  std::string name_;
  std::filesystem::path path_;
};
