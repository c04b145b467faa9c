#include <algorithm>
#include <vector>

#include "stage/stage.h"
#include "table/game_manager.h"

// Keys for a desktop or a keyboard on a tablet: Left and Right (and Tab) move a highlight over
// what may be chosen now, Enter or Space chooses it. The highlight is drawn a little larger than
// the thing itself, and any tap hides it.

namespace {
constexpr float kHighlightScale = 1.12f;

// The dialogs with buttons, topmost first: the one a key speaks to is the first one open.
constexpr Dialog kKeyDialogs[] = {Dialog::Leave,   Dialog::Offer, Dialog::GameOver,
                                  Dialog::NoTrump, Dialog::Alone, Dialog::NameSuit,
                                  Dialog::OrderUp};
}  // namespace

std::vector<stage::StageObject*> GameManager::keyChoices() {
    std::vector<stage::StageObject*> choices;
    if (adCovers_) {
        return choices;  // the advertisement has its own Skip, for a finger
    }
    for (Dialog d : kKeyDialogs) {
        if (!isShown(d)) {
            continue;
        }
        for (stage::StageObject* child : stage_.find(factsOf(d).tag).children()) {
            if (child->kind() == stage::ObjectKind::Button && child->interactable && child->onTap) {
                choices.push_back(child);
            }
        }
        return choices;
    }
    if (isShown(Dialog::HandOver)) {
        choices.push_back(&stage_.find(factsOf(Dialog::HandOver).tag));
        return choices;
    }
    if (!swapOn && !userMustPlay()) {
        return choices;
    }
    std::vector<int> slots;
    if (userMustPlay() && turner != 1) {
        const rules::SlotList legal = seatView(1).legal;
        slots.assign(legal.begin(), legal.end());
    } else {
        for (int slot = 0; slot < 5; ++slot) {
            slots.push_back(slot);
        }
    }
    // Left to right as the row stands.
    std::vector<stage::StageObject*> cardsInRow;
    for (int slot : slots) {
        const int index = myCardsList.at(static_cast<std::size_t>(slot));
        if (index >= 0 && card(index).state == Card::kFaceUp) {
            cardsInRow.push_back(&card(index).object());
        }
    }
    std::sort(cardsInRow.begin(), cardsInRow.end(),
              [](const stage::StageObject* a, const stage::StageObject* b) {
                  return a->position().x < b->position().x;
              });
    return cardsInRow;
}

bool GameManager::chooseObject(const stage::StageObject& chosen) {
    for (int index = 0; index < 24; ++index) {
        if (&card(index).object() == &chosen) {
            chooseCard(index);
            return true;
        }
    }
    return false;
}

void GameManager::highlight(stage::StageObject* target) {
    if (highlighted_ != nullptr) {
        highlighted_->scale = 1;
    }
    highlighted_ = target;
    if (target != nullptr) {
        target->scale = kHighlightScale;
    }
}

void GameManager::key(stage::Key pressed) {
    if (pressed == stage::Key::Pointer) {
        highlight(nullptr);
        return;
    }
    if (pressed == stage::Key::Hint) {
        showHint();
        return;
    }
    const std::vector<stage::StageObject*> choices = keyChoices();
    if (choices.empty()) {
        highlight(nullptr);
        return;
    }
    const auto at = std::find(choices.begin(), choices.end(), highlighted_);
    if (at == choices.end()) {
        // The first key only shows where the highlight starts.
        highlight(choices.front());
        return;
    }
    const auto n = static_cast<long>(choices.size());
    const long i = at - choices.begin();
    switch (pressed) {
        case stage::Key::Left:
            highlight(choices[static_cast<std::size_t>((i + n - 1) % n)]);
            break;
        case stage::Key::Right:
        case stage::Key::Next:
            highlight(choices[static_cast<std::size_t>((i + 1) % n)]);
            break;
        case stage::Key::Press: {
            stage::StageObject* chosen = highlighted_;
            highlight(nullptr);
            // A card is chosen outright: moving the highlight to it was the first step, as a
            // first tap is where a card is to be tapped twice.
            for (int index = 0; index < 24; ++index) {
                if (&card(index).object() == chosen) {
                    chooseCard(index);
                    return;
                }
            }
            // A copy: what it does may change the choices and the objects that carry them.
            auto action = chosen->onTap;
            action();
            break;
        }
        case stage::Key::Pointer:
        case stage::Key::Hint:
            break;
    }
}
