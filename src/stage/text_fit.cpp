#include "stage/text_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace stage {

namespace {

// Advance widths of the game's font (DejaVu Sans 2.37, regular and bold) for the printable
// ASCII characters from the space on, in font units of 2048 to the em. Glyphs beyond ASCII
// count as a full em, wider than any of these but the widest.
constexpr int kUnitsPerEm = 2048;
constexpr std::array<short, 95> kRegular = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
constexpr std::array<short, 95> kBold = {
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936,  748,  936,  1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362, 702,  2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716};
// Ascent plus descent, the same in both faces.
constexpr float kLineHeightPerPx = 2384.0f / kUnitsPerEm;
// Hinting rounds each glyph's advance to whole pixels, up by as much as half a pixel; one more
// pixel covers the rounding of the whole.
constexpr float kHintingPerGlyph = 0.5f;

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find('\n', from);
        lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) {
            return lines;
        }
        from = at + 1;
    }
}

// Breaks each line at spaces so that no line is wider than `width` where a break can help;
// false when some single word is wider.
bool wrapLines(const std::vector<std::string>& given, float px, bool bold, float width,
               std::vector<std::string>& out) {
    bool fits = true;
    out.clear();
    for (const std::string& line : given) {
        std::string current;
        std::size_t from = 0;
        while (from <= line.size()) {
            std::size_t space = line.find(' ', from);
            if (space == std::string::npos) {
                space = line.size();
            }
            const std::string word = line.substr(from, space - from);
            const std::string joined = current.empty() ? word : current + " " + word;
            if (current.empty() || textWidth(joined, px, bold) <= width) {
                current = joined;
            } else {
                out.push_back(current);
                current = word;
            }
            fits = fits && textWidth(word, px, bold) <= width;
            from = space + 1;
        }
        out.push_back(current);
    }
    return fits;
}

Vec2 extentOf(const std::vector<std::string>& lines, float px, bool bold) {
    float widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, textWidth(line, px, bold));
    }
    return {widest, lineHeight(px) * static_cast<float>(lines.size())};
}

bool within(Vec2 extent, Vec2 box) {
    return (box.x <= 0 || extent.x <= box.x) && (box.y <= 0 || extent.y <= box.y);
}

}  // namespace

float textWidth(std::string_view line, float px, bool bold) {
    const auto& advances = bold ? kBold : kRegular;
    long units = 0;
    int glyphs = 0;
    for (const char ch : line) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 && c < 0xC0) {
            continue;  // a continuation byte of a character already counted
        }
        units += c >= 32 && c < 127 ? advances[c - 32] : kUnitsPerEm;
        ++glyphs;
    }
    if (glyphs == 0) {
        return 0;
    }
    return static_cast<float>(units) * px / kUnitsPerEm + kHintingPerGlyph * glyphs + 1;
}

float lineHeight(float px) {
    return std::ceil(px * kLineHeightPerPx);
}

TextFit fitText(const std::string& text, float px, bool bold, Vec2 box) {
    TextFit fit;
    fit.px = std::max(1.0f, std::round(px));
    fit.lines = splitLines(text);
    fit.extent = extentOf(fit.lines, fit.px, bold);
    if (within(fit.extent, box)) {
        return fit;
    }
    const float least = std::max(1.0f, std::ceil(fit.px * kLeastTextShrink));
    const std::vector<std::string> given = fit.lines;
    // Shrunk on one line where that is enough; else wrapped, as large as the lines allow.
    for (float size = fit.px - 1; size >= least; --size) {
        const Vec2 extent = extentOf(given, size, bold);
        if (within(extent, box)) {
            return {size, given, extent};
        }
    }
    std::vector<std::string> wrapped;
    for (float size = fit.px; size >= least; --size) {
        if (wrapLines(given, size, bold, box.x > 0 ? box.x : 1e9f, wrapped)) {
            const Vec2 extent = extentOf(wrapped, size, bold);
            if (within(extent, box)) {
                return {size, wrapped, extent};
            }
        }
    }
    wrapLines(given, least, bold, box.x > 0 ? box.x : 1e9f, wrapped);
    return {least, wrapped, extentOf(wrapped, least, bold)};
}

std::string breakToWidth(const std::string& text, float px, bool bold, float width) {
    std::vector<std::string> lines;
    wrapLines(splitLines(text), std::max(1.0f, std::round(px)), bold, width, lines);
    std::string broken;
    for (const std::string& line : lines) {
        broken += (broken.empty() ? "" : "\n") + line;
    }
    return broken;
}

}  // namespace stage
