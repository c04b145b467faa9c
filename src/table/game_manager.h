#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/card.h"
#include "stage/geometry.h"
#include "stage/routine.h"
#include "stage/sound.h"
#include "stage/sound_player.h"
#include "stage/sprite.h"
#include "table/timing.h"

namespace stage {
class Stage;
class StageObject;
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
    // The per-frame call: starts the first deal and keeps the turn marker at the seat in turn.
    void update();

    // --- deal (table/deal.cpp) ---
    void initializeCards();
    void shuffle();
    stage::Routine FixTimeToRun(float time2);

    // --- card motion (table/motion.cpp) ---
    stage::Routine MoveTo(int card, stage::Vec2 position, float time, int state);
    stage::Routine MoveToDiscard(int card, stage::Vec2 position, float time, int state, int no);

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
    bool checkMyDeck(int sel);
    void throwMe(int no);
    void playAI();
    void checkHand();
    void clearMeNow();
    void handleLO();
    void handleGO();

    // --- the app around the table (shell/) ---
    void closeAdPanel();
    void handleSoundOff();
    void handleSoundOn();
    void triggerBack();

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
    // Plays a clip once through the table's sound player, while sound is on.
    void play(stage::SoundId clip);
    stage::Stage& stageRef() { return stage_; }

    // ---------------------------------------------------------------- the record
    std::array<stage::Sprite, 24> cardFace{};
    stage::Sprite cardBack;
    std::array<Card, 24> cards{};
    bool init = false;
    std::array<int, 24> oDeck{};
    std::array<int, 24> sDeck{};
    int myHandCtr = 0;
    int ai1HandCtr = 0;
    int ai2HandCtr = 0;
    int ai3HandCtr = 0;
    std::array<stage::Vec2, 24> endPositions{};
    std::array<stage::Vec2, 24> fixPositions{};
    std::array<stage::Vec2, 5> myPositions{};
    std::array<stage::Vec2, 5> ai1Positions{};
    std::array<stage::Vec2, 5> ai2Positions{};
    std::array<stage::Vec2, 5> ai3Positions{};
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
    float lerpTime = 0.75f;
    std::array<float, 24> currentLerpTime{};
    float moveDistance = 10;
    stage::Vec2 endPos;
    int dealer = 0;
    int playerDealt = 0;
    int myCardCtr = 5;
    int ai1CardCtr = 5;
    int ai2CardCtr = 5;
    int ai3CardCtr = 5;
    bool ai1Dealing = false;
    bool ai2Dealing = false;
    bool ai3Dealing = false;
    int turn = 2;    // the seat that acts now (or has just acted)
    int turner = 2;  // the seat after the dealer; during tricks, the seat that led
    std::string winner;
    bool isMyHand = false;
    bool isAi1Hand = false;
    bool isAi2Hand = false;
    bool isAi3Hand = false;
    int myThrow = kNoCard;  // card index each seat last played or gave up
    int ai1Throw = kNoCard;
    int ai2Throw = kNoCard;
    int ai3Throw = kNoCard;
    std::vector<int> myCardsList;  // hand lists: slots 0..4 the hand, kPlayed once played
    std::vector<int> ai1CardsList;
    std::vector<int> ai2CardsList;
    std::vector<int> ai3CardsList;
    std::vector<int> xList;                // card indices in deal order: entry s is card object s
    std::array<stage::Vec2, 4> waitPos{};  // turn marker spot per seat (index seat - 1)
    bool pause4Msg = false;
    std::array<bool, 4> allPairsDiscarded{};
    std::array<stage::Vec2, 4> stackPos{};  // where each seat lays its card in a trick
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
    bool meAlone = false;
    bool ai1Alone = false;
    bool ai2Alone = false;
    bool ai3Alone = false;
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

    // Not part of the game: what listens to it (a trace), when anything does.
    TableObserver* observer = nullptr;

  private:
    void rearrangeComputerSeat(int seat);
    // A card's straight glide; on arrival it shows the side `state` says and, for a take-up
    // (takeUpSlot 0..4), joins the dealer's hand in that slot.
    stage::Routine glide(int card, stage::Vec2 position, float time, int state, int takeUpSlot);
    void takenUp(int no);
    void park(const char* tag);
    // Shows a dialog at the screen centre over the dimming layer.
    void showDialog(const char* tag);
    void popup(const std::string& text, const char* tag);
    // The maker's team shows "Maker", the other team "Defender".
    void showBadges(int makerSeat);
    // The per-hand part of a new deal, shared by the redeal and the next hand.
    void resetHand();
    // The user as dealer is to tap the card to give up for the turned card.
    void askUserToGiveUpACard();
    // After a card of a trick: the next seat plays, or the trick is complete.
    void nextInTrick();
    // A trick is down and waits to be collected.
    bool trickOnTable() const { return isMyHand || isAi1Hand || isAi2Hand || isAi3Hand; }
    // After the fifth trick: the points, the score sheet, and the end of the game.
    void scoreHand();
    void endGameIfOver();

    stage::Stage& stage_;
    FloatingTextController& floatingText_;
    stage::StageObject* waitMarker_ = nullptr;  // the turn marker, moved every frame
};
