/*
 * Replays single games from fixed seeds and compares the SHA-256 of each trace with a recorded
 * digest. simulate() writes the trace to a string stream, eventLines() drops a closing record from
 * that text, and sha256Hex() digests the rest. A mismatch names the seed but not the place in the
 * trace, since one changed byte changes the whole digest. The other tests check the trimming and
 * the hash on their own, apart from the game.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/sim/simulator.h"
#include "sha256.h"

namespace {

// SHA-256 of `--simulate 1 --seed S --trace FILE`, recorded from the game before its rules were
// gathered into one library; every later change of structure or speed must leave them alone.
// What is hashed: the trace's event lines, that is the file without a closing
// {"ev":"end",...} record when one is the last line, so that a closing record added to the
// file changes no digest.
const std::vector<std::pair<std::uint32_t, const char*>> kRecorded = {
    {1, "4a3dea96847c8312375d882fab5b3761878c0c98e6385bca08906c6788aa7985"},
    {2, "906cf9a9410ec983491a787aa7894ae11eaa26e60f2cbe91924c0457b1136120"},
    {3, "4bb33f9d5840e204f43dd6144f0561eb2e38b8ea33d68b4983fc3a9115917bd7"},
    {4, "10eb1822797edd355a748c89c27785981d148f7479db3d366bf2ec029c47c45d"},
    {5, "4d6909d63686dfd022bc77a38efdc398beb51f09fd382472b5f371876ea8d786"},
    {10, "213f02a8067c5a7997c4012eabed9a8407d964ef971115d6c7d9b438fa5e90bf"},
    {20, "c69af8f1e8ec06712ebff5402953395449bd8d7a71185fd6914b724569b982ec"},
    {30, "3988c417d166720bd8e534e95e82017c061aa5eedaa706cc9b30488e007e4347"},
    {40, "7f1a08649f96d28961539325769945a3530e432a1d6bfce137327e6c55663791"},
    {50, "4a119555902f302822b83a2ab637a208f6335064c60e2eb6e0c13eb71e16ab1b"},
    {60, "b6858ad8582d1a6d43f14306026561f2c02123ae51f6221cf48210d1fd5d0002"},
    {70, "054367f4130403243a3bd15532db8bc94ec5200a58d6842ce0651598e5c7948b"},
    {80, "a43a699830b8d1197ccbce6e7363208129da3e922b96b18fd85d09a9f62ef7f3"},
    {90, "a9a8a5f52ba95b9cb135ecaa72abf8fa7dc6fa0948dfa278865757d5e8422369"},
    {100, "3ccbc78b6011e8350effc7e05ad54af9f5fcc41dfbb12c13a7b7145f5a53fbc6"},
    {110, "0d5741639ae1ffb7e7a1934e9ccf00f089721a534190c30d1255d57d50be901a"},
    {120, "26cfd10ef2dec086a41bf49c0b0788ef970191b71df6e11d624ade14b6b0e0e9"},
    {130, "d7d62b48bc7181cd90232ae61cee49c93e515329e773589cf8bb7afef9adede6"},
    {140, "c08de14108be21fcad96f5c4545202428a6e36ff86c9f27070fd3a19350b2222"},
    {150, "24ced15dea1e3412ec3889c1b466f2e5c42fbd4e937e9465724e0c67ab220352"},
    {160, "3895748483d6007fd8b00669cf8ac5ddf9869b291635c77bc3b19114ef0800f9"},
    {170, "464b377967e5d4925cb9958945f71617daad17176d1909d4017040c526853fb2"},
    {180, "34e579d8ba7ed9fa661c6547d9449eeaba23f0ebb7b551854aa237e6f0a51dde"},
    {190, "10f831f537cce442673d84d1442b40e40ab5f61f3b5957a6e389998e3537deae"},
    {200, "fbcce0f43618a6021dcbb383382178a35e536b75d59ff834228d3bda084c973c"},
    {210, "16038ec70beedb7cae407629a11ffcfa7274501b47bb67685cbf7c12114435a7"},
    {220, "a6eba8cce8ebd1e176339de2d0986b26134c73581f74abf9a066ff6d1d4a4a2d"},
    {230, "4b4346bdfda8f12f372b2613be777f2385a5aadc6b8453a9264a2353f6f79bd3"},
    {240, "208b7becf1dc7cdec8c68b1bda51e571a3ce6ca6f281fc840f0174325a13438e"},
    {250, "0ce72fe3efe103b3ea80ed8822fa84371e15059db0c60ce26f9443db5f3082e7"},
    {260, "017e2facd20a50e4a77193529356285e156e7adbd0450dfbbbbc04d264c52f2e"},
    {270, "5b340ed0a82beb243a13922f391ed0633939c891fcf6b4f0c2ff98f84fc08e50"},
    {280, "575a6efbe4d7bfcbe58d7e27904f7686b5f424b4b2d6bee893c6e091f39f2570"},
    {290, "ac540127646a26085497a0d7c0e267a724b2c0c3039fdf56ecb810a493552eb0"},
    {300, "655835ddfe1aa9fd2f0a369985ed0b60e7fba990e66240368512227be0d19a8b"},
    {310, "55a9cd5dadab071e33564d5cc125129ebc1fbf075f02c75e472c767791747250"},
    {320, "5deaef3e90165d85701b34d46d23fcfb3690687b2b241b25e98764039a64098b"},
    {330, "c62f2215049b8d9930e23fc8be16a7f10ee0b727b18bc72b7c00610bb5b139f7"},
    {340, "fcca468793b5a61158d88938ba01d8ceb18d29106a8a60fe65fbddd950765ce5"},
    {350, "69ba3ac080da3cda9965432b9789c6e86663f5fad5b0a7b6ef0a1bd69a4b93fb"},
    {360, "68b734fb1787ff6e4e719471ac297f0efa5145335bc22c174731c0eca8dc2cf9"},
    {370, "6495755af04ef66aa5d662fea7c7b00148c8f49c70e36cf666a4f5c3b169743f"},
    {380, "8e08f2b6dd08d6f4fb8353029cd296c6811243441e207e374b877a9cb6432f78"},
    {390, "20d1958bb72fe6b8615201b7d43a5355acc4024adda36949f18801b79add7de5"},
    {400, "9417314832677cec5f8e464cd6e6b34c21e28e093626c16657f208c0c778574d"},
    {410, "c895831f3cdadde20c14d48301e9412c67d77d53fb9b96d2b1e4fad4eafecabd"},
    {420, "0af0b731eb1f950689eb2d85f7a27b88dded66efeba97ee554b4e441ac26daf3"},
    {430, "9ae4f7679c8ade8dc1d8e3a88cc19d9a6ca840fcd6ca8bab10c706a2d780caf5"},
    {440, "bd5312fb7eabc7a63559a52c4ff181627b800ae39d43390a6276a73f4f6949fd"},
    {450, "3a74b85cbbbf37dc1ad889888c9119e848c4f7a4381969bb646771286ef48b79"},
    {460, "81dd17e9140667256190b170e8543daa0f380d4e8958d64af5387aa472a939a9"},
    {470, "12a97f8f43700439d5704466b65b8f0cff6a8f984ff2b6daccbdc238b07f7760"},
    {480, "820cae4fe4f7b73a35503d8239b702d4c6511faee2cb4883acad363bf9885fd4"},
    {490, "2639080f1ea0e853edb86e3f50176f4a243408f03137c6ac72611d0ecd9d3d83"},
    {500, "f41eb39d240913831055ae76660e5c6f98da5c4e86e11cf2ed32bfb11c913a4a"},
};

// Takes the trace by value so that it can be cut in place. Only an end record on the last line
// goes; one further up stays in the text and is hashed.
std::string eventLines(std::string trace) {
    // The search starts at size - 2 to step over the newline that ends the last line, so it finds
    // the one before that line. For "A\nB\n" it starts at index 2, finds index 1 and gives 2,
    // where B begins. Below two characters the unsigned subtraction would wrap round, hence the
    // plain 0.
    const std::size_t lastStart =
        trace.size() < 2 ? 0 : trace.rfind('\n', trace.size() - 2) + 1;  // npos + 1 is 0
    // Stops before the comma or brace that follows, so the record is recognised whatever other
    // fields it carries.
    constexpr std::string_view kEnd = "{\"ev\":\"end\"";
    // compare() clamps the length to what is left, so a shorter last line simply differs. It would
    // throw for a start past the end, which lastStart cannot be.
    if (trace.compare(lastStart, kEnd.size(), kEnd) == 0) {
        // Cuts to the end of the text, the record's own newline included, and keeps the newline of
        // the event line before it.
        trace.erase(lastStart);
    }
    return trace;
}

TEST(TraceHashes, SingleGamesReplayAsRecorded) {
    for (const auto& [seed, digest] : kRecorded) {
        // A new stream for each seed, as text left from the last game would enter the next digest.
        std::ostringstream out;
        SimulationOptions o;
        o.games = 1;
        o.seed = seed;
        o.trace = &out;
        simulate(o);
        // A mismatch does not stop the loop, so one run reports all the seeds that differ.
        EXPECT_EQ(sha256Hex(eventLines(out.str())), digest) << "seed " << seed;
    }
}

TEST(TraceHashes, ClosingRecordIsLeftOutOfTheDigest) {
    const std::string events = "{\"ev\":\"play\",\"seat\":1,\"card\":3}\n";
    // Here events has 32 characters and the whole text 55: the search from index 53 finds the
    // newline at 31, and the cut at 32 gives events back.
    EXPECT_EQ(eventLines(events + "{\"ev\":\"end\",\"games\":1}\n"), events);
    EXPECT_EQ(eventLines(events), events);
    EXPECT_EQ(eventLines(""), "");
}

// SHA-256 pads with at least 9 bytes, a marker and an 8-byte length, up to blocks of 64. The empty
// text and "abc" fit in one block; 56 bytes come to 65 and need a second.
TEST(TraceHashes, DigestMatchesKnownVectors) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks of padding.
    EXPECT_EQ(sha256Hex(std::string(56, 'a')),
              "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a");
}

}  // namespace
