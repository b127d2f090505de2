// The state chunk: what the product saves, what it restores, what it refuses,
// and that a chunk crosses between the Windows and the Linux build.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "tests/product/product_runs.h"

namespace {

using product::host;
using product::Switches;

// Reads the file whole. A file that cannot be opened gives an empty vector, so callers check the
// size before they index or slice the result.
std::vector<unsigned char> bytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Opening truncates, so a shorter chunk leaves no tail of a longer one written to the same path.
// The unnamed stream closes at the end of the statement, so the file is complete before a host run
// reads it.
void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The index counts floats, not bytes: 0 is the marker and 64, at bytes 256 to 259, is the last
// slider. Nothing is checked here, so the caller must have made sure of the size.
float floatAt(const std::vector<unsigned char>& bytes, std::size_t index) {
  float value = 0;
  std::memcpy(&value, bytes.data() + index * 4, 4);  // little-endian on both targets
  return value;
}

std::vector<std::string> getAll() { return {"get=0", "get=1", "get=2", "get=3"}; }

// The array order is the parameter numbering, so a new order of the switches must be matched here.
// Values are compared as text: the host has to print "1", not "1.0".
void expectSwitches(const HostOutput& out, const Switches& expected, const std::string& label) {
  const int values[] = {expected.preCompression, expected.preFilter, expected.mono, expected.bypass};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(out.value("param." + std::to_string(i) + ".value"), std::to_string(values[i]))
        << label << ", parameter " << i;
}

// The switches are set before chunk-save, because the chunk holds the state at that moment.
HostOutput save(const HostRunner& runner, const Switches& switches, const std::string& path) {
  return runner.run(Module::recording,
                    product::joined({"open", "resume"},
                                    product::joined(product::setSwitches(switches), {"chunk-save=" + path})));
}

// Starts from known switches, loads the chunk over them and only then reads the parameters, so the
// output shows what the load left behind.
HostOutput restore(const HostRunner& runner, const Switches& before, const std::string& path) {
  return runner.run(Module::recording,
                    product::joined(product::joined({"open", "resume"}, product::setSwitches(before)),
                                    product::joined({"chunk-load=" + path}, getAll())));
}

TEST(ProductState, SavedChunkIsTheMarkerAndSixtyFourSliders) {
  const std::pair<Switches, const char*> cases[] = {{{0, 0, 0, 0}, "defaults"},
                                                    {{1, 0, 1, 1}, "three switches set"}};
  for (const auto& [switches, name] : cases) {
    std::string path = host().workPath("saved.chunk");
    HostOutput out = save(host(), switches, path);
    ASSERT_EQ(out.exitCode, 0) << name << "\n" << out.dump();
    // 260 bytes are 65 floats of four bytes: one marker and 64 sliders.
    EXPECT_EQ(out.value("chunk.size"), "260") << name;
    std::vector<unsigned char> bytes = bytesOf(path);
    ASSERT_EQ(bytes.size(), 260u) << name;
    // These four bytes are -1000.0f, 0xc47a0000, with the low byte first.
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 4),
              (std::vector<unsigned char>{0x00, 0x00, 0x7a, 0xc4}))
        << name;
    const int values[] = {switches.preCompression, switches.preFilter, switches.mono, switches.bypass};
    // Float 0 is the marker, so parameter i is found at float i + 1.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(floatAt(bytes, 1 + i), values[i]) << name << " slider " << i + 1;
    // No switch uses sliders 5 to 64, yet they are saved, as zeros.
    for (std::size_t i = 5; i < 65; ++i) EXPECT_EQ(floatAt(bytes, i), 0.0f) << name << " slider " << i;
  }
}

TEST(ProductState, ChunkRestoresInALaterRun) {
  const Switches saved{1, 0, 1, 1};
  std::string path = host().workPath("restore.chunk");
  ASSERT_EQ(save(host(), saved, path).exitCode, 0);
  // The starting switches are the exact opposite of the saved ones, so a parameter the chunk fails
  // to set shows up.
  HostOutput out = restore(host(), {0, 1, 0, 0}, path);
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("chunk.load.result"), "260");
  expectSwitches(out, saved, "restored");
}

TEST(ProductState, TruncatedOrForeignChunksChangeNoParameter) {
  std::string good = host().workPath("good.chunk");
  // Differs from the later starting switches in three places: were the foreign chunk accepted,
  // bypass would go on and pre-compression and mono would go off.
  ASSERT_EQ(save(host(), {0, 0, 0, 1}, good).exitCode, 0);
  std::vector<unsigned char> bytes = bytesOf(good);
  ASSERT_EQ(bytes.size(), 260u);
  std::vector<unsigned char> foreign = bytes;
  const float notTheMarker = -999.0f;
  std::memcpy(foreign.data(), &notTheMarker, 4);
  const std::pair<const char*, std::vector<unsigned char>> cases[] = {
      {"truncated to 3 bytes", {bytes.begin(), bytes.begin() + 3}},
      {"first float -999", foreign},
      {"empty", {}},
  };
  const Switches before{1, 0, 1, 0};
  for (const auto& [name, content] : cases) {
    std::string path = host().workPath("bad.chunk");
    writeBytes(path, content);
    HostOutput out = restore(host(), before, path);
    ASSERT_EQ(out.exitCode, 0) << name << "\n" << out.dump();
    // A refused chunk still answers with its full size, here 3, 260 and 0, so only the parameters
    // can show the refusal.
    EXPECT_EQ(out.value("chunk.load.result"), std::to_string(content.size())) << name;
    expectSwitches(out, before, name);
  }
}

TEST(ProductExchange, ChunksCrossBetweenTheWindowsAndTheLinuxBuild) {
  const HostRunner& peer = HostRunner::peer();
  if (!peer.missing().empty()) GTEST_SKIP() << "no other build: " << peer.missing();
  struct Direction {
    const char* name;
    const HostRunner& saver;
    const HostRunner& loader;
    Switches saved;
  };
  const Direction directions[] = {
      {"saved by the peer, restored here", peer, host(), {1, 0, 1, 1}},
      {"saved here, restored by the peer", host(), peer, {0, 1, 1, 0}},
  };
  for (const Direction& d : directions) {
    std::string path = host().workPath("exchange.chunk");
    // Both directions share one path. Without the removal, a saver that wrote nothing would go
    // unnoticed, because the loader would find the earlier direction's chunk.
    std::remove(path.c_str());
    HostOutput saved = save(d.saver, d.saved, path);
    ASSERT_EQ(saved.exitCode, 0) << d.name << "\n" << saved.dump();
    // Starts with all switches off, so each one found on must have come out of the chunk.
    HostOutput out = restore(d.loader, {0, 0, 0, 0}, path);
    ASSERT_EQ(out.exitCode, 0) << d.name << "\n" << out.dump();
    EXPECT_EQ(out.value("chunk.load.result"), "260") << d.name;
    expectSwitches(out, d.saved, d.name);
  }
}

}  // namespace
