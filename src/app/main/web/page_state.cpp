#include "app/main/web/page_state.h"

#include <algorithm>

#include "app/app.h"
#include "app/sim/seat_one_player.h"
#include "stage/stage.h"
#include "store/json_value.h"
#include "table/game_manager.h"

namespace {

using store::JsonValue;

// The objects that take taps, in draw order, with their rectangles turned to the page's
// downward axis.
void addTappables(const stage::Stage& stage, const stage::StageObject& object, JsonValue& list) {
    for (const stage::StageObject* child : stage.childrenInDrawOrder(object)) {
        if (!child->activeInTree()) {
            continue;
        }
        const stage::Vec2 centre = child->position();
        const float left = centre.x - child->size.x / 2;
        const float top = static_cast<float>(stage.height()) - centre.y - child->size.y / 2;
        // Parked off the screen (the sound switch's other half) is out of a finger's reach.
        const bool onScreen = left < static_cast<float>(stage.width()) &&
                              left + child->size.x > 0 &&
                              top < static_cast<float>(stage.height()) && top + child->size.y > 0;
        if (child->onTap && child->interactable && onScreen) {
            list.push(JsonValue::object({{"tag", child->tag()},
                                         {"text", child->text},
                                         {"x", left},
                                         {"y", top},
                                         {"width", child->size.x},
                                         {"height", child->size.y}}));
        }
        addTappables(stage, *child, list);
    }
}

// What moves on the table, as the player sees it: the card glides set out so far, by their
// planned length or as fades, the confetti strips falling now, and the still garland that
// stands for them with Reduce motion.
JsonValue motionOf(App& app) {
    JsonValue glides = JsonValue::object();
    int faded = 0;
    if (const GameManager* table = app.table()) {
        for (const auto& [milliseconds, count] : table->glideTally().movedByMilliseconds) {
            glides.set(std::to_string(milliseconds), count);
        }
        faded = table->glideTally().faded;
    }
    const stage::Stage& stage = app.stage();
    int falling = 0;
    if (stage.has("confetti")) {
        for (const stage::StageObject* strip : stage.find("confetti").children()) {
            falling += strip->activeInTree() ? 1 : 0;
        }
    }
    return JsonValue::object({{"glides", glides},
                              {"faded", faded},
                              {"confettiFalling", falling},
                              {"stillBanner", stage.has("stillBanner")}});
}

JsonValue numbers(const std::vector<double>& list) {
    JsonValue array = JsonValue::array();
    for (const double n : list) {
        array.push(n);
    }
    return array;
}

// A text as said: the line breaks a narrow screen puts in it are spaces.
std::string said(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

std::string describePage(App& app, SeatOnePlayer& player, const PageRun& run) {
    stage::Stage& stage = app.stage();
    JsonValue tappable = JsonValue::array();
    addTappables(stage, stage.root(), tappable);
    JsonValue next;
    if (const auto at = player.nextTap(app)) {
        const stage::StageObject* hit = stage.hitTest(*at);
        next = JsonValue::object({{"tag", hit != nullptr ? hit->tag() : ""},
                                  {"x", at->x},
                                  {"y", static_cast<float>(stage.height()) - at->y}});
    }
    return JsonValue::object(
               {{"screen", app.screenName()},
                {"width", stage.width()},
                {"height", stage.height()},
                {"tappable", std::move(tappable)},
                {"next", std::move(next)},
                // Nothing is due: the page's frames have stopped until the next input.
                {"idle", !stage.nextWake().has_value() && !stage.tapsPending()},
                // What the menu's foot says of what is not kept, and what it would say if built
                // now.
                {"note", stage.has("keepNote") ? said(stage.find("keepNote").text) : ""},
                {"keeping", app.keepingTrouble()},
                {"clipsHeard", run.clipsHeard},
                {"presented", numbers(run.presented)},
                {"cardsDrawnInFrames", run.cardsDrawnInFrames},
                {"thought", numbers(run.thought)},
                {"thinkingLongestMs", run.thinkingLongestMs},
                {"answersInOneGo", run.answersInOneGo},
                {"motion", motionOf(app)}})
        .dump();
}

bool takeBack(App& app) {
    // The same back control as Escape and a phone's Back key, journaled like a tap.
    return app.stage().back();
}
