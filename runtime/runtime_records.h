// The records the runtime's containers hold. Fresh records carry the values a
// container expects of a slot nobody has filled yet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PluxBitmap;

struct SliderInfo {
  std::vector<std::string> optionNames;  // only file-list sliders have any
  bool optionNamesBuilt = false;
  std::int32_t number = 0;  // index into the slider values, 0..127
  double* boundVariable = nullptr;  // not owned; shared like the slider value
  double defaultValue = 0.0;
  double minimum = 0.0;
  double maximum = 0.0;
  double step = 0.0;
  std::string folder;  // relative to the module's folder; non-empty makes a file list
  std::string spare;
  std::string label;
  std::string name;
};

inline constexpr std::int32_t kFileClosed = 0;
inline constexpr std::int32_t kFileRead = 1;
inline constexpr std::int32_t kFileWrite = 2;

struct FileHandleRecord {
  std::string fileName;  // relative to the module's folder; empty: no file behind it
  std::int32_t position = 0;
  std::vector<float> data;
  std::int32_t mode = kFileClosed;
};

struct FontSlot {
  std::string face;
  double size = 0.0;
  std::int32_t flags = 0;
};

// The bitmap belongs to the record, but the record is a plain value: the
// graphics layer that keeps the records releases the bitmaps when it dies.
struct ImageRecord {
  PluxBitmap* bitmap = nullptr;
  double width = 0.0;
  double height = 0.0;
};
