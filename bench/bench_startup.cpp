// links: X11
//
// Start-up benchmark of the quorvel window against the smallest Qt Widgets window program
// (bench/floor), both run alternately on a private Xvfb display in the same run.
//
//   time:   from starting the process until its first frame is on screen: the X server has mapped
//           its top-level window and a probe pixel shows the colour the program paints there
//           (quorvel: the product mark of the login screen's title bar, as no session is stored;
//           the floor: its page colour).
//   memory: peak resident set (VmHWM) and the largest private memory (Private_Clean +
//           Private_Dirty of smaps_rollup) seen while the window settles for 1.5 s after its first
//           frame.
//
// The floor shows one line of text by default (--text), so that it pays, like every window with
// text, for Qt's font database; with --bare it shows an empty window and skips that.
//
// Output: one line per round, then the two results. The first RESULT line is the start-up time
// ratio (median quorvel / median floor); the last RESULT line is the memory ratio, the larger of
// the resident and the private ratios (each median quorvel / median floor).
//
// Usage: bench_startup [rounds] [--text|--bare]   (default 5 --text; the programs are found
// relative to this binary: ../host/quorvel and floor/quorvel_floor_window)

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Where the first frame is looked for, in window coordinates.
constexpr int probeX = 20;
constexpr int probeY = 20;

struct Sample {
    double mapMs = 0;
    double startMs = 0;
    double residentKb = 0;
    double privateKb = 0;
};

[[noreturn]] void fail(const std::string &text) {
    std::fprintf(stderr, "bench_startup: %s\n", text.c_str());
    std::exit(2);
}

pid_t spawn(const std::vector<std::string> &argv, const std::vector<std::string> &extraEnv, int keepFd = -1) {
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        for (const std::string &entry : extraEnv)
            putenv(const_cast<char *>(entry.c_str()));
        const int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, STDIN_FILENO);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd)
                close(fd);
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Starts Xvfb on a free display and returns its pid and display name.
std::pair<pid_t, std::string> startXvfb() {
    int fds[2];
    if (pipe(fds) != 0)
        fail("pipe failed");
    const pid_t pid = spawn(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"},
        {}, fds[1]);
    close(fds[1]);
    std::string number;
    char c = 0;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        fail("Xvfb did not start (is the xvfb package installed?)");
    return {pid, ":" + number};
}

// Sum of the named "<field>: <n> kB" lines of a /proc file of the process; empty when none is there.
std::optional<double> procKb(pid_t pid, const char *file, std::initializer_list<const char *> fields) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    double total = 0;
    bool found = false;
    while (std::getline(in, line)) {
        for (const char *field : fields) {
            const std::string prefix = std::string(field) + ":";
            if (line.rfind(prefix, 0) == 0) {
                total += std::atof(line.c_str() + prefix.size());
                found = true;
            }
        }
    }
    if (!found)
        return std::nullopt;
    return total;
}

