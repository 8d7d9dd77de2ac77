#pragma once

#include <string_view>

namespace qm {

/// How a language writes numbers, dates and times. The defaults are those of US English, which saves always use.
struct Culture {
  enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

  std::string_view decimalSeparator = ".";
  std::string_view groupSeparator = ",";
  DateOrder dateOrder = DateOrder::MonthDayYear;
  char dateSeparator = '/';
  bool twentyFourHourClock = false;

  /// What saves, the clipboard and content are written in, whatever the player reads.
  static const Culture& EnglishUS();

  /// How the current language writes what the player reads; US English while no texts are loaded.
  static const Culture& Shown();
};

}  // namespace qm
