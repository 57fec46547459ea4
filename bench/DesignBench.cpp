// Timing of the design core: one whole enumeration with the search for the best
// variant, for the worked example, and the number texts.
#include <benchmark/benchmark.h>

#include "design/Maindef.h"
#include "tests/design/WorkedExample.h"

namespace {

void BM_EnumerateAndFindBest(benchmark::State& state)
{
    // Loading stays outside the loop, so the timing covers only the enumeration and the search,
    // repeated over the same inputs.
    ResetDesignStore();
    LoadWorkedExample();
    for (auto _ : state) {
        EnumerateVariants();
        FindBestVariant();
        benchmark::DoNotOptimize(BestVariant);
        benchmark::ClobberMemory();
    }
    // Checked after the last pass, so it also catches variants piling up from pass to pass: the
    // count must be 13 however many passes ran.
    if (VariantCount != 13 || BestVariant != 10)
        state.SkipWithError("unexpected enumeration result");
}
BENCHMARK(BM_EnumerateAndFindBest);

void BM_FormatFixed(benchmark::State& state)
{
    long double value = 1.8143242L;
    for (auto _ : state) {
        // Makes the compiler assume value may have changed, so it can't work the text out once and
        // reuse it.
        benchmark::DoNotOptimize(value);
        std::string text = FormatNumber(value, TFloatFormat::Fixed, 10, 4);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatFixed);

void BM_FormatGeneral(benchmark::State& state)
{
    long double value = 0.0004L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        std::string text = FormatNumber(value, TFloatFormat::General, 10, 2);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatGeneral);

void BM_PlainTextSpacing(benchmark::State& state)
{
    // Going through TReal40 first gives PlainText 7.3 as that type holds it.
    const TReal40 spacing = 7.3L;
    long double value = spacing;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        std::string text = PlainText(value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PlainTextSpacing);

void BM_ParseDecimal(benchmark::State& state)
{
    // Blanks at both ends and a decimal comma keep this from timing just a bare number.
    const std::string text = " 7,3 ";
    for (auto _ : state) {
        long double value = ParseDecimal(text);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ParseDecimal);

} // namespace

BENCHMARK_MAIN();
