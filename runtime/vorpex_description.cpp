/*
 * Registers sliders and, for those with a folder, turns the folder's files into the positions of a
 * list. addSlider stores the starting value, appends the record and then lets makeFileList replace
 * its range. listDataFiles supplies the names, and their count sets the maximum.
 */
#include <vector>

#include "platform/os/directory.h"
#include "runtime/module_paths.h"
#include "runtime/text_paths.h"
#include "runtime/value_rules.h"
#include "runtime/vorpex_layers.h"

namespace {
constexpr const char* kNoDataFiles = "(No Data Files)";

// A file list offers one position per file; the half step rounds a host value to
// the nearest of them.
void makeFileList(SliderInfo& info) {
  listDataFiles(getDataFilePath(info.folder), info);
  // The placeholder keeps the list from being empty, so the maximum below is 0 rather than -1;
  // three files give the range 0 to 2.
  if (info.optionNames.empty()) info.optionNames.emplace_back(kNoDataFiles);
  info.minimum = 0.0;
  info.maximum = static_cast<double>(info.optionNames.size()) - 1.0;
  info.defaultValue = 0.0;
  info.step = 0.5;
}
}  // namespace

std::int32_t CVorpexDescription::addSlider(std::int32_t number, double* boundVariable,
                                           double defaultValue, double minimum, double maximum,
                                           double step, const std::string& folder,
                                           const std::string& spare, const std::string& label,
                                           const std::string& name) {
  storeShared(sliderValue(number), defaultValue);
  SliderInfo info;
  info.number = number;
  info.boundVariable = boundVariable;
  info.defaultValue = defaultValue;
  info.minimum = minimum;
  info.maximum = maximum;
  info.step = step;
  info.folder = folder;
  info.spare = spare;
  info.label = label;
  info.name = name;
  sliderInfos.push_back(std::move(info));

  // This reference holds only until sliderInfos grows again.
  SliderInfo& added = sliderInfos.back();
  if (!added.optionNamesBuilt) added.optionNamesBuilt = true;
  if (!added.folder.empty()) makeFileList(added);
  // The answer is the record's place in sliderInfos, not the slider number, and the two can
  // differ.
  return static_cast<std::int32_t>(sliderInfos.size()) - 1;
}

void listDataFiles(const std::string& folderPath, SliderInfo& info) {
  std::vector<std::string> entries;
  if (!listDirectory(folderPath, entries)) return;
  const std::string prefix = includeTrailingSeparator(folderPath);
  for (const std::string& entry : entries) {
    // Skips "." and ".." along with other names that begin with a dot.
    if (startsWith(".", entry)) continue;
    const FileStatus status = fileStatus(prefix + entry);
    if (!status.exists || status.isDirectory) continue;
    info.optionNames.push_back(entry);
  }
}
