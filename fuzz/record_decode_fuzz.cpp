// libFuzzer target for the record decoder: any input must decode or be refused without a crash,
// a hang or a leak, and whatever decodes must encode and decode back to an equal value.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/core/Log.h"
#include "framework/io/Records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto value = fw::records::decode(text, &why);
  if (!value) {
    if (why.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const std::string again = fw::records::encode(*value, &why);
  if (again.empty()) std::abort();  // everything decode accepts can be written
  const auto back = fw::records::decode(again, &why);
  if (!back || !(*back == *value)) std::abort();
  if (fw::records::encode(*back) != again) std::abort();  // the encoding is canonical
  return 0;
}
