#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/course.h"
#include "rules/seat_decisions.h"
#include "rules/strong_seat.h"
#include "stage/geometry.h"
#include "stage/routine.h"
#include "stage/sound.h"
#include "stage/sound_player.h"
#include "stage/sprite.h"
#include "table/card.h"
#include "table/card_glide.h"
#include "table/dialog.h"
#include "table/glide_sums.h"
#include "table/glide_tally.h"
#include "table/seats.h"
#include "table/thinking_seats.h"
#include "table/timing.h"
#include "table/trump_call.h"
#include "table/user_decision.h"

namespace stage {
class Stage;
class StageObject;
enum class Key : std::uint8_t;
}  // namespace stage
class FloatingTextController;
class TableObserver;

// The table: the course of a game (rules::Course) as it shows on the stage. It keeps the
// record's names for the course's facts, as read-only references into it; each operation asks
// the course, tells the observers and shows the result: positions, glides, sounds, texts. What
// it owns itself is the picture and the player's settings. Built when the table screen is
// entered and dropped when the screen is left.
//
// Seats: 1 the user (bottom, "me"), 2 left ("p1", the ai1 fields), 3 the partner (top, "p2",
// the ai2 fields), 4 right ("p3", the ai3 fields). Team 1 is seats 1 and 3, team 2 seats 2
// and 4. Card index 0..23 names a card object; card value 1..24 the card it shows this hand.
class GameManager {
  public:
    static constexpr int kNoCard = rules::kNoCard;  // a thrown field before any card was played
    static constexpr int kPlayed = rules::kPlayed;  // a hand slot whose card has been played
    static constexpr float kVolume = 0.7f;

    GameManager(stage::Stage& stage, FloatingTextController& floatingText);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // --- table start and frame tick (table/layout.cpp, table/deal.cpp) ---
    // Lays the table out from the screen design; runs once, before the first frame tick.
    void start();
    // The per-frame call: starts the first deal and keeps the displays up (update() in
    // table/deal.cpp: the playable cards, the trump chip, the markers, the speaker).
    void update();

    // --- deal (table/deal.cpp) ---
    // The first deal of the table.
    void initializeCards();
    // A shuffled deck, from the game's random stream: entry i is card index i's value.
    std::array<int, 24> shuffle();
    stage::Routine FixTimeToRun();

    // --- card motion (table/motion.cpp) ---
    // Glides the card from where it stands to `position` in `time` seconds, from the next frame
    // on; on arrival it shows the side `state` says. The glide stands still while play is held.
    void MoveTo(int card, stage::Vec2 position, float time, int state);
    // The same for the turned-up card taken up by the dealer into slot `no` of its hand, where
    // it shows on arrival.
    void MoveToDiscard(int card, stage::Vec2 position, float time, int state, int no);
    // Every glide set out so far, by how it is shown.
    const GlideTally& glideTally() const { return glideTally_; }

    // --- hand ordering (table/arrange.cpp) ---
    void sortMe();
    void rearrangeMine();
    void rearrangeAi1() { rearrangeComputerSeat(2); }
    void rearrangeAi2() { rearrangeComputerSeat(3); }
    void rearrangeAi3() { rearrangeComputerSeat(4); }

    // --- redeal and next hand (table/reset.cpp) ---
    void dealAgain();
    void resetLevel();

    // --- turn sequencer (trump/turns.cpp) ---
    void whoNext();
    void startPlay();
    stage::Routine playNow();
    stage::Routine hangOnforFewSeconds();

    // --- trump making (trump/) ---
    void showTrumpSelectionMsg();
    void setTrump(TrumpCall call);
    stage::Routine aiToChooseTrump();
    void dealerSwapsTrump();
    void displayTrumpInPos(rules::Suit suit);
    void playAlone(bool sel);
    void pseudoMsg(int i);

