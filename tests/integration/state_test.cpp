// The state chunk leaves the plug-in into a file and comes back from it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/host_runner.h"

namespace {

const HostRunner& host() { return HostRunner::get(); }

std::vector<char> bytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(State, ChunkSavedAndRestoredInALaterRun) {
  for (const char* kind : {"bank", "program"}) {
    std::string path = host().workPath(std::string("state-") + kind + ".chunk");
    HostOutput saved = host().run(Module::recording,
                                  {"open", "set=0,0.3", "set=1,0.7", "chunk-save=" + path + "," + kind});
    ASSERT_EQ(saved.exitCode, 0) << saved.dump();
    EXPECT_EQ(saved.value("chunk.size"), "20");
    EXPECT_EQ(bytesOf(path).size(), 20u);

    HostOutput restored = host().run(Module::recording,
                                     {"open", "set=0,0.9", "chunk-load=" + path + "," + kind,
                                      "get=0", "get=1"});
    ASSERT_EQ(restored.exitCode, 0) << restored.dump();
    EXPECT_EQ(restored.value("chunk.load.size"), "20");
    EXPECT_EQ(restored.value("chunk.load.result"), "1");
    EXPECT_EQ(restored.value("param.0.value"), "0.300000012") << kind;
    EXPECT_EQ(restored.value("param.1.value"), "0.699999988") << kind;
  }
}

TEST(State, ForeignTruncatedAndEmptyChunksChangeNothing) {
  std::string good = host().workPath("good.chunk");
  HostOutput saved = host().run(Module::recording, {"set=0,0.3", "chunk-save=" + good});
  ASSERT_EQ(saved.exitCode, 0) << saved.dump();
  std::vector<char> bytes = bytesOf(good);
  ASSERT_EQ(bytes.size(), 20u);

  struct Case {
    const char* name;
    std::vector<char> content;
  };
  std::vector<char> foreign = bytes;
  foreign[0] = 'X';
  const Case cases[] = {
      {"truncated", std::vector<char>(bytes.begin(), bytes.begin() + 12)},
      {"foreign", foreign},
      {"empty", {}},
      {"longer", [&] { auto b = bytes; b.push_back(0); return b; }()},
  };
  for (const Case& c : cases) {
    std::string path = host().workPath(std::string(c.name) + ".chunk");
    std::ofstream(path, std::ios::binary).write(c.content.data(), static_cast<long>(c.content.size()));
    HostOutput out = host().run(Module::recording, {"set=0,0.9", "chunk-load=" + path, "get=0"});
    ASSERT_EQ(out.exitCode, 0) << c.name << "\n" << out.dump();
    EXPECT_EQ(out.value("chunk.load.result"), "0") << c.name;
    EXPECT_EQ(out.value("param.0.value"), "0.899999976") << c.name;
  }
}

TEST(State, APlugInWithoutChunksAnswersZero) {
  std::string path = host().workPath("empty-module.chunk");
  HostOutput out = host().run(Module::empty, {"chunk-save=" + path});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("chunk.size"), "0");
  EXPECT_TRUE(bytesOf(path).empty());
}

}  // namespace
