#include "platform/Jp2Boxes.h"

#include <cstring>

namespace ostrel::platform {

std::uint64_t ReadBigEndian(const unsigned char* p, int n)
{
    std::uint64_t v = 0;
    for (int i = 0; i < n; i++)
        v = v << 8 | p[i];
    return v;
}

std::vector<Jp2Box> ReadJp2Boxes(std::FILE* f, std::uint64_t start, std::uint64_t end)
{
    std::vector<Jp2Box> boxes;
    std::uint64_t at = start;
    while (at + 8 <= end && boxes.size() < 4096) {
        unsigned char head[16];
        if (std::fseek(f, static_cast<long>(at), SEEK_SET) != 0 || std::fread(head, 1, 8, f) != 8)
            break;
        std::uint64_t length = ReadBigEndian(head, 4);
        std::uint64_t header = 8;
        if (length == 1) {
            if (at + 16 > end || std::fread(head + 8, 1, 8, f) != 8)
                break;
            length = ReadBigEndian(head + 8, 8);
            header = 16;
        } else if (length == 0) {
            length = end - at;
        }
        if (length < header || length > end - at)
            break;
        Jp2Box b;
        std::memcpy(b.type, head + 4, 4);
        b.start = at + header;
        b.size = length - header;
        boxes.push_back(b);
        at += length;
    }
    return boxes;
}

} // namespace ostrel::platform
