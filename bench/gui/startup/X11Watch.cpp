/*
 * Starts a private Xvfb server and times, from outside, when a program's first ordinary window is
 * mapped on it. TXvfb runs the server as a child process and learns its display number through a
 * pipe; the resulting string has the form TMapWatch connects with. A TMapWatch must exist before
 * the measured program starts, since the server reports only maps that follow its event selection.
 * WaitForMap then yields the time and size of one window, and Forget empties the queue between one
 * child and the next.
 */
#include "X11Watch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kWaitMs = 10000;

struct TFreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

} // namespace

TXvfb::TXvfb()
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        close(pipeFds[0]);
        // Quiet: it names every display it found taken before a free one.
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDERR_FILENO);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // While the parent held a write end too, the read loop would never see end of file if the
    // child died, and would block.
    close(pipeFds[1]);
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    char c = 0;
    // Ends at the newline or at end of file; "5\n" becomes ":5", and a failed exec leaves the
    // string empty.
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeFds[0]);
    if (number.empty()) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
    }
    display_ = ":" + number;
}

TXvfb::~TXvfb()
{
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

TMapWatch::TMapWatch(const std::string& display)
{
    connection_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_) != 0)
        throw std::runtime_error("cannot connect to " + display);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
    // Requests are buffered, so without the flush the selection could reach the server after the
    // program's first map.
    xcb_flush(connection_);
}

TMapWatch::~TMapWatch() { xcb_disconnect(connection_); }

TMappedWindow TMapWatch::WaitForMap(pid_t child)
{
    // A pidfd turns readable when its process ends, so one poll can wait for both the child and
    // the X socket.
    const int childFd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (childFd < 0)
        throw std::runtime_error("pidfd_open failed");
    pollfd fds[2] = {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {childFd, POLLIN, 0}};
    bool childEnded = false;
    for (;;) {
        // Events are read before the child's end is believed: its last map may
        // still wait in the socket.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // Taken before the geometry round trip, which would otherwise count towards the
            // start-up time.
            const auto now = std::chrono::steady_clock::now();
            const std::unique_ptr<xcb_generic_event_t, TFreeReply> owned(event);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (map->override_redirect != 0)
                continue;
            close(childFd);
            TMappedWindow mapped{now};
            // The reply is null if the window is already gone; the size then stays 0 x 0.
            const std::unique_ptr<xcb_get_geometry_reply_t, TFreeReply> geometry(
                xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, map->window), nullptr));
            if (geometry) {
                mapped.width = geometry->width;
                mapped.height = geometry->height;
            }
            return mapped;
        }
        // childEnded is tested only after another drain of the queue, so a map sent just before
        // the exit is still found.
        if (childEnded || xcb_connection_has_error(connection_) != 0 || poll(fds, 2, kWaitMs) <= 0)
            break;
        childEnded = (fds[1].revents & POLLIN) != 0;
    }
    close(childFd);
    throw std::runtime_error("no window was mapped");
}

void TMapWatch::Forget()
{
    // A round trip makes sure that every event of the ended child has arrived.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        std::free(event);
}
