/*
 * Keeps one non-owning pointer to the active display server; whoever installs a server keeps it
 * alive, and its destructor uninstalls it.
 */
#include "framework/app/DisplayServer.h"

namespace fw {

namespace {
DisplayServer* g_current = nullptr;
}

DisplayServer::~DisplayServer() {
  if (g_current == this) g_current = nullptr;
}

DisplayServer& display_server() {
  static DisplayServer headless;
  return g_current ? *g_current : headless;
}

void set_display_server(DisplayServer* server) { g_current = server; }

}  // namespace fw
