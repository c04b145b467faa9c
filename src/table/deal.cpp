#include "rules/shuffle.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"
#include "table/table_observer.h"
#include "table/timing.h"

void GameManager::update() {
    // The sound buttons answer while play is held, so they show the sound as it is then too.
    if (drawn) {
        showSoundState();
    }
    if (playHeld()) {
        return;
    }
    if (!init) {
        initializeCards();
    }
    if (drawn) {
        showPlayable();
        showTrumpChip();
        showMarkers();
        putPileAway();
    }
}

std::array<int, 24> GameManager::shuffle() {
    return rules::shuffledDeck([this](int n) { return stage_.randomRange(0, n); });
}

void GameManager::initializeCards() {
    const std::array<int, 24> shuffled = shuffle();
    course_.deal(stackedDeck_.value_or(shuffled));
    stackedDeck_.reset();
    showDeal();
}

void GameManager::showDeal() {
    tell().deal(round + 1, dealerSeat(), sDeck);

    for (int k = 0; k < 20; ++k) {
        const SeatFields& seat = seatFields(dealSeat(turner, k));
        const int c = k / 4;
        const stage::Vec2 slot = fixPositions[static_cast<std::size_t>(seat.firstSlot + c)];
        endPositions[static_cast<std::size_t>(k)] = slot;
    }
    for (std::size_t k = 20; k < 24; ++k) {
        endPositions[k] = fixPositions[k];
    }

    // The whole deck starts as one pile in front of the dealer. xList is refilled rather than
    // appended to, so it keeps its 24 entries over any number of deals.
    const stage::Vec2 pile = stage_.find(seatFields(dealerSeat()).marker).position();
    xList.clear();
    for (int j = 0; j < 24; ++j) {
        Card& c = card(j);
        c.setCardValue(sDeck[static_cast<std::size_t>(j)]);
        c.state = Card::kFaceDown;
        xList.push_back(j);
        c.object().setPosition(pile);
    }
    init = true;

    for (Card& c : cards) {
        c.setupGraphics();
    }
    s = 0;
    stage_.startHoldable(FixTimeToRun());
}

stage::Routine GameManager::FixTimeToRun() {
    if (s <= 23 && !pauseDeal) {
        co_await stage::waitSeconds(pace(timing::dealStep));
        while (true) {
            // The user's cards and the turned-up card land face up; the undealt pile stays
            // face down whoever deals, as no player may see it.
            const bool usersCard = s < 20 && dealSeat(turner, s) == 1;
            const int endState = (usersCard || s == 23) ? Card::kFaceUp : Card::kFaceDown;
            const int offset = (s * ((10 * scrW) / 800)) / 100;
            const stage::Vec2 target = endPositions[static_cast<std::size_t>(dealt)];
            endPos = {target.x + static_cast<float>(offset), target.y};
            ++dealt;
            play(table);
            MoveTo(xList[static_cast<std::size_t>(s)], endPos, pace(timing::dealGlide), endState);
            // The card stays on the pile for this frame; its glide carries it from the next.
            ++s;
            if (s == 24) {
                if (turn == 1 && turner == 1) {
                    showTrumpSelectionMsg();
                } else {
                    stage_.startHoldable(aiToChooseTrump());
                }
            }
            if (s > 23 || pauseDeal) {
                break;
            }
            co_await stage::waitSeconds(pace(timing::dealStep));
        }
    }
}
