/*
 * Turns what is on the screen into words for a reader: named controls, the help screen's
 * paragraphs and spoken lines about the game. While a table exists, its controls come from the
 * choices of its open question; otherwise the stage's tree is searched and sorted into reading
 * order. Each control pairs the words with the object's tag. TableAnnouncer gets the game's events
 * as calls, but finds a new question by comparing in frame(), with asked_ and visit_ as its memory
 * between frames; take() hands out the lines gathered.
 */
#include "app/accessible_table.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/app.h"
#include "app/settings_rows.h"
#include "rules/card_value.h"
#include "rules/course.h"
#include "stage/parking.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/suits.h"
#include "words/words.h"

namespace {

// A suit letter said in full ("hearts"); "" for anything else.
std::string spokenSuit(std::string_view letter) {
    // The order must match words::kSuitsSpoken, since the position found here is the index there:
    // "d" gives 1. Without the length test an empty string would be found at 0 and be spoken as a
    // suit.
    constexpr std::string_view kSuits = "cdhs";
    const std::size_t at = letter.size() == 1 ? kSuits.find(letter) : std::string_view::npos;
    return at == std::string_view::npos ? std::string() : words::kSuitsSpoken.at(at);
}

// Parked dialogs and their buttons lie far off the screen; no reader should meet them.
bool parked(const stage::StageObject& o) {
    // Passing half the parking offset on either axis is enough, so both parts of kParked must stay
    // nonzero: a zero would make every object count as parked.
    const stage::Vec2 at = o.position();
    return std::abs(at.x) >= std::abs(kParked.x) / 2 || std::abs(at.y) >= std::abs(kParked.y) / 2;
}

bool choosable(const stage::StageObject& o) {
    return o.onTap && o.interactable && o.activeInTree() && !parked(o);
}

// The sound switch and the like, which show a picture (or an arrow) rather than words.
std::string pictureName(std::string_view tag) {
    // Matched by tag alone. An empty result means the object has no such picture, and
    // accessibleControls then falls back to the object's text.
    if (tag == "soundOff") {
        return words::kTurnSoundOff;
    }
    if (tag == "soundON") {
        return words::kTurnSoundOn;
    }
    if (tag == "previousTableBtn") {
        return words::kSayPreviousTable;
    }
    if (tag == "nextTableBtn") {
        return words::kSayNextTable;
    }
    return {};
}

// A settings button says only its value ("On", "×2"): the row's name goes before it.
std::string settingName(const App& app, const stage::StageObject& o) {
    // The button is found by its tag among the options of every row. An empty result tells
    // accessibleControls that the object is no settings button, so that it tries other names.
    for (const SettingRow& row : settingRows()) {
        for (std::size_t k = 0; k < row.options.size(); ++k) {
            if (row.buttonTag(k) != o.tag()) {
                continue;
            }
            std::string name = row.name + words::kSettingSays + o.text;
            // Only a Choice row has its current option marked; for other controls the value in the
            // text is all that is said.
            if (row.control == SettingRow::Control::Choice && row.chosen(app.settings()) == k) {
                name += words::kChosen;
            }
            return name;
        }
    }
    return {};
}

// Names one choice of the open question. Cards are recognised by address, and the question decides
// whether choosing one means giving it up or playing it. Other objects go by tag, and last by
// their own text, with the picture's name only where there is no text.
std::string tableName(GameManager& table, UserQuestion asked, const stage::StageObject& o) {
    const std::string& tag = o.tag();
    for (int i = 0; i < 24; ++i) {
        if (&table.card(i).object() == &o) {
            return (asked == UserQuestion::GiveUp ? words::kGiveUpThe : words::kPlayThe) +
                   spokenCard(table.card(i).cardValue());
        }
    }
    if (tag == "orderUpBtn") {
        return words::kOrderUpThe + spokenCard(table.card(rules::kTurnedCard).cardValue());
    }
    for (const SuitFacts& suit : kSuitFacts) {
        if (tag == suit.button) {
            return words::kNameSuit + spokenSuit(suit.letter);
        }
    }
    if (tag == factsOf(Dialog::HandOver).tag) {
        return words::kContinue;
    }
    return o.text.empty() ? pictureName(tag) : o.text;
}

// The answers to the open question come first, in the order keyChoices gives them, then the
// buttons that stay useful whatever is asked. A choice without a name is dropped.
std::vector<AccessibleControl> tableControls(GameManager& table, const stage::Stage& stage) {
    std::vector<AccessibleControl> controls;
    const UserQuestion asked = table.openQuestion();
    for (const stage::StageObject* o : table.keyChoices()) {
        std::string name = tableName(table, asked, *o);
        if (!name.empty()) {
            controls.push_back({std::move(name), o->tag()});
        }
    }
    for (const char* tag : {"hintBtn", "backBtn", "soundOff", "soundON"}) {
        // The stage is asked whether it has the tag before find is called, as these buttons need
        // not exist.
        if (stage.has(tag) && choosable(stage.find(tag))) {
            const stage::StageObject& o = stage.find(tag);
            controls.push_back({o.text.empty() ? pictureName(tag) : o.text, tag});
        }
    }
    return controls;
}

// Collects depth first, a parent before its children. An inactive child is skipped with its whole
// subtree, while an active one that can't be chosen is still searched, since it may hold buttons.
// The starting parent itself is not tested.
void addChoosable(const stage::Stage& stage, const stage::StageObject& parent,
                  std::vector<const stage::StageObject*>& found) {
    for (const stage::StageObject* child : stage.childrenInDrawOrder(parent)) {
        if (!child->activeInTree()) {
            continue;
        }
        if (choosable(*child)) {
            found.push_back(child);
        }
        addChoosable(stage, *child, found);
    }
}

}  // namespace

