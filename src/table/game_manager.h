#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/card.h"
#include "rules/seat_decisions.h"
#include "stage/geometry.h"
#include "stage/routine.h"
#include "stage/sound.h"
#include "stage/sound_player.h"
#include "stage/sprite.h"
#include "table/card_glide.h"
#include "table/dialog.h"
#include "table/glide_sums.h"
#include "table/seats.h"
#include "table/timing.h"
#include "table/user_decision.h"

namespace stage {
class Stage;
class StageObject;
enum class Key : std::uint8_t;
}  // namespace stage
class FloatingTextController;
class TableObserver;

// The table: the one record that holds the whole state of a game, and the operations on it.
// The record is built with its start values when the table screen is entered and dropped when
// the screen is left. Each operation is defined in the folder of the subsystem that owns it:
// table/ (layout, deal, motion, hand order), trump/ (turns and trump making), shell/ (panels
// of the app around the table).
//
// Seats: 1 the user (bottom, "me"), 2 left ("p1", the ai1 fields), 3 the partner (top, "p2",
// the ai2 fields), 4 right ("p3", the ai3 fields). Team 1 is seats 1 and 3, team 2 seats 2
// and 4. Card index 0..23 names a card object; card value 1..24 the card it shows this hand.
class GameManager {
  public:
    static constexpr int kNoCard = -1;   // a card-on-table field before any card was played
    static constexpr int kPlayed = -10;  // a hand slot whose card has been played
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
    void initializeCards();
    void shuffle();
    stage::Routine FixTimeToRun();

    // --- card motion (table/motion.cpp) ---
    // Glides the card from where it stands to `position` in `time` seconds, from the next frame
    // on; on arrival it shows the side `state` says. The glide stands still while play is held.
    void MoveTo(int card, stage::Vec2 position, float time, int state);
    // The same for the turned-up card taken up by the dealer: on arrival it joins the dealer's
    // hand in slot `no`.
    void MoveToDiscard(int card, stage::Vec2 position, float time, int state, int no);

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
    void resetTurn();

    // --- trump making (trump/) ---
    void showTrumpSelectionMsg();
    void setTrump(int i);
    stage::Routine aiToChooseTrump();
    void dealerSwapsTrump();
    void displayTrumpInPos(const std::string& str);
    void playAlone(bool sel);
    void pseudoMsg(int i);

    // --- card play, tricks and scoring (tricks/, ai/) ---
    void handleCards(int i);
    // The user must play a card to the trick now.
    bool userMustPlay() const;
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
    // The answers to "Leave this game?".
    void leaveGame();
    void stayInGame();

    // --- the table's dialogs (table/game_manager.cpp) ---
    // Puts the dialog at the screen centre, over the dimming layer when it has one; a question
    // of the hand stands on askPos instead.
    void show(Dialog d);
    // Parks the dialog; the dimming layer is put away by whoever answers the dialog.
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
    int dealerSeat() const;
    // The seat that won the trick on the table and waits for it to be collected; 0 for none.
    int trickWinner() const;
    // What seat 1..4 sees now, for its decisions: its hand, the turned card, trump, the trick so
    // far and its legal cards.
    rules::SeatView seatView(int seat);
    // Who decides for seat 2..4 (the computer seats' rules unless another player was seated).
    rules::SeatDecisions& seatDecisions(int seat);
    void seatPlayer(int seat, rules::SeatDecisions& decisions);
    // Plays a clip once through the table's sound player, while sound is on.
    void play(stage::SoundId clip);
    stage::Stage& stageRef() { return stage_; }

    // ---------------------------------------------------------------- the record
    // What each seat has of its own, once per seat (index seat - 1). The record's names for
    // these facts follow as references, so that rules read seat by seat and the names stay.
    struct SeatState {
        std::vector<int> cardsList;  // hand list: slots 0..4 the hand, kPlayed once played
        int thrown = kNoCard;        // the card object last played or given up
        bool wonTrick = false;       // won the trick on the table, until it is collected
        int handCtr = 0;             // tricks won this hand
        int cardCtr = 5;             // cards left in the hand
        bool dealing = false;        // deals this hand; never set for the user (the default)
        bool alone = false;          // plays alone this hand
    };
    std::array<SeatState, 4> seats{};
    // Seat 1..4's state; any other seat is a programming error and throws.
    SeatState& seatState(int seat) { return seats[seatIndex(seat)]; }
    const SeatState& seatState(int seat) const { return seats[seatIndex(seat)]; }

    std::vector<int>& myCardsList = seats[0].cardsList;
    std::vector<int>& ai1CardsList = seats[1].cardsList;
    std::vector<int>& ai2CardsList = seats[2].cardsList;
    std::vector<int>& ai3CardsList = seats[3].cardsList;
    int& myThrow = seats[0].thrown;
    int& ai1Throw = seats[1].thrown;
    int& ai2Throw = seats[2].thrown;
    int& ai3Throw = seats[3].thrown;
    bool& isMyHand = seats[0].wonTrick;
    bool& isAi1Hand = seats[1].wonTrick;
    bool& isAi2Hand = seats[2].wonTrick;
    bool& isAi3Hand = seats[3].wonTrick;
    int& myHandCtr = seats[0].handCtr;
    int& ai1HandCtr = seats[1].handCtr;
    int& ai2HandCtr = seats[2].handCtr;
    int& ai3HandCtr = seats[3].handCtr;
    int& myCardCtr = seats[0].cardCtr;
    int& ai1CardCtr = seats[1].cardCtr;
    int& ai2CardCtr = seats[2].cardCtr;
    int& ai3CardCtr = seats[3].cardCtr;
    bool& ai1Dealing = seats[1].dealing;
    bool& ai2Dealing = seats[2].dealing;
    bool& ai3Dealing = seats[3].dealing;
    bool& meAlone = seats[0].alone;
    bool& ai1Alone = seats[1].alone;
    bool& ai2Alone = seats[2].alone;
    bool& ai3Alone = seats[3].alone;

