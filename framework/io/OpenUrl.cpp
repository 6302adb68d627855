#include "framework/io/OpenUrl.h"

#include <gio/gio.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <cctype>

#include "framework/core/Log.h"

namespace fw {

namespace {
bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// Starts the program detached from the game: a child forks the program and exits at once, so
// a browser that keeps xdg-open waiting never blocks the game and no zombie is left behind.
// A pipe closed on exec tells whether the program could be started at all.
bool spawn_detached(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (child == 0) {
    close(fds[0]);
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(args[0], args.data());
      const int err = errno;
      (void)!write(fds[1], &err, sizeof err);
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  close(fds[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
  int err = 0;
  ssize_t got;
  while ((got = read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {}
  close(fds[0]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}
}  // namespace

bool OpenUrl::acceptable(std::string_view url) {
  std::string_view rest;
  if (starts_with_nocase(url, "https://"))
    rest = url.substr(8);
  else if (starts_with_nocase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  // A host must follow the scheme.
  const std::size_t host_end = rest.find_first_of("/?#");
  const std::string_view host = rest.substr(0, host_end);
  return !host.empty() && host.front() != '@' && host.front() != ':';
}

bool OpenUrl::open_with(std::string_view url, const Launcher& launcher) {
  if (!acceptable(url)) {
    log::warn("not opening '" + std::string(url) + "': only http and https addresses are opened");
    return false;
  }
  const std::string address(url);
  // "--" is not needed: the address starts with its scheme, never with '-'.
  if (launcher({"xdg-open", address})) return true;
  log::error("could not open " + address + " in a browser");
  return false;
}

bool OpenUrl::open(std::string_view url) {
  if (!acceptable(url)) return open_with(url, nullptr);
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(std::string(url).c_str(), nullptr, &error)) return true;
  if (error) g_error_free(error);
  return open_with(url, spawn_detached);
}

}  // namespace fw
