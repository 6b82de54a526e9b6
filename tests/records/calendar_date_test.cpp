// Dates from the texts an entry stores, and the ISO dates of the books.

#include "records/calendar_date.h"

#include <gtest/gtest.h>

namespace lx::data {
namespace {

// An entry's day, month and year texts and the date they stand for.
struct TypedDateCase {
  const char* day;
  const char* month;
  const char* year;
  const char* date;  // "" for none
};

TEST(CalendarDates, EntryDatesFromTheTypedTexts) {
  const TypedDateCase cases[] = {
      {"5", "DEC", "1989", "1989-12-05"}, {"05", "dec", "1989", "1989-12-05"}, {"5.", "JAN", "1990", "1990-01-05"},
      {"31", "12", "89", "1989-12-31"},   {"1", "MAR", "25", "2025-03-01"},    {"29", "FEB", "1992", "1992-02-29"},
      {"29", "FEB", "1990", ""},          {"31", "APR", "1990", ""},           {"0", "DEC", "1989", ""},
      {"", "DEC", "1989", ""},            {"5x", "DEC", "1989", ""},           {"5", "___", "____", ""},
      {"5", "DEC", "989", ""},            {"5", "13", "1989", ""},
  };
  for (const TypedDateCase& c : cases) {
    SCOPED_TRACE(std::string(c.day) + " " + c.month + " " + c.year);
    const auto date = entry_date(c.day, c.month, c.year);
    EXPECT_EQ(date ? iso_date(*date) : "", c.date);
  }
  EXPECT_FALSE(parse_iso_date("1989-02-30"));
  EXPECT_EQ(parse_iso_date("1989-12-05"), (CalendarDate{1989, 12, 5}));
}

// A day the month lacks is dated on the month's last day (30 FEB: 28 or 29 FEB); other days are not.
TEST(CalendarDates, ADayTheMonthLacksIsItsLastDay) {
  const TypedDateCase cases[] = {
      {"30", "FEB", "1990", "1990-02-28"}, {"30", "FEB", "1992", "1992-02-29"}, {"31", "APR", "1990", "1990-04-30"},
      {"29", "FEB", "1990", "1990-02-28"}, {"31.", "JUN", "1990", "1990-06-30"}, {"28", "FEB", "1990", ""},
      {"32", "DEC", "1989", ""},           {"31", "DEC", "1989", ""},           {"30", "___", "1990", ""},
      {"3x", "FEB", "1990", ""},
  };
  for (const TypedDateCase& c : cases) {
    SCOPED_TRACE(std::string(c.day) + " " + c.month + " " + c.year);
    const auto date = month_end_for_day_past(c.day, c.month, c.year);
    EXPECT_EQ(date ? iso_date(*date) : "", c.date);
  }
}

}  // namespace
}  // namespace lx::data
