// Reading an action's arguments; every failure reports one error line.
#pragma once

#include <optional>
#include <string>

#include "host/session.h"

std::optional<long long> integerArg(const Action& action, std::size_t position,
                                    const char* what);
std::optional<double> realArg(const Action& action, std::size_t position, const char* what);
// The argument at `position`, or `fallback` when there are fewer.
std::string textArg(const Action& action, std::size_t position, const std::string& fallback = "");
bool failAction(const Action& action, const std::string& message);
