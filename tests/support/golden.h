// Golden pictures: a picture drawn by a test compared with the PNG of
// tests/data/golden/, with the picture drawn and a map of the differences
// written beside it on a mismatch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace loghouse::test_support {

// Compares width x height pixels (0x00RRGGBB, rows from the top) with the
// golden picture tests/data/golden/<name>.png. On a mismatch writes
// <name>.out.png and <name>.diff.png next to it and returns a readable message;
// returns "" when they match. With the variable LOGHOUSE_UPDATE_GOLDEN set,
// (re)writes the golden picture instead.
std::string CompareWithGolden(const std::string& name, int width, int height,
                              const std::vector<std::uint32_t>& pixels);

// The same for the picture <base>.png anywhere (<base>.out.png and
// <base>.diff.png beside it on a mismatch).
std::string CompareWithPicture(const std::string& base, int width, int height,
                               const std::vector<std::uint32_t>& pixels);

// The same for a PNG file, such as a screenshot of the program.
std::string ComparePngWithGolden(const std::string& path, const std::string& name);

// Reads a PNG file (rows from the top); false when it cannot.
bool ReadPicture(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& pixels);

}  // namespace loghouse::test_support
