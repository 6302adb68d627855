// FrameThinner: a developer screen that thins folders of numbered animation frames. Each line
// of its text box names a folder; Optimize keeps the frames whose last two digits make a
// multiple of three and deletes the rest for good. Only entries listed in the folder itself are
// ever deleted: a symbolic link goes as a link (never followed), a folder never.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/ui/Control.h"

namespace fw {
class Label;
class SceneRegistry;
class TextEdit;
}  // namespace fw

namespace game {

class FrameThinner : public fw::Control {
 public:
  static constexpr const char* kId = "game/system/FrameThinner";

  // What one folder came to.
  struct Result {
    bool opened = false;
    int deleted = 0;
    int failed = 0;
    int kept = 0;
  };

  explicit FrameThinner(std::string name = "FrameThinner");

  // Runs over the folder `path` (joined directly with each file name, so a path meant as a
  // folder ends with its separator): every file whose frame number is not a multiple of `n` is
  // deleted when `del`, and reported on standard output when `report`.
  Result delete_contents(const std::string& path, int n = 2, bool del = false, bool report = false);
  // The Optimize button: every line of the text box, thinned to every third frame.
  void optimize();
  // The frame number of a file name: the last two characters left once ".png" is taken out,
  // their digits read as a decimal number (0 without a digit).
  static int frame_number(const std::string& file_name);

  // Where the tool's messages go: standard output unless replaced (tests read them).
  std::function<void(const std::string&)> print;

  void enter_tree() override;

  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  fw::TextEdit* text_edit_ = nullptr;
  fw::Label* summary_ = nullptr;
};

}  // namespace game
