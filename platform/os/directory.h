// Folder listing and file status, for the file-list sliders.
#pragma once

#include <string>
#include <vector>

// Appends the names of the folder's entries, in the system's order (dot entries
// included), to names; false when the folder cannot be opened.
bool listDirectory(const std::string& folder, std::vector<std::string>& names);

struct FileStatus {
  bool exists = false;
  bool isDirectory = false;
};

FileStatus fileStatus(const std::string& path);
