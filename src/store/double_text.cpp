#include "store/double_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace store {

namespace {

// A number f * 2^e.
struct Binary {
    std::uint64_t f;
    int e;
};

Binary normalized(Binary x) {
    const int shift = std::countl_zero(x.f);
    return {x.f << shift, x.e - shift};
}

// The product's upper 64 bits, rounded half up.
Binary times(Binary a, Binary b) {
    const std::uint64_t aLow = a.f & 0xFFFFFFFFu;
    const std::uint64_t aHigh = a.f >> 32;
    const std::uint64_t bLow = b.f & 0xFFFFFFFFu;
    const std::uint64_t bHigh = b.f >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) +
                                 (highLow & 0xFFFFFFFFu) + (std::uint64_t{1} << 31);
    return {aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), a.e + b.e + 64};
}

// 10^k for k from -300 to 324 in steps of 8, each the nearest f * 2^e with f of 64 bits.
constexpr int kFirstPower = -300;
constexpr int kPowerStep = 8;
constexpr Binary kPowersOfTen[] = {
    {0xAB70FE17C79AC6CA, -1060},  // 10^-300
    {0xFF77B1FCBEBCDC4F, -1034},  // 10^-292
    {0xBE5691EF416BD60C, -1007},  // 10^-284
    {0x8DD01FAD907FFC3C, -980},   // 10^-276
    {0xD3515C2831559A83, -954},   // 10^-268
    {0x9D71AC8FADA6C9B5, -927},   // 10^-260
    {0xEA9C227723EE8BCB, -901},   // 10^-252
    {0xAECC49914078536D, -874},   // 10^-244
    {0x823C12795DB6CE57, -847},   // 10^-236
    {0xC21094364DFB5637, -821},   // 10^-228
    {0x9096EA6F3848984F, -794},   // 10^-220
    {0xD77485CB25823AC7, -768},   // 10^-212
    {0xA086CFCD97BF97F4, -741},   // 10^-204
    {0xEF340A98172AACE5, -715},   // 10^-196
    {0xB23867FB2A35B28E, -688},   // 10^-188
    {0x84C8D4DFD2C63F3B, -661},   // 10^-180
    {0xC5DD44271AD3CDBA, -635},   // 10^-172
    {0x936B9FCEBB25C996, -608},   // 10^-164
    {0xDBAC6C247D62A584, -582},   // 10^-156
    {0xA3AB66580D5FDAF6, -555},   // 10^-148
    {0xF3E2F893DEC3F126, -529},   // 10^-140
    {0xB5B5ADA8AAFF80B8, -502},   // 10^-132
    {0x87625F056C7C4A8B, -475},   // 10^-124
    {0xC9BCFF6034C13053, -449},   // 10^-116
    {0x964E858C91BA2655, -422},   // 10^-108
    {0xDFF9772470297EBD, -396},   // 10^-100
    {0xA6DFBD9FB8E5B88F, -369},   // 10^-92
    {0xF8A95FCF88747D94, -343},   // 10^-84
    {0xB94470938FA89BCF, -316},   // 10^-76
    {0x8A08F0F8BF0F156B, -289},   // 10^-68
    {0xCDB02555653131B6, -263},   // 10^-60
    {0x993FE2C6D07B7FAC, -236},   // 10^-52
    {0xE45C10C42A2B3B06, -210},   // 10^-44
    {0xAA242499697392D3, -183},   // 10^-36
    {0xFD87B5F28300CA0E, -157},   // 10^-28
    {0xBCE5086492111AEB, -130},   // 10^-20
    {0x8CBCCC096F5088CC, -103},   // 10^-12
    {0xD1B71758E219652C, -77},    // 10^-4
    {0x9C40000000000000, -50},    // 10^4
    {0xE8D4A51000000000, -24},    // 10^12
    {0xAD78EBC5AC620000, 3},      // 10^20
    {0x813F3978F8940984, 30},     // 10^28
    {0xC097CE7BC90715B3, 56},     // 10^36
    {0x8F7E32CE7BEA5C70, 83},     // 10^44
    {0xD5D238A4ABE98068, 109},    // 10^52
    {0x9F4F2726179A2245, 136},    // 10^60
    {0xED63A231D4C4FB27, 162},    // 10^68
    {0xB0DE65388CC8ADA8, 189},    // 10^76
    {0x83C7088E1AAB65DB, 216},    // 10^84
    {0xC45D1DF942711D9A, 242},    // 10^92
    {0x924D692CA61BE758, 269},    // 10^100
    {0xDA01EE641A708DEA, 295},    // 10^108
    {0xA26DA3999AEF774A, 322},    // 10^116
    {0xF209787BB47D6B85, 348},    // 10^124
    {0xB454E4A179DD1877, 375},    // 10^132
    {0x865B86925B9BC5C2, 402},    // 10^140
    {0xC83553C5C8965D3D, 428},    // 10^148
    {0x952AB45CFA97A0B3, 455},    // 10^156
    {0xDE469FBD99A05FE3, 481},    // 10^164
    {0xA59BC234DB398C25, 508},    // 10^172
    {0xF6C69A72A3989F5C, 534},    // 10^180
    {0xB7DCBF5354E9BECE, 561},    // 10^188
    {0x88FCF317F22241E2, 588},    // 10^196
    {0xCC20CE9BD35C78A5, 614},    // 10^204
    {0x98165AF37B2153DF, 641},    // 10^212
    {0xE2A0B5DC971F303A, 667},    // 10^220
    {0xA8D9D1535CE3B396, 694},    // 10^228
    {0xFB9B7CD9A4A7443C, 720},    // 10^236
    {0xBB764C4CA7A44410, 747},    // 10^244
    {0x8BAB8EEFB6409C1A, 774},    // 10^252
    {0xD01FEF10A657842C, 800},    // 10^260
    {0x9B10A4E5E9913129, 827},    // 10^268
    {0xE7109BFBA19C0C9D, 853},    // 10^276
    {0xAC2820D9623BF429, 880},    // 10^284
    {0x80444B5E7AA7CF85, 907},    // 10^292
    {0xBF21E44003ACDD2D, 933},    // 10^300
    {0x8E679C2F5E44FF8F, 960},    // 10^308
    {0xD433179D9C8CB841, 986},    // 10^316
    {0x9E19DB92B4E31BA9, 1013},   // 10^324
};

