/*
 * Sets up the table's pictures and seats and holds the services its other methods share: dialogs,
 * pop-up words, sound, recorded decisions and the course of the game. Showing or hiding a dialog
 * and covering the table with an advertisement all end in holdWhileCovered, which holds or frees
 * the scheduler by the flags as they then stand. Rules are set before the first deal, and setUp
 * then puts a given state under those same rules.
 */
#include "table/game_manager.h"

#include <stdexcept>
#include <utility>

#include "shell/floating_text.h"
#include "stage/parking.h"
#include "stage/stage.h"
#include "table/seats.h"
#include "table/table_observer.h"

GameManager::GameManager(stage::Stage& stage, FloatingTextController& floatingText)
    : stage_(stage), floatingText_(floatingText) {
    // Each seat starts with the same computer player, until seatPlayer puts another in.
    seatPlayers_.fill(&computerRules_);
    for (int i = 0; i < 24; ++i) {
        oDeck[static_cast<std::size_t>(i)] = i + 1;
        // Index i holds the face of card value i + 1, which is why getCardFace subtracts 1.
        cardFace[static_cast<std::size_t>(i)] = {stage::SpriteKind::CardFace, i + 1};
    }
    cardBack = {stage::SpriteKind::CardBack, 0};
}

stage::Sprite GameManager::getCardFace(int i) const {
    if (i < 1 || i > 24) {
        throw std::out_of_range("no face picture for card value " + std::to_string(i));
    }
    return cardFace[static_cast<std::size_t>(i - 1)];
}

void GameManager::play(stage::SoundId clip) {
    if (isSoundOn) {
        audioSource.PlayOneShot(clip, kVolume);
    }
}

void GameManager::park(const char* tag) {
    stage_.find(tag).setPosition(kParked);
}

void GameManager::show(Dialog d) {
    const DialogFacts& facts = factsOf(d);
    if (facts.dims) {
        stage_.find("darkPanel").setPosition(centre());
    }
    stage::StageObject& panel = stage_.find(facts.tag);
    // A question of the hand stands with its foot on the spot the design gives.
    panel.setPosition(facts.asks ? askPos + stage::Vec2{0, panel.size.y / 2} : centre());
    // Recorded before holdWhileCovered, which reads it through playHeld.
    shown_[static_cast<std::size_t>(d)] = true;
    holdWhileCovered();
    // The marker comes to the user in the frame that asks, not the next.
    if (drawn && facts.asks) {
        showMarkers();
    }
}

void GameManager::hide(Dialog d) {
    park(factsOf(d).tag);
    // Cleared before the loop below, or the closing dialog would count itself and keep the dimming
    // up. Closing NoTrump while Leave is open leaves it dimmed, as Leave dims too.
    shown_[static_cast<std::size_t>(d)] = false;
    // The dimming stays for a question still open beneath.
    bool dimmed = false;
    for (std::size_t other = 0; other < kDialogCount; ++other) {
        dimmed = dimmed || (shown_[other] && kDialogFacts[other].dims);
    }
    if (!dimmed) {
        stage_.find("darkPanel").setPosition(kDarkParked);
    }
    holdWhileCovered();
}

void GameManager::coverByAd(bool covered) {
    adCovers_ = covered;
    holdWhileCovered();
}

// Only these three stop the table's clock; the other dialogs leave the scheduler running.
bool GameManager::playHeld() const {
    return isShown(Dialog::Offer) || isShown(Dialog::Leave) || adCovers_;
}

void GameManager::holdWhileCovered() {
    stage_.scheduler().hold(playHeld());
}

void GameManager::popup(const std::string& text, const char* tag) {
    // Tested here as well as in popupOver, so that an undrawn table does not look up the tag.
    if (drawn) {
        popupOver(text, stage_.find(tag));
    }
}

void GameManager::popupOver(const std::string& text, const stage::StageObject& object) {
    if (drawn) {
        floatingText_.CreateFloatingText(text, object);
    }
}

void GameManager::popupAt(const std::string& text, stage::Vec2 at) {
    if (drawn) {
        floatingText_.CreateFloatingTextAt(text, at);
    }
}

rules::SeatDecisions& GameManager::seatDecisions(int seat) {
    seatFields(seat);  // refuses a seat outside 1..4
    return *seatPlayers_[static_cast<std::size_t>(seat - 1)];
}

// Keeps a pointer, not a copy: the decisions object must outlive its use at this seat.
void GameManager::seatPlayer(int seat, rules::SeatDecisions& decisions) {
    seatFields(seat);
    seatPlayers_[static_cast<std::size_t>(seat - 1)] = &decisions;
}

void GameManager::decided(UserQuestion question, std::string answer) {
    userDecisions.push_back({question, std::move(answer), stage_.gameDrawn()});
    // On the table's own clock: the time it stood still under the offer or an advertisement
    // is no time of the game, and a replay of it shows no advertisement.
    decidedAt = stage_.playTime();
}

// Without an observer set, calls go to one shared default object, so callers need no null check.
TableObserver& GameManager::tell() {
    static TableObserver nobody;
    return observer != nullptr ? *observer : nobody;
}

void GameManager::setRules(const rules::Variant& variant) {
    // A new Course replaces the old one whole, so this throws once a hand has been dealt.
    if (course_.phase() != rules::Phase::Undealt) {
        throw std::logic_error("the table's rules are set before its first deal");
    }
    course_ = rules::Course(variant, state_);
}

void GameManager::setUp(const rules::CourseState& state) {
    course_ = rules::Course(course_.variant(), state);
    showCardValues();
}

void GameManager::showCardValues() {
    for (int i = 0; i < 24; ++i) {
        Card& c = card(i);
        // A 0 in the deck has no face, and setupGraphics would throw on it through getCardFace, so
        // that card keeps its value and picture.
        if (sDeck[static_cast<std::size_t>(i)] != 0) {
            c.setCardValue(sDeck[static_cast<std::size_t>(i)]);
            c.setupGraphics();
        }
        c.frank = state_.franks[static_cast<std::size_t>(i)];
    }
}
