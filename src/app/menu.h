#pragma once

namespace stage {
class Stage;
}

// The main menu's controller: its buttons pass their number. When a game is kept in
// progress the menu offers Continue beside Play, and Play asks first ("newGamePanel"), since
// a new game takes the kept one's place.
class MenuBehaviourScript {
  public:
    // The buttons' numbers.
    static constexpr int kPlay = 0;
    static constexpr int kHelp = 1;
    static constexpr int kSettings = 2;
    static constexpr int kStatistics = 3;
    static constexpr int kContinue = 4;
    static constexpr int kNewGame = 5;   // the question's yes
    static constexpr int kKeepGame = 6;  // the question's no

    MenuBehaviourScript(stage::Stage& stage, bool savedGame)
        : stage_(stage), savedGame_(savedGame) {}
    bool savedGame() const { return savedGame_; }
    // Any other number does nothing.
    void triggerButton(int i);

  private:
    void showQuestion(bool shown);

    stage::Stage& stage_;
    bool savedGame_;
};
