#pragma once
// The boxes of a JP2 file: each a length, a type and its payload, boxes
// inside boxes. Every length read from the file is checked against what
// is there.
#include <cstdint>
#include <cstdio>
#include <vector>

namespace ostrel::platform {

struct Jp2Box {
    char type[5] = {};
    std::uint64_t start = 0;  // of the payload
    std::uint64_t size = 0;   // of the payload
};

// The boxes in [start, end) of the file, at most 4096; the list ends at the
// first box that is cut or runs past `end`.
std::vector<Jp2Box> ReadJp2Boxes(std::FILE* f, std::uint64_t start, std::uint64_t end);

// The unsigned number of `n` bytes at `p`, most significant first.
std::uint64_t ReadBigEndian(const unsigned char* p, int n);

} // namespace ostrel::platform
