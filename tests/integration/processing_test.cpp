// Audio in blocks through processReplacing and processDoubleReplacing, in place
// and with separate buffers, as hosts call them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>

#include "tests/support/host_runner.h"

namespace {

const HostRunner& host() { return HostRunner::get(); }

struct BlockCase {
  int block;
  const char* precision;
  const char* buffers;
};

std::string process(const std::string& source, const BlockCase& c, const std::string& extra) {
  return "process=" + source + ",frames=1000,block=" + std::to_string(c.block) +
         ",precision=" + c.precision + ",buffers=" + c.buffers + extra;
}

std::vector<BlockCase> blockCases() {
  std::vector<BlockCase> cases;
  for (int block : {1, 250, 333, 1024})
    for (const char* precision : {"float", "double"})
      for (const char* buffers : {"separate", "inplace"}) cases.push_back({block, precision, buffers});
  return cases;
}

TEST(Processing, RecordingModuleScalesEveryFrameOfEveryBlock) {
  for (const BlockCase& c : blockCases()) {
    std::string label = std::to_string(c.block) + " " + c.precision + " " + c.buffers;
    HostOutput out = host().run(Module::recording,
                                {"open", "block=" + std::to_string(c.block), "resume", "set=0,0.5",
                                 "set=1,0.125", process("constant,amp=0.5", c, ",fill=7"),
                                 "get=5", "get=6"});
    ASSERT_EQ(out.exitCode, 0) << label << "\n" << out.dump();
    EXPECT_EQ(out.value("process.frames"), "1000") << label;
    EXPECT_EQ(out.number("process.calls"), (1000 + c.block - 1) / c.block) << label;
    if (std::string(c.buffers) == "separate") {
      EXPECT_EQ(out.value("process.inputs.untouched"), "1") << label;
    }
    EXPECT_EQ(out.value("process.outputs.untouched"), "0") << label;
    for (const char* channel : {"0", "1"}) {
      std::string base = std::string("process.out.") + channel;
      // 0.5 * 0.5 + 0.125 on every frame, exactly representable in both precisions.
      EXPECT_EQ(out.value(base + ".first"), "0.375") << label;
      EXPECT_EQ(out.value(base + ".last"), "0.375") << label;
      EXPECT_EQ(out.value(base + ".sum"), "375") << label;
      EXPECT_EQ(out.value(base + ".nonfinite"), "0") << label;
    }
    EXPECT_EQ(out.number("param.5.value"), out.number("process.calls")) << label;
    EXPECT_EQ(out.value("param.6.value"), "1000") << label;
  }
}

TEST(Processing, EmptyEntriesLeaveEveryOutputUntouched) {
  for (const BlockCase& c : blockCases()) {
    std::string label = std::to_string(c.block) + " " + c.precision + " " + c.buffers;
    HostOutput out = host().run(Module::empty, {"open", "resume", process("noise", c, ",fill=0.75")});
    ASSERT_EQ(out.exitCode, 0) << label << "\n" << out.dump();
    EXPECT_EQ(out.value("process.outputs.untouched"), "1") << label;
    if (std::string(c.buffers) == "separate") {
      EXPECT_EQ(out.value("process.inputs.untouched"), "1") << label;
      EXPECT_EQ(out.value("process.out.0.first"), "0.75") << label;
      EXPECT_EQ(out.value("process.out.1.last"), "0.75") << label;
    }
  }
}

TEST(Processing, APlugInThatWritesItsInputsIsCaught) {
  for (const char* precision : {"float", "double"}) {
    HostOutput out = host().run(Module::recording,
                                {"set=22,1", std::string("process=sine,frames=300,block=100,precision=") +
                                                 precision});
    ASSERT_EQ(out.exitCode, 0) << out.dump();
    EXPECT_EQ(out.value("process.inputs.untouched"), "0") << precision;
  }
}

TEST(Processing, ZeroFrameCallsAreMadeAndCounted) {
  HostOutput out = host().run(Module::recording,
                              {"open", "resume", "process=sine,block=0,calls=3",
                               "process=sine,block=0,calls=2,precision=double", "get=5", "get=6"});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.values("process.frames"), (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(out.values("process.calls"), (std::vector<std::string>{"3", "2"}));
  EXPECT_EQ(out.value("param.5.value"), "5");
  EXPECT_EQ(out.value("param.6.value"), "0");
}

TEST(Processing, SignalsHaveTheirShape) {
  struct Case {
    const char* source;
    const char* first;
    const char* last;
    const char* sum;
  };
  const Case cases[] = {
      {"impulse,amp=0.5,frames=100", "0.5", "0", "0.5"},
      {"alternating,amp=0.25,frames=100", "0.25", "-0.25", "0"},
      {"silence,frames=100", "0", "0", "0"},
      {"constant,amp=-0.5,frames=10", "-0.5", "-0.5", "-5"},
  };
  for (const Case& c : cases) {
    HostOutput out = host().run(Module::recording, {"process=" + std::string(c.source)});
    ASSERT_EQ(out.exitCode, 0) << out.dump();
    EXPECT_EQ(out.value("process.out.0.first"), c.first) << c.source;
    EXPECT_EQ(out.value("process.out.0.last"), c.last) << c.source;
    EXPECT_EQ(out.value("process.out.0.sum"), c.sum) << c.source;
  }
}

void put16(std::ofstream& file, std::uint16_t v) { file.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8)); }
void put32(std::ofstream& file, std::uint32_t v) {
  put16(file, static_cast<std::uint16_t>(v & 0xffff));
  put16(file, static_cast<std::uint16_t>(v >> 16));
}

