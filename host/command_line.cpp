/*
 * Parses the command line into host settings, a module path and a list of actions. Leading words
 * that start with two dashes are options, the next word is the module, and everything after it
 * becomes an action in the given order. Option parsers return false on bad text, and the main loop
 * turns that into an error naming the word. Action verbs are not checked here.
 */
#include "host/command_line.h"

#include <cstdio>

#include "host/actions.h"
#include "host/parse.h"
#include "host/plugin_calls.h"
#include "host/x87_precision.h"

namespace {

Action parseAction(const std::string& word) {
  Action action;
  auto [verb, text] = splitKeyValue(word);
  action.verb = verb;
  action.text = text;
  // Without text the argument list stays empty, which actions such as the program one take to mean
  // that no argument was given.
  if (!text.empty()) action.args = splitList(text, ',');
  return action;
}

// Takes text such as 6/8. Both halves are checked before either is stored, so bad text leaves the
// transport as it was.
bool parseTimeSignature(const std::string& text, TransportSettings& transport) {
  auto parts = splitList(text, '/');
  if (parts.size() != 2) return false;
  auto numerator = parseInteger(parts[0]);
  auto denominator = parseInteger(parts[1]);
  if (!numerator || !denominator || *numerator <= 0 || *denominator <= 0) return false;
  transport.timeSigNumerator = static_cast<VstInt32>(*numerator);
  transport.timeSigDenominator = static_cast<VstInt32>(*denominator);
  return true;
}

bool parseMisalignment(const std::string& text, int& offset) {
  if (text == "rotate") {
    offset = kRotateMisalignment;
    return true;
  }
  auto value = parseInteger(text);
  // Only whole 4-byte steps below 16 are accepted, besides the word handled above.
  if (!value || (*value != 0 && *value != 4 && *value != 8 && *value != 12)) return false;
  offset = static_cast<int>(*value);
  return true;
}

// Bad text leaves the target at its earlier value.
bool readReal(const std::string& text, double& target) {
  auto value = parseReal(text);
  if (value) target = *value;
  return value.has_value();
}

// Returns true whatever the flag's new value, so an option can set a flag and report success in
// one statement.
bool setFlag(bool& flag, bool value) {
  flag = value;
  return true;
}

bool parseOption(const std::string& name, const std::string& value, CommandLine& line) {
  TransportSettings& transport = line.settings.transport;
  if (name == "--help") return setFlag(line.help, true);
  if (name == "--no-time") return setFlag(transport.answer, false);
  if (name == "--playing") return setFlag(transport.playing, true);
  if (name == "--recording") return setFlag(transport.recording, true);
  if (name == "--tempo") return readReal(value, transport.tempo);
  if (name == "--ppq") return readReal(value, transport.ppqPos);
  if (name == "--bar-start") return readReal(value, transport.barStartPos);
  if (name == "--timesig") return parseTimeSignature(value, transport);
  if (name == "--misalign") return parseMisalignment(value, line.misalignment);
  if (name == "--x87") {
    auto bits = parseInteger(value);
    if (!bits || (*bits != 53 && *bits != 64)) return false;
    // Takes effect at once in state shared with the audio threads, unlike the other options, which
    // are stored in the command line record.
    setAudioX87Precision(static_cast<int>(*bits));
    return true;
  }
  if (name == "--entry") {
    line.entryName = value;
    // An empty name is refused because an empty entryName means the default lookup.
    return !value.empty();
  }
  if (name == "--host-version") {
    auto version = parseInteger(value);
    if (version) line.settings.version = static_cast<VstIntPtr>(*version);
    return version.has_value();
  }
  return false;
}

}  // namespace

bool parseCommandLine(int argc, char** argv, CommandLine& line, std::string& error) {
  // This field has no default in its declaration, so it needs a value before the options may
  // replace it.
  line.misalignment = kRotateMisalignment;
  int i = 1;
  // Stops at the first word without the prefix. In "--tempo=120 MODULE a=1,2" the loop ends at
  // MODULE, and the last word becomes verb a with arguments 1 and 2.
  for (; i < argc && std::string(argv[i]).rfind("--", 0) == 0; ++i) {
    auto [name, value] = splitKeyValue(argv[i]);
    if (!parseOption(name, value, line)) {
      error = std::string("bad option: ") + argv[i];
      return false;
    }
  }
  // Help needs no module, but a bad option among the leading words still fails first.
  if (line.help) return true;
  if (i >= argc) {
    error = "no module given";
    return false;
  }
  line.modulePath = argv[i++];
  for (; i < argc; ++i) line.actions.push_back(parseAction(argv[i]));
  return true;
}

void printUsage() {
  std::printf(
      "usage: vsthost [OPTION...] MODULE [ACTION...]\n"
      "options:\n"
      "  --host-version=N    answer to audioMasterVersion (2400; 0 refuses the plug-in)\n"
      "  --no-time           answer audioMasterGetTime with no record\n"
      "  --tempo=BPM --timesig=N/D --ppq=X --bar-start=X --playing --recording\n"
      "  --entry=NAME        look up only this entry point (default VSTPluginMain, then main)\n"
      "  --misalign=0|4|8|12|rotate   stack offset of every call into the plug-in"
      " (32-bit Windows)\n"
      "  --x87=53|64         x87 precision of the audio thread (32-bit Windows)\n"
      "actions, in order (the plug-in is closed after the last one):\n");
  // The action list is printed by the actions code, so it has no copy here.
  printActionList();
}