std::string spokenCard(int value) {
    const int rank = rules::rankOf(value);
    if (rank == 0) {
        return {};
    }
    // The spoken ranks start at nine: rank 9 reads entry 0 and rank 11 entry 2.
    return std::string(words::kRanksSpoken.at(static_cast<std::size_t>(rank - 9))) + words::kOf +
           spokenSuit(rules::suitOf(value));
}

std::vector<AccessibleControl> accessibleControls(App& app) {
    const stage::Stage& stage = app.stage();
    if (GameManager* table = app.table()) {
        return tableControls(*table, stage);
    }
    std::vector<const stage::StageObject*> found;
    addChoosable(stage, stage.root(), found);
    // Top to bottom (the stage's y points up), then left to right; a row's buttons share a
    // line within a few points.
    std::stable_sort(found.begin(), found.end(),
                     [](const stage::StageObject* a, const stage::StageObject* b) {
                         // Rounding to steps of 8 puts objects in fixed bands: tops at 97 and 99
                         // both give 12 and are ordered by x, while 110 gives 14 and comes before
                         // them. Comparing raw differences with a tolerance instead would not be a
                         // consistent order, which the sort requires.
                         const float ay = std::round((a->position().y + a->size.y / 2) / 8);
                         const float by = std::round((b->position().y + b->size.y / 2) / 8);
                         return ay != by ? ay > by : a->position().x < b->position().x;
                     });
    std::vector<AccessibleControl> controls;
    for (const stage::StageObject* o : found) {
        std::string name = settingName(app, *o);
        if (name.empty()) {
            name = pictureName(o->tag());
        }
        if (name.empty()) {
            name = o->text;
        }
        // The tag is what a control is known by, so an object without one is left out even if it
        // has a name.
        if (!name.empty() && !o->tag().empty()) {
            controls.push_back({std::move(name), o->tag()});
        }
    }
    return controls;
}

std::vector<AccessibleParagraph> accessibleText(App& app) {
    const stage::Stage& stage = app.stage();
    std::vector<AccessibleParagraph> text;
    if (!stage.has("helpText")) {
        return text;
    }
    // The help screen's labels in its order, a heading in bold above each paragraph.
    for (const stage::StageObject* label : stage.find("helpText").children()) {
        // Only labels with text become paragraphs; the bold flag is passed on as the heading mark.
        if (label->kind() == stage::ObjectKind::Text && !label->text.empty()) {
            // Read as written: a line the screen broke is one sentence going on.
            std::string words = label->text;
            std::replace(words.begin(), words.end(), '\n', ' ');
            text.push_back({label->textStyle.bold, std::move(words)});
        }
    }
    return text;
}

