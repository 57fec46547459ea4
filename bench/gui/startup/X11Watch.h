// The X11 side of the start-up benchmark: a bare Xvfb server of its own, and
// a watch on its root window that sees the moment a program's top-level
// window is mapped, from outside the program.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

struct xcb_connection_t;

// Xvfb on the first free display, told to the children through DISPLAY; it is
// ended when this goes.
class TXvfb {
public:
    TXvfb();
    ~TXvfb();
    TXvfb(const TXvfb&) = delete;
    TXvfb& operator=(const TXvfb&) = delete;

    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

struct TMappedWindow {
    std::chrono::steady_clock::time_point at;
    int width = 0, height = 0;
};

class TMapWatch {
public:
    explicit TMapWatch(const std::string& display);
    ~TMapWatch();
    TMapWatch(const TMapWatch&) = delete;
    TMapWatch& operator=(const TMapWatch&) = delete;

    // Waits for the first top-level window mapped on the root since the last
    // call; menus and tooltips (override-redirect) do not count. Throws when
    // the child ends or ten seconds pass first.
    TMappedWindow WaitForMap(pid_t child);
    // Drops what the ended child's windows still reported, so that the next
    // wait sees only the next child.
    void Forget();

private:
    xcb_connection_t* connection_ = nullptr;
};
