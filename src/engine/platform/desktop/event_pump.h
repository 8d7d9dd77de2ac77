#pragma once

#include <vector>

#include "engine/input/input_event.h"

union SDL_Event;

namespace qm {

class GlWindow;

/// Turns the system's events into the engine's, and opens pads as they are plugged in.
class EventPump {
 public:
  struct Harvest {
    std::vector<InputEvent> input;
    bool closeRequested = false;
    /// The window's picture was lost, and must be drawn again even if nothing in it changed.
    bool exposed = false;
  };

  explicit EventPump(const GlWindow& window);
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;
  ~EventPump();

  Harvest Poll();

 private:
  void TranslatePointer(const SDL_Event& event, std::vector<InputEvent>& out) const;

  const GlWindow& window_;
};

}  // namespace qm
