// libFuzzer target for records: any input must decode or be refused without a crash, a hang or
// a leak, and whatever decodes must encode and decode back to an equal value. The same bytes are
// also put on disk and read back as a record file, which must agree with the decoder: the same
// value, or nothing with the damaged file moved aside (never left in place, never lost).
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/core/Log.h"
#include "framework/io/Records.h"

namespace {

const std::filesystem::path& scratch() {
  static const std::filesystem::path dir = [] {
    std::string templ = (std::filesystem::temp_directory_path() / "rc-fuzz-XXXXXX").string();
    if (!::mkdtemp(templ.data())) std::abort();
    return std::filesystem::path(templ);
  }();
  return dir;
}

void put(const std::filesystem::path& p, std::string_view bytes) {
  const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) std::abort();
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<size_t>(n);
  }
  ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fw::log::set_stderr_level(fw::log::Level::Error);
  scratch();  // made before the clean-up is registered, so it is removed before it is destroyed
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(scratch(), ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto value = fw::records::decode(text, &why);
  if (!value) {
    if (why.empty()) std::abort();  // a refusal always says why
  } else {
    const std::string again = fw::records::encode(*value, &why);
    if (again.empty()) std::abort();  // everything decode accepts can be written
    const auto back = fw::records::decode(again, &why);
    if (!back || !(*back == *value)) std::abort();
    if (fw::records::encode(*back) != again) std::abort();  // the encoding is canonical
  }

  // The file side.
  const std::filesystem::path file = scratch() / "noodle1.dat";
  const std::filesystem::path kept = scratch() / "noodle1.dat.corrupt";
  put(file, text);
  const auto read = fw::records::read_file(file);
  if (read.has_value() != value.has_value()) std::abort();
  if (read && !(*read == *value)) std::abort();
  std::error_code ec;
  if (!read && (std::filesystem::exists(file, ec) || !std::filesystem::exists(kept, ec))) std::abort();
  std::filesystem::remove(file, ec);
  std::filesystem::remove(kept, ec);
  return 0;
}
