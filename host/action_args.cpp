/*
 * Reads an action's arguments by zero-based position, as numbers or plain text, and routes
 * failures through failAction, whose constant false lets a caller report and return in one
 * statement.
 */
#include "host/action_args.h"

#include "host/parse.h"
#include "host/report.h"

bool failAction(const Action& action, const std::string& message) {
  reportError(action.verb + ": " + message);
  return false;
}

std::optional<long long> integerArg(const Action& action, std::size_t position,
                                    const char* what) {
  std::optional<long long> value;
  // A missing argument and one that does not parse both leave the value empty, so they share one
  // message.
  if (position < action.args.size()) value = parseInteger(action.args[position]);
  if (!value) failAction(action, std::string("expected an integer ") + what);
  return value;
}

std::optional<double> realArg(const Action& action, std::size_t position, const char* what) {
  std::optional<double> value;
  if (position < action.args.size()) value = parseReal(action.args[position]);
  if (!value) failAction(action, std::string("expected a number ") + what);
  return value;
}

// An argument that is present but empty is returned as it is.
std::string textArg(const Action& action, std::size_t position, const std::string& fallback) {
  return position < action.args.size() ? action.args[position] : fallback;
}
