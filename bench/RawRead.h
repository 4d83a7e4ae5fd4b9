#pragma once
// The yardstick of the benchmarks: a whole file's bytes in one read.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vkrbench {

// Reads the file into buf (kept between iterations); returns the bytes read.
inline std::size_t rawRead(const std::string& path, std::vector<char>& buf)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    struct stat st {};
    ::fstat(fd, &st);
    buf.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < buf.size()) {
        const ssize_t r = ::pread(fd, buf.data() + done, buf.size() - done, static_cast<off_t>(done));
        if (r <= 0)
            break;
        done += static_cast<std::size_t>(r);
    }
    ::close(fd);
    return done;
}

// The yardstick loop: the whole file read raw once per iteration, with the
// bytes per second.
inline void rawReadLoop(benchmark::State& state, const std::string& path)
{
    std::vector<char> buf;
    for (auto _ : state) {
        rawRead(path, buf);
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(buf.size()));
}

// The yardstick of work that rewrites a file in place: the whole file read
// raw and written back over itself once per iteration.
inline void rawReadWriteLoop(benchmark::State& state, const std::string& path)
{
    std::vector<char> buf;
    for (auto _ : state) {
        rawRead(path, buf);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            throw std::runtime_error("cannot write " + path);
        benchmark::DoNotOptimize(::pwrite(fd, buf.data(), buf.size(), 0));
        ::close(fd);
    }
}

} // namespace vkrbench
