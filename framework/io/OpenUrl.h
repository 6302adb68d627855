// Opening a web address in the player's browser. Only http and https addresses are opened;
// anything else (file:, javascript:, an address that could pass for an option) is refused
// and logged. The browser is started without a shell, the address as one argument.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class OpenUrl {
 public:
  // Starts a program with the given argument vector; returns whether it started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  // Whether `url` is an address the game may open: "http://" or "https://" (any case),
  // a host, no spaces or control characters.
  static bool acceptable(std::string_view url);

  // Opens `url` in the default browser (GIO's default handler, else xdg-open). False when
  // refused or when nothing could be started.
  static bool open(std::string_view url);
  // The same with the xdg-open step done by `launcher` (tests record the argv).
  static bool open_with(std::string_view url, const Launcher& launcher);
};

}  // namespace fw
