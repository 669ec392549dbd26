// Golden files of exact bytes (the exchange files the writers produce): a
// mismatch writes the bytes produced as <name>.out beside the golden file
// and reports the first differing line of both, with CR, LF and the bytes
// above 127 shown as escapes, and a few lines around it.
#pragma once

#include <string>
#include <string_view>

namespace loghouse::test_support {

// "" when `bytes` equal tests/data/golden/<name>, else a readable message.
// With LOGHOUSE_UPDATE_GOLDEN set, (re)writes the golden file instead.
std::string CompareWithGoldenText(const std::string& name, std::string_view bytes);

}  // namespace loghouse::test_support
