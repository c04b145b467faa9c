/*
 * Builds the stamp front to back in a stack buffer, each part written where the one before ended.
 */
#include "store/time_stamp.h"

#include <charconv>

namespace store {

namespace {

// Holds for 0 to 99 only: 7 gives "07".
char* twoDigits(char* at, int value) {
    at[0] = static_cast<char>('0' + value / 10);
    at[1] = static_cast<char>('0' + value % 10);
    return at + 2;
}

}  // namespace

std::string timeStamp(std::time_t moment) {
    std::tm utc{};
    gmtime_r(&moment, &utc);
    char text[32];
    char* at = std::to_chars(text, text + 12, utc.tm_year + 1900).ptr;
    // tm_mon counts from 0, so December is 11.
    at = twoDigits(at, utc.tm_mon + 1);
    at = twoDigits(at, utc.tm_mday);
    *at++ = 'T';
    at = twoDigits(at, utc.tm_hour);
    at = twoDigits(at, utc.tm_min);
    at = twoDigits(at, utc.tm_sec);
    *at++ = 'Z';
    return std::string(text, at);
}

}  // namespace store
