// decompose from text to outcome, on inputs from the shortest digit string to the longest.
#include "logic/decomposition.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

void decomposeText(benchmark::State& state, std::string_view text) {
    for (auto _ : state) {
        std::string_view input = text;
        benchmark::DoNotOptimize(input);
        fibsum::Outcome outcome = fibsum::decompose(input);
        benchmark::DoNotOptimize(outcome);
    }
}

// 12: a 6-digit string from a two-digit text.
BENCHMARK_CAPTURE(decomposeText, short_12, std::string_view("12"));
// 999999999999999999: the largest decimal text of 18 characters, 87 digits.
BENCHMARK_CAPTURE(decomposeText, eighteen_nines, std::string_view("999999999999999999"));
// 2^61 - 1 from an 18-character hexadecimal text (the seventeenth digit is not read), 89 digits.
BENCHMARK_CAPTURE(decomposeText, hex_2_61_minus_1, std::string_view("$1FFFFFFFFFFFFFFFF"));
// F(92) - 1 = 7540113804746346428: 91 digits, 45 terms: no Value has more.
BENCHMARK_CAPTURE(decomposeText, fib92_minus_1, std::string_view("$68A3DD8E61ECCFBC"));
// A message: a negative number.
BENCHMARK_CAPTURE(decomposeText, negative_message, std::string_view("-5"));
// A message: 19 characters, refused before any reading.
BENCHMARK_CAPTURE(decomposeText, long_message, std::string_view("1234567890123456789"));

} // namespace

BENCHMARK_MAIN();
