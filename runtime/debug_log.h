#pragma once

#include <string>

// Appends the text as one line to the debug log and beeps; when the log cannot
// be opened, nothing is written and nothing sounds.
void debugLog(const std::string& text);