// Takes a card's index at the table, 0 to 23, not its value. Gives 0 for any other index or when
// there is no table.
int TableAnnouncer::valueOf(int card) {
    GameManager* table = app_.table();
    return table != nullptr && card >= 0 && card < 24 ? table->card(card).cardValue() : 0;
}

std::vector<std::string> TableAnnouncer::take() {
    // The exchange leaves an empty list behind, so no line is handed out twice.
    return std::exchange(lines_, {});
}

void TableAnnouncer::frame() {
    GameManager* table = app_.table();
    // A new visit forgets the last question; otherwise a table that opens with the same question
    // as the one before would stay silent.
    if (app_.visit() != visit_) {
        visit_ = app_.visit();
        asked_ = UserQuestion::None;
    }
    const UserQuestion asked = table != nullptr ? table->openQuestion() : UserQuestion::None;
    // A question stays open over many frames but is spoken once. The same kind is spoken again
    // only after a frame has seen a different one or none, or the visit has changed.
    if (asked == asked_) {
        return;
    }
    asked_ = asked;
    switch (asked) {
        case UserQuestion::Play: {
            // The suit to follow as the rules count it: the other jack of trump's colour, led, is a
            // trump.
            const rules::CourseState& state = table->course().state();
            // The count of tricks played is also the index of the current trick. Once five are
            // played it would be 5, so it is held at 4.
            const rules::TrickRecord& trick =
                state.tricks.at(static_cast<std::size_t>(std::min(state.tricksPlayed, 4)));
            const int led = trick.leader >= 1 && trick.leader <= 4
                                ? trick.cards.at(static_cast<std::size_t>(trick.leader - 1))
                                : rules::kNoCard;
            // Seat 1 is the user, so a trick led by seat 1, or one with no card led yet, gets the
            // words for leading.
            if (led < 0 || trick.leader == 1) {
                say(words::kYourTurnLead);
                break;
            }
            const int value = valueOf(led);
            std::string_view suit = rules::suitOf(value);
            const std::string_view trump = table->trump.letters();
            if (rules::rankOf(value) == rules::kJack && !trump.empty() &&
                rules::sameColour(suit, trump)) {
                // With hearts as trump and the jack of diamonds led, the suit found is "d", the
                // colours match, and the user is told to follow hearts.
                suit = trump;
            }
            say(words::kYourTurnFollow + spokenSuit(suit));
            break;
        }
        case UserQuestion::OrderUp:
            say(words::kYourTurnOrder);
            break;
        case UserQuestion::NameSuit:
            say(words::kYourTurnName);
            break;
        case UserQuestion::GiveUp:
            say(words::kYourTurnGiveUp);
            break;
        case UserQuestion::Alone:
            say(words::kYourTurnAlone);
            break;
        // Nothing is said for these, but asked_ has already moved on to them, so a Play question
        // that follows counts as new.
        case UserQuestion::None:
        case UserQuestion::Offer:
        case UserQuestion::NextHand:
        case UserQuestion::DealAgain:
            break;
    }
}

// The table must already hold the new hand in myCardsList: the indices come from there, their
// values from the argument. The dealer must be 1 to 4. Without a table the line ends after the
// turned-up card.
void TableAnnouncer::deal(int hand, int dealer, const std::array<int, 24>& values) {
    std::string line = words::kHandNumber + std::to_string(hand) + words::kSentenceEnd +
                       words::kDeals.at(static_cast<std::size_t>(dealer - 1)) +
                       words::kSentenceEnd + words::kTurnedUp +
                       spokenCard(values.at(rules::kTurnedCard));
    if (GameManager* table = app_.table()) {
        line += words::kSentenceEnd;
        line += words::kYourCards;
        // Tracks the first card spoken rather than slot 0, so that an empty first slot leaves no
        // separator at the start of the list.
        bool first = true;
        for (std::size_t slot = 0; slot < 5; ++slot) {
            const int card = table->myCardsList.at(slot);
            if (card < 0 || card >= 24) {
                continue;
            }
            line += (first ? "" : words::kListSeparator) +
                    spokenCard(values.at(static_cast<std::size_t>(card)));
            first = false;
        }
    }
    say(std::move(line));
}

