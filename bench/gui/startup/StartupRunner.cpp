// Times the start of the program against a minimal Qt Widgets program: each
// is started as a child process many times, alternately, on the offscreen
// platform, and ends by itself once its main window has been drawn. Reports
// the medians of the wall time and of the peak resident memory, and their
// ratios against the goal of at most 1.15. The start window's visible part
// alone is timed as well: how far the program stands from that floor is what
// deferring its hidden controls could still gain.
// Usage: startup_bench [RUNS]   (the three programs are looked for beside it)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kGoal = 1.15;

struct TSample {
    double wallMs = 0;
    double peakMiB = 0;
};

// Wall time from fork to the child's end; peak memory from wait4. Linux
// counts into a child's peak the resident size of the process it was forked
// from, so this runner keeps itself small: the few MiB it adds are the same
// on both sides.
TSample RunOnce(const std::string& program)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        throw std::runtime_error("wait4 failed");
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not end normally (status " + std::to_string(status) + ")");
    TSample sample;
    sample.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return sample;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct TSeries {
    std::vector<double> wallMs, peakMiB;
    void Add(const TSample& s)
    {
        wallMs.push_back(s.wallMs);
        peakMiB.push_back(s.peakMiB);
    }
};

const char* Verdict(double ratio) { return ratio <= kGoal ? "within goal" : "OVER GOAL"; }

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string program = (here / "startup_program").string();
    const std::string minimal = (here / "startup_minimal").string();
    const std::string visibleOnly = (here / "startup_visible_only").string();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    try {
        // One start of each first, untimed, so that all find the libraries in the page cache.
        RunOnce(program);
        RunOnce(minimal);
        RunOnce(visibleOnly);
        TSeries programRuns, minimalRuns, visibleRuns;
        for (int i = 0; i < runs; ++i) {
            programRuns.Add(RunOnce(program));
            minimalRuns.Add(RunOnce(minimal));
            visibleRuns.Add(RunOnce(visibleOnly));
        }
        const double programWall = Median(programRuns.wallMs), minimalWall = Median(minimalRuns.wallMs);
        const double programPeak = Median(programRuns.peakMiB), minimalPeak = Median(minimalRuns.peakMiB);
        const double visibleWall = Median(visibleRuns.wallMs), visiblePeak = Median(visibleRuns.peakMiB);
        std::printf("Start until the main window is shown (offscreen), median of %d runs each\n", runs);
        std::printf("%-22s %12s %16s\n", "", "wall time", "peak memory");
        std::printf("%-22s %9.1f ms %12.1f MiB\n", "minimal Qt program", minimalWall, minimalPeak);
        std::printf("%-22s %9.1f ms %12.1f MiB\n", "konstr-lr1", programWall, programPeak);
        std::printf("%-22s %12.3f %16.3f\n", "ratio", programWall / minimalWall, programPeak / minimalPeak);
        std::printf("goal: ratio <= %.2f; wall time %s, peak memory %s\n", kGoal,
                    Verdict(programWall / minimalWall), Verdict(programPeak / minimalPeak));
        std::printf("\n%-22s %9.1f ms %12.1f MiB\n", "visible part only", visibleWall, visiblePeak);
        std::printf("%-22s %12.3f %16.3f\n", "ratio (the floor)", visibleWall / minimalWall,
                    visiblePeak / minimalPeak);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
