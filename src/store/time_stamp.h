#pragma once

#include <ctime>
#include <string>

namespace store {

// The moment in UTC, to the second, as it reads in a file name: 20261223T184501Z. Written
// digit by digit: the browser build's strftime is a page of JavaScript on a first visit.
std::string timeStamp(std::time_t moment);

}  // namespace store
