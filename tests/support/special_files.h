#pragma once
// What a path may name besides a regular file, made in a folder of the test's own, and a watchdog
// that turns a call that would wait for ever into a failed test instead of a hung one.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The type a path names after links: 'f' a regular file, 'd' a folder, 'p' a FIFO, 'c' a character
// device, 's' a socket, '?' anything else, '-' nothing.
inline char TypeAfterLinks(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return '-';
    if (S_ISREG(st.st_mode)) return 'f';
    if (S_ISDIR(st.st_mode)) return 'd';
    if (S_ISFIFO(st.st_mode)) return 'p';
    if (S_ISCHR(st.st_mode)) return 'c';
    if (S_ISSOCK(st.st_mode)) return 's';
    return '?';
}

struct SpecialFile {
    std::string what;
    std::string path;
    char type;  // TypeAfterLinks before, and after whatever the test did
};

// In `folder`, each name ending in `ending`: a FIFO that no one writes to (a plain open of it waits
// for ever), a link to an endless device, a folder and a Unix socket. The device is a node of the
// folder's own where the test may make one, so that a faulty save replaces that node, never the
// system's; otherwise the system's /dev/zero, which a test that may not make nodes cannot replace.
inline std::vector<SpecialFile> MakeSpecialFiles(const std::filesystem::path& folder,
                                                 const std::string& ending) {
    namespace fs = std::filesystem;
    std::vector<SpecialFile> out;
    const auto add = [&](const std::string& what, const fs::path& path) {
        out.push_back({what, path.string(), TypeAfterLinks(path.string())});
    };
    const fs::path fifo = folder / ("fifo" + ending);
    if (::mkfifo(fifo.c_str(), 0644) == 0) add("a FIFO without a writer", fifo);

    std::string zero = (folder / "zero").string();
    if (::mknod(zero.c_str(), S_IFCHR | 0666, ::makedev(1, 5)) != 0)
        zero = ::geteuid() == 0 ? "" : "/dev/zero";
    if (!zero.empty()) {
        fs::create_symlink(zero, folder / ("device" + ending));
        add("a link to an endless device", folder / ("device" + ending));
    } else {
        ADD_FAILURE() << "no device node to test with";
    }

    fs::create_directory(folder / ("folder" + ending));
    add("a folder", folder / ("folder" + ending));

    const std::string socketPath = (folder / ("socket" + ending)).string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() < sizeof address.sun_path) {
        std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (s >= 0 && ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            add("a Unix socket", socketPath);
        if (s >= 0) ::close(s);
    }
    EXPECT_EQ(out.size(), 4u) << "not every kind of special file could be made";
    return out;
}

// While it lives, a call that does not return within `seconds` ends the test program with a
// message naming `what`, so that a read that waits for ever fails the test instead of hanging it.
class Watchdog {
  public:
    explicit Watchdog(std::string what, int seconds = 20)
        : what_(std::move(what)), thread_([this, seconds] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!done_changed_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
                  std::fprintf(stderr, "blocked for %d s: %s\n", seconds, what_.c_str());
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        done_changed_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable done_changed_;
    bool done_ = false;
    std::thread thread_;
};
