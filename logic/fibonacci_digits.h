// The Zeckendorf digit string of a positive number.
#pragma once

#include "logic/number_reading.h"

#include <string>

namespace fibsum {

// Returns the greedy sum of non-consecutive Fibonacci numbers that makes `v`, as '0'/'1'
// digits for F(top+1) ... F(3), F(2), most significant first, followed by one further '0'
// (the place of F(1)). The first digit is always '1' and no two '1's are adjacent.
// Accepts every v >= 1, including F(92) <= v <= 2^63 - 1 (92 digits); returns "" for v < 1.
// Never throws except std::bad_alloc.
std::string fibonacciDigits(Value v);

} // namespace fibsum
