#pragma once

#include <array>

// The words the table says, in one place: what the seats call out, the trump chip, the trick's
// winner, the end of a game. The layout measures its texts from here, and a second language is
// a second copy of this file.
namespace words {

// The seats as the table names them, seat 1..4 (index seat - 1).
inline constexpr std::array<const char*, 4> kSeats = {"You", "Left", "Partner", "Right"};

// What a seat calls out while trump is made.
inline constexpr const char* kPass = "Pass";
inline constexpr const char* kOrderItUp = "I Order it Up";
inline constexpr const char* kISet = "I Set ";  // followed by the suit's name
inline constexpr const char* kTakingItUp = "Taking it up";

// The suits' names in the calls, hearts, diamonds, clubs, spades.
inline constexpr const char* kHeart = "Heart";
inline constexpr const char* kDiamond = "Diamond";
inline constexpr const char* kClub = "Club";
inline constexpr const char* kSpade = "Spade";

// Under the trump's picture: who made it, alone or not (index seat - 1). One text each, so that
// the chip, looked at every frame, is written only when it changes.
inline constexpr std::array<std::array<const char*, 2>, 4> kTrumpChip = {{
    {"Trump\nYou", "Trump\nYou, alone"},
    {"Trump\nLeft", "Trump\nLeft, alone"},
    {"Trump\nPartner", "Trump\nPartner, alone"},
    {"Trump\nRight", "Trump\nRight, alone"},
}};

// The badges, and what a tap on one says.
inline constexpr const char* kMaker = "Maker";
inline constexpr const char* kDefender = "Defender";
// Beside a hand's points on the score sheet, for the team that scored them.
inline constexpr const char* kMakerMark = " Maker";
inline constexpr const char* kDefenderMark = " Defender";

// A card the user may not play: "Follow ♥".
inline constexpr const char* kFollow = "Follow ";

// Over a card that a first tap raised, which a second tap plays or gives up.
inline constexpr const char* kTapAgain = "Tap again";

// Said at the trick, by the winner's card, while the trick stays on show (index seat - 1).
inline constexpr std::array<const char*, 4> kTakesTheTrick = {
    "You take the trick", "Left takes the trick", "Partner takes the trick",
    "Right takes the trick"};

// The button that shows what the Strong player would do in the user's place.
inline constexpr const char* kHint = "Hint";

// The score sheet's columns besides "Us" and "Them": who made trump in which suit, and the
// tricks of each side ("3-2", ours first). A hand played alone says so after the suit.
inline constexpr const char* kSheetTrump = "Trump";
inline constexpr const char* kSheetTricks = "Tricks";
inline constexpr const char* kSheetAlone = " alone";
inline constexpr const char* kTricksApart = "\u2013";

// The end of the game: "Game Over (10 vs 6)" and the result.
inline constexpr const char* kGameOver = "Game Over (";
inline constexpr const char* kVersus = " vs ";
inline constexpr const char* kGameOverEnd = ")";
inline constexpr const char* kTeamWins = "Your Team Wins!!";
inline constexpr const char* kTeamLost = "Your Team Lost!!";
inline constexpr const char* kDraw = "It's a Draw!!";
// Below the result: the player's current winning streak, this game counted.
inline constexpr const char* kStreak = "Winning streak: ";

// What a screen reader's buttons say, and what it hears of the table (the browser's accessible
// layer). A card is said in full: "jack of hearts".
inline constexpr std::array<const char*, 6> kRanksSpoken = {"nine",  "ten",  "jack",
                                                            "queen", "king", "ace"};  // 9..14
// The suits in the deck's order: clubs, diamonds, hearts, spades.
inline constexpr std::array<const char*, 4> kSuitsSpoken = {"clubs", "diamonds", "hearts",
                                                            "spades"};
inline constexpr const char* kOf = " of ";
inline constexpr const char* kPlayThe = "Play the ";
inline constexpr const char* kGiveUpThe = "Give up the ";
inline constexpr const char* kOrderUpThe = "Order up the ";
inline constexpr const char* kNameSuit = "Name ";  // followed by the suit: "Name hearts"
inline constexpr const char* kContinue = "Continue";
inline constexpr const char* kTurnSoundOff = "Sound off";
inline constexpr const char* kTurnSoundOn = "Sound on";
// The statistics screen's arrows as a screen reader says them.
inline constexpr const char* kSayPreviousTable = "Previous table";
inline constexpr const char* kSayNextTable = "Next table";
inline constexpr const char* kSettingSays = ": ";  // "Sound: On"
inline constexpr const char* kChosen = ", chosen";

// The hint said aloud: "Hint: play the jack of hearts", "Hint: pass".
inline constexpr const char* kHintSays = "Hint: ";
inline constexpr const char* kHintPlayThe = "play the ";
inline constexpr const char* kHintGiveUpThe = "give up the ";
inline constexpr const char* kHintOrderUpThe = "order up the ";
inline constexpr const char* kHintName = "name ";  // followed by the suit
inline constexpr const char* kHintPass = "pass";
inline constexpr const char* kHintAlone = "go alone";
inline constexpr const char* kHintWithPartner = "play with partner";

// Seat 1..4 as the subject of what it does (index seat - 1).
inline constexpr std::array<const char*, 4> kPlaysThe = {"You play the ", "Left plays the ",
                                                         "Partner plays the ", "Right plays the "};
inline constexpr std::array<const char*, 4> kPasses = {"You pass", "Left passes", "Partner passes",
                                                       "Right passes"};
inline constexpr std::array<const char*, 4> kGoesAlone = {"You go alone", "Left goes alone",
                                                          "Partner goes alone", "Right goes alone"};
inline constexpr std::array<const char*, 4> kDeals = {"You deal", "Left deals", "Partner deals",
                                                      "Right deals"};
inline constexpr std::array<const char*, 4> kGivesUpACard = {
    "You give up the ", "Left gives up a card", "Partner gives up a card", "Right gives up a card"};
// The maker as the end of "Trump is hearts, made by Right".
inline constexpr std::array<const char*, 4> kMadeBy = {", made by you", ", made by Left",
                                                       ", made by Partner", ", made by Right"};
inline constexpr const char* kTrumpIs = "Trump is ";
inline constexpr const char* kHandNumber = "Hand ";
inline constexpr const char* kTurnedUp = "Turned up: the ";
inline constexpr const char* kYourCards = "Your cards: ";
inline constexpr const char* kListSeparator = ", ";
inline constexpr const char* kSentenceEnd = ". ";
inline constexpr const char* kNobodyMadeTrump = "Nobody made trump";
// What the user is asked now.
inline constexpr const char* kYourTurnFollow = "Your turn: follow ";  // followed by the suit
inline constexpr const char* kYourTurnLead = "Your turn: lead any card";
inline constexpr const char* kYourTurnOrder = "Your turn: order up or pass";
inline constexpr const char* kYourTurnName = "Your turn: name a suit or pass";
inline constexpr const char* kYourTurnGiveUp = "Your turn: give up a card for the turned card";
inline constexpr const char* kYourTurnAlone = "Your turn: alone or with partner";
// The score after a hand: "Tricks: your team 3, the other team 2. Points: ...".
inline constexpr const char* kTricksSaid = "Tricks: your team ";
inline constexpr const char* kPointsSaid = "Points: your team ";
inline constexpr const char* kScoreSaid = "Score: your team ";
inline constexpr const char* kOtherTeam = ", the other team ";

// The Statistics screen: which table its counts are for ("Classic players, 10 points", then
// the rules that differ from the game's own), the buttons to the other tables, and its Reset,
// which clears the table shown alone.
inline constexpr const char* kClassicPlayers = "Classic players";
inline constexpr const char* kStrongPlayers = "Strong players";
inline constexpr const char* kPoints = " points";  // after the points that win: "10 points"
inline constexpr const char* kDealerNames = "dealer names";
inline constexpr const char* kNobodyAlone = "nobody alone";
inline constexpr const char* kPreviousTable = "\u25c0";
inline constexpr const char* kNextTable = "\u25b6";
inline constexpr const char* kResetTableAsks = "Reset these statistics?";
inline constexpr const char* kResetTableSays =
    "Every count of this table goes back to zero. The other tables keep theirs.";

}  // namespace words
