#pragma once
// A named pipe (FIFO) made where a file is expected, for code that must never
// open one and wait on it. Should the code under test open it for reading
// after all, it would wait until something writes to it: after a while the
// pipe is opened for writing from another thread, so that the open returns
// and the test fails, telling so, instead of hanging.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vkrtest {

class PipeAtName {
public:
    explicit PipeAtName(std::string path, std::chrono::milliseconds patience = std::chrono::seconds(5))
        : path_(std::move(path))
    {
        EXPECT_EQ(::mkfifo(path_.c_str(), 0644), 0) << path_;
        watch_ = std::thread([this, patience] {
            std::unique_lock lock(mutex_);
            if (stopped_.wait_for(lock, patience, [this] { return stop_; }))
                return;
            // Someone still waits on the pipe: a writer's open lets its open
            // return (a writer that finds no reader is refused at once).
            while (!stop_) {
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ::close(fd);
                    released_ = true;
                }
                stopped_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stop_; });
            }
        });
    }
    ~PipeAtName()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        stopped_.notify_all();
        watch_.join();
    }
    PipeAtName(const PipeAtName&) = delete;
    PipeAtName& operator=(const PipeAtName&) = delete;

    // Whether something had opened the pipe and waited on it until released.
    bool waitedOn()
    {
        std::lock_guard lock(mutex_);
        return released_;
    }

private:
    std::string path_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    bool released_ = false;
    std::thread watch_;
};

} // namespace vkrtest
