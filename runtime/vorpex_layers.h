// The lower layers of the runtime object, above the variable memory. Each adds
// one group of state that the effect's sections work on; CVorpexSliders is the
// first with a section slot. The layers are only ever destroyed as part of a
// TVorpex, which declares the virtual destructor, so their own destructors are
// protected.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/runtime_records.h"
#include "runtime/shared_values.h"
#include "runtime/vorpex_memory.h"

class CPlux;

inline constexpr std::int32_t kSliderCount = 128;
inline constexpr std::int32_t kSampleChannels = 64;

class CVorpexPlux : public CVorpexMemory {
 public:
  CPlux* pPlux = nullptr;  // the adapter owns us, not the other way round
};

class CVorpexSliders : public CVorpexPlux {
 public:
  virtual void doSlider() {}

  // The value of a slider number; a number outside 0..127 keeps its low seven
  // bits, so no record can address past the values. The host, the editor and a
  // state restore write slider values while the audio thread reads them: go
  // through loadShared and storeShared.
  double& sliderValue(std::int32_t number) {
    return sliderValues[static_cast<std::size_t>(number & (kSliderCount - 1))];
  }

  alignas(kSharedRealAlignment) std::array<double, kSliderCount> sliderValues{};

 protected:
  CVorpexSliders() = default;
  ~CVorpexSliders() = default;
};

class CVorpexSamples : public CVorpexSliders {
 public:
  virtual void doBlock() {}
  virtual void doSample() {}

  std::array<double, kSampleChannels> samples{};

 protected:
  CVorpexSamples() = default;
  ~CVorpexSamples() = default;
};

class CVorpexDescription : public CVorpexSamples {
 public:
  // Registers a slider and sets its value to the default; answers the host
  // parameter index. A non-empty folder makes a file list of the files found in
  // that folder next to the module.
  std::int32_t addSlider(std::int32_t number, double* boundVariable, double defaultValue,
                         double minimum, double maximum, double step, const std::string& folder,
                         const std::string& spare, const std::string& label,
                         const std::string& name);

  std::vector<SliderInfo> sliderInfos;
  std::string effectName;
  std::string productString;
  std::string vendorString;
  std::string programName;
  std::int32_t vendorVersion = 0;
  std::int32_t uniqueId = 0;
  std::int32_t channelCount = 0;

 protected:
  CVorpexDescription() = default;
  ~CVorpexDescription() = default;
};

// Appends the names of the plain files of an absolute folder path to the
// record's option names, in the system's listing order.
void listDataFiles(const std::string& folderPath, SliderInfo& info);

class CVorpexStrings : public CVorpexDescription {
 public:
  std::map<std::int32_t, std::string> strings;
  std::map<std::int32_t, std::string> dataFileNames;  // by image or file index

 protected:
  CVorpexStrings() = default;
  ~CVorpexStrings() = default;
};
