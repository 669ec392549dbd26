// The generated logs as CSV, for people and scripts.
#pragma once

#include <cstdio>

#include "model/house.h"

namespace loghouse {

// Writes a header row, then one row per log in table order.
// Returns false when the stream reports a write error.
bool WriteLogsCsv(const LogTable& table, std::FILE* out);

}  // namespace loghouse
