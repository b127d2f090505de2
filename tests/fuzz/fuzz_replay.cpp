// Replays saved fuzz inputs against a plug-in module loaded as a host loads it:
// the Linux module natively, the DLL under Wine. Each file is one session.
//   fuzz_replay <module> <file or folder>...
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/editor_window.h"
#include "host/module_loader.h"
#include "tests/fuzz/fuzz_session.h"

namespace {

// The host's own window where the platform has one (Win32): the editor opens
// inside it, paints when its messages are pumped, and takes clicks.
class ReplayWindow : public FuzzWindow {
 public:
  explicit ReplayWindow(EditorWindow* window) : window_(window) {}
  void* parent() override { return window_ ? window_->parentHandle() : nullptr; }
  void pump() override {
    if (window_) window_->pumpMessages();
  }
  void pointer(FuzzPointer what, int x, int y) override {
    if (!window_) return;
    std::string error;
    if (what == FuzzPointer::press) window_->press(x, y, error);
    if (what == FuzzPointer::release) window_->release(x, y, error);
  }

 private:
  EditorWindow* window_;
};

std::vector<std::filesystem::path> inputsOf(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path path(argv[i]);
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else {
      files.push_back(path);
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> contentsOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <module> <file or folder>...\n", argv[0]);
    return 2;
  }
  LoadedModule module = loadModule(argv[1]);
  if (module.status != LoadStatus::loaded) {
    std::fprintf(stderr, "cannot load %s %s\n", argv[1], module.detail.c_str());
    return 1;
  }
  // The editor opens inside a real window where the platform has one.
  EditorWindow window;
  std::string error;
  const bool windowed = EditorWindow::supported() && window.create(300, 400, error);
  ReplayWindow hooks(windowed ? &window : nullptr);
  const std::vector<std::filesystem::path> files = inputsOf(argc, argv);
  for (const auto& path : files) {
    const std::vector<std::uint8_t> bytes = contentsOf(path);
    std::printf("%s (%zu bytes)\n", path.filename().string().c_str(), bytes.size());
    std::fflush(stdout);
    runFuzzSession(module.entry, bytes.data(), bytes.size(), hooks);
  }
  std::printf("replayed %zu inputs\n", files.size());
  window.destroy();
  unloadModule(module);
  return files.empty() ? 1 : 0;
}