    // --- the user's answers (table/answer.cpp) ---
    // The one way in for the user's answers, whoever gives them: a tap, a key, the built-in
    // player, a saved game's replay. Carries the answer out through the operation it names
    // (setTrump, handleCards, playAlone, ...), which records it in userDecisions when taken;
    // true when it was.
    bool answer(const UserDecision& decision);
    // The question the table asks of the user now, when one is open.
    UserQuestion openQuestion() const;
    // A tap on card object i (table/card_tap.cpp). Where a card is to be tapped twice (the
    // dealer's give-up always, a card to play with tapTwice), the first tap raises it and a
    // second on it is the answer; otherwise the tap is the answer.
    void tapCard(int i);
    // A tap where nothing else takes it: a raised card goes back down.
    void tapFelt();
    // The card a first tap raised, if any (kNoCard).
    int raisedCard() const;
    // It is the user's turn to play a card (table/your_turn.cpp): the forced card, the
    // vibration and the words that say so.
    void userToPlay();

    // --- card play, tricks and scoring (tricks/, ai/) ---
    void handleCards(int i);
    // The user must play a card to the trick now.
    bool userMustPlay() const;
    // The seat that must act now, 1..4; 0 while nobody does (a finished trick on show, the
    // hand or the game over).
    int actingSeat() const;
    bool checkMyDeck(int sel);
    void throwMe(int no);
    void playAI();
    void checkHand();
    void clearMeNow();
    void handleLO();
    void handleGO();
    void playAgain();

    // --- the app around the table (shell/) ---
    void closeAdPanel();
    void handleSoundOff();
    void handleSoundOn();
    // The sound buttons' speaker, struck through while the game is silent: switched off, or
    // with no sound to be had (muted, no audio device), which may change at any frame.
    void showSoundState();
    // The Menu button, Escape and a phone's Back key: asks whether to leave the game.
    void triggerBack();
    // A key of the keyboard (table/keys.cpp): Left, Right and Tab move the highlight over the
    // cards the user may choose or the buttons of the open dialog; Enter or Space chooses.
    void key(stage::Key pressed);
    // What the Strong player would answer in the user's place, shown and never given: the card
    // to play or give up, or the answer of the open question, drawn highlighted as a key would
    // (table/hint.cpp). It draws nothing from the game's stream, so the game goes on as if no
    // hint was asked, and the same moment always gets the same hint.
    void showHint();
    // What the user may choose now, in the order the keys go over it: the buttons of the
    // topmost open dialog, the score sheet, or the cards the user may play or give up, left
    // to right. The screen reader's buttons are these as well.
    std::vector<stage::StageObject*> keyChoices();
    // Something chosen outright (Stage::choose): a card is the answer at once, as Enter on
    // its highlight is, even where a tap would only raise it. False for anything but a card.
    bool chooseObject(const stage::StageObject& chosen);
    // The answers to "Leave this game?".
    void leaveGame();
    void stayInGame();

    // --- the table's dialogs (table/game_manager.cpp) ---
    // Puts the dialog at the screen centre, over the dimming layer when it has one; a question
    // of the hand stands on askPos instead.
    void show(Dialog d);
    // Parks the dialog, and the dimming layer with it when no dimming dialog is left open.
    void hide(Dialog d);
    bool isShown(Dialog d) const { return shown_[static_cast<std::size_t>(d)]; }
    // An advertisement covers the table (true) or has gone (false).
    void coverByAd(bool covered);
    // While the offer or an advertisement covers the table, or the user is asked whether to
    // leave, its play stands still: no seat decides, no card glides, no wait runs down, so
    // nothing happens that the user cannot see.
    bool playHeld() const;

    // --- pictures (cards/) ---
    stage::Sprite getCardFace(int i) const;
    stage::Sprite getCardBack() const { return cardBack; }

    // --- helpers shared by the table's operations ---
    Card& card(int index) { return cards.at(static_cast<std::size_t>(index)); }
    stage::Vec2 centre() const {
        return {static_cast<float>(scrW / 2), static_cast<float>(scrH / 2)};
    }
    // The seat that deals this hand: 2, 3 or 4 by its flag, else the user.
    int dealerSeat() const { return course_.dealer(); }
    // The seat that won the trick on the table and waits for it to be collected; 0 for none.
    int trickWinner() const { return course_.trickWinner(); }
    // What seat 1..4 knows now, for its decisions.
    rules::SeatView seatView(int seat) const { return course_.seatView(seat); }
    // Who decides for seat 2..4 (the computer seats' rules unless another player was seated).
    rules::SeatDecisions& seatDecisions(int seat);
    void seatPlayer(int seat, rules::SeatDecisions& decisions);
    // The Strong player at seats 2 to 4, one for the three, which works out their answers over
    // the frames of the table's pauses (table/thinking.cpp).
    void seatStrongPlayers();
    // Plays a clip once through the table's sound player, while sound is on.
    void play(stage::SoundId clip);
    stage::Stage& stageRef() { return stage_; }

