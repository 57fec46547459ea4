// Times the start of the program against a minimal Qt Widgets program: each
// is started as a child process many times, alternately, and ends by itself
// once its main window has been drawn. Reports the medians of the wall time
// and of the peak resident memory, and their ratios against the goal. The
// start window's visible part alone is timed as well: how far the program
// stands from that floor is what deferring its hidden controls could still
// gain.
// On the offscreen platform (the default) the time runs until the child has
// drawn its window and ended, against a goal of at most 1.15. With --x11 the
// children run on a bare Xvfb server started here, and the time that counts
// runs until their first top-level window is mapped, as the server reports it
// to this runner, against a goal of at most 1.05; beside it the same less the
// waits for a processor, the processor time by then, and the time until drawn
// and ended.
// Usage: startup_bench [--x11] [RUNS]   (the three programs are looked for beside it)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "X11Watch.h"

namespace {

constexpr double kOffscreenGoal = 1.15;
constexpr double kX11Goal = 1.05;

struct TSample {
    double mappedMs = 0;
    double mappedCpuMs = 0;
    double mappedUnloadedMs = 0;
    double wallMs = 0;
    double peakMiB = 0;
    int width = 0, height = 0;
};

double MsSince(std::chrono::steady_clock::time_point start, std::chrono::steady_clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The processor time a running process has had so far, over all its threads,
// and how long its main thread has waited for a processor, from the
// scheduler's counts in nanoseconds. The wall time less that wait is about
// what an idle machine would take.
struct TSchedule {
    double cpuMs = 0;
    double mainWaitMs = 0;
};

TSchedule ScheduleSoFar(pid_t pid)
{
    TSchedule schedule;
    const std::string process = "/proc/" + std::to_string(pid);
    for (const auto& task : std::filesystem::directory_iterator(process + "/task")) {
        std::ifstream stat(task.path() / "schedstat");
        double runNs = 0, waitNs = 0;
        if (!(stat >> runNs >> waitNs))
            continue;
        schedule.cpuMs += runNs / 1e6;
        if (task.path().filename() == std::to_string(pid))
            schedule.mainWaitMs = waitNs / 1e6;
    }
    return schedule;
}

// Wall time from fork to the child's end (and to its first window mapped,
// when watched); peak memory from wait4. Linux counts into a child's peak the
// resident size of the process it was forked from, so this runner keeps
// itself small: the few MiB it adds are the same on both sides.
TSample RunOnce(const std::string& program, TMapWatch* watch)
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
    TSample sample;
    if (watch != nullptr) {
        const TMappedWindow mapped = watch->WaitForMap(pid);
        sample.mappedMs = MsSince(start, mapped.at);
        const TSchedule schedule = ScheduleSoFar(pid);
        sample.mappedCpuMs = schedule.cpuMs;
        sample.mappedUnloadedMs = sample.mappedMs - schedule.mainWaitMs;
        sample.width = mapped.width;
        sample.height = mapped.height;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        throw std::runtime_error("wait4 failed");
    sample.wallMs = MsSince(start, std::chrono::steady_clock::now());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not end normally (status " + std::to_string(status) + ")");
    if (watch != nullptr)
        watch->Forget();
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
    std::vector<double> mappedMs, mappedCpuMs, mappedUnloadedMs, wallMs, peakMiB;
    int width = 0, height = 0;
    void Add(const TSample& s)
    {
        mappedMs.push_back(s.mappedMs);
        mappedCpuMs.push_back(s.mappedCpuMs);
        mappedUnloadedMs.push_back(s.mappedUnloadedMs);
        wallMs.push_back(s.wallMs);
        peakMiB.push_back(s.peakMiB);
        width = s.width;
        height = s.height;
    }
};

const char* Verdict(double ratio, double goal) { return ratio <= goal ? "within goal" : "OVER GOAL"; }

void ReportOffscreen(int runs, const TSeries& program, const TSeries& minimal, const TSeries& visible)
{
    const double programWall = Median(program.wallMs), minimalWall = Median(minimal.wallMs);
    const double programPeak = Median(program.peakMiB), minimalPeak = Median(minimal.peakMiB);
    const double visibleWall = Median(visible.wallMs), visiblePeak = Median(visible.peakMiB);
    std::printf("Start until the main window is shown (offscreen), median of %d runs each\n", runs);
    std::printf("%-22s %12s %16s\n", "", "wall time", "peak memory");
    std::printf("%-22s %9.1f ms %12.1f MiB\n", "minimal Qt program", minimalWall, minimalPeak);
    std::printf("%-22s %9.1f ms %12.1f MiB\n", "konstr-lr1", programWall, programPeak);
    std::printf("%-22s %12.3f %16.3f\n", "ratio", programWall / minimalWall, programPeak / minimalPeak);
    std::printf("goal: ratio <= %.2f; wall time %s, peak memory %s\n", kOffscreenGoal,
                Verdict(programWall / minimalWall, kOffscreenGoal), Verdict(programPeak / minimalPeak, kOffscreenGoal));
    std::printf("\n%-22s %9.1f ms %12.1f MiB\n", "visible part only", visibleWall, visiblePeak);
    std::printf("%-22s %12.3f %16.3f\n", "ratio (the floor)", visibleWall / minimalWall, visiblePeak / minimalPeak);
}

void ReportX11(int runs, const TSeries& program, const TSeries& minimal, const TSeries& visible)
{
    std::printf("Start until the first window is mapped on a bare Xvfb (the wall time; the same less\n"
                "the main thread's waits for a processor; the processor time by then), and until\n"
                "the window is drawn and the program has ended, median of %d runs each\n", runs);
    std::printf("%-20s %10s %12s %10s %13s %12s %8s\n", "", "mapped", "less waits", "its CPU", "drawn, ended",
                "peak memory", "window");
    auto row = [](const char* name, const TSeries& s) {
        std::printf("%-20s %7.1f ms %9.1f ms %7.1f ms %10.1f ms %8.1f MiB %4dx%d\n", name, Median(s.mappedMs),
                    Median(s.mappedUnloadedMs), Median(s.mappedCpuMs), Median(s.wallMs), Median(s.peakMiB), s.width,
                    s.height);
    };
    row("minimal Qt program", minimal);
    row("konstr-lr1", program);
    row("visible part only", visible);
    auto ratios = [&minimal](const char* name, const TSeries& s) {
        std::printf("%-20s %10.3f %12.3f %10.3f %13.3f %12.3f\n", name, Median(s.mappedMs) / Median(minimal.mappedMs),
                    Median(s.mappedUnloadedMs) / Median(minimal.mappedUnloadedMs),
                    Median(s.mappedCpuMs) / Median(minimal.mappedCpuMs), Median(s.wallMs) / Median(minimal.wallMs),
                    Median(s.peakMiB) / Median(minimal.peakMiB));
    };
    ratios("ratio", program);
    ratios("ratio (the floor)", visible);
    const double ratio = Median(program.mappedMs) / Median(minimal.mappedMs);
    std::printf("goal: ratio until mapped <= %.2f: %s\n", kX11Goal, Verdict(ratio, kX11Goal));
}

} // namespace

int main(int argc, char** argv)
{
    bool x11 = false;
    int runs = 30;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--x11") == 0)
            x11 = true;
        else
            runs = std::max(1, std::atoi(argv[i]));
    }
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string program = (here / "startup_program").string();
    const std::string minimal = (here / "startup_minimal").string();
    const std::string visibleOnly = (here / "startup_visible_only").string();

    try {
        std::unique_ptr<TXvfb> server;
        std::unique_ptr<TMapWatch> watch;
        if (x11) {
            server = std::make_unique<TXvfb>();
            watch = std::make_unique<TMapWatch>(server->Display());
            setenv("DISPLAY", server->Display().c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
        } else {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        }
        // One start of each first, untimed, so that all find the libraries in the page cache.
        RunOnce(program, watch.get());
        RunOnce(minimal, watch.get());
        RunOnce(visibleOnly, watch.get());
        TSeries programRuns, minimalRuns, visibleRuns;
        for (int i = 0; i < runs; ++i) {
            programRuns.Add(RunOnce(program, watch.get()));
            minimalRuns.Add(RunOnce(minimal, watch.get()));
            visibleRuns.Add(RunOnce(visibleOnly, watch.get()));
        }
        if (x11)
            ReportX11(runs, programRuns, minimalRuns, visibleRuns);
        else
            ReportOffscreen(runs, programRuns, minimalRuns, visibleRuns);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
