#pragma once

namespace qm {

class DesktopPlatform;
class Engine;
class ScreenPainter;

/// Steps and draws the game until it quits, at no more than the target frame rate. A frame in which nothing changed is
/// not drawn, and while the screen stays still the game is stepped only often enough to feel awake.
void RunFrames(DesktopPlatform& platform, Engine& engine, ScreenPainter& painter);

}  // namespace qm
