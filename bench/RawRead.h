#pragma once
// The yardsticks of the benchmarks: the bytes a piece of work reads, read
// whole, and the bytes it writes, written plainly to one file in the same
// folder. A piece of work is measured against the cost of moving its bytes.

#include <benchmark/benchmark.h>

#include <cstdio>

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

// Writes the n bytes at data to path, made afresh. With flushes > 0 the
// bytes go in that many pieces, each flushed to disk, as work that flushes
// each of its files does; without, they stay in the page cache.
inline void rawWrite(const std::string& path, const char* data, std::size_t n, int flushes = 0)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot write " + path);
    const std::size_t pieces = flushes > 0 ? static_cast<std::size_t>(flushes) : 1;
    std::size_t done = 0;
    for (std::size_t p = 1; p <= pieces; ++p) {
        const std::size_t upTo = n * p / pieces;
        while (done < upTo) {
            const ssize_t w = ::write(fd, data + done, upTo - done);
            if (w <= 0)
                throw std::runtime_error("cannot write " + path);
            done += static_cast<std::size_t>(w);
        }
        if (flushes > 0)
            ::fsync(fd);
    }
    ::close(fd);
}

inline void rawWrite(const std::string& path, const std::vector<char>& buf, int flushes = 0)
{
    rawWrite(path, buf.data(), buf.size(), flushes);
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

// The floor of work that replaces a file durably: the whole file read raw,
// its bytes written to a new file beside it and flushed, the folder flushed,
// the new file renamed over the old one and the folder flushed again, as a
// crash-safe replace of one file must at least do. A copy of the file is
// replaced, so that whoever holds the file open keeps it.
inline void rawDurableReplaceLoop(benchmark::State& state, const std::string& original)
{
    std::vector<char> buf;
    rawRead(original, buf);
    const std::string path = original + ".copy";
    rawWrite(path, buf);
    const std::string temp = path + ".new";
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    const auto flushFolder = [&] {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(fd);
        ::close(fd);
    };
    for (auto _ : state) {
        rawRead(path, buf);
        rawWrite(temp, buf, 1);
        flushFolder();
        if (::rename(temp.c_str(), path.c_str()) != 0)
            throw std::runtime_error("cannot rename over " + path);
        flushFolder();
    }
    ::unlink(path.c_str());
}

// The yardstick of work that reads its inputs and writes (or builds) output
// bytes: every input read whole, then outBytes written to the file out,
// which the work's folder should hold, and removed again. flushes as for
// rawWrite.
inline void rawReadWriteOutLoop(benchmark::State& state, const std::vector<std::string>& inputs,
                                const std::string& out, std::size_t outBytes, int flushes = 0)
{
    std::vector<char> in;
    const std::vector<char> bytes(outBytes, 'x');
    std::size_t read = 0;
    for (auto _ : state) {
        read = 0;
        for (const std::string& path : inputs)
            read += rawRead(path, in);
        rawWrite(out, bytes, flushes);
        benchmark::DoNotOptimize(in.data());
    }
    ::unlink(out.c_str());
    state.counters["out_bytes"] = static_cast<double>(outBytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(read + outBytes));
}

} // namespace vkrbench
