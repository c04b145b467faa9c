#include "stage/layout_report.h"

#include <algorithm>
#include <cmath>

#include "stage/stage.h"
#include "stage/text_fit.h"
#include "store/json_value.h"

namespace stage {

namespace {

struct Box {
    float left;
    float top;  // from the top of the screen
    float right;
    float bottom;
};

Box intersect(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

bool empty(const Box& b) {
    return b.right <= b.left || b.bottom <= b.top;
}

const char* kindName(const StageObject& o) {
    switch (o.kind()) {
        case ObjectKind::Button:
            return "button";
        case ObjectKind::Card:
            return "card";
        case ObjectKind::Panel:
        case ObjectKind::ScrollView:
            return "panel";
        case ObjectKind::Text:
            return "text";
        case ObjectKind::Picture:
            // A picture that carries words (a seat's name plate) reads as a text.
            return o.text.empty() ? "picture" : "text";
        case ObjectKind::Empty:
            break;
    }
    return "";
}

// A panel this opaque (the dialogs' colour is 240 of 255) lets nothing beneath be made out.
constexpr float kOpaque = 230;

bool drawsItself(const StageObject& o) {
    const bool sprite = o.sprite.kind != SpriteKind::None && o.color.a > 0;
    const bool words = !o.text.empty() && o.textStyle.color.a > 0;
    return o.kind() != ObjectKind::Empty && (sprite || words);
}

// Where the object draws, in pixels from the top-left corner.
Box drawnBox(const StageObject& o, float screenHeight) {
    const Vec2 c = o.position();
    Vec2 size = o.size * o.scale;
    Vec2 centre = c;
    const bool plainText = o.kind() == ObjectKind::Text && o.sprite.kind == SpriteKind::None;
    if (plainText) {
        // A bare label draws only its lines, placed in its box as the painter places them.
        const TextFit fit = fitText(o.text, o.textStyle.px, o.textStyle.bold, o.size);
        size = fit.extent;
        if (o.textStyle.align == TextAlign::Left) {
            centre.x = c.x - o.size.x / 2 + size.x / 2;
        } else if (o.textStyle.align == TextAlign::Right) {
            centre.x = c.x + o.size.x / 2 - size.x / 2;
        }
    }
    const float top = screenHeight - centre.y - size.y / 2;
    return {centre.x - size.x / 2, top, centre.x + size.x / 2, top + size.y};
}

bool floats(const StageObject& o) {
    for (const StageObject* up = &o; up != nullptr; up = up->parent()) {
        if (up->animator) {
            return true;
        }
    }
    return false;
}

std::string dialogOf(const StageObject& o) {
    for (const StageObject* up = &o; up != nullptr; up = up->parent()) {
        if (up->kind() == ObjectKind::Panel) {
            return up->tag().empty() ? "panel" : up->tag();
        }
    }
    return {};
}

// `clip` is the screen, or the scrolling view the object scrolls in (`scrolled`).
void collect(const Stage& stage, const StageObject& o, float alpha, const Box& clip, bool scrolled,
             std::vector<LayoutRecord>& out) {
    if (!o.active) {
        return;
    }
    alpha *= o.alpha;
    if (alpha <= 0) {
        return;
    }
    const Box box = drawnBox(o, static_cast<float>(stage.height()));
    const Box shown = intersect(box, clip);
    if (&o != &stage.root() && drawsItself(o) && !empty(shown)) {
        // Inside a scrolling view only the part in view is drawn; elsewhere the whole.
        const Box& drawn = scrolled ? shown : box;
        const int x = static_cast<int>(std::lround(drawn.left));
        const int y = static_cast<int>(std::lround(drawn.top));
        out.push_back(
            {o.tag(),
             kindName(o),
             {x, y, static_cast<int>(std::lround(drawn.right)) - x,
              static_cast<int>(std::lround(drawn.bottom)) - y},
             o.kind() == ObjectKind::Card ? "" : o.text,
             dialogOf(o),
             floats(o),
             o.kind() == ObjectKind::Panel && static_cast<float>(o.color.a) * alpha >= kOpaque});
    }
    const bool view = o.kind() == ObjectKind::ScrollView;
    const Box inner = view ? intersect(clip, box) : clip;
    for (const StageObject* child : stage.childrenInDrawOrder(o)) {
        collect(stage, *child, alpha, inner, scrolled || view, out);
    }
}

}  // namespace

// Whether `later`, drawn after `earlier`, hides it wholly: an opaque panel over all of it that
// is not the dialog it belongs to.
bool hides(const LayoutRecord& later, const LayoutRecord& earlier) {
    const auto& a = later.rect;
    const auto& b = earlier.rect;
    return later.opaquePanel && later.dialog != earlier.dialog && a[0] <= b[0] && a[1] <= b[1] &&
           a[0] + a[2] >= b[0] + b[2] && a[1] + a[3] >= b[1] + b[3];
}

std::vector<LayoutRecord> layoutRecords(const Stage& stage) {
    std::vector<LayoutRecord> drawn;
    const Box screen{0, 0, static_cast<float>(stage.width()), static_cast<float>(stage.height())};
    collect(stage, stage.root(), 1, screen, false, drawn);
    // What an opaque dialog drawn later covers wholly is not seen (the score sheet's rows
    // under the game-over panel).
    std::vector<LayoutRecord> seen;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const bool hidden =
            std::any_of(drawn.begin() + static_cast<std::ptrdiff_t>(i) + 1, drawn.end(),
                        [&](const LayoutRecord& later) { return hides(later, drawn[i]); });
        if (!hidden) {
            seen.push_back(drawn[i]);
        }
    }
    return seen;
}

std::string toJsonLine(const LayoutRecord& r) {
    using store::JsonValue;
    // In the order formats.md gives, which a JSON object would not keep.
    const JsonValue rect = JsonValue::array({r.rect[0], r.rect[1], r.rect[2], r.rect[3]});
    return "{\"tag\":" + JsonValue(r.tag).dump() + ",\"kind\":" + JsonValue(r.kind).dump() +
           ",\"rect\":" + rect.dump() + ",\"text\":" + JsonValue(r.text).dump() +
           ",\"dialog\":" + JsonValue(r.dialog).dump() + "}";
}

void writeLayoutReport(const Stage& stage, std::ostream& out) {
    for (const LayoutRecord& r : layoutRecords(stage)) {
        out << toJsonLine(r) << '\n';
    }
}

}  // namespace stage