    // ---------------------------------------------------------------- the course
    // The course of the game: what the table shows. Only its transitions change it, called by
    // the table's operations; the names below are the record's names for its facts.
    const rules::Course& course() const { return course_; }
    // Sets the table up at a moment of a game, for tests and tools: the course is replaced by
    // one built from `state` (refused, and the table unchanged, when its parts do not fit), and
    // the cards show it. Before the first deal, `deck` (when given) is dealt in place of the
    // shuffled values, the shuffle's draws still taken.
    void setUp(const rules::CourseState& state);
    void stackFirstDeal(const std::array<int, 24>& deck) { stackedDeck_ = deck; }
    // The table's rules, given before the first deal.
    void setRules(const rules::Variant& variant);

  private:
    rules::Course course_;
    const rules::CourseState& state_ = course_.state();

  public:
    using SeatState = rules::CourseSeat;
    // Seat 1..4's part of the course; any other seat is a programming error and throws.
    const SeatState& seatState(int seat) const { return state_.seats[seatIndex(seat)]; }

    const rules::HandList& myCardsList = state_.seats[0].cardsList;
    const rules::HandList& ai1CardsList = state_.seats[1].cardsList;
    const rules::HandList& ai2CardsList = state_.seats[2].cardsList;
    const rules::HandList& ai3CardsList = state_.seats[3].cardsList;
    const int& myThrow = state_.seats[0].thrown;
    const int& ai1Throw = state_.seats[1].thrown;
    const int& ai2Throw = state_.seats[2].thrown;
    const int& ai3Throw = state_.seats[3].thrown;
    const bool& isMyHand = state_.seats[0].wonTrick;
    const bool& isAi1Hand = state_.seats[1].wonTrick;
    const bool& isAi2Hand = state_.seats[2].wonTrick;
    const bool& isAi3Hand = state_.seats[3].wonTrick;
    const int& myHandCtr = state_.seats[0].handCtr;
    const int& ai1HandCtr = state_.seats[1].handCtr;
    const int& ai2HandCtr = state_.seats[2].handCtr;
    const int& ai3HandCtr = state_.seats[3].handCtr;
    const int& myCardCtr = state_.seats[0].cardCtr;
    const int& ai1CardCtr = state_.seats[1].cardCtr;
    const int& ai2CardCtr = state_.seats[2].cardCtr;
    const int& ai3CardCtr = state_.seats[3].cardCtr;
    const bool& ai1Dealing = state_.seats[1].dealing;
    const bool& ai2Dealing = state_.seats[2].dealing;
    const bool& ai3Dealing = state_.seats[3].dealing;
    const bool& meAlone = state_.seats[0].alone;
    const bool& ai1Alone = state_.seats[1].alone;
    const bool& ai2Alone = state_.seats[2].alone;
    const bool& ai3Alone = state_.seats[3].alone;
    const std::array<int, 24>& sDeck = state_.values;  // card index to card value this hand
    const bool& dealDone = state_.dealDone;            // the tricks of this hand have begun
    const rules::Suit& trump = state_.trump;           // none until trump is made
    const bool& GameOver = state_.GameOver;
    const bool& LevelOver = state_.LevelOver;
    const int& turn = state_.turn;      // the seat that acts now (or has just acted)
    const int& turner = state_.turner;  // the seat after the dealer; during tricks, the leader
    const int& round = state_.round;    // hand of this game, from 0; indexes the score arrays
    const std::array<int, rules::Variant::kMaxHands>& team1Scores = state_.team1Scores;
    const std::array<int, rules::Variant::kMaxHands>& team2Scores = state_.team2Scores;
    const int& tot1 = state_.tot1;
    const int& tot2 = state_.tot2;
    const bool& faceupSwapped = state_.faceupSwapped;  // the dealer's exchange is over
    const int& maker = state_.maker;  // the seat that made trump; 0 (-1 before any) for none
    const bool& faceupRound = state_.faceupRound;
    const int& passCtr = state_.passCtr;
    const bool& choiceAlone = state_.choiceAlone;
    const bool& swapOn = state_.swapOn;

