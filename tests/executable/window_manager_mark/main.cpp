// Stands in for a window manager as far as a program can tell that one runs, grants nothing, and reports the requests
// for full screen that reach the root window: window-manager-mark running|gone|none
//   running  marks the root window as a running window manager does, with a window of its own that carries the mark
//   gone     leaves the mark of a window manager that has ended, naming a window that no longer exists
//   none     leaves the root window bare, as an X server without a window manager has it
// It prints "ready" once the mark is in place, then "full screen WINDOW" for each request to fill the screen, until it
// is stopped.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Mark(Display* display, Window window, Window named) {
  const Atom mark = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  XChangeProperty(display, window, mark, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&named), 1);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view kind = argc == 2 ? argv[1] : "";
  if (kind != "running" && kind != "gone" && kind != "none") return EXIT_FAILURE;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return EXIT_FAILURE;
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  if (kind != "none") {
    const Window own = XCreateSimpleWindow(display, root, -1, -1, 1, 1, 0, 0, 0);
    Mark(display, root, own);
    if (kind == "running") {
      Mark(display, own, own);
    } else {
      XDestroyWindow(display, own);
    }
  }
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);

  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  constexpr long kAdd = 1;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    const XClientMessageEvent& message = event.xclient;
    if (event.type == ClientMessage && message.message_type == state && message.data.l[0] == kAdd &&
        (static_cast<Atom>(message.data.l[1]) == fullScreen || static_cast<Atom>(message.data.l[2]) == fullScreen)) {
      std::printf("full screen 0x%lx\n", message.window);
      std::fflush(stdout);
    }
  }
}
