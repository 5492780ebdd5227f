#pragma once

// Ways to make the disk refuse writes in a test, for the root user the tests run as too.

#include <QtGlobal>

#include <csignal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace quorvel::test {

#ifdef Q_OS_UNIX
// Limits the size of files this process may write, as a full disk would, for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = _saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _savedHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit _saved{};
    void (*_savedHandler)(int) = nullptr;
};
#endif

#ifdef Q_OS_LINUX
// Lowers the calling thread's power to override file permissions (the capabilities that let root
// write into a read-only folder) for as long as it lives, so permissions hold as they would for a
// member. Capabilities belong to a thread: code that runs on this thread in the meantime, event
// loop included, is bound by them; other threads are not. A process without those capabilities
// loses nothing.
class WithoutFileOverride {
public:
    WithoutFileOverride() {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header, _saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {_saved[0], _saved[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        header = {_LINUX_CAPABILITY_VERSION_3, 0};
        _lowered = syscall(SYS_capset, &header, lowered) == 0;
    }
    ~WithoutFileOverride() {
        if (!_lowered)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(SYS_capset, &header, _saved);
    }
    WithoutFileOverride(const WithoutFileOverride &) = delete;
    WithoutFileOverride &operator=(const WithoutFileOverride &) = delete;

private:
    __user_cap_data_struct _saved[2]{};
    bool _lowered = false;
};
#endif

} // namespace quorvel::test
