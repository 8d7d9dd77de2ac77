// Asks an X11 window to close, as a window manager does when its close button is pressed: close-window WINDOW_ID, or
// close-window --named TITLE for the first top-level window of that title. Fails when there is no such window.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

/// The window's title as the window manager would show it, which may be UTF-8 that the C locale cannot read.
bool IsTitled(Display* display, Window window, std::string_view title) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* name = nullptr;
  const Atom property = XInternAtom(display, "_NET_WM_NAME", False);
  const bool read = XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type, &format,
                                       &count, &left, &name) == Success;
  const bool titled = read && name && std::string_view(reinterpret_cast<char*>(name), count) == title;
  if (name) XFree(name);
  return titled;
}

Window FindTitled(Display* display, std::string_view title) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    for (unsigned int index = 0; index < count && !found; ++index) {
      if (IsTitled(display, children[index], title)) found = children[index];
    }
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  const bool byTitle = argc == 3 && std::strcmp(argv[1], "--named") == 0;
  Display* display = argc == 2 || byTitle ? XOpenDisplay(nullptr) : nullptr;
  if (!display) return EXIT_FAILURE;
  const Window window = byTitle ? FindTitled(display, argv[2]) : std::strtoul(argv[1], nullptr, 0);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  const bool sent = window && XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(display);
  return sent ? EXIT_SUCCESS : EXIT_FAILURE;
}
