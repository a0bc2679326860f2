#include "host/desktop/desktop_application.h"

namespace tessaly::desktop {

namespace {

// QApplication keeps the references to its arguments for its whole life.
int g_argc = 1;
char g_name[] = "tessaly-host";
char* g_argv[] = {g_name, nullptr};

}  // namespace

DesktopApplication::DesktopApplication() : m_application(g_argc, g_argv) {}

}  // namespace tessaly::desktop
