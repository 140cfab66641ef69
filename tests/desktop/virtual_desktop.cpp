/*
 * Runs an Xvfb server and keeps one Xlib connection to it for as long as the desktop lives. Pixels
 * are read from the root window, which shows whatever lies on top, while keys, clicks and window
 * changes go through a separate xdotool process for each call. The constructor must learn the
 * display's number before anything else can connect.
 */
#include "desktop/virtual_desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>

namespace quillobar {

struct VirtualDesktop::Connection {
  std::unique_ptr<Display, decltype(&XCloseDisplay)> display;
};

VirtualDesktop::VirtualDesktop(int depth)
    : server_(
          {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
           std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x" + std::to_string(depth)}) {
  // With -displayfd the server picks a free number and writes it once it is ready. The newline
  // shows that the number is complete: "1" could be the start of "12".
  wait_until("the X server start",
             [this] { return server_.output().ends_with('\n') || server_.has_ended(); });
  if (server_.has_ended()) throw std::runtime_error("Xvfb does not start");
  name_ = ":" + std::to_string(std::stoi(server_.output()));
  connection_ =
      std::make_unique<Connection>(Connection{{XOpenDisplay(name_.c_str()), XCloseDisplay}});
  if (!connection_->display) throw std::runtime_error("cannot reach Xvfb");
}

// Defined here, where Connection is complete. Members go in reverse order, so the connection
// closes before `server_` goes.
VirtualDesktop::~VirtualDesktop() = default;

std::string VirtualDesktop::xdotool(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command{setting(), "xdotool"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  Process tool(command);
  // Waits for the tool to finish, so that its output is whole. Only the first line is given back,
  // so a search that matches several windows yields one.
  tool.exit_status();
  const std::string output = tool.output();
  return output.substr(0, output.find('\n'));
}

bool VirtualDesktop::is_black_at(int x, int y) const {
  Display* display = connection_->display.get();
  XImage* image = XGetImage(display, XDefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  // The mask leaves out the top byte, which carries no colour at a depth of 24.
  const bool black = (XGetPixel(image, 0, 0) & 0xffffff) == 0;
  XDestroyImage(image);
  return black;
}

VirtualDesktop::Picture VirtualDesktop::picture() const {
  Display* display = connection_->display.get();
  XImage* image =
      XGetImage(display, XDefaultRootWindow(display), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
  const std::array masks{image->red_mask, image->green_mask, image->blue_mask};
  Picture picture;
  picture.reserve(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      std::array<int, 3>& colour = picture.emplace_back();
      for (std::size_t channel = 0; channel < masks.size(); ++channel) {
        const unsigned long mask = masks[channel];
        const int shift = std::countr_zero(mask);
        // Stretches the channel to 0..255, multiplying first to keep precision. At 16 bits, red
        // has the mask 0xf800 and a top value of 31, so 16 becomes 16 * 255 / 31 = 131.
        colour[channel] = static_cast<int>(((pixel & mask) >> shift) * 255 / (mask >> shift));
      }
    }
  }
  XDestroyImage(image);
  return picture;
}

void VirtualDesktop::cover_for_a_moment() const {
  Display* display = connection_->display.get();
  const unsigned long black = XBlackPixel(display, XDefaultScreen(display));
  const Window cover = XCreateSimpleWindow(display, XDefaultRootWindow(display), 0, 0, kWidth,
                                           kHeight, 0, black, black);
  XMapRaised(display, cover);
  XSync(display, False);
  // The cover must really be shown before it goes, or the window beneath would lose nothing.
  wait_until("the cover", [this] { return is_black_at(kWidth / 2, kHeight / 2); });
  XDestroyWindow(display, cover);
  XSync(display, False);
}

void VirtualDesktop::ask_to_close(const std::string& window) const {
  Display* display = connection_->display.get();
  XEvent event{.xclient = {}};
  event.type = ClientMessage;
  // The decimal id that xdotool's search prints; `stoul` throws if it is empty.
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  // With no event mask, the message goes to the client that created the window.
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XSync(display, False);
}

}  // namespace quillobar