    std::array<stage::Sprite, 24> cardFace{};
    stage::Sprite cardBack;
    std::array<Card, 24> cards{};
    bool init = false;
    std::array<int, 24> oDeck{};
    std::array<int, 24> sDeck{};
    std::array<stage::Vec2, 24> endPositions{};
    std::array<stage::Vec2, 24> fixPositions{};
    int dealt = 0;
    bool pauseDeal = false;
    bool suitSelected = false;
    bool dealDone = false;  // the tricks of this hand have begun
    std::string trump;      // "" until trump is made
    bool GameOver = false;
    bool LevelOver = false;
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
    stage::SoundPlayer audioSource;
    int scrW = 0;
    int scrH = 0;
    stage::Vec2 endPos;
    int turn = 2;            // the seat that acts now (or has just acted)
    int turner = 2;          // the seat after the dealer; during tricks, the seat that led
    std::vector<int> xList;  // card indices in deal order: entry s is card object s
    std::array<stage::Vec2, 4> waitPos{};    // turn marker spot per seat (index seat - 1)
    std::array<stage::Vec2, 4> stackPos{};   // where each seat lays its card in a trick
    std::array<stage::Vec2, 4> dealerPos{};  // the dealer's disc per seat (index seat - 1)
    stage::Vec2 askPos;  // the foot of a question of the hand ("askSpot"), above the user's hand
    bool isSoundOn = true;
    bool trumpSelected = false;
    int round = 0;  // hand of this game, from 0; indexes the score arrays
    std::array<int, 15> team1Scores{};
    std::array<int, 15> team2Scores{};
    int tot1 = 0;
    int tot2 = 0;
    int adCtr = 0;
    bool adShown = false;
    bool optShown = false;
    stage::Vec2 trumpPos;
    bool faceupSwapped = false;  // the dealer's exchange is over or was not needed
    int maker = -1;              // the seat that made trump; 0 (or -1 before any reset) for none
    bool faceupRound = true;
    int passCtr = 0;
    bool choiceAlone = false;
    bool swapOn = false;
    stage::StageObject* m1 = nullptr;  // maker and defender badges
    stage::StageObject* m2 = nullptr;
    stage::StageObject* d1 = nullptr;
    stage::StageObject* d2 = nullptr;
    float gap = 0;  // spacing of the user's hand slots
    int s = 0;      // the deal routine's next card index

    // The player's settings for the table, set before start().
    timing::Pace pace;         // applied to every wait and glide of table/timing.h
    bool groupTrumps = false;  // the user's row puts its trumps first once trump is made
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

  private:
    void rearrangeComputerSeat(int seat);
    // Adds the user's answer to `userDecisions`.
    void decided(UserQuestion question, std::string answer);
    // A card's straight glide; on arrival it shows the side `state` says and, for a take-up
    // (takeUpSlot 0..4), joins the dealer's hand in that slot.
    void glide(int card, stage::Vec2 position, float time, int state, int takeUpSlot);
    friend class CardGlide;
    void landed(CardGlide& glide, int card, int state, int takeUpSlot);
    GlideSums glideSums_;  // where each kind of glide stands frame by frame
    // The glides, each set out again once landed: a game starts some 700 of them. The stage's
    // scheduler, which moves them, goes before the table (TableScreen).
    std::vector<std::unique_ptr<CardGlide>> glides_;
    std::vector<CardGlide*> landedGlides_;  // those of glides_ not under way
    void takenUp(int no);
    void park(const char* tag);
    // A floating text over the object of this tag, or over this object.
    void popup(const std::string& text, const char* tag);
    void popupOver(const std::string& text, const stage::StageObject& object);
    // The maker's team shows "Maker", the other team "Defender".
    void showBadges(int makerSeat);
    // The per-hand part of a new deal, shared by the redeal and the next hand.
    void resetHand();
    // The dealer's card given up for the turned card, face down onto the undealt pile.
    void layDiscardOnPile(int seat, int no);
    // The user as dealer is to tap the card to give up for the turned card.
    void askUserToGiveUpACard();
    // A card the user may not play was tapped: it shakes, and the table says what to follow.
    void refuseCard(int card);
    stage::Routine shake(int card);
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
    // The turn marker at the seat that must act, the dealer's disc at the dealer.
    void showMarkers();
    static constexpr stage::Color kBright{255, 255, 255, 255};
    static constexpr stage::Color kDimmed{120, 120, 120, 255};
    // After a card of a trick: the next seat plays, or the trick is complete.
    void nextInTrick();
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
    std::vector<stage::StageObject*> keyChoices();
    void highlight(stage::StageObject* target);
    // Holds or releases the table's routines as what covers the table says.
    void holdWhileCovered();
    // What every frame looks at, found once when the table starts.
    stage::StageObject* waitMarker_ = nullptr;  // the turn marker, moved every frame
    stage::StageObject* dealerMark_ = nullptr;
    stage::StageObject* trumpChip_ = nullptr;
    const char* chipText_ = nullptr;              // the text last put on the chip
    stage::StageObject* soundSpeaker_ = nullptr;  // the picture on "soundOff"
};
