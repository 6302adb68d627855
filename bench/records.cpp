// Record files: encoding, decoding, and a whole atomic write (with both fsyncs) and read of a
// save-sized record of about 4 KB.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "framework/io/Records.h"
#include "game/harness/Harness.h"

namespace {

using fw::Value;

// A record shaped like a save slot, grown to about 4 KB of JSON.
Value save_like_record() {
  Value v;
  v["difficulty"] = "normal";
  v["order_time_out"] = Value::Table{{"original", 60}, {"current", 45.5}};
  v["scale"] = fw::Vec2{1.01, 1.01};
  for (const char* who : {"Marumi", "Tsubane"}) {
    Value& c = v["characters"][who];
    c["mood"] = 67.5;
    c["satisfied_orders"] = 12;
    c["body_type"] = "_body_type_0";
  }
  Value& menu = v["unclock_foods_menu"];
  // Fills the list with Foods_1 to Foods_14.
  for (int i = 1; i <= 14; ++i) menu.as_list().push_back("Foods_" + std::to_string(i));
  int n = 0;
  // The whole record is encoded again before each bowl is added, so the loop ends at the first
  // size of 4,096 bytes or more, and the excess is less than one bowl's worth. The cost stays out
  // of the timings because callers build the record before their loops.
  while (fw::records::encode(v).size() < 4096) {
    Value& bowl = v["bowls"]["bowl_" + std::to_string(n++)];
    bowl["Sauce_dashi_stock"] = 25;
    // n was already raised when the bowl was named, so bowl_0 holds 0.05 and bowl_1 holds 0.1.
    bowl["Sauce_miso"] = 0.05 * n;
    bowl["items"] = Value::List{"Noodle_1", "Foods_3", "Drink_2"};
  }
  return v;
}

void BM_Encode4K(benchmark::State& state) {
  const Value v = save_like_record();
  size_t bytes = 0;
  for (auto _ : state) {
    // The string is made anew in each iteration, so its allocation and release are timed along
    // with the encoding.
    std::string text = fw::records::encode(v);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["record_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Encode4K);

void BM_Decode4K(benchmark::State& state) {
  const std::string text = fw::records::encode(save_like_record());
  // Destroying the decoded value is part of the measured time too.
  for (auto _ : state) benchmark::DoNotOptimize(fw::records::decode(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Decode4K);

void BM_WriteFile4K(benchmark::State& state) {
  const Value v = save_like_record();
  const game::harness::TempFolder dir("rc-bench");
  if (!dir.ok()) std::abort();
  const auto path = dir.path() / "noodle1.dat";
  for (auto _ : state) {
    // The path stays the same, so from the second iteration on each write replaces an existing
    // file.
    if (!fw::records::write_file(path, v)) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_WriteFile4K)->Unit(benchmark::kMicrosecond);

void BM_ReadFile4K(benchmark::State& state) {
  const game::harness::TempFolder dir("rc-bench");
  if (!dir.ok()) std::abort();
  const auto path = dir.path() / "noodle1.dat";
  // Written once ahead of the loop, so only reading and decoding are timed.
  fw::records::write_file(path, save_like_record());
  for (auto _ : state) {
    auto v = fw::records::read_file(path);
    if (!v) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_ReadFile4K)->Unit(benchmark::kMicrosecond);

}  // namespace
