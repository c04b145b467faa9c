/*
 * Turns the game in progress into the JSON of game.json and back, and draws the id of a new game.
 * Writing takes the SavedGame as it stands; reading checks values as it goes and throws
 * store::WrongShape at one that does not fit, so no half-read game is returned. Both directions
 * take the questions' names from the one table, kQuestions. Some settings may be absent from the
 * file and then keep SavedGame's defaults. Whether the answers suit the game itself shows only
 * later, when replaySavedGame puts them to the table.
 */
#include "app/saved_game.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "app/settings.h"
#include "rules/card_value.h"
#include "store/fields.h"
#include "store/folder.h"

namespace {

// Each question by its name in the file.
constexpr std::array<std::pair<UserQuestion, const char*>, 8> kQuestions = {{
    {UserQuestion::Offer, "offer"},
    {UserQuestion::NextHand, "next hand"},
    {UserQuestion::DealAgain, "deal again"},
    {UserQuestion::OrderUp, "order up"},
    {UserQuestion::NameSuit, "name a suit"},
    {UserQuestion::GiveUp, "give up"},
    {UserQuestion::Alone, "alone"},
    {UserQuestion::Play, "play"},
}};

const char* questionName(UserQuestion q) {
    for (const auto& [question, name] : kQuestions) {
        if (question == q) {
            return name;
        }
    }
    // Reached for UserQuestion::None, which has no row in the table; decisionFrom finds no
    // question by this name either.
    return "";
}

// The answers each question can have; a card's name for the two that take a card.
bool answers(UserQuestion q, const std::string& a) {
    switch (q) {
        case UserQuestion::Offer:
            return a == "no thanks" || a == "watched";
        case UserQuestion::NextHand:
        case UserQuestion::DealAgain:
            return a.empty();
        case UserQuestion::OrderUp:
            return a == "order" || a == "pass";
        case UserQuestion::NameSuit:
            return a == "c" || a == "d" || a == "h" || a == "s" || a == "pass";
        case UserQuestion::GiveUp:
        case UserQuestion::Play:
            // cardNamed gives 0 for a text that names no card. Whether the user holds that card is
            // left to the table at replay.
            return rules::cardNamed(a) != 0;
        case UserQuestion::Alone:
            return a == "alone" || a == "with partner";
        case UserQuestion::None:
            break;
    }
    return false;
}

std::uint64_t drawCount(const store::JsonValue& document, const char* key) {
    return static_cast<std::uint64_t>(
        store::countField(document, key, static_cast<std::int64_t>(SavedGame::kMostDraws)));
}

// An answer is [question, answer, drawn]: ["play", "Js", 152].
UserDecision decisionFrom(const store::JsonValue& entry, std::size_t n) {
    const std::string where = "decision " + std::to_string(n + 1);
    // The size is tested before the elements are looked at, so a short list is refused rather than
    // read past its end.
    if (!entry.isArray() || entry.size() != 3 || !entry[0].isString() || !entry[1].isString() ||
        !entry[2].isUnsigned()) {
        throw store::WrongShape(where + " is not [question, answer, draws]");
    }
    // Bounds how far a replay may have to move the game stream for one answer.
    if (entry[2].asUnsigned() > SavedGame::kMostDraws) {
        throw store::WrongShape(where + " lies beyond any game's draws");
    }
    const std::string& name = entry[0].text();
    const auto found = std::find_if(kQuestions.begin(), kQuestions.end(),
                                    [&](const auto& q) { return name == q.second; });
    if (found == kQuestions.end()) {
        throw store::WrongShape(where + " answers no question of the game (\"" + name + "\")");
    }
    UserDecision d{found->first, entry[1].text(), entry[2].asUnsigned()};
    // The answer is judged together with its question: "pass" fits "order up" but not "alone".
    if (!answers(d.question, d.answer)) {
        throw store::WrongShape(where + " is no answer to \"" + name + "\"");
    }
    return d;
}

}  // namespace

store::JsonValue GameFile::toJson(const Value& game) {
    store::JsonValue decisions = store::JsonValue::array();
    for (const UserDecision& d : game.decisions) {
        decisions.push(store::JsonValue::array({questionName(d.question), d.answer, d.drawn}));
    }
    return store::JsonValue::object({
        {"id", game.id},
        {"seed", game.seed},
        {"gameDrawn", game.gameDrawn},
        {"cosmeticDrawn", game.cosmeticDrawn},
        {"groupTrumps", game.groupTrumps},
        {"speed", game.speed},
        {"pointsToWin", game.variant.pointsToWin},
        {"dealerNames", game.variant.allPass == rules::Variant::AllPass::DealerNames},
        {"aloneAllowed", game.variant.aloneAllowed},
        {"strongComputers", game.strongComputers},
        {"playForcedCard", game.playForcedCard},
        {"decisions", std::move(decisions)},
        {"afterLast", game.afterLast},
    });
}

