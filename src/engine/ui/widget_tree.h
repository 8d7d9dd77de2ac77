#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/geometry.h"

namespace qm {

class Canvas;
class DrawList;
class Object;
class Widget;

/// The widgets that are shown, back to front, each with its place on the screen. It is brought up to date only when
/// someone asks, and redoes only the stages that something has disturbed.
class WidgetTree {
 public:
  struct Placed {
    Widget* widget = nullptr;
    Affine toScreen;
    Rect clip;
    float alpha = 1;
    /// Neither turned nor being scaled.
    bool steady = true;
    /// The pointer passes through it.
    bool passive = false;
    /// This is the second visit to a widget, for what it draws over its children.
    bool isOverlay = false;
    /// It is a pop-up or inside one.
    bool inPopUp = false;
    /// For a pop-up: its box where it comes to rest, before its object's position, turn and scale act on it.
    Rect rest{};
    /// For a pop-up: how far it may shrink where it finds no room at its size: down to its size on a canvas at the
    /// room that the layers are made for, so a larger interface never draws it smaller than the usual one does.
    float leastScale = 1;
  };

  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 pixels);

  void Refresh();
  /// Valid until the scene next changes.
  const std::vector<Placed>& PlacedWidgets();
  /// Rises each time the widgets are placed anew.
  std::uint64_t Revision() const { return revision_; }

  /// The front-most widget that stops the pointer at that pixel; with `underPopUps`, as if no pop-up were shown.
  Widget* WidgetAt(Vec2 pixel, bool underPopUps = false);
  /// Where in a box, as shares of its size, a control is tried for whether a press there reaches it.
  static constexpr Vec2 kPressTrials[] = {{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}, {0.9f, 0.1f}};

  /// Whether a pop-up must leave the widget free: it answers a press, or is marked to stay in view. A backdrop that
  /// takes a press anywhere on half the screen or more is no such control: a pop-up over a part of it takes nothing
  /// away.
  bool IsKeptClear(const Placed& placed) const;
  void Paint(DrawList& list);

  /// While the canvases are laid out from the back: the window pixels per unit of the front-most shown widget with
  /// that `scaleName` on a canvas already laid out.
  std::optional<float> NamedPixelsPerUnit(const std::string& name) const;

 private:
  void CollectCanvases();
  static void CollectChildren(Widget& parent, Object& holder);
  void LayOut();
  void NoteNamedScales(const Widget& widget, float pixelsPerUnit);
  /// Gives the shown labels of each size group on the canvas the smallest type size that any of them takes alone.
  static void ShareTextSizes(Canvas& canvas);
  void PlaceAll();
  void Place(Widget& widget, const Placed& parent);
  /// False when the widget follows something that cannot be seen.
  bool MoveToTarget(Placed& placed) const;
  /// Raises each widget that would reach below the top of the shown widget it is kept above, with all it holds, until
  /// it stands just above it.
  void KeepAboveWhatTheyMustNotCover();
  /// Lowers each widget whose content would lie under one of the shown widgets it is kept below, and shrinks it where
  /// the room left below them is too short, with all it holds.
  void KeepBelowWhatTheyMustNotCover();
  /// Moves each pop-up from where the layout put it to the nearest place where it covers no control that a press
  /// would reach, nor an earlier pop-up; one that finds no such place at its size is drawn smaller, as far as it may
  /// shrink, until it does.
  void KeepPopUpsClear();
  /// Whether a press at one of the trial points of the control at that index would reach it, were no pop-up shown;
  /// always, for a widget that is marked to stay in view.
  bool IsReachable(std::size_t index) const;
  /// The index past the last entry that belongs to the widget at `index`: all it holds, and what it draws over them.
  std::size_t EndOfEntries(std::size_t index) const;

  Vec2 screenSize_{1280, 720};
  std::vector<Canvas*> canvases_;
  std::vector<Placed> placed_;
  std::unordered_map<std::string, float> namedPixelsPerUnit_;
  std::uint64_t revision_ = 0;
  std::uint64_t structureSeen_ = -1;
  std::uint64_t layoutSeen_ = -1;
  std::uint64_t placementSeen_ = -1;
};

}  // namespace qm
