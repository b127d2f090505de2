// Runs vsthost (natively, or vsthost.exe under Wine) and reads its
// "key: value" lines back. The environment CTest sets says which host, which
// modules and which work folder.
#pragma once

#include <string>
#include <vector>

struct HostOutput {
  int exitCode = -1;
  std::vector<std::string> lines;
  std::string errors;  // what the host wrote to stderr, for failure messages

  bool has(const std::string& key) const;
  // The value of the first line with this key; empty when there is none.
  std::string value(const std::string& key) const;
  std::vector<std::string> values(const std::string& key) const;
  double number(const std::string& key) const;
  std::string dump() const;
};

enum class Module { recording, empty, noEntry };

class HostRunner {
 public:
  static const HostRunner& get();
  // The other build's host, from the same variables prefixed PQ_PEER_ (for
  // example PQ_PEER_VSTHOST): a test can hand a file from one build to the other.
  static const HostRunner& peer();
  // Empty when everything the runner needs is there; otherwise why not.
  std::string missing() const;

  bool underWine() const { return !wine_.empty(); }
  std::string module(Module which) const;
  // A path in this run's work folder.
  std::string workPath(const std::string& name) const;
  HostOutput run(const std::vector<std::string>& options, const std::string& modulePath,
                 const std::vector<std::string>& actions) const;
  HostOutput run(Module which, const std::vector<std::string>& actions) const {
    return run({}, module(which), actions);
  }

 private:
  explicit HostRunner(const std::string& prefix = "PQ_");
  std::string host_;
  std::string wine_;
  std::string recording_;
  std::string empty_;
  std::string noEntry_;
  std::string work_;
};

// A variable of the environment CTest set for the run; empty when it is unset.
std::string environmentValue(const char* name);

// "%.9g" of a float and "%.17g" of a double, as vsthost prints them.
std::string floatText(float value);
std::string doubleText(double value);