    std::array<stage::Sprite, 24> cardFace{};
    stage::Sprite cardBack;
    std::array<Card, 24> cards{};
    bool init = false;
    std::array<int, 24> oDeck{};
    std::array<stage::Vec2, 24> endPositions{};
    std::array<stage::Vec2, 24> fixPositions{};
    int dealt = 0;
    bool pauseDeal = false;
    stage::SoundId table = stage::SoundId::table;
    stage::SoundId error = stage::SoundId::error;
    stage::SoundId suitSel = stage::SoundId::suitSel;
    stage::SoundId win = stage::SoundId::win;
    stage::SoundId lose = stage::SoundId::lose;
    stage::SoundId smallWin = stage::SoundId::smallWin;
    stage::SoundId turnSnd = stage::SoundId::turnSnd;
    stage::SoundId youPick = stage::SoundId::youPick;
    stage::SoundId othersPick = stage::SoundId::othersPick;
    stage::SoundId openSnd = stage::SoundId::openSnd;
    stage::SoundId drawSnd = stage::SoundId::draw;
    stage::SoundPlayer audioSource;
    int scrW = 0;
    int scrH = 0;
    stage::Vec2 endPos;
    std::vector<int> xList;                  // card indices in deal order: entry s is card object s
    std::array<stage::Vec2, 4> waitPos{};    // turn marker spot per seat (index seat - 1)
    std::array<stage::Vec2, 4> stackPos{};   // where each seat lays its card in a trick
    std::array<stage::Vec2, 4> dealerPos{};  // the dealer's disc per seat (index seat - 1)
    stage::Vec2 askPos;  // the foot of a question of the hand ("askSpot"), above the user's hand
    bool isSoundOn = true;
    int adCtr = 0;
    bool adShown = false;
    bool optShown = false;
    stage::Vec2 trumpPos;
    stage::StageObject* m1 = nullptr;  // maker and defender badges
    stage::StageObject* m2 = nullptr;
    stage::StageObject* d1 = nullptr;
    stage::StageObject* d2 = nullptr;
    float gap = 0;  // spacing of the user's hand slots
    int s = 0;      // the deal routine's next card index

    // The player's settings for the table, set before start().
    timing::Pace pace;             // applied to every wait and glide of table/timing.h
    bool groupTrumps = false;      // the user's row puts its trumps first once trump is made
    bool strongComputers = false;  // the Strong player sits at seats 2 to 4 (seatStrongPlayers)
    // Seconds of the device's own time that a frame may spend working out the Strong seats'
    // answers (and the hint) ahead, a deal at a time; none: each answer in one go, in the frame
    // its work begins, as a run that no one watches (or a replay) wants it.
    std::optional<double> thinkingPerFrame;
    // The frames so far in which an answer was worked out ahead, and the longest time one of
    // them spent on it (seconds of the device's own time), for the browser's figures.
    long framesThought = 0;
    double longestThinking = 0;
    // The Strong seats' answers asked before they were worked out, and decided in one go.
    long answersInOneGo() const { return strongSeats_ ? strongSeats_->answeredWhenAsked() : 0; }
    bool tapTwice = false;  // a first tap raises the card to play, a second plays it
    // The user's only card, or only legal card, plays itself: an answer given for the user,
    // recorded as any other, so the kept game holds it as it shapes the course.
    bool playForcedCard = false;
    bool reduceMotion = false;  // glides fade and nothing shakes: drawing only
    bool vibrate = false;       // the device vibrates at a refusal and at the turn after a wait
    // Whether anything draws the table. When nothing does (a simulation), what only a picture
    // shows is not kept up: the displays of update(), the floating texts. No rule, tap or
    // decision reads them: they take no taps and draw on the cosmetic stream alone.
    bool drawn = true;

