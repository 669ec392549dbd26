// The generated logs as CSV, for people and scripts.
#pragma once

#include <cstdio>
#include <string>

#include "model/house.h"

namespace loghouse {

// A header row, then one row per log in table order.
std::string LogsCsv(const LogTable& table);

// Writes LogsCsv to the stream; false when the stream reports a write error.
bool WriteLogsCsv(const LogTable& table, std::FILE* out);

}  // namespace loghouse
