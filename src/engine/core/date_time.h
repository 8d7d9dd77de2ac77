#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/culture.h"

namespace qm {

/// A reading of a calendar and a clock, with no time zone.
struct CalendarTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// An absolute instant, to a tenth of a microsecond, in the years 1 to 9999. A change of time zone or of daylight
/// saving alters how it is written, never how far it is from another. The default is the earliest instant.
class DateTime {
 public:
  constexpr DateTime() = default;

  static DateTime FromUnixSeconds(double seconds);
  static DateTime FromUtc(const CalendarTime& time);
  static DateTime FromLocal(const CalendarTime& time);

  /// Reads ISO 8601 ("2026-03-01T14:05:09.25+01:00"; local time when it has no offset).
  static std::optional<DateTime> ParseIso(std::string_view text);
  /// Reads local time as `ToGeneralText` writes it in US English ("3/1/2026 2:05:09 PM"), or ISO 8601.
  static std::optional<DateTime> Parse(std::string_view text);

  std::int64_t UnixSeconds() const;
  CalendarTime Local() const;

  /// Stops at the ends of the calendar.
  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;

  /// Local time with its offset; `ParseIso` gives back the same instant in any zone.
  std::string ToIsoText() const;
  /// Date and time as the current language writes them, or in the culture given.
  std::string ToGeneralText(const Culture& culture = Culture::Shown()) const;
  std::string ToShortTimeText(const Culture& culture = Culture::Shown()) const;
  std::string ToLongTimeText(const Culture& culture = Culture::Shown()) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(std::int64_t ticks);

  int UtcOffset() const;
  CalendarTime Shifted(int offsetSeconds) const;

  std::int64_t ticks_ = 0;
};

/// The device's clock, which the player can set and which runs on while the game is closed.
struct WallClock {
  static DateTime Now();
};

}  // namespace qm