GameFile::Value GameFile::fromJson(const store::JsonValue& document) {
    Value game;
    // A game kept before games had ids has none: 0.
    if (document.contains("id")) {
        game.id = static_cast<std::uint64_t>(store::countField(document, "id", SavedGame::kMostId));
    }
    const std::int64_t seed =
        store::countField(document, "seed", std::numeric_limits<std::uint32_t>::max());
    game.seed = static_cast<std::uint32_t>(seed);
    game.gameDrawn = drawCount(document, "gameDrawn");
    game.cosmeticDrawn = drawCount(document, "cosmeticDrawn");
    game.groupTrumps = store::flagField(document, "groupTrumps");
    const double speed = store::numberField(document, "speed");
    // Compared before the narrowing to float, which could round a stray value such as
    // 1.00000000001 to 1. Equality is exact here because 0.5, 1, 2 and 4 are powers of two, the
    // same in float and double.
    if (std::find(std::begin(kSpeeds), std::end(kSpeeds), speed) == std::end(kSpeeds)) {
        throw store::WrongShape("\"speed\" is not 0.5, 1, 2 or 4");
    }
    game.speed = static_cast<float>(speed);
    // A game kept before the table's rules could be chosen was played by the default ones.
    if (document.contains("pointsToWin")) {
        game.variant.pointsToWin = static_cast<int>(store::countField(document, "pointsToWin", 10));
        // The 10 above is only the upper limit; this leaves out the counts between, such as 6 or
        // 8.
        if (game.variant.pointsToWin != 5 && game.variant.pointsToWin != 7 &&
            game.variant.pointsToWin != 10) {
            throw store::WrongShape("\"pointsToWin\" is not 5, 7 or 10");
        }
    }
    if (document.contains("dealerNames") && store::flagField(document, "dealerNames")) {
        game.variant.allPass = rules::Variant::AllPass::DealerNames;
    }
    if (document.contains("aloneAllowed")) {
        game.variant.aloneAllowed = store::flagField(document, "aloneAllowed");
    }
    if (document.contains("strongComputers")) {
        game.strongComputers = store::flagField(document, "strongComputers");
    }
    // A game kept before the setting existed was played without it.
    game.playForcedCard =
        document.contains("playForcedCard") && store::flagField(document, "playForcedCard");
    const store::JsonValue* list = document.find("decisions");
    // An empty list passes: the game was saved before its first answer, and afterLast then runs
    // from the table's opening.
    if (list == nullptr || !list->isArray()) {
        throw store::WrongShape("\"decisions\" is not a list");
    }
    // Starts at the table's opening, so the first answer cannot lie before it. With gameDrawn 100,
    // answers at 152, 152 and 140 fail at decision 3: equal counts pass, since nothing need be
    // drawn between two answers, but the replay can only skip forward.
    std::uint64_t drawn = game.gameDrawn;
    for (std::size_t n = 0; n < list->size(); ++n) {
        game.decisions.push_back(decisionFrom((*list)[n], n));
        // The stream only ever goes forward.
        if (game.decisions.back().drawn < drawn) {
            throw store::WrongShape("decision " + std::to_string(n + 1) +
                                    " goes back along the random stream");
        }
        drawn = game.decisions.back().drawn;
    }
    game.afterLast = store::numberField(document, "afterLast");
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(game.afterLast >= 0 && game.afterLast < 1e7)) {
        throw store::WrongShape("\"afterLast\" is not a number of seconds from 0");
    }
    return game;
}

std::uint64_t freshGameId() {
    std::random_device entropy;
    // Widened to 64 bits before the shift, since shifting a 32-bit value by 32 is undefined. One
    // draw fills the high half and the other the low.
    const std::uint64_t drawn = (std::uint64_t{entropy()} << 32) ^ entropy();
    // kMostId is 53 one bits, so the mask drops the top 11 bits and keeps the id within what
    // fromJson accepts.
    const auto id = drawn & static_cast<std::uint64_t>(SavedGame::kMostId);
    // 0 already stands for a game without an id, so a draw of 0 becomes 1.
    return id != 0 ? id : 1;
}
