#pragma once
// A device that fills up: while a FullDevice lives, no file of this process grows beyond
// `bytes` (the write that would is refused, as on a full disk), so a writer's handling of a
// short or failed write can be tested without a small file system of its own. For a child
// process, FullDeviceCommand prefixes a shell command the same way.
#include <sys/resource.h>

#include <csignal>
#include <string>

class FullDevice {
  public:
    explicit FullDevice(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Without this the kernel ends the process instead of failing the write.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDevice() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FullDevice(const FullDevice&) = delete;
    FullDevice& operator=(const FullDevice&) = delete;

  private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

// "trap '' XFSZ; ulimit -f BLOCKS; exec COMMAND" for `sh -c`: files of the command grow to at
// most BLOCKS × 512 bytes.
inline std::string FullDeviceCommand(int blocks, const std::string& command) {
    return "sh -c \"trap '' XFSZ; ulimit -f " + std::to_string(blocks) + "; exec " + command + "\"";
}
