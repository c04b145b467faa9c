/*
 * Copies the line byte by byte, replacing control bytes and backslashes with printable escapes.
 */
#include "stage/log_text.h"

#include <cstdio>

namespace stage {

std::string logText(std::string_view line) {
    std::string text;
    text.reserve(line.size());
    for (const char c : line) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            text += "\\n";
        } else if (c == '\r') {
            text += "\\r";
        } else if (c == '\t') {
            text += "\\t";
        } else if (c == '\\') {
            text += "\\\\";
        } else if (byte < 0x20 || byte == 0x7f) {
            // Four characters and the terminating null: 0x1b becomes \x1b.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            text += escape;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace stage
