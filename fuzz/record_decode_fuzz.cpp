// libFuzzer target for records: any input must decode or be refused without a crash, a hang or
// a leak, and whatever decodes must encode and decode back to an equal value. The same bytes are
// also put on disk and read back as a record file, which must agree with the decoder: the same
// value, or nothing with the damaged file moved aside (never left in place, never lost). Whatever
// decodes is also read through a record layout shaped like a save slot: its checker and its
// whole read must agree, and what a read takes in must be written back as a record that passes.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/core/Log.h"
#include "framework/io/RecordLayout.h"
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

struct Slot {
  fw::Value story;
  fw::Value who;
  fw::Value clock;
  int mood = 0;
  std::string stage;
  fw::Value weight;
  fw::Value unlocked;
  fw::Value accuracy;
};

const fw::records::Layout<Slot>& slot_layout() {
  namespace is = fw::records::is;
  using fw::records::member;
  static const fw::records::Layout<Slot> layout{
      member("progress", &Slot::story,
             is::table_with(
                 {{"current_scene", is::null_or(is::text())}, {"progress", is::null_or(is::table())}})),
      member("current_character", &Slot::who, is::null_or(is::text_in({"Marumi", "Tsubane"}))),
      member("time", &Slot::clock,
             is::null_or(is::list_like({is::int_in(0, 59), is::int_in(0, INT32_MAX - 1)}))),
      member("mood", &Slot::mood, is::small_int(), fw::Value(0)),
      member("current_body_type", &Slot::stage, is::text_in({"_body_type_0", "_body_type_1"})),
      member("character_weight", &Slot::weight,
             is::table_with({{"pounds", is::int_in(0, 705)}, {"scale", is::vec2()}})),
      member("unclock_foods_menu", &Slot::unlocked, is::list_of(is::text())),
      member("order_accuracy", &Slot::accuracy, is::number_in(0, 100)),
  };
  return layout;
}

void read_as_slot(const fw::Value& v) {
  const fw::records::Layout<Slot>& layout = slot_layout();
  const std::string fault = layout.fault(v);
  Slot slot;
  if (layout.read(slot, v) != fault.empty()) std::abort();
  if (fault.empty() && !layout.fault(layout.written(slot)).empty()) std::abort();
  Slot each;
  const int taken = layout.read_each(each, v);
  if (fault.empty() && taken != static_cast<int>(layout.fields().size())) std::abort();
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
    read_as_slot(*value);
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