struct WavLayout {
  std::uint16_t format = 1;
  std::uint16_t bits = 16;
  std::uint32_t declaredData = 8;  // what the data chunk's header claims
  bool extraChunk = false;         // a chunk we do not read, before "data"
};

// A mono file at 22050 Hz whose data bytes are the 16-bit samples 16384, -16384,
// 8192, 0, with the header fields of `layout`.
void writeWav(const std::string& path, const WavLayout& layout = {}) {
  const std::int16_t samples[] = {16384, -16384, 8192, 0};
  std::ofstream file(path, std::ios::binary);
  file.write("RIFF", 4);
  put32(file, 36 + sizeof samples + (layout.extraChunk ? 12 : 0));
  file.write("WAVEfmt ", 8);
  put32(file, 16);
  put16(file, layout.format);
  put16(file, 1);
  put32(file, 22050);
  put32(file, 22050 * layout.bits / 8);
  put16(file, static_cast<std::uint16_t>(layout.bits / 8));
  put16(file, layout.bits);
  if (layout.extraChunk) {
    file.write("LIST", 4);
    put32(file, 3);  // odd: one pad byte follows
    file.write("abc\0", 4);
  }
  file.write("data", 4);
  put32(file, layout.declaredData);
  for (std::int16_t s : samples) put16(file, static_cast<std::uint16_t>(s));
}

void writePcm16(const std::string& path) { writeWav(path); }

TEST(Processing, WavHeadersAreReadOrRefusedClearly) {
  struct Case {
    const char* name;
    WavLayout layout;
    int exitCode;
    const char* frames;
  };
  const Case cases[] = {
      {"plain", {}, 0, "4"},
      {"chunk before data", {1, 16, 8, true}, 0, "4"},
      {"data size past the end", {1, 16, 4000, false}, 0, "4"},
      {"8-bit PCM", {1, 8, 8, false}, 1, ""},
      {"24-bit PCM", {1, 24, 8, false}, 1, ""},
      {"64-bit float", {3, 64, 8, false}, 1, ""},
  };
  for (const Case& c : cases) {
    std::string path = host().workPath("layout.wav");
    writeWav(path, c.layout);
    HostOutput out = host().run(Module::recording, {"process=wav,in=" + path});
    EXPECT_EQ(out.exitCode, c.exitCode) << c.name << "\n" << out.dump();
    EXPECT_EQ(out.value("process.frames"), c.frames) << c.name;
    if (c.exitCode != 0) {
      EXPECT_NE(out.value("error").find("unsupported WAV sample format"), std::string::npos)
          << c.name;
    }
  }
}

TEST(Processing, ReadsPcm16AndRepeatsAMonoChannel) {
  std::string in = host().workPath("pcm16.wav");
  writePcm16(in);
  HostOutput out = host().run(Module::recording, {"process=wav,in=" + in});
  ASSERT_EQ(out.exitCode, 0) << out.dump();
  EXPECT_EQ(out.value("process.in.channels"), "1");
  EXPECT_EQ(out.value("process.in.rate"), "22050");
  EXPECT_EQ(out.value("process.frames"), "4");
  for (const char* channel : {"0", "1"}) {
    std::string base = std::string("process.out.") + channel;
    EXPECT_EQ(out.value(base + ".first"), "0.5");
    EXPECT_EQ(out.value(base + ".peak"), "0.5");
    EXPECT_EQ(out.value(base + ".sum"), "0.25");
  }
}

TEST(Processing, FloatWavWrittenIsReadBackTheSame) {
  std::string first = host().workPath("noise.wav");
  std::string second = host().workPath("noise-again.wav");
  HostOutput made = host().run(Module::recording,
                               {"process=noise,frames=3000,block=128,seed=9,out=" + first});
  ASSERT_EQ(made.exitCode, 0) << made.dump();
  EXPECT_EQ(made.value("process.wav"), first);
  HostOutput again = host().run(Module::recording, {"process=wav,block=77,in=" + first + ",out=" + second});
  ASSERT_EQ(again.exitCode, 0) << again.dump();
  EXPECT_EQ(again.value("process.in.channels"), "2");
  EXPECT_EQ(again.value("process.frames"), "3000");
  for (const char* field : {".sum", ".peak", ".first", ".last"}) {
    for (const char* channel : {"0", "1"}) {
      std::string k = std::string("process.out.") + channel + field;
      EXPECT_EQ(again.value(k), made.value(k)) << k;
    }
  }
  EXPECT_NE(made.value("process.out.0.sum"), made.value("process.out.1.sum"));
}

TEST(Processing, AMissingOrForeignWavIsAnError) {
  std::string text = host().workPath("not-a-wav.wav");
  std::ofstream(text) << "plain text";
  for (const std::string& path : {host().workPath("absent.wav"), text}) {
    HostOutput out = host().run(Module::recording, {"process=wav,in=" + path});
    EXPECT_EQ(out.exitCode, 1) << out.dump();
    EXPECT_NE(out.value("error").find(path), std::string::npos) << out.dump();
  }
}

}  // namespace