    // Every answer of the user at this table, in order, and the game time of the last one (of
    // the table's start before any): with the seed, the whole course of the game.
    std::vector<UserDecision> userDecisions;
    double decidedAt = 0;

    // Not part of the game: what listens to it (a trace), when anything does.
    TableObserver* observer = nullptr;
    // Not part of the game either: the player's current winning streak, as the kept
    // statistics count it once the game's end has been heard; the game-over panel says it.
    // Without it the panel says none.
    std::function<int()> currentStreak;

  private:
    void rearrangeComputerSeat(int seat);
    // Adds the user's answer to `userDecisions`.
    void decided(UserQuestion question, std::string answer);
    // What hears the table: the observer attached, or one that hears nothing.
    TableObserver& tell();
    // Lays the deal just made in the course out on the table and starts dealing it.
    void showDeal();
    // Cards show the values and trump ranks of the course.
    void showCardValues();
    // The maker has made trump; when it may play alone and has not said, the course waits for
    // its answer: the user's dialog opens, a computer maker answers at once. True when play can
    // start.
    bool askAlone();
    // The cards of the partner of a seat that goes alone leave the table.
    void partnerLeaves(const rules::HandList& hand);

    // A card's straight glide; on arrival it shows the side `state` says and, for a take-up
    // (takeUpSlot 0..4), joins the dealer's hand in that slot.
    void glide(int card, stage::Vec2 position, float time, int state, int takeUpSlot);
    friend class CardGlide;
    void landed(CardGlide& glide, int card, int state, int takeUpSlot);
    GlideSums glideSums_;  // where each kind of glide stands frame by frame
    GlideTally glideTally_;
    // The glides, each set out again once landed: a game starts some 700 of them. The stage's
    // scheduler, which moves them, goes before the table (TableScreen).
    std::vector<std::unique_ptr<CardGlide>> glides_;
    std::vector<CardGlide*> landedGlides_;  // those of glides_ not under way
    CardGlide* glideUnderWay(int card);     // the glide carrying this card now, if any
    // The turned card has arrived in the dealer's hand.
    void takenUp();
    void park(const char* tag);
    // A floating text over the object of this tag, or over this object.
    void popup(const std::string& text, const char* tag);
    void popupOver(const std::string& text, const stage::StageObject& object);
    void popupAt(const std::string& text, stage::Vec2 at);
    // The maker's team shows "Maker", the other team "Defender".
    void showBadges(int makerSeat);
    // The per-hand part of a new deal on the table, shared by the redeal and the next hand.
    void resetHand();
    // The dealer's card given up for the turned card, face down onto the undealt pile.
    void layDiscardOnPile(int seat, int no);
    // The user as dealer is to tap the card to give up for the turned card.
    void askUserToGiveUpACard();
    // A card the user may not play was tapped: it shakes, and the table says what to follow.
    void refuseCard(int card);
    stage::Routine shake(int card);
    // With Reduce motion, the refused card's outline in place of the shake.
    void outlineRefused(int card);
    // The user's forced card, played after the pause unless the user answered first.
    stage::Routine playForcedCardAfterPause(std::size_t answersBefore);
    // The card a first tap raised, and where it stood before.
    int raised_ = kNoCard;
    stage::Vec2 raisedFrom_;
    stage::Vec2 raisedTo_;
    void raise(int card);
    void lowerRaised();
    // Card object i, tapped or chosen by a key, as the answer to the question open now.
    void chooseCard(int i);
    // The user's cards that may not be played now are drawn dimmed.
    void showPlayable();
    // What showPlayable last shaded: the cards in the user's slots, and which may be played.
    struct Shading {
        std::array<int, 5> cards{kPlayed, kPlayed, kPlayed, kPlayed, kPlayed};
        std::array<bool, 5> mayPlay{};
        friend bool operator==(const Shading&, const Shading&) = default;
    };
    Shading shaded_;
    // Under the trump's picture: "Trump" and who made it, and whether alone.
    void showTrumpChip();
    // The turn marker at the seat that must act and its plate lit, the user's row lit when a
    // card of the user's is due, the dealer's disc at the dealer.
    void showMarkers();
    void findMarkers();
    // Once play has begun, the pile and the turned-down card leave the table.
    void putPileAway();
    stage::Vec2 userRowMiddle() const;
    std::array<stage::StageObject*, 4> plates_{};  // "me", "p1", "p2", "p3"
    struct PlateLook {
        stage::Color plate;
        stage::Color name;
    };
    std::array<PlateLook, 4> plateLook_{};  // each plate as the design made it, unlit
    stage::StageObject* handGlow_ = nullptr;
    static constexpr stage::Color kBright{255, 255, 255, 255};
    static constexpr stage::Color kDimmed{120, 120, 120, 255};
    // A trick is down and waits to be collected.
    bool trickOnTable() const { return trickWinner() != 0; }
    // After the fifth trick: the points, the score sheet, and the end of the game.
    void scoreHand();
    void endGameIfOver();

