// Start-up time and peak memory of programs on an X display (run it under Xvfb).
//
// For each run it starts the program, waits until it maps a top-level window, then until the
// process has used no CPU for a quiet period ("shown and idle"), reads its peak resident memory
// and ends it. The programs are measured alternately so that both see the same machine.
//
//   startup_bench RUNS PROGRAM [PROGRAM...]
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Sample
{
    double seconds = 0;
    long peakKb = 0;
};

long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::atol(field.c_str());
        if (i == 15) {
            stime = std::atol(field.c_str());
            break;
        }
    }
    return utime + stime;
}

long peakResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

bool waitForMap(Display* display, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                return true;
        }
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// The time at which the process last used CPU before a quiet period of 100 ms.
Clock::time_point waitForIdle(pid_t pid, Clock::time_point since)
{
    long ticks = cpuTicks(pid);
    Clock::time_point lastBusy = since;
    while (Clock::now() - lastBusy < 100ms) {
        std::this_thread::sleep_for(2ms);
        const long now = cpuTicks(pid);
        if (now != ticks) {
            ticks = now;
            lastBusy = Clock::now();
        }
    }
    return lastBusy;
}

Sample measure(Display* display, const char* program)
{
    XSync(display, True);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Sample sample;
    if (waitForMap(display, start + 20s)) {
        const auto idle = waitForIdle(pid, Clock::now());
        sample.seconds = std::chrono::duration<double>(idle - start).count();
        sample.peakKb = peakResidentKb(pid);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [PROGRAM...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display (run under Xvfb)\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const int runs = std::atoi(argv[1]);
    const int programs = argc - 2;
    std::vector<std::vector<double>> times(programs), memory(programs);
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < programs; ++p) {
            const Sample sample = measure(display, argv[2 + p]);
            times[p].push_back(sample.seconds);
            memory[p].push_back(static_cast<double>(sample.peakKb) / 1024.0);
        }
    }
    for (int p = 0; p < programs; ++p) {
        std::printf("%-40s start-up median %7.1f ms   peak memory median %6.1f MB\n", argv[2 + p],
                    median(times[p]) * 1e3, median(memory[p]));
    }
    if (programs == 2) {
        std::printf("ratio (first / second): time %.2f, memory difference %.1f MB\n",
                    median(times[0]) / median(times[1]), median(memory[0]) - median(memory[1]));
    }
    XCloseDisplay(display);
    return 0;
}