// Any action but "pass" is taken as making trump in the given suit. The seat must be 1 to 4, as it
// indexes the phrases.
void TableAnnouncer::bid(int seat, int /*round*/, const std::string& action,
                         const std::string& suit) {
    const auto s = static_cast<std::size_t>(seat - 1);
    if (action == "pass") {
        say(words::kPasses.at(s));
        return;
    }
    say(words::kTrumpIs + spokenSuit(suit) + words::kMadeBy.at(s));
}

void TableAnnouncer::alone(int seat, bool alone) {
    // Playing with the partner is the usual case and goes unsaid.
    if (alone) {
        say(words::kGoesAlone.at(static_cast<std::size_t>(seat - 1)));
    }
}

void TableAnnouncer::discard(int seat, int card) {
    // Only the dealer's own hand knows which card went.
    say(seat == 1 ? words::kGivesUpACard[0] + spokenCard(valueOf(card))
                  : std::string(words::kGivesUpACard.at(static_cast<std::size_t>(seat - 1))));
}

void TableAnnouncer::play(int seat, int card) {
    say(words::kPlaysThe.at(static_cast<std::size_t>(seat - 1)) + spokenCard(valueOf(card)));
}

void TableAnnouncer::trick(int winner) {
    say(words::kTakesTheTrick.at(static_cast<std::size_t>(winner - 1)));
}

void TableAnnouncer::redeal(int /*dealer*/) {
    say(words::kNobodyMadeTrump);
}

void TableAnnouncer::hand(int /*maker*/, bool /*alone*/, std::array<int, 2> tricks,
                          std::array<int, 2> points, std::array<int, 2> totals) {
    // Index 0 is said first, then the other team: tricks of {3, 2} become the opening words, "3",
    // the words for the other team and "2".
    const auto pair = [](const char* what, std::array<int, 2> two) {
        return what + std::to_string(two[0]) + words::kOtherTeam + std::to_string(two[1]);
    };
    say(pair(words::kTricksSaid, tricks) + words::kSentenceEnd + pair(words::kPointsSaid, points) +
        words::kSentenceEnd + pair(words::kScoreSaid, totals));
}

void TableAnnouncer::game(std::array<int, 2> totals, const std::string& result, int /*hands*/) {
    // Any result other than "win" or "loss" is spoken as a draw.
    const char* said = result == "win"    ? words::kTeamWins
                       : result == "loss" ? words::kTeamLost
                                          : words::kDraw;
    say(words::kGameOver + std::to_string(totals[0]) + words::kVersus + std::to_string(totals[1]) +
        words::kGameOverEnd + words::kSentenceEnd + said);
}

// The form of the answer depends on the question: a card's name for Play and GiveUp, a suit letter
// or "pass" for NameSuit, and a fixed word for the others.
void TableAnnouncer::hint(const UserDecision& suggested) {
    const std::string& a = suggested.answer;
    std::string said;
    switch (suggested.question) {
        case UserQuestion::Play:
            said = words::kHintPlayThe + spokenCard(rules::cardNamed(a));
            break;
        case UserQuestion::GiveUp:
            said = words::kHintGiveUpThe + spokenCard(rules::cardNamed(a));
            break;
        case UserQuestion::OrderUp:
            // The turned card is known by its index, so its value is read from the table, unlike
            // the cards above, which come by name.
            said = a == "order" ? words::kHintOrderUpThe + spokenCard(valueOf(rules::kTurnedCard))
                                : words::kHintPass;
            break;
        case UserQuestion::NameSuit:
            said = a == "pass" ? std::string(words::kHintPass) : words::kHintName + spokenSuit(a);
            break;
        case UserQuestion::Alone:
            said = a == "alone" ? words::kHintAlone : words::kHintWithPartner;
            break;
        default:
            // Returns before the opening words of a hint are said, so a question without advice
            // adds no half line.
            return;
    }
    say(words::kHintSays + said);
}
