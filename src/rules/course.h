#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "rules/card_value.h"
#include "rules/hand_list.h"
#include "rules/score_rules.h"
#include "rules/seat_decisions.h"
#include "rules/suit.h"
#include "rules/variant.h"

namespace rules {

// Card index 0..23 names one of the deck's cards for the whole game (the table draws it as the
// card object of that index); its value 1..24, which card of the deck it is, changes with every
// deal. Index 23 is the turned-up card, 20 to 22 the undealt pile.
inline constexpr int kNoCard = -1;  // a seat's thrown card before it has thrown any
inline constexpr int kPlayed = SeatHand::kEmpty;
inline constexpr int kTurnedCard = 23;

// Where the course stands: what it waits for next.
enum class Phase : std::uint8_t {
    Undealt,    // before the first deal, or between a reset and the deal
    Bidding,    // the seat in turn orders up, names a suit or passes
    Exchange,   // the dealer gives up a card for the turned one
    Alone,      // the maker says whether it plays alone
    Playing,    // the seat in turn plays a card
    TrickDone,  // a complete trick waits to be collected
    NoTrump,    // all passed twice: the hand is dealt again
    HandOver,   // the hand is scored; the next hand follows
    GameOver,
};

// Why a transition was refused.
enum class Refusal : std::uint8_t {
    NotNow,          // the course does not wait for this now
    NotYourTurn,     // another seat acts now
    NotInHand,       // the card is not in the seat's hand
    MustFollow,      // the seat holds the suit led and must play it
    TurnedDown,      // the turned-down suit cannot be named in the second round
    DealerMustName,  // the dealer may not pass the second round (Variant::AllPass::DealerNames)
    BadValue,        // a deal that is not the 24 cards once each, a suit that is none, a bad seat
    BadSetup,        // a setup whose parts do not fit together
};
const char* describe(Refusal why);

// A transition asked for what the course does not allow now; the course is unchanged.
class Refused : public std::logic_error {
  public:
    explicit Refused(Refusal why) : std::logic_error(describe(why)), why_(why) {}
    Refusal why() const { return why_; }

  private:
    Refusal why_;
};

// One seat's part of the course, once per seat (index seat - 1).
struct CourseSeat {
    HandList cardsList;  // the deal gives six entries; slots 0..4 are the hand, kPlayed once played
    int thrown = kNoCard;   // the card last played or given up
    bool wonTrick = false;  // won the trick that waits to be collected
    int handCtr = 0;        // tricks won this hand
    int cardCtr = 5;        // cards left in the hand
    bool dealing = false;   // deals this hand (never set for seat 1, the dealer when none is)
    bool alone = false;     // plays alone this hand, its partner sitting out
    friend bool operator==(const CourseSeat&, const CourseSeat&) = default;
};

// A trick as everyone saw it: who led, each seat's card (kNoCard for a seat sitting out) and
// who took it.
struct TrickRecord {
    int leader = 0;
    std::array<int, 4> cards{kNoCard, kNoCard, kNoCard, kNoCard};  // card indices by seat - 1
    int winner = 0;
    friend bool operator==(const TrickRecord&, const TrickRecord&) = default;
};

// The whole course of one game as plain data. A course is built from one of these only through
// Course's constructor, which refuses one whose parts do not fit; after that only its
// transitions change it.
struct CourseState {
    Phase phase = Phase::Undealt;
    std::array<int, 24> values{};  // the card value of each card index this hand
    std::array<int, 24> franks{};  // trump ranks, 0 until trump is made
    std::array<CourseSeat, 4> seats{};
    int turn = 2;                // the seat that acts now (or has just acted)
    int turner = 2;              // bidding: the seat after the dealer; tricks: the seat that led
    Suit trump;                  // none until trump is made
    int maker = -1;              // the seat that made trump; 0 (-1 before the first reset) for none
    bool faceupRound = true;     // the turned card may be ordered up
    int passCtr = 0;             // passes this hand: 4 and more the second round, 8 all passed
    bool faceupSwapped = false;  // the dealer's exchange is over or was not needed
    bool swapOn = false;         // seat 1 deals and must give up a card for the turned one
    bool choiceAlone = false;    // the maker has said whether it plays alone
    bool dealDone = false;       // the tricks of this hand have begun
    bool LevelOver = false;      // the hand is over and scored
    bool GameOver = false;
    int round = 0;  // the hand of this game, from 0
    std::array<int, Variant::kMaxHands> team1Scores{};
    std::array<int, Variant::kMaxHands> team2Scores{};
    int tot1 = 0;
    int tot2 = 0;
    int discard = kNoCard;  // the card the dealer gave up this hand
    // The dealer's slot that the turned card is on its way to, -1 when none: it has given up
    // the card in that slot, which stays there until the turned card arrives (takeUp).
    int takeUpSlot = -1;
    // The tricks of this hand: those played, and the one under way at tricksPlayed.
    std::array<TrickRecord, 5> tricks{};
    int tricksPlayed = 0;
    friend bool operator==(const CourseState&, const CourseState&) = default;
};

// What a card play did.
enum class PlayOutcome : std::uint8_t {
    NextSeat,       // the trick goes on with the seat now in turn
    TrickComplete,  // the trick is complete and waits to be collected
};

// What collecting a trick did.
enum class CollectOutcome : std::uint8_t {
    NextTrick,  // the winner leads the next trick
    HandOver,   // the fifth trick: the hand is scored
    GameOver,   // and that ended the game
};

// The points of the hand just scored (valid from the end of a hand to the next deal).
struct HandResult {
    int maker = 0;
    bool alone = false;
    std::array<int, 2> tricks{};  // team 1 (seats 1 and 3), team 2
    std::array<int, 2> points{};
    std::array<int, 2> totals{};
    // What each team scored its points as.
    std::array<ScoredAs, 2> scoredAs{ScoredAs::Nothing, ScoredAs::Nothing};
};

// The course of one game: its state, and the transitions that move it on, each refusing
// (throwing Refused, the course unchanged) what is not legal now. Cheap to copy, so that a
// player can try moves on a copy.
class Course {
  public:
    explicit Course(Variant variant = {});
    // A course set up at any moment: refuses a state whose parts do not fit (BadSetup).
    Course(Variant variant, const CourseState& state);

