#pragma once

#include <cstdint>

namespace qm {

/// The frame clock, in seconds. Scaled time drives the dungeon and its battles and stands still in a pause; unscaled
/// time drives whatever must go on regardless.
class Time {
 public:
  static float Delta() { return delta_; }
  static float UnscaledDelta() { return unscaledDelta_; }
  /// The sum of all scaled frame times.
  static double Elapsed() { return elapsed_; }
  /// The sum of all unscaled frame times. It does not move within a frame.
  static double Realtime() { return realtime_; }
  static int64_t FrameCount() { return frameCount_; }

  static float Scale() { return scale_; }
  /// Takes effect with the next frame.
  static void SetScale(float scale) { scale_ = scale; }

  static void BeginFrame(float seconds) {
    unscaledDelta_ = seconds;
    delta_ = (seconds < kLongestStep ? seconds : kLongestStep) * scale_;
    elapsed_ += delta_;
    realtime_ += seconds;
    ++frameCount_;
  }

  static void Reset() {
    delta_ = unscaledDelta_ = 0;
    elapsed_ = realtime_ = 0;
    frameCount_ = 0;
    scale_ = 1;
  }

 private:
  /// After a stall, such as a suspended laptop, the world moves on by this much and no more.
  static constexpr float kLongestStep = 1.0f / 3;

  static inline float delta_ = 0;
  static inline float unscaledDelta_ = 0;
  static inline float scale_ = 1;
  static inline double elapsed_ = 0;
  static inline double realtime_ = 0;
  static inline int64_t frameCount_ = 0;
};

}  // namespace qm
