// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/sound/clip_file.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bingo {

namespace {

std::uint32_t little32(const char* bytes)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// The header's few bytes are read with pread: a std::ifstream would set up
// the C++ locale (about 0.4 MiB of the program's memory, for good) and read
// 8 kB at a time.
class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool size(std::uintmax_t& bytes) const
    {
        struct stat facts {};
        if (fd_ < 0 || ::fstat(fd_, &facts) != 0)
            return false;
        bytes = static_cast<std::uintmax_t>(facts.st_size);
        return true;
    }
    template <std::size_t N>
    bool read(std::array<char, N>& into, std::uintmax_t at) const
    {
        return ::pread(fd_, into.data(), N, static_cast<off_t>(at)) == static_cast<ssize_t>(N);
    }

private:
    int fd_;
};

} // namespace

bool holdsItsWholeSound(const std::filesystem::path& file)
{
    const OpenFile in(file);
    std::uintmax_t size = 0;
    std::array<char, 12> riff{};
    if (!in.size(size) || !in.read(riff, 0) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return false;
    // Chunk after chunk up to the sound itself.
    std::uintmax_t at = riff.size();
    std::array<char, 8> chunk{};
    while (in.read(chunk, at)) {
        const std::uint32_t length = little32(chunk.data() + 4);
        at += chunk.size();
        if (std::memcmp(chunk.data(), "data", 4) == 0)
            return length > 0 && at + length <= size;
        at += length + (length & 1);
    }
    return false;
}

} // namespace bingo
