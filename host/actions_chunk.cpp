/*
 * Moves the plug-in's state between its chunk and a file, byte for byte and without looking
 * inside. Both actions take a path and an optional bank or program word, and check them before
 * calling the plug-in. Saving writes from a pointer the plug-in supplies; loading lends it a local
 * buffer for one call.
 */
#include <fstream>
#include <iterator>
#include <vector>

#include "host/action_args.h"
#include "host/actions.h"
#include "host/report.h"

namespace {

// index 0 asks for the bank, 1 for the current program only.
std::optional<VstInt32> chunkKind(const Action& action) {
  std::string kind = textArg(action, 1, "bank");
  if (kind == "bank") return 0;
  if (kind == "program") return 1;
  failAction(action, "expected bank or program after the path");
  return std::nullopt;
}

}  // namespace

bool actionChunkSave(Session& session, const Action& action) {
  std::string path = textArg(action, 0);
  auto kind = chunkKind(action);
  if (path.empty()) return failAction(action, "expected a file path");
  if (!kind) return false;
  void* data = nullptr;
  VstIntPtr size = session.plugin.dispatch(effGetChunk, *kind, 0, &data);
  // Reported before the check, so an unusable size is still seen.
  report("chunk.size", size);
  // Size 0 is accepted and gives an empty file, which actionChunkLoad takes but the restore= key
  // refuses.
  if (size < 0 || (size > 0 && !data)) return failAction(action, "the plug-in gave no usable chunk");
  std::ofstream file(path, std::ios::binary);
  if (!file || !file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size)))
    return failAction(action, "cannot write " + path);
  report("chunk.file", path);
  return true;
}

bool actionChunkLoad(Session& session, const Action& action) {
  std::string path = textArg(action, 0);
  auto kind = chunkKind(action);
  if (path.empty()) return failAction(action, "expected a file path");
  if (!kind) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return failAction(action, "cannot read " + path);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
  // An empty file still hands over a valid pointer; the plug-in must copy what it
  // keeps, since the buffer dies with this call.
  bytes.reserve(1);
  // The reserve changed only the capacity, so an empty file is sent with size 0.
  VstIntPtr result = session.plugin.dispatch(effSetChunk, *kind, static_cast<VstIntPtr>(bytes.size()),
                                             bytes.data());
  report("chunk.load.size", static_cast<std::int64_t>(bytes.size()));
  // The plug-in's answer is only reported; it does not decide the action's success.
  report("chunk.load.result", result);
  return true;
}