    stage::Stage& stage_;
    FloatingTextController& floatingText_;
    rules::ComputerSeat computerRules_;
    std::array<rules::SeatDecisions*, 4> seatPlayers_{};
    std::array<bool, kDialogCount> shown_{};
    bool adCovers_ = false;
    stage::StageObject* highlighted_ = nullptr;  // what a key would choose now, if anything
    void highlight(stage::StageObject* target);
    // Holds or releases the table's routines as what covers the table says.
    void holdWhileCovered();
    // What every frame looks at, found once when the table starts.
    stage::StageObject* waitMarker_ = nullptr;  // the turn marker, moved every frame
    stage::StageObject* dealerMark_ = nullptr;
    stage::StageObject* trumpChip_ = nullptr;
    const char* chipText_ = nullptr;                  // the text last put on the chip
    stage::StageObject* soundSpeaker_ = nullptr;      // the picture on "soundOff"
    std::optional<std::array<int, 24>> stackedDeck_;  // dealt in place of the first shuffle
    std::unique_ptr<ThinkingSeats> hint_;             // made at the first hint asked

    // --- answers worked out ahead (table/thinking.cpp) ---
    // A Strong seat's turn works out its answer in the frames of the pause before it, and with
    // it the answers that follow at once, with no pause of the table's between (a dealer's
    // give-up after an order-up, a maker's going alone), on a copy of the course that plays
    // them ahead. The user's question works out what follows the user's answer the same way.
    // The seat answers when the pause is over or the work done, whichever is later.
    struct Ahead {
        rules::Course course;
        int seat = 0;
        rules::Question question = rules::Question::Play;
        rules::SeatView view;
        bool active = false;
    };
    // Begins working out `question` for `seat` on `course` (a copy of this table's, or of one
    // played ahead from it) and what follows it at once; nothing for a seat the Strong player
    // does not take.
    void thinkAhead(const rules::Course& course, int seat, rules::Question question);
    // Works on what is being worked out, within what is left of this frame's time for it; true
    // once nothing is left to work out.
    bool thinkThisFrame();
    // Calls `work` (which does up to so many deals' work, and says whether all is done) for
    // what is left of this frame's time for working out answers, one deal a call; all at once
    // without a time a frame.
    bool workThisFrame(const std::function<bool(int deals)>& work);
    // The question asked next on ahead_.course at once, after the answer just worked out is
    // played on it; false when the next question comes after a pause (or is the user's).
    bool nextAskedAtOnce();
    stage::Routine thinkInFrames();
    // The user's question is open: what the Strong seats would answer after the user's answer
    // that leads to more of their answers at once (an order-up to a computer dealer, a give-up
    // to a computer maker) is worked out while the user thinks.
    void thinkWhileAsked(UserQuestion asked);
    stage::Routine hintWhenThought(UserQuestion asked, rules::SeatView view);
    // A computer dealer's give-up and a computer maker's answer about going alone, once what
    // is being worked out is known (table/take_up.cpp, table/trump_announce.cpp).
    void computerDealerSwaps();
    stage::Routine dealerSwapsWhenThought();
    void computerAnswersAlone();
    stage::Routine computerAloneWhenThought();
    std::unique_ptr<ThinkingSeats> strongSeats_;
    Ahead ahead_;
    std::uint64_t thinkingFrame_ = 0;  // the frame whose time is being spent
    std::chrono::steady_clock::time_point thinkingFrameStart_;
    bool thoughtThisFrame_ = false;
};
