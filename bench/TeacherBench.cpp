// Timing of the teacher's tool for a large group: assign --count 1000 into a new
// folder, then answers over the 1000 files, as the tool's entry runs them; and
// a group of 30 with its hand-out.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <sstream>

#include "teacher/Commands.h"

namespace {

constexpr int kGroup = 1000;

std::string Assign(const QTemporaryDir& scratch)
{
    const std::string folder = scratch.filePath(QStringLiteral("group")).toStdString();
    std::ostringstream err;
    if (RunTeacher({"assign", "--count", std::to_string(kGroup), "--seed", "2026", "--out", folder}, err, err) !=
        kAllWell)
        return {};
    return folder;
}

bool Answer(const std::string& folder)
{
    std::ostringstream out;
    std::ostringstream err;
    return RunTeacher({"answers", folder}, out, err) == kAllWell;
}

// Each run writes into a new folder; making and removing it are not timed.
template <typename TWork>
void InNewFolders(benchmark::State& state, TWork work)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto scratch = std::make_unique<QTemporaryDir>();
        state.ResumeTiming();
        if (!work(*scratch))
            state.SkipWithError("a command failed");
        state.PauseTiming();
        scratch.reset();
        state.ResumeTiming();
    }
}

void BM_AssignThenAnswer1000(benchmark::State& state)
{
    InNewFolders(state, [](const QTemporaryDir& scratch) {
        const std::string folder = Assign(scratch);
        return !folder.empty() && Answer(folder);
    });
}
BENCHMARK(BM_AssignThenAnswer1000)->Unit(benchmark::kMillisecond);

void BM_Assign1000(benchmark::State& state)
{
    InNewFolders(state, [](const QTemporaryDir& scratch) { return !Assign(scratch).empty(); });
}
BENCHMARK(BM_Assign1000)->Unit(benchmark::kMillisecond);

void BM_Answer1000(benchmark::State& state)
{
    const QTemporaryDir scratch;
    const std::string folder = Assign(scratch);
    for (auto _ : state) {
        if (!Answer(folder))
            state.SkipWithError("answers failed");
    }
}
BENCHMARK(BM_Answer1000)->Unit(benchmark::kMillisecond);

// A group's set as a teacher makes it: 30 files, the list and the hand-out's cards.
void BM_Assign30WithHandout(benchmark::State& state)
{
    InNewFolders(state, [](const QTemporaryDir& scratch) {
        std::ostringstream err;
        return RunTeacher({"assign", "--count", "30", "--group", "РТ-31", "--seed", "2026", "--out",
                           scratch.filePath(QStringLiteral("group")).toStdString()},
                          err, err) == kAllWell;
    });
}
BENCHMARK(BM_Assign30WithHandout)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