// Runs one program until its window is mapped, then watches its memory for settleMs.
Sample measure(Display *display, const std::vector<std::string> &argv, const std::string &displayName,
               unsigned long expectedPixel, int settleMs) {
    const fs::path home = fs::temp_directory_path() / ("quorvel-bench-" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home);

    while (XPending(display) > 0) {
        XEvent drop;
        XNextEvent(display, &drop);
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid =
        spawn(argv, {"DISPLAY=" + displayName, "QT_QPA_PLATFORM=xcb", "LOCALAPPDATA=" + home.string()});

    Sample sample;
    Window window = 0;
    const int fd = ConnectionNumber(display);
    while (window == 0) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display) &&
                !event.xmap.override_redirect) {
                window = event.xmap.window;
                sample.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        }
        if (window != 0)
            break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 30000) <= 0 || waitpid(pid, nullptr, WNOHANG) == pid) {
            stop(pid);
            fail("no window was mapped by " + argv.front());
        }
    }
    // The first frame is on screen when the probe pixel shows the program's colour there.
    while (true) {
        if (XImage *image = XGetImage(display, window, probeX, probeY, 1, 1, AllPlanes, ZPixmap)) {
            const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
            XDestroyImage(image);
            if (pixel == expectedPixel)
                break;
        }
        if (std::chrono::duration<double, std::milli>(Clock::now() - start).count() > 30000) {
            stop(pid);
            fail("the first frame of " + argv.front() + " never appeared");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    sample.startMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    const Clock::time_point settleEnd = Clock::now() + std::chrono::milliseconds(settleMs);
    while (Clock::now() < settleEnd) {
        if (std::optional<double> priv = procKb(pid, "smaps_rollup", {"Private_Clean", "Private_Dirty"}))
            sample.privateKb = std::max(sample.privateKb, *priv);
        if (std::optional<double> hwm = procKb(pid, "status", {"VmHWM"}))
            sample.residentKb = std::max(sample.residentKb, *hwm);
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    stop(pid);
    fs::remove_all(home);
    return sample;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char **argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string floorMode = argc > 2 ? argv[2] : "--text";
    const fs::path benchDir = fs::canonical("/proc/self/exe").parent_path();
    const fs::path quorvel = benchDir.parent_path() / "host" / "quorvel";
    const fs::path floor = benchDir / "floor" / "quorvel_floor_window";
    for (const fs::path &program : {quorvel, floor})
        if (!fs::exists(program))
            fail(program.string() + " is not built");

    const auto [xvfb, displayName] = startXvfb();
    Display *display = nullptr;
    for (int i = 0; i < 100 && display == nullptr; ++i) {
        display = XOpenDisplay(displayName.c_str());
        if (display == nullptr)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (display == nullptr) {
        stop(xvfb);
        fail("cannot open display " + displayName);
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    constexpr int settleMs = 1500;
    // The probe pixel's colour once each program's first frame is drawn: the floor's page colour,
    // quorvel's accent (the product mark in the title bar).
    constexpr unsigned long floorPixel = 0xF4F6FA;
    constexpr unsigned long quorvelPixel = 0x5B5CE2;
    // One warm-up run each, so the first measured runs do not pay for cold file caches.
    measure(display, {floor.string(), floorMode}, displayName, floorPixel, 200);
    measure(display, {quorvel.string()}, displayName, quorvelPixel, 200);

    std::vector<double> timeQ, timeF, resQ, resF, privQ, privF;
    for (int round = 0; round < rounds; ++round) {
        const Sample f = measure(display, {floor.string(), floorMode}, displayName, floorPixel, settleMs);
        const Sample q = measure(display, {quorvel.string()}, displayName, quorvelPixel, settleMs);
        std::printf(
            "round %d: floor %.1f ms (mapped at %.1f) %.0f kB resident %.0f kB private; quorvel %.1f ms "
            "(mapped at %.1f) %.0f kB resident %.0f kB private\n",
            round + 1, f.startMs, f.mapMs, f.residentKb, f.privateKb, q.startMs, q.mapMs, q.residentKb,
            q.privateKb);
        std::fflush(stdout);
        timeF.push_back(f.startMs);
        timeQ.push_back(q.startMs);
        resF.push_back(f.residentKb);
        resQ.push_back(q.residentKb);
        privF.push_back(f.privateKb);
        privQ.push_back(q.privateKb);
    }
    XCloseDisplay(display);
    stop(xvfb);

    const double timeRatio = median(timeQ) / median(timeF);
    const double residentRatio = median(resQ) / median(resF);
    const double privateRatio = median(privQ) / median(privF);
    std::printf("start-up to first frame: quorvel %.1f ms, floor %.1f ms (medians of %d)\n", median(timeQ),
                median(timeF), rounds);
    std::printf("peak resident: quorvel %.0f kB, floor %.0f kB, ratio %.3f\n", median(resQ), median(resF),
                residentRatio);
    std::printf("peak private: quorvel %.0f kB, floor %.0f kB, ratio %.3f\n", median(privQ), median(privF),
                privateRatio);
    // Start-up time first, memory (the larger of the two memory ratios) last.
    std::printf("RESULT startup_time ratio=%.3f target<=1.25\n", timeRatio);
    std::printf("RESULT startup_memory ratio=%.3f target<=1.35\n", std::max(residentRatio, privateRatio));
    return 0;
}
