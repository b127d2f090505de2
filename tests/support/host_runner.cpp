/*
 * Builds one shell command from the host, its options, the module and the actions, runs it and
 * keeps what came out. Standard output becomes lines, which the HostOutput lookups search by key
 * prefix on each call; standard error goes through a file in the work folder. The paths come from
 * the environment once, when a runner is constructed, so missing() should be asked before run().
 */
#include "tests/support/host_runner.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

bool exists(const std::string& path) {
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0;
}

// Single quotes keep the shell from expanding anything; a quote inside closes, escapes and reopens
// them, so it's becomes 'it'\''s'.
std::string quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::vector<std::string> readLines(FILE* pipe) {
  std::vector<std::string> lines;
  std::string line;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) {
    line += buffer;
    // A line longer than the buffer arrives in pieces, which are joined until the newline comes.
    if (line.back() != '\n') continue;
    line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();  // Wine's console adds CR
    lines.push_back(line);
    line.clear();
  }
  // Output that ends without a newline still counts as a line.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string readFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

bool HostOutput::has(const std::string& key) const { return !values(key).empty(); }

std::string HostOutput::value(const std::string& key) const {
  auto all = values(key);
  return all.empty() ? "" : all.front();
}

std::vector<std::string> HostOutput::values(const std::string& key) const {
  std::vector<std::string> found;
  // The colon and space belong to the prefix, so key "name" does not match a line starting "name2:
  // ".
  std::string prefix = key + ": ";
  for (const auto& line : lines) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
  }
  return found;
}

// A missing key gives -12345, which sets it apart from a printed 0; text that is no number gives 0
// through strtod.
double HostOutput::number(const std::string& key) const {
  std::string text = value(key);
  return text.empty() ? -12345.0 : std::strtod(text.c_str(), nullptr);
}

std::string HostOutput::dump() const {
  std::string text = "exit " + std::to_string(exitCode) + "\n";
  for (const auto& line : lines) text += line + "\n";
  return text + errors;
}

// Built on first use and kept, so later changes to the environment are not seen.
const HostRunner& HostRunner::get() {
  static const HostRunner runner;
  return runner;
}

const HostRunner& HostRunner::peer() {
  static const HostRunner runner("PQ_PEER_");
  return runner;
}

HostRunner::HostRunner(const std::string& prefix)
    : host_(environmentValue((prefix + "VSTHOST").c_str())),
      wine_(environmentValue((prefix + "WINE").c_str())),
      recording_(environmentValue((prefix + "MODULE").c_str())),
      empty_(environmentValue((prefix + "MODULE_EMPTY").c_str())),
      noEntry_(environmentValue((prefix + "MODULE_NOENTRY").c_str())),
      work_(environmentValue((prefix + "WORKDIR").c_str())) {
  // Makes the last folder level only; when the folder exists already, mkdir fails and nothing
  // changes.
  if (!work_.empty()) mkdir(work_.c_str(), 0755);
}

std::string HostRunner::missing() const {
  // An unset variable is an empty path, which exists() refuses, so it is reported here too.
  for (const std::string* path : {&host_, &recording_, &empty_, &noEntry_}) {
    if (!exists(*path)) return "not built: " + (path->empty() ? std::string("(unset)") : *path);
  }
  if (underWine() && !exists(wine_)) return "no wine at " + wine_;
  if (work_.empty()) return "PQ_WORKDIR is not set";
  return "";
}

std::string HostRunner::module(Module which) const {
  switch (which) {
    case Module::recording: return recording_;
    case Module::empty: return empty_;
    case Module::noEntry: return noEntry_;
  }
  return "";
}

std::string HostRunner::workPath(const std::string& name) const { return work_ + "/" + name; }

HostOutput HostRunner::run(const std::vector<std::string>& options, const std::string& modulePath,
                           const std::vector<std::string>& actions) const {
  std::string command = underWine() ? quoted(wine_) + " " + quoted(host_) : quoted(host_);
  for (const auto& option : options) command += " " + quoted(option);
  command += " " + quoted(modulePath);
  for (const auto& action : actions) command += " " + quoted(action);
  std::string errorPath = workPath("stderr.txt");
  // Kept apart from standard output so that messages cannot land between the key lines; each run
  // overwrites the file.
  command += " 2>" + quoted(errorPath);
  HostOutput output;
  FILE* pipe = popen(command.c_str(), "r");
  // The exit code is still -1 here, which no finished process gives.
  if (!pipe) return output;
  // Read to the end before pclose waits, or a host with much output could block on a full pipe.
  output.lines = readLines(pipe);
  int status = pclose(pipe);
  // A death by signal follows the shell's convention: signal 11 gives 139.
  output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  output.errors = readFile(errorPath);
  return output;
}

// Nine significant digits are enough to read the same float back, as seventeen are for a double.
std::string floatText(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string doubleText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}
