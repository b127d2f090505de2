/*
 * Writes a one-character file into the folder, truncating an existing one; failure goes
 * unreported.
 */
#include "tests/runtime/test_files.h"

#include <fstream>

void ScratchFolder::addFile(const std::string& file) const { std::ofstream(path_ / file) << "x"; }