// Moves the last digit down while that brings the digits nearer the value and keeps them
// inside the interval that reads back as it: `rest` is how far the digits lie below its top,
// `dist` how far the value does, `delta` the interval's width, `unit` one in the last digit.
void bringNearer(char* digits, int length, std::uint64_t dist, std::uint64_t delta,
                 std::uint64_t rest, std::uint64_t unit) {
    while (rest < dist && delta - rest >= unit &&
           (rest + unit < dist || dist - rest > rest + unit - dist)) {
        --digits[length - 1];
        rest += unit;
    }
}

// The digits of a finite value above 0; `exponent` is set so that it is digits * 10^exponent.
int shortestDigits(double value, char* digits, int& exponent) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint64_t biased = bits >> 52;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const Binary v =
        biased == 0 ? Binary{fraction, -1074}
                    : Binary{fraction + (std::uint64_t{1} << 52), static_cast<int>(biased) - 1075};
    // Halfway to the neighbouring doubles; at a power of two the one below is nearer.
    const Binary plus = normalized({2 * v.f + 1, v.e - 1});
    const Binary minus =
        fraction == 0 && biased > 1 ? Binary{4 * v.f - 1, v.e - 2} : Binary{2 * v.f - 1, v.e - 1};
    const Binary low{minus.f << (minus.e - plus.e), plus.e};

    // Scaled by a power of ten to a binary exponent from -60 to -32, so that the part before
    // the point fits in 32 bits and the part after it in 64.
    const int f = -61 - plus.e;
    const int k = (f * 78913) / (1 << 18) + (f > 0 ? 1 : 0);
    const int index = (-kFirstPower + k + kPowerStep - 1) / kPowerStep;
    const Binary power = kPowersOfTen[index];
    exponent = -(kFirstPower + index * kPowerStep);
    const Binary w = times(normalized(v), power);
    const Binary high = times(plus, power);
    // A unit in from each end for the products' rounding.
    const Binary top{high.f - 1, high.e};
    const std::uint64_t bottom = times(low, power).f + 1;

    std::uint64_t delta = top.f - bottom;
    std::uint64_t dist = top.f - w.f;
    const int point = -top.e;
    const std::uint64_t one = std::uint64_t{1} << point;
    auto whole = static_cast<std::uint32_t>(top.f >> point);
    std::uint64_t part = top.f & (one - 1);

    // The digits of the top end until the rest of it is within the interval.
    std::uint32_t unit = 1;
    int left = 1;
    while (whole / unit >= 10) {
        unit *= 10;
        ++left;
    }
    int length = 0;
    while (left > 0) {
        digits[length++] = static_cast<char>('0' + whole / unit);
        whole %= unit;
        --left;
        const std::uint64_t rest = (std::uint64_t{whole} << point) + part;
        if (rest <= delta) {
            exponent += left;
            bringNearer(digits, length, dist, delta, rest, std::uint64_t{unit} << point);
            return length;
        }
        unit /= 10;
    }
    int after = 0;
    do {
        part *= 10;
        digits[length++] = static_cast<char>('0' + (part >> point));
        part &= one - 1;
        ++after;
        delta *= 10;
        dist *= 10;
    } while (part > delta);
    exponent -= after;
    bringNearer(digits, length, dist, delta, part, one);
    return length;
}

}  // namespace

void appendDouble(std::string& out, double value) {
    if (std::signbit(value)) {
        out += '-';
        value = -value;
    }
    if (value == 0) {
        out += "0.0";
        return;
    }
    char buffer[20];
    int exponent = 0;
    const std::string_view digits(
        buffer, static_cast<std::size_t>(shortestDigits(value, buffer, exponent)));
    const int length = static_cast<int>(digits.size());
    // Where the point goes among the digits.
    const int point = length + exponent;
    constexpr int kMostPlain = 15;
    constexpr int kFewestPlain = -4;
    if (length <= point && point <= kMostPlain) {
        out += digits;
        out.append(static_cast<std::size_t>(point - length), '0');
        out += ".0";
    } else if (0 < point && point <= kMostPlain) {
        out += digits.substr(0, static_cast<std::size_t>(point));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(point));
    } else if (kFewestPlain < point && point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else {
        out += digits[0];
        if (length > 1) {
            out += '.';
            out += digits.substr(1);
        }
        const int power = point - 1;
        out += power < 0 ? "e-" : "e+";
        if (std::abs(power) < 10) {
            out += '0';
        }
        out += std::to_string(std::abs(power));
    }
}

}  // namespace store
