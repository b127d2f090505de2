/*
 * Moves values between section variables and float buffers, and writes named buffers to disk as
 * bytes. fileExchange fills or drains a buffer at its position; the disk write waits until the
 * handle is reopened or destroyed.
 */
#include "runtime/vorpex_files.h"

#include <cstdio>

#include "platform/os/file_open.h"
#include "runtime/module_paths.h"
#include "runtime/shared_values.h"
#include "runtime/value_rules.h"

void reopenFileHandle(FileHandleRecord& handle, std::int32_t mode) {
  // The flush needs the name and the data, so it has to come before both are cleared.
  if (handle.mode == kFileWrite && !handle.fileName.empty()) flushFileHandle(handle);
  handle.fileName.clear();
  handle.position = 0;
  handle.data.clear();
  handle.mode = mode;
}

void flushFileHandle(const FileHandleRecord& handle) {
  std::FILE* file = openFile(getDataFilePath(handle.fileName), "wb");
  if (file == nullptr) return;
  for (const float value : handle.data) {
    // The value 300 is stored as 44, and -1 as 255.
    const unsigned char byte = static_cast<unsigned char>(values::toInt(value) & 0xff);
    std::fputc(byte, file);
  }
  std::fclose(file);
}

CVorpexFiles::~CVorpexFiles() {
  for (FileHandleRecord& handle : files) {
    // Reopening as closed writes out what a named write-mode handle still holds.
    reopenFileHandle(handle, kFileClosed);
    handle.data.shrink_to_fit();
  }
}

void CVorpexFiles::fileExchange(std::int32_t fileHandle, double* variable) {
  if (variable == nullptr || fileHandle < 0 || static_cast<std::size_t>(fileHandle) >= files.size())
    return;
  FileHandleRecord& handle = files[static_cast<std::size_t>(fileHandle)];
  // A negative position would become a huge index in the cast below.
  if (handle.position < 0) return;
  const std::size_t position = static_cast<std::size_t>(handle.position);
  if (handle.mode == kFileWrite) {
    if (handle.data.size() < position + 1) handle.data.resize(position + 1, 0.0f);
    handle.data[position] = static_cast<float>(loadShared(*variable));
    ++handle.position;
  } else if (handle.mode == kFileRead && position < handle.data.size()) {
    storeShared(*variable, static_cast<double>(handle.data[position]));
    ++handle.position;
  }
}
