#pragma once

#include <string>

namespace qm {

/// How a region writes numbers, dates and times. The defaults are those of US English, which saves always use.
struct Culture {
  enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  DateOrder dateOrder = DateOrder::MonthDayYear;
  char dateSeparator = '/';
  bool twentyFourHourClock = false;

  static const Culture& EnglishUS();

  /// The player's own culture; US English while no platform is running.
  static const Culture& Device();
};

}  // namespace qm
