/*
 * Reads the system's time, in whole seconds, and the local calendar day.
 */
#include "platform/desktop/systemClock.hpp"

#include <ctime>

namespace vemdrel {

double SystemClock::now() const { return static_cast<double>(std::time(nullptr)); }

int SystemClock::localDate() const {
    const std::time_t time = std::time(nullptr);
    std::tm date{};
    localtime_r(&time, &date);
    // `tm_year` counts from 1900 and `tm_mon` from 0. The digits read as year, month, day, so
    // later days are larger numbers.
    return (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
}

} // namespace vemdrel