    const CourseState& state() const { return s_; }
    const Variant& variant() const { return variant_; }
    Phase phase() const { return s_.phase; }
    const CourseSeat& seat(int seat) const;
    // Seat 1, or the seat whose dealing flag is set.
    int dealer() const;
    // The seat that won the trick waiting to be collected, or 0.
    int trickWinner() const;
    // The seat that plays alone, or 0.
    int aloneSeat() const;
    // Whether the seat plays no card this hand: its partner plays alone.
    bool sitsOut(int seat) const;
    // The card value of card index `card`.
    int valueOf(int card) const { return s_.values.at(static_cast<std::size_t>(card)); }
    Suit suitOf(int card) const;

    // --- the deal ---
    // The values of card indices 0..23 as shuffled: a permutation of 1..24. The seat after the
    // dealer gets card 0, and so round; 20 to 22 stay undealt and 23 is turned up.
    void deal(const std::array<int, 24>& values);
    // All passed twice: the same seat deals again (the hand's reset, then deal()).
    void dealAgain(const std::array<int, 24>& values);
    // After a hand: the next seat deals.
    void nextHand(const std::array<int, 24>& values);

    // --- trump making ---
    // First round: the seat in turn orders up the turned card; the dealer is then to give up a
    // card for it.
    void orderUp(int seat);
    // The seat in turn passes; after the eighth pass the course waits for dealAgain.
    void pass(int seat);
    // Second round: the seat in turn names a suit other than the turned-down one.
    void nameSuit(int seat, Suit suit);
    // Whether the seat in turn may pass now (the dealer may not, last in the second round, when
    // the variant says so).
    bool mayPass(int seat) const;
    // The dealer gives up `card` of its hand for the turned card, which is then on its way to
    // that slot: play may begin, but the dealer plays only once it has arrived.
    void giveUp(int card);
    // The turned card arrives in the dealer's hand (unless the dealer now sits out).
    void takeUp();
    // The maker plays alone (its partner sitting out) or with its partner.
    void goAlone(int seat, bool alone);

    // --- tricks ---
    // Whether `seat` may play `card` now: its turn, in its hand, and of the suit led when it
    // holds that suit.
    bool mayPlay(int seat, int card) const;
    // Plays the card; refuses as mayPlay would.
    PlayOutcome play(int seat, int card);
    // The complete trick goes to its winner, who leads next; the fifth one ends the hand.
    CollectOutcome collectTrick();
    // The result of the hand that ended (HandOver and GameOver).
    const HandResult& handResult() const { return result_; }
    // "win", "loss" or "draw", from team 1's side, once the game is over.
    std::string gameResult() const;

    // --- the order of a hand, which is the player's own ---
    // Seat 1's row, slots 0..4, sorted by rules::standsBefore (trumps first when grouped).
    void sortHand(bool groupTrumps);

    // What a seat knows now, for its decisions.
    SeatView seatView(int seat) const;
    // The same, written over a view kept from an earlier question, every field of it: a player
    // that asks a course many times (the simulation) keeps one view rather than clearing a new
    // one for each question.
    void fillSeatView(int seat, SeatView& view) const;

  private:
    void require(bool ok, Refusal why) const;
    void requireTurn(int seat, Phase phase) const;
    void resetHand();
    void startDeal(const std::array<int, 24>& values);
    void makeTrump(int seat, Suit suit);
    void afterExchange();
    void startPlay();
    void scoreHand();
    int slotOf(int seat, int card) const;
    void fillHand(int seat, SeatHand& hand) const;
    // Whether the seat in turn may play the card in `slot` (a slot of its hand).
    bool mayFollow(int seat, int slot) const;
    // For card indices the course itself holds, always 0..23: every decision reads them.
    int value(int card) const { return s_.values[static_cast<std::size_t>(card)]; }
    Suit suitAt(int card) const { return Suit::ofCard(value(card)); }
    int frankAt(int card) const { return s_.franks[static_cast<std::size_t>(card)]; }

    Variant variant_;
    CourseState s_;
    HandResult result_;
};

}  // namespace rules
