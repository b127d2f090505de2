/*
 * Registers sliders whose options are the files of a folder and checks the resulting range, the
 * names shown and the handling of host values. Registration reads the folder and turns n files
 * into the range 0 to n - 1 in steps of 0.5. A host value from 0 to 1 is scaled to that range and
 * snapped to the step; the display drops the fraction to choose a file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "runtime/effect_callbacks.h"
#include "tests/runtime/recording_effect.h"
#include "tests/runtime/test_files.h"

namespace {
using Names = std::vector<std::string>;

// The order in which a folder lists its files is not fixed, so names are sorted before they are
// compared.
Names sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

// A file-list slider registered as the only slider of an instance, on number 20.
class FileListTest : public ::testing::Test {
 protected:
  FileListTest() {
    folder.addFile("alpha.dat");
    folder.addFile("beta.dat");
    folder.addFile("gamma.dat");
    // The dot file and both folders must not become options.
    folder.addFile(".hidden");
    folder.addFolder("sub");
    folder.addFolder(".dotfolder");
  }

  ScratchFolder folder{"runtime_file_list"};
};

// Registers the slider on a bare effect without a host. The description is off during
// construction, so the list is the only slider, and is put back for later tests.
SliderInfo registerList(const std::string& folderName, double defaultValue = 0.7) {
  RecordingEffect::describe = nullptr;
  RecordingEffect effect;
  RecordingEffect::describe = describeDefault;
  effect.addSlider(20, nullptr, defaultValue, 0.0, 1.0, 1.0, folderName, "", "", "List");
  // The slider's value starts at the default passed in, even though the info returned below has a
  // default of 0.
  EXPECT_EQ(effect.sliderValues[20], defaultValue);
  return effect.sliderInfos.back();
}

TEST_F(FileListTest, ListsThePlainFilesWhicheverWayTheFolderIsWritten) {
  for (const std::string& name :
       {folder.name(), "\\" + folder.name(), folder.name() + "\\", "/" + folder.name() + "/"}) {
    const SliderInfo info = registerList(name);
    EXPECT_EQ(sorted(info.optionNames), (Names{"alpha.dat", "beta.dat", "gamma.dat"})) << name;
    EXPECT_TRUE(info.optionNamesBuilt);
    EXPECT_EQ(info.minimum, 0.0);
    // Three files give the indices 0 to 2, in place of the 1.0 that was passed.
    EXPECT_EQ(info.maximum, 2.0);
    EXPECT_EQ(info.step, 0.5);
    EXPECT_EQ(info.defaultValue, 0.0);
  }
}

TEST(FileList, AnEmptyOrMissingFolderListsNoDataFiles) {
  ScratchFolder empty("runtime_file_list_empty");
  for (const std::string& name : {empty.name(), std::string("runtime_no_such_folder")}) {
    const SliderInfo info = registerList(name);
    EXPECT_EQ(info.optionNames, (Names{"(No Data Files)"})) << name;
    EXPECT_EQ(info.minimum, 0.0);
    EXPECT_EQ(info.maximum, 0.0);
  }
}

std::string display(CPlux* plux) {
  char buffer[32];
  // The filler leaves no zero byte, so the terminator has to come from the call.
  std::memset(buffer, 'x', sizeof buffer);
  Effect_GetParameterDisplay(plux, 0, buffer);
  return buffer;
}

TEST_F(FileListTest, HostValuesPickAFileAndShowItsName) {
  const std::string name = folder.name();
  PluginInstance instance([&](RecordingEffect& effect) {
    effect.channelCount = 2;
    effect.addSlider(20, nullptr, 0.0, 0.0, 1.0, 1.0, name, "", "", "List");
  });
  // Taken from the slider itself, since the index of a file depends on the folder's order.
  const Names names = instance.effect->sliderInfos[0].optionNames;
  ASSERT_EQ(names.size(), 3u);
  const struct {
    double x, stored;
    std::size_t shown;
  } changes[] = {{0.3, 0.5, 0}, {0.5, 1.0, 1}, {1.0, 2.0, 2}, {0.0, 0.0, 0}};
  for (const auto& c : changes) {
    // For x 0.3 the range of 2 gives 0.6, which snaps to 0.5 and shows file 0; 0.5 gives 1 and
    // file 1. The name is cut to eight characters.
    Effect_SetParameter(instance.plux, 0, c.x);
    EXPECT_EQ(instance.effect->sliderValues[20], c.stored) << "x " << c.x;
    EXPECT_EQ(display(instance.plux), names[c.shown].substr(0, 8)) << "x " << c.x;
  }
  const struct {
    double stored;
    std::size_t shown;
  } values[] = {{1.5, 1}, {-3.0, 0}, {99.0, 2}, {1e300, 2}, {std::numeric_limits<double>::quiet_NaN(), 0}};
  // Values written past the host's path are not snapped, so the display must limit them: 1.5 shows
  // file 1, -3 and NaN the first, 99 and 1e300 the last.
  for (const auto& v : values) {
    instance.effect->sliderValues[20] = v.stored;
    EXPECT_EQ(display(instance.plux), names[v.shown].substr(0, 8)) << "stored " << v.stored;
  }
}

TEST(FileList, ASingleOptionShowsItAndAnswersZero) {
  PluginInstance instance([](RecordingEffect& effect) {
    effect.channelCount = 2;
    effect.addSlider(20, nullptr, 0.0, 0.0, 1.0, 1.0, "runtime_no_such_folder", "", "", "List");
  });
  EXPECT_EQ(display(instance.plux), "(No Data");
  // The range is 0 to 0, where dividing by its width would give NaN; the answer has to be 0.
  EXPECT_EQ(Effect_GetParameter(instance.plux, 0), 0.0);
  Effect_SetParameter(instance.plux, 0, 0.8);
  EXPECT_EQ(instance.effect->sliderValues[20], 0.0);
}
}  // namespace
