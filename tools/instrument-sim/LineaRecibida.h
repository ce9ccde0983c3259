#pragma once
// The line families' commands end at CR: each byte is added to the line
// being received until the CR comes, and then the finished command is handed
// over and the next line starts empty.
#include <string>

namespace ostrel::sim {

// true, with the command (without its CR) in `orden`, when `byte` ended it.
inline bool OrdenCompleta(std::string& linea, unsigned char byte, std::string& orden)
{
    if (byte != '\r') {
        linea += static_cast<char>(byte);
        return false;
    }
    orden.clear();
    orden.swap(linea);
    return true;
}

} // namespace ostrel::sim
