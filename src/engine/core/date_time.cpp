/*
 * Keeps an instant as ticks, ten million to the second, counted in UTC from the start of year 1.
 * Text is scanned into a CalendarTime, checked against the calendar and only then turned into
 * ticks, because FromUtc does no checking. Writing goes the other way: the platform's offset is
 * added and the sum is split into calendar fields. The constructor that takes ticks clamps them,
 * so arithmetic stops at the ends of the calendar.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/platform/platform.h"

namespace qm {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kCalendarSeconds = 3'652'059 * kSecondsPerDay;

/// Walks a date's text. Once anything fails to match, `Finished` is false for good.
class DateScanner {
 public:
  explicit DateScanner(std::string_view text) : rest_(text) {}

  bool Skip(std::string_view word) {
    if (!rest_.starts_with(word)) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  void Expect(std::string_view word) { matched_ = Skip(word) && matched_; }
  bool AtDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }
  bool Finished() const { return matched_ && rest_.empty(); }

  // Takes from one to `mostDigits` digits, so "3" and "03" both pass. Finding none marks the scan
  // as failed and gives 0.
  int Number(int mostDigits, std::string_view followedBy = "") {
    matched_ = matched_ && AtDigit();
    int value = 0;
    for (int i = 0; i < mostDigits && AtDigit(); ++i, rest_.remove_prefix(1)) value = value * 10 + (rest_[0] - '0');
    Expect(followedBy);
    return value;
  }

  void TimeOfDay(CalendarTime& time) {
    time.hour = Number(2, ":");
    time.minute = Number(2);
    if (Skip(":")) time.second = Number(2);
  }

 private:
  std::string_view rest_;
  bool matched_ = true;
};

std::chrono::year_month_day DateOf(const CalendarTime& time) {
  return std::chrono::year(time.year) / time.month / time.day;
}

// Only upper bounds are tested for the clock because the scanner never yields a negative number.
// `ok()` turns down dates such as 30 February.
bool IsOnCalendar(const CalendarTime& time) {
  return time.year >= 1 && DateOf(time).ok() && time.hour < 24 && time.minute < 60 && time.second < 60;
}

std::string ClockText(const CalendarTime& time, std::string_view seconds, const Culture& culture) {
  if (culture.twentyFourHourClock) return fmt::format("{:02}:{:02}{}", time.hour, time.minute, seconds);
  // Maps hour 0 to 12, 12 to 12 and 13 to 1.
  return fmt::format("{}:{:02}{} {}", (time.hour + 11) % 12 + 1, time.minute, seconds, time.hour < 12 ? "AM" : "PM");
}

std::string DateText(const CalendarTime& time, const Culture& culture) {
  const char gap = culture.dateSeparator;
  if (culture.dateOrder == Culture::DateOrder::MonthDayYear) {
    return fmt::format("{}{}{}{}{:04}", time.month, gap, time.day, gap, time.year);
  }
  if (culture.dateOrder == Culture::DateOrder::DayMonthYear) {
    return fmt::format("{:02}{}{:02}{}{:04}", time.day, gap, time.month, gap, time.year);
  }
  return fmt::format("{:04}{}{:02}{}{:02}", time.year, gap, time.month, gap, time.day);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks)
    : ticks_(std::clamp<std::int64_t>(ticks, 0, kCalendarSeconds * kTicksPerSecond - 1)) {}

DateTime DateTime::FromUnixSeconds(double seconds) {
  // Going through AddSeconds means that not-a-number gives the epoch itself and huge values stop
  // at the calendar's ends.
  return DateTime(kDaysBeforeUnixEpoch * kSecondsPerDay * kTicksPerSecond).AddSeconds(seconds);
}

DateTime DateTime::FromUtc(const CalendarTime& time) {
  const std::int64_t days = std::chrono::sys_days(DateOf(time)).time_since_epoch().count() + kDaysBeforeUnixEpoch;
  return DateTime((days * kSecondsPerDay + time.hour * 3600 + time.minute * 60 + time.second) * kTicksPerSecond);
}

DateTime DateTime::FromLocal(const CalendarTime& time) {
  // The offset depends on the instant being sought; a first guess lands on the right side of a clock change.
  const DateTime asUtc = FromUtc(time);
  // Say clocks go from +1 to +2 hours at 01:00 UTC and the reading is 01:30. The offset at 01:30
  // UTC is +2, which puts the guess at 23:30 the day before; the offset there is +1, so the result
  // is 00:30 UTC.
  return asUtc.AddSeconds(-asUtc.AddSeconds(-asUtc.UtcOffset()).UtcOffset());
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  DateScanner in(text);
  CalendarTime time{.year = in.Number(4, "-"), .month = in.Number(2, "-"), .day = in.Number(2)};
  if (in.Skip("T") || in.Skip(" ")) in.TimeOfDay(time);
  std::int64_t fraction = 0;
  if (in.Skip(".")) {
    // The first digit is worth 1,000,000 ticks, so ".25" gives 2,500,000. From the eighth digit on
    // `worth` is 0, and further digits are read but add nothing.
    for (std::int64_t worth = kTicksPerSecond / 10; in.AtDigit(); worth /= 10) fraction += in.Number(1) * worth;
  }
  std::optional<int> offset;
  if (in.Skip("Z")) {
    offset = 0;
  } else if (const bool west = in.Skip("-"); west || in.Skip("+")) {
    const int hours = in.Number(2, ":");
    const int minutes = in.Number(2);
    if (hours > 23 || minutes > 59) return std::nullopt;
    // Positive means ahead of UTC, so the offset is subtracted below: 14:05+01:00 is 13:05 UTC.
    offset = (hours * 3600 + minutes * 60) * (west ? -1 : 1);
  }
  if (!in.Finished() || !IsOnCalendar(time)) return std::nullopt;
  const DateTime whole = offset ? FromUtc(time).AddSeconds(-*offset) : FromLocal(time);
  return DateTime(whole.ticks_ + fraction);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // ISO text goes first; a date with slashes fails there at the missing "-" and is scanned afresh.
  if (const auto iso = ParseIso(text)) return iso;
  DateScanner in(text);
  CalendarTime time;
  time.month = in.Number(2, "/");
  time.day = in.Number(2, "/");
  time.year = in.Number(4);
  if (in.Skip(" ")) in.TimeOfDay(time);
  if (const bool afternoon = in.Skip(" PM"); afternoon || in.Skip(" AM")) {
    if (time.hour > 12) return std::nullopt;
    // The remainder makes 12 AM hour 0 and 12 PM hour 12, while 2 PM becomes 14. Without a marker
    // the hour is taken as on a 24-hour clock.
    time.hour = time.hour % 12 + (afternoon ? 12 : 0);
  }
  if (!in.Finished() || !IsOnCalendar(time)) return std::nullopt;
  return FromLocal(time);
}

// Ticks are never negative, so the division rounds down: half a second before 1970 gives -1.
std::int64_t DateTime::UnixSeconds() const { return ticks_ / kTicksPerSecond - kDaysBeforeUnixEpoch * kSecondsPerDay; }

CalendarTime DateTime::Local() const { return Shifted(UtcOffset()); }

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  double whole = 0;
  // Whole seconds are scaled as integers because a tick count can exceed what a double holds
  // exactly. The clamp also tames infinities and keeps the sum far from overflow.
  const double fraction = std::modf(std::clamp<double>(seconds, -kCalendarSeconds, kCalendarSeconds), &whole);
  return DateTime(ticks_ + std::llround(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond));
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
}

std::string DateTime::ToIsoText() const {
  const int offset = UtcOffset();
  const CalendarTime t = Shifted(offset);
  std::string fraction = fmt::format(".{:07}", ticks_ % kTicksPerSecond);
  // Trims ".2500000" to ".25". For ".0000000" the search finds nothing, and npos + 1 wraps to 0,
  // which erases the dot as well.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                     t.second, fraction, offset < 0 ? '-' : '+', std::abs(offset) / 3600, std::abs(offset) / 60 % 60);
}

std::string DateTime::ToGeneralText(const Culture& culture) const {
  return DateText(Local(), culture) + ' ' + ToLongTimeText(culture);
}

std::string DateTime::ToShortTimeText(const Culture& culture) const { return ClockText(Local(), "", culture); }

std::string DateTime::ToLongTimeText(const Culture& culture) const {
  const CalendarTime time = Local();
  return ClockText(time, fmt::format(":{:02}", time.second), culture);
}

int DateTime::UtcOffset() const {
  // At the calendar's very ends a shifted reading would fall off it.
  const std::int64_t seconds = ticks_ / kTicksPerSecond;
  if (!Platform::Exists() || seconds < kSecondsPerDay || seconds >= kCalendarSeconds - kSecondsPerDay) return 0;
  // Drops odd seconds, since the ISO text has room for hours and minutes only and must read back
  // as the same instant.
  return Platform::Current().UtcOffsetAt(*this) / 60 * 60;
}

// The sum must not be negative, or the division and remainder would round the wrong way. UtcOffset
// sees to that by giving 0 within the first day.
CalendarTime DateTime::Shifted(int offsetSeconds) const {
  const std::int64_t seconds = ticks_ / kTicksPerSecond + offsetSeconds;
  const std::chrono::sys_days day(std::chrono::days(seconds / kSecondsPerDay - kDaysBeforeUnixEpoch));
  const std::chrono::year_month_day date(day);
  const int ofDay = static_cast<int>(seconds % kSecondsPerDay);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          ofDay / 3600,
          ofDay / 60 % 60,
          ofDay % 60};
}

DateTime WallClock::Now() { return Platform::Current().Now(); }

}  // namespace qm
