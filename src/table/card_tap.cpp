#include "rules/card_value.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "words/words.h"

// A card to be tapped twice: the first tap raises it, a second on it is the answer, and a tap
// anywhere else puts it back down. The dealer's give-up always asks so, since one slip there
// gives a trump away; a card to play asks so with Tap twice to play. Only the second tap is an
// answer, so that a kept game and a trace hold the same answers as with one tap.

namespace {
// How far a first tap lifts the card, in parts of its height: clear of the row, still over it.
constexpr float kRaise = 0.3f;
}  // namespace

void GameManager::tapCard(int i) {
    if (i < 0 || i >= 24) {
        return;
    }
    const UserQuestion asked = openQuestion();
    if (asked != UserQuestion::GiveUp && !(asked == UserQuestion::Play && tapTwice)) {
        chooseCard(i);
        return;
    }
    bool inHand = false;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        inHand = inHand || (myCardsList.at(slot) == i && card(i).state == Card::kFaceUp);
    }
    // A card that may not be played is refused at the first tap, never raised.
    const bool mayPlay =
        asked == UserQuestion::GiveUp || turner == 1 || (inHand && course_.mayPlay(1, i));
    if (!inHand || !mayPlay || raisedCard() == i) {
        chooseCard(i);
        return;
    }
    lowerRaised();
    raise(i);
}

void GameManager::tapFelt() {
    lowerRaised();
}

int GameManager::raisedCard() const {
    if (raised_ == kNoCard) {
        return kNoCard;
    }
    // Anything that has moved the card since (the row laid out again) has put it down.
    const stage::StageObject& o = cards.at(static_cast<std::size_t>(raised_)).object();
    return o.position() == raisedTo_ ? raised_ : kNoCard;
}

void GameManager::chooseCard(int i) {
    // Down first: the turned card takes the given-up card's place in the row.
    lowerRaised();
    answer(
        {swapOn ? UserQuestion::GiveUp : UserQuestion::Play, rules::cardName(card(i).cardValue())});
}

void GameManager::raise(int i) {
    stage::StageObject& o = card(i).object();
    raised_ = i;
    raisedFrom_ = o.position();
    raisedTo_ = raisedFrom_ + stage::Vec2{0, o.size.y * kRaise};
    o.setPosition(raisedTo_);
    popupOver(words::kTapAgain, o);
}

void GameManager::lowerRaised() {
    if (raisedCard() != kNoCard) {
        card(raised_).object().setPosition(raisedFrom_);
    }
    raised_ = kNoCard;
}
