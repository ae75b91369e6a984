// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// Measures a program's window the way a user sees it, for scripts/report:
//   window_probe start SETTLE_S cmd...   when the window maps, is first drawn into, and first
//                                        shows real content (16 colours or more among 24x24
//                                        samples, -1 when none within 2 s of the first
//                                        drawing), then its resident memory SETTLE_S later
//   window_probe cpu WARM_S SECONDS cmd... the share of one core the program uses over SECONDS,
//                                        WARM_S after it started
//   window_probe empty [gpu|software] [WxH]  an empty SDL window (1280x720 unless given),
//                                        cleared every frame: the floor; gpu (the default) as
//                                        SDL opens one, software drawn into the window surface
//                                        as the game does without a GPU
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

long residentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// User and system time of the process and all its threads, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string f;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::atol(f.c_str());
        if (i == 15) stime = std::atol(f.c_str());
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

pid_t launch(char** argv) {
    pid_t pid = fork();
    if (pid == 0) {
        setsid();
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}

void end(pid_t pid) {
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

constexpr double CONTENT_WAIT_S = 2;

// Distinct colours among a 24x24 grid of samples of the window.
int colours(Display* d, Window w) {
    XWindowAttributes wa;
    if (!XGetWindowAttributes(d, w, &wa) || wa.width <= 16 || wa.height <= 16) return 0;
    XImage* im = XGetImage(d, w, 0, 0, static_cast<unsigned>(wa.width), static_cast<unsigned>(wa.height), AllPlanes, ZPixmap);
    if (!im) return 0;
    std::vector<unsigned long> seen;
    for (int y = 0; y < wa.height && seen.size() < 64; y += wa.height / 24)
        for (int x = 0; x < wa.width && seen.size() < 64; x += wa.width / 24) {
            unsigned long p = XGetPixel(im, x, y);
            if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
        }
    XDestroyImage(im);
    return static_cast<int>(seen.size());
}

int start(double settle, char** argv) {
    Display* d = XOpenDisplay(nullptr);
    int ev = 0, er = 0;
    if (!d || !XDamageQueryExtension(d, &ev, &er)) {
        std::fprintf(stderr, "window_probe: no X display with the damage extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    Window root = DefaultRootWindow(d), tracked = 0;
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    double t0 = now();
    pid_t pid = launch(argv);
    double mapped = -1, drawn = -1, content = -1, drawnAt = -1;
    // One loop for the three moments: a window the toolkit maps and then destroys (SDL makes its
    // window again for a GL renderer) may be drawn into first, and the real one follows it. A
    // window with nothing to show (the empty one) is given up on a few seconds after it is drawn.
    while (content < 0 && now() - t0 < 60 && !(drawnAt > 0 && now() - drawnAt > CONTENT_WAIT_S)) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && !tracked && e.xmap.event == root) {
                mapped = now() - t0;
                tracked = e.xmap.window;
                XDamageCreate(d, tracked, XDamageReportNonEmpty);
            } else if ((e.type == UnmapNotify && e.xunmap.window == tracked) ||
                       (e.type == DestroyNotify && e.xdestroywindow.window == tracked)) {
                mapped = drawn = drawnAt = -1;
                tracked = 0;
            } else if (e.type == ev + XDamageNotify && tracked && drawn < 0 &&
                       reinterpret_cast<XDamageNotifyEvent*>(&e)->drawable == tracked) {
                drawnAt = now();
                drawn = drawnAt - t0;
            }
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "window_probe: %s exited before it showed content\n", argv[0]);
            return 1;
        }
        if (tracked && drawn >= 0) {
            if (colours(d, tracked) >= 16) content = now() - t0;
            else usleep(2000);  // reading the window back is work for the X server too
        } else {
            usleep(500);
        }
    }
    usleep(static_cast<useconds_t>(settle * 1e6));
    std::printf("map_s=%.3f draw_s=%.3f content_s=%.3f rss_kb=%ld\n", mapped, drawn, content, residentKb(pid));
    end(pid);
    XCloseDisplay(d);
    return 0;
}

int cpu(double warm, double seconds, char** argv) {
    pid_t pid = launch(argv);
    usleep(static_cast<useconds_t>(warm * 1e6));
    double c0 = cpuSeconds(pid), t0 = now();
    usleep(static_cast<useconds_t>(seconds * 1e6));
    double c1 = cpuSeconds(pid), t1 = now();
    long rss = residentKb(pid);
    end(pid);
    if (c0 < 0 || c1 < 0) {
        std::fprintf(stderr, "window_probe: %s ended early\n", argv[0]);
        return 1;
    }
    std::printf("cpu_pct=%.1f rss_kb=%ld\n", 100.0 * (c1 - c0) / (t1 - t0), rss);
    return 0;
}

int emptyWindow(bool software, int width, int height) {
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, flags) : nullptr;
    if (!r) return 1;
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) return 0;
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        if (software) SDL_Delay(16);  // a window surface waits for no display
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "empty") {
        int width = 1280, height = 720;
        if (argc > 3 && (std::sscanf(argv[3], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)) {
            std::fprintf(stderr, "window_probe: size %s is not WxH\n", argv[3]);
            return 2;
        }
        return emptyWindow(argc > 2 && std::string(argv[2]) == "software", width, height);
    }
    if (mode == "start" && argc > 3) return start(std::atof(argv[2]), argv + 3);
    if (mode == "cpu" && argc > 4) return cpu(std::atof(argv[2]), std::atof(argv[3]), argv + 4);
    std::fprintf(stderr, "usage: window_probe start SETTLE_S cmd... | cpu WARM_S SECONDS cmd... | empty [gpu|software] [WxH]\n");
    return 2;
}
